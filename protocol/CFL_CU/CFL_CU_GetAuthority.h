// "GetUserAuthority": a user's authority of one type.
//
//   request   URL-form     id=<user>&type=<type>        (256-byte line)
//   answer    option body  <?xml version="1.0"?>
//                          <option><param>value</param>...</option>
//
// The answering side chooses the option name and the parameters. The answer
// owns its option body and never hands it out for keeping.
#ifndef CFL_CU_GETAUTHORITY_H
#define CFL_CU_GETAUTHORITY_H

#include "../CFL_Message.h"

class MessageOptionBody;

class FERRIN_API CFLCUGetAuthorityRequest : public CFLMessageRequest {
public:
    // _userId 0, _type 4294967295 (all bits set); method POST.
    CFLCUGetAuthorityRequest();
    ~CFLCUGetAuthorityRequest() override;
    // Replaces the body with the pairs.
    int serialize() override;
    // A key that does not come leaves its field as it was.
    int deserialize(char* data, int len) override;

    uint32 _userId;  // "id"
    uint32 _type;    // "type"
};

class FERRIN_API CFLCUGetAuthorityResponse : public CFLMessageResponse {
public:
    // An empty option body (no option name, no parameters).
    CFLCUGetAuthorityResponse();
    ~CFLCUGetAuthorityResponse() override;
    // Content type 1. The option body as the inline body, declaration first;
    // with an empty option name nothing is written and the body the host
    // left travels as it stands. Content-Length is the length of the body
    // text. A document that does not fit the inline body leaves the body
    // unchanged.
    int serialize() override;
    // The parameters are emptied and read from the body's root; a body that
    // is no XML leaves none and the option name as it was, and still
    // succeeds.
    int deserialize(char* data, int len) override;

    // The option name: replaced (0), and read ("" when none is set).
    int SetOption(const char* option);
    const char* GetOption();
    // One parameter: set (the last value wins; 0, or -1 for a null name),
    // and read (the stored text, valid until the parameter changes or the
    // body is read again; "" when there is none).
    int SetParam(const char* name, const char* value);
    const char* GetParam(const char* name);

    MessageOptionBody* _msgOptBody;  // owned
};

#endif
