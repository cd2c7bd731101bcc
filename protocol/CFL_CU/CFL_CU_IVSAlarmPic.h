// Pictures of intelligent video analysis alarms.
//
// "cuIVSAlarmPic" carries one alarm picture in a body the sender builds and
// attaches as the large body:
//
//     <first field>:<device ip>:<sequence>:<time>#<picture bytes>
//
// "cuGetIVSAlarmPic" asks for the picture of an alarm (URL-form
// "DeviceID=..&url=.."); its answer carries the picture and the alarm data
// in one binary body the responder attaches as the large body:
//
//     <picture, N bytes><alarm data><N as 8 decimal characters>
//
// The picture answer of "cuIVSAlarmPic" is the head alone. The buffers are
// owned by the message; a pointer from a field stays valid until the next
// decode() or the destructor.
#ifndef CFL_CU_IVSALARMPIC_H
#define CFL_CU_IVSALARMPIC_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLIvsAlarmPicRequest : public CFLMessageRequest {
public:
    CFLIvsAlarmPicRequest();
    ~CFLIvsAlarmPicRequest() override;

    // Writes the head as the fields stand (no URL or body of its own; the
    // sender attaches the picture body).
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Reads a picture body of len bytes (NUL bytes included): everything
    // behind its first "#" becomes the picture (possibly 0 bytes); the head
    // before it (its first 127 characters, up to a NUL) sets _deviceIp when
    // it holds a second ":", and _sequence and _time (strtol) when it holds
    // a third. Without a "#" nothing is set; fields the head does not reach
    // keep their values.
    int32 decode(const char* data, int len);

    char _deviceIp[64];  // second field of the head
    uint32 _sequence;    // third field of the head
    uint32 _time;        // fourth field of the head
    char* _picData;      // the picture bytes after the "#", owned
    int32 _picDataLen;   // their count
};

class FERRIN_API CFLIvsAlarmPicResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLIvsAlarmPicResponse();
    ~CFLIvsAlarmPicResponse() override;
};

class FERRIN_API CFLGetIvsAlarmPicRequest : public CFLMessageRequest {
public:
    CFLGetIvsAlarmPicRequest();
    ~CFLGetIvsAlarmPicRequest() override;

    // The URL and "DeviceID=..&url=.." behind any text the host left in the
    // body (a repeat gives the same frame); each pair is cut to 127
    // characters, so at most 123 characters of the URL travel.
    int serialize() override;
    // Pairs are read through a 128-byte buffer, keys and values trimmed;
    // "url" takes the rest of the body, "&" and "=" included.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "DeviceID"
    char _ivsURL[1024];  // "url", the last pair, raw
};

class FERRIN_API CFLGetIvsAlarmPicResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetIvsAlarmPicResponse();
    ~CFLGetIvsAlarmPicResponse() override;

    // Reads a binary body of len bytes: its last 8 bytes are the picture's
    // length N in decimal (strtol: leading blanks allowed, reading stops at
    // the first other character), the first N bytes the picture, the bytes
    // between them the alarm data. -2 with nothing changed for a body under 8
    // bytes or an N above len - 8; -2 for an N below 1 (no number included),
    // which is then kept in _picDataLen while the buffers stay as they were.
    int32 decode(const char* data, int len);

    char* _alarmData;     // the alarm data bytes, owned
    int32 _alarmDataLen;  // their count
    char* _picData;       // the picture bytes, owned
    int32 _picDataLen;    // their count, as the trailer gives it
};

#endif
