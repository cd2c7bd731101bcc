// Recording of a device channel started and stopped by a client:
// "cuStartRecord" and "cuStopRecord", each answered with a plan id and the
// current time.
//
//   start request  URL-form  channelno=..&devid=..&streamtype=..&recTime=..
//   stop request   URL-form  channelno=..&devid=..&streamType=..   (capital T)
//   answers        TinyXML   "id" (required), "curTime" (optional), both "%llu"
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; "curTime" reads back whole, a
// negative time included. Pairs are written through a 1280-byte line and read
// through a 1152-byte buffer; keys absent from a request body leave their
// fields as they were.
#ifndef CFL_CU_RECORDCONTROL_H
#define CFL_CU_RECORDCONTROL_H

#include <time.h>

#include "../CFL_Message.h"

class FERRIN_API CFLCUStartRecordRequest : public CFLMessageRequest {
public:
    // _streamType 1 and _recTime 43200, the rest zero or empty.
    CFLCUStartRecordRequest();
    ~CFLCUStartRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];    // "devid"
    int32 _channel;     // "channelno"
    int32 _streamType;  // "streamtype"
    int32 _recTime;     // "recTime", the last pair
};

class FERRIN_API CFLCUStartRecordResponse : public CFLMessageResponse {
public:
    CFLCUStartRecordResponse();
    ~CFLCUStartRecordResponse() override;
    int serialize() override;
    // Needs "body" and "id"; a document that does not parse is refused after
    // an "Error in" line on standard output. An element without text leaves
    // its field.
    int deserialize(char* data, int len) override;

    uint64 _planId;   // "id"
    time_t _curTime;  // "curTime"
};

class FERRIN_API CFLCUStopRecordRequest : public CFLMessageRequest {
public:
    // _streamType 1, the rest zero or empty.
    CFLCUStopRecordRequest();
    ~CFLCUStopRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];    // "devid"
    int32 _channel;     // "channelno"
    int32 _streamType;  // "streamType", the last pair
};

// The same answer as the start answer.
class FERRIN_API CFLCUStopRecordResponse : public CFLMessageResponse {
public:
    CFLCUStopRecordResponse();
    ~CFLCUStopRecordResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _planId;   // "id"
    time_t _curTime;  // "curTime"
};

#endif
