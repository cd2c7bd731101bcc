// "reportSpanTestInfo": the result of a span speed test, one vehicle seen at
// the start and at the end of an area.
//
//   request    URL-form through UrlHelper, 43 pairs in the ASCII order of
//              their keys, "areaId" first, "startPosName" last
//   response   head only
#ifndef CFL_REPORTSPANTESTINFO_H
#define CFL_REPORTSPANTESTINFO_H

#include "../CFL_Message.h"

class FERRIN_API CFLReportSpanTestInfoRequest : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CFLReportSpanTestInfoRequest();
    ~CFLReportSpanTestInfoRequest() override;
    // Writes the frame with every key (the body is rebuilt on every call).
    int serialize() override;
    // The bytes used; -1 when the frame does not parse or an inline body
    // (Content-Length below 8192) is incomplete. A larger Content-Length is
    // read from what the inline body holds. Every field is set: a missing
    // key gives 0 or empty text; pairs split at their last "=", nothing
    // trimmed.
    int deserialize(char* data, int len) override;

    char areaId[50];
    char areaName[256];
    char startDevId[64];
    uint32 startChnNum;
    char startChnId[64];
    char startDevName[256];
    char startDevChnName[256];
    uint64 startCapTime;
    uint32 startCarSpeed;
    char startPosId[50];
    char startPosName[256];
    char endDevId[64];
    uint32 endChnNum;
    char endChnId[64];
    char endDevName[256];
    char endDevChnName[256];
    uint64 endCapTime;
    uint32 endCarSpeed;
    char endPosId[50];
    char endPosName[256];
    uint32 areaRange;
    uint32 minSpeed;
    uint32 maxSpeed;
    char carNum[32];
    uint32 carNumType;
    uint32 carNumColor;
    uint32 carColor;
    uint32 carType;
    uint32 carLogo;
    uint32 carAvgSpeed;
    uint32 isIllegalSpeed;
    uint32 picNum;
    char picURL[6][256];  // "picURL0" to "picURL5"
    uint32 rtPlate[4];    // "rtPlate0" to "rtPlate3"
    char carPlatePicURL[256];
};

// The answer: its result code and text are all it says.
class FERRIN_API CFLReportSpanTestInfoResponse : public CFLMessageResponse {
public:
    CFLReportSpanTestInfoResponse();
    ~CFLReportSpanTestInfoResponse() override;
    // Writes the head (content type 5, the current Content-Length).
    int serialize() override;
    // The bytes used; -1 when the frame does not parse or an inline body is
    // incomplete. No body is read.
    int deserialize(char* data, int len) override;
};

#endif
