// The preset points of a camera, asked three ways: "cuQueryPoint" answers
// with bare binary records, "queryPointTime" with binary records that carry a
// time window, "cuQueryPointEx" with a JSON list that adds watch settings.
//
//   the three requests   URL-form   clientid=..&channelno=..&cameraid=..&devid=..
//   cuQueryPoint answer  binary     QUERYPOINT records of 36 bytes, back to back
//   queryPointTime ans.  binary     QUERYPOINTTIME records of 100 bytes
//   cuQueryPointEx ans.  JSON       {"params": {"QueryPointList": [{"Code", "Enable",
//                                   "LeisureTime", "Name", "WatchPoint"}, ...] or null}}
//
// The requests write their pairs through a 256-byte line and read them
// through a 512-byte pair buffer; numbers travel as "%u" (a negative channel
// as the unsigned value of its 32 bits) and read back to the same bits; keys
// that do not come leave their fields.
//
// The answers hold at most 128 records. Their readers give -2 while a body
// below 8192 bytes is incomplete, and read the inline part of a body
// announced at 8192 bytes or more too (at most its 8192 bytes). A received
// record's texts are always terminated (their last byte is NUL), and the
// entries beyond the records received are zero.
#ifndef CFL_CU_QUERYPOINT_H
#define CFL_CU_QUERYPOINT_H

#include "../CFL_Message.h"
#include "../CFL_MsgDefine.h"

class FERRIN_API CFLCUQueryPointRequest : public CFLMessageRequest {
public:
    CFLCUQueryPointRequest();
    ~CFLCUQueryPointRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _cameraId[64];  // "cameraid"
    int32 _channelId;    // "channelno"
    char _deviceId[64];  // "devid", the last pair
};

class FERRIN_API CFLCUQueryPointResponse : public CFLMessageResponse {
public:
    CFLCUQueryPointResponse();
    ~CFLCUQueryPointResponse() override;
    // Writes the first _count records (at most 128): Content-Length is 36
    // bytes per record, content type 5.
    int serialize() override;
    // The bytes used, -1 for a frame that does not parse, -2 while a body
    // below 8192 bytes is incomplete. _count is the number of whole records
    // the body holds (Content-Length cut to the bytes received), at most
    // 128; a partial record at the end is ignored.
    int deserialize(char* data, int len) override;

    uint8 _count;  // records held
    QUERYPOINT _name2[128];
};

class FERRIN_API CFLCUQueryPointTimeRequest : public CFLMessageRequest {
public:
    CFLCUQueryPointTimeRequest();
    ~CFLCUQueryPointTimeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _cameraId[64];  // "cameraid"
    int32 _channelId;    // "channelno"
    char _deviceId[64];  // "devid", the last pair
};

class FERRIN_API CFLCUQueryPointTimeResponse : public CFLMessageResponse {
public:
    CFLCUQueryPointTimeResponse();
    ~CFLCUQueryPointTimeResponse() override;
    // Writes the first _count records, 100 bytes each, content type 5. Only
    // 81 records fit the inline body: more than 81 give -1 and no frame
    // (nothing is cut).
    int serialize() override;
    // The bytes used, -1 or -2 as for cuQueryPoint. The body bytes received
    // (at most Content-Length) are copied into _name2; _count is the number
    // of whole records among them (a partial record is copied, not counted).
    int deserialize(char* data, int len) override;

    uint8 _count;  // records held
    QUERYPOINTTIME _name2[128];
};

class FERRIN_API CFLCUQueryPointExRequest : public CFLMessageRequest {
public:
    CFLCUQueryPointExRequest();
    ~CFLCUQueryPointExRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _cameraId[64];  // "cameraid"
    int32 _channelId;    // "channelno"
    char _deviceId[64];  // "devid", the last pair
};

class FERRIN_API CFLCUQueryPointExResponse : public CFLMessageResponse {
public:
    CFLCUQueryPointExResponse();
    ~CFLCUQueryPointExResponse() override;
    // Writes the first m_count records (at most 128) as the styled JSON
    // text, content type 7; "QueryPointList" is null without records. 0, or
    // -1 (no frame) when the text does not fit the 8191-byte inline body.
    int serialize() override;
    // The bytes used; -1 for a frame or a text that does not parse, -2 while
    // a body below 8192 bytes is incomplete. Takes at most 128 entries of
    // "QueryPointList": "Code" keeps its low 8 bits, "Name" at most 31
    // characters; a member that is missing or of another type reads as 0 or
    // empty, and a "params" that is no object or a list that is no array
    // gives no records. A text that does not parse leaves the records.
    int deserialize(char* data, int len) override;

    uint8 m_count;  // records held
    QUERYPOINTEX m_querypoint[128];
};

#endif
