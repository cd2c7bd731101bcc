// "cuEnvQuery": the stored environment data items of a user, an environment
// id, a device type and a sub type within a time range.
//
//   request  URL-form  userId=..&id=..&devtype=..&subType=..&startTime=..
//                      &endtime=..
//   answer   large message: inside "Params"
//              <EnvList><EnvInfo><DataType/><DataLen/><Data/></EnvInfo>...
//              </EnvList>
//
// The request is written and read as the environment report is (a 4224-byte
// line and pair buffer, the body replaced on every serialize(), numbers
// "%u"); note the keys "startTime" and "endtime". The answer's sender fills
// _envList and calls encode(); the receiver calls decode() on the envelope
// (CFL_LargeMessage.h).
#ifndef CFL_CU_ENVQUERY_H
#define CFL_CU_ENVQUERY_H

#include <list>

#include "../CFL_LargeMessage.h"

class FERRIN_API CFLCUEnvQueryRequest : public CFLMessageRequest {
public:
    CFLCUEnvQueryRequest();
    ~CFLCUEnvQueryRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;     // "userId"
    char _envId[64];    // "id"
    int32 _devType;     // "devtype"
    int32 _subType;     // "subType"
    uint32 _startTime;  // "startTime"
    uint32 _endTime;    // "endtime"
};

class FERRIN_API CFLCUEnvQueryResponse : public CFLLargeMessageResponse {
public:
    // One data item; the constructor zeroes every field.
    struct EnvInfo {
        EnvInfo();
        int32 _dataType;   // "DataType"
        int32 _dataLen;    // "DataLen": read as at most the length of the text
        char _data[1024];  // "Data"
    };

    CFLCUEnvQueryResponse();
    ~CFLCUEnvQueryResponse() override;

    // Writes "EnvList" with one "EnvInfo" per item, in list order (an empty
    // "EnvList" for none).
    int encode_params(CTCXml& xml) override;
    // Appends the items of "EnvList" to _envList, "Data" cut to 1023
    // characters and "DataLen" to the length of that text (none for an
    // "EnvList" without "EnvInfo"). 0; -1 once the
    // items would pass 64 MiB; throws as CTCXml does for a missing "EnvList"
    // or value (decode() gives -2), the items read before kept.
    int decode_params(CTCXml& xml) override;

    std::list<EnvInfo> _envList;
};

#endif
