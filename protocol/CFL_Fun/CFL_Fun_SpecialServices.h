// Special services of the function server: "OilFieldInfoRequest" carries an
// oil-field code and an address, "NotifyPoliceSurvery" an operation type and
// an opaque data text, "funUpdateThreshold" the limits of one measuring
// channel of a device, and "cmsStartQPersonCount" starts a people count of a
// device channel over a time window, answered with a people-count record.
//
//   oil field, threshold requests
//                  UrlHelper bodies, content type 5, POST; the threshold
//                  pairs in the alphabetical order of their keys, the limits
//                  "%f" (six decimals), the two sequence numbers as signed
//                  decimals; an absent key reads as 0 or empty
//   police survey request
//                  two-step: serialize() writes the head alone (URL, content
//                  type 5, the inline body emptied, Content-Length the
//                  attached large body's length); encode() builds
//                  "_opreateType=<n>&data=<text>" in the message's own
//                  buffer, which the sender attaches as the large body, and
//                  decode() reads it back, the data running to the end
//   person-count request
//                  URL-form body, content type 5, 128-byte pair lines and
//                  pair buffer
//   answers        the head alone, but the person-count answer, a TinyXML
//                  document of the device id and the first record only,
//                  whose reader reads the head alone
//
// Numbers of 32 bits travel "%u" where nothing else is said (a negative one
// as its unsigned value, read back to the same value).
#ifndef CFL_FUN_SPECIALSERVICES_H
#define CFL_FUN_SPECIALSERVICES_H

#include <deque>

#include "CFL_Fun_Common.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLOilFieldInfoRequest : public CFLMessageRequest {
public:
    CFLOilFieldInfoRequest();
    ~CFLOilFieldInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _oilCode[64];  // "_oilCode"
    char _ip[64];       // "_ip", last
};

// The head alone, read in the plain shape.
class FERRIN_API CFLOilFieldInfoResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLOilFieldInfoResponse();
    ~CFLOilFieldInfoResponse() override;
};

class FERRIN_API CFL_NotifyPoliceSurveryRequest : public CFLMessageRequest {
public:
    CFL_NotifyPoliceSurveryRequest();
    ~CFL_NotifyPoliceSurveryRequest() override;
    // The head alone: the request URL, content type 5, the inline body
    // emptied; Content-Length is the attached large body's length (0 without
    // one).
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for a null
    // data or len 0; the length is then 0). data may point into the data
    // held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    // Builds "_opreateType=<n>&data=" and the data up to its first NUL, in a
    // buffer of at least the length + 1024 bytes. 0, or -1 with the old
    // buffer kept when a length is set without data, the length is above
    // 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes (up to its first NUL within them) without
    // writing to it: pairs end at "&", keys and values are trimmed, and
    // "data" runs to the end of the body ("&" and "=" included); at most len
    // - 1 characters of it become the new data. The data length is then the
    // length of the text decoded (0 without "data"). len 0 gives empty data
    // and 0. data may be getData() or getEncodeBuf().
    int decode(char* data, int len);

    int32 _opreateType;  // "_opreateType", written "%u"
    uint32 _len;         // the length of the data
    char* _data;         // "data": owned, terminated
    char* _encodeBuf;    // the encoded body, owned
    int32 _encodeLen;    // its length
};

// The head alone, read in the large-2 shape.
class FERRIN_API CFL_NotifyPoliceSurveryResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFL_NotifyPoliceSurveryResponse();
    ~CFL_NotifyPoliceSurveryResponse() override;
};

class FERRIN_API CFLFunUpdateThresholdRequest : public CFLMessageRequest {
public:
    CFLFunUpdateThresholdRequest();
    ~CFLFunUpdateThresholdRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devCode[64];             // "_devCode"
    int32 _unitSeq;                // "_unitSeq", last
    int32 _channelSeq;             // "_channelSeq", first
    float _gasUpperLimit;          // "_gasUpperLimit"
    float _flowUpperLimit;         // "_flowUpperLimit"
    float _tempreatureUpperLimit;  // "_tempreatureUpperLimit"
    float _tempreatureLowerLimit;  // "_tempreatureLowerLimit"
    float _pressureUpperLimit;     // "_pressureUpperLimit"
    float _pressureLowerLimit;     // "_pressureLowerLimit"
};

class FERRIN_API CFLFunUpdateThresholdResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLFunUpdateThresholdResponse();
    ~CFLFunUpdateThresholdResponse() override;
};

class FERRIN_API CFLStartQueryPersonCountRequest : public CFLMessageRequest {
public:
    CFLStartQueryPersonCountRequest();
    ~CFLStartQueryPersonCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];     // "id"
    int32 _channel;      // "channelno"
    uint32 _startTime;   // "startTime"
    uint32 _endTime;     // "endtime"
    int32 _granularity;  // "granularity", last
};

class FERRIN_API CFLStartQueryPersonCountResponse : public CFLMessageResponse {
public:
    CFLStartQueryPersonCountResponse();
    ~CFLStartQueryPersonCountResponse() override;
    // "DevID" and five values of the first record ("ChannelNO", "StartTime",
    // "EndTime", "EnteredSubTotal", "ExitedSubTotal"), or an empty "body"
    // when the list is empty; later records and the rest of the record do not
    // travel.
    int serialize() override;
    // Reads the head alone (plain shape): the device id and the list stay as
    // they are.
    int deserialize(char* data, int len) override;

    char _devId[64];                       // "DevID"
    std::deque<_PersonInfo> _personInfos;  // in the order the host adds them
};

#endif
