// "cuEnvReport": one environment data item (a data type, a length and a
// data text of up to 1023 characters) of an environment id, a device type
// and a sub type, with its time.
//
//   request  URL-form  id=..&devtype=..&subType=..&dataType=..&length=..
//                      &time=<"%lld">&message=<data text, as it stands>
//   answer   TinyXML   "useless" (the salt, required on reading)
//
// The request's body is replaced on every serialize(); each pair is formatted
// in a 4224-byte line and read through a 4224-byte buffer. Numbers of 32 bits
// travel as "%u" (a negative int as its unsigned 32-bit value) and read back
// to the same value; keys and values are trimmed when read, so a data text
// loses blanks at its ends, and an "&" in it ends its pair (the rest is read
// as further pairs).
#ifndef CFL_CU_ENVREPORT_H
#define CFL_CU_ENVREPORT_H

#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUEnvReportRequest : public CFLMessageRequest {
public:
    CFLCUEnvReportRequest();
    ~CFLCUEnvReportRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _envId[64];   // "id"
    int32 _devType;    // "devtype"
    int32 _subType;    // "subType"
    int32 _dataType;   // "dataType"
    int32 _dataLen;    // "length": read as at most the length of the text
    char _data[1024];  // "message", the last pair
    int64 _time;       // "time"
};

class FERRIN_API CFLCUEnvReportResponse : public CFLSaltRequiredResponse {
public:
    CFLCUEnvReportResponse();
    ~CFLCUEnvReportResponse() override;
};

#endif
