// "cuGetPeDataCount": how many PE data records match.
//
//   request   UrlHelper  _type=..&_devCode=..&_unitSeq=..&_channelSeq=..
//                        &_beginDate=..&_endDate=..
//   answer    UrlHelper  _count=..
//
// A new request carries -1 as its type and channel; a key that is absent
// reads as 0 or the empty text.
#ifndef CFL_CU_GETPEDATACOUNT_H
#define CFL_CU_GETPEDATACOUNT_H

#include "../CFL_Message.h"

// serialize(): the URL (a request) and the pairs as signed decimals, content
// type 5. deserialize(): the bytes used, or -1 when the frame does not parse
// or a body below 8192 bytes has not fully arrived; the inline body is read
// also when Content-Length announces 8192 or more.
class FERRIN_API CFLCUGetPeDataCountRequest : public CFLMessageRequest {
public:
    CFLCUGetPeDataCountRequest();
    ~CFLCUGetPeDataCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devCode[64];  // "_devCode"
    int32 _unitSeq;     // "_unitSeq"
    int32 _channelSeq;  // "_channelSeq", -1 in a new request
    int64 _beginDate;   // "_beginDate"
    int64 _endDate;     // "_endDate"
    int32 _type;        // "_type", -1 in a new request
};

class FERRIN_API CFLCUGetPeDataCountResponse : public CFLMessageResponse {
public:
    CFLCUGetPeDataCountResponse();
    ~CFLCUGetPeDataCountResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _count;  // "_count": the records that match
};

#endif
