// "CU_CUToCU": a message relayed from one client unit to another. Both
// directions carry an option body (as "cuOption" does, always inline) in
// which the fields travel as the parameters "from", "to" and, in the
// request, "grade" (a signed decimal), in their sorted places among the
// host's own parameters:
//
//   <?xml version="1.0"?>
//   <relay>
//   <TAB><from>A1</from>
//   <TAB><grade>3</grade>
//   <TAB><msg>hi</msg>
//   <TAB><to>B2</to>
//   </relay>
//
// An empty option name writes no document (the fields still go into the
// parameters). Each message owns its option body.
#ifndef CFL_CU_CUTOCU_H
#define CFL_CU_CUTOCU_H

#include <map>
#include <string>

#include "../CFL_Message.h"

class MessageOptionBody;

class FERRIN_API CFLCUToCURequest : public CFLMessageRequest {
public:
    // Empty fields, grade 0, an empty option body; method POST.
    CFLCUToCURequest();
    ~CFLCUToCURequest() override;

    // The request URL; the fields replace the parameters "from", "to" and
    // "grade" (they stay there); then the document as the inline body
    // (nothing for an empty option name: the body the host left travels),
    // content type 1, Content-Length the body text's length.
    int serialize() override;
    // A Content-Length above 8192 is always refused: the body must arrive
    // inline. The parameters are emptied and read from the body's root (a
    // body that is no XML leaves none and the option name as it was); the
    // fields then take "from" and "to" (at most 1023 characters, empty when
    // absent) and the grade the decimal value of "grade".
    int deserialize(char* data, int len) override;

    // The option name and the parameters, as in CFLOptionRequest.
    int SetOption(char* option);
    char* GetOption();
    int SetParam(char* name, char* value);
    char* GetParam(char* name);

    // A new request holding a copy of the option name and the parameters and
    // nothing else of this one (empty fields, grade 0, no destination). The
    // caller owns it; null when memory runs out.
    CFLCUToCURequest* cloneParam();
    // Replaces the contents of params with a copy of all parameters.
    void getAllParam(std::map<std::string, std::string>& params);

    char _fromCameraID[1024];  // "from"
    char _toCameraID[1024];    // "to"
    int32 _grade;              // "grade"
    MessageOptionBody* _impl;  // the parameters, owned
};

class FERRIN_API CFLCUToCUResponse : public CFLMessageResponse {
public:
    CFLCUToCUResponse();
    ~CFLCUToCUResponse() override;

    // Content type 1; the fields replace "from" and "to"; the document as the
    // inline body, as the request writes it.
    int serialize() override;
    // As the request's, but a body below 8192 bytes that has not fully
    // arrived gives -2, and the inline part of an announced large body is
    // read.
    int deserialize(char* data, int len) override;

    int SetOption(char* option);
    char* GetOption();
    int SetParam(char* name, char* value);
    char* GetParam(char* name);
    CFLCUToCUResponse* cloneParam();
    void getAllParam(std::map<std::string, std::string>& params);

    char _fromCameraID[1024];  // "from"
    char _toCameraID[1024];    // "to"
    MessageOptionBody* _impl;  // the parameters, owned
};

#endif
