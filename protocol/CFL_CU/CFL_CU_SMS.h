// SMS records of the client unit:
//
//   "CU_Query_SMS"  query the SMS records of a device over a time span; the
//                   answer's records come as a text payload in a large body
//   "CU_SaveSMS"    store one SMS record
//
//   requests  URL-form body, content type 5, put behind the text the body
//             holds (empty in a new message), each pair through a 1024-byte
//             line, the last without "&":
//               type=1&begintime=0&endtime=5000000000&deviceCode=d1
//               id=1&userId=2&msgtype=3&content=hi&deviceCode=d1&devName=n&
//               phone=123&time=1700000000&IsSucceed=1&IsDelivery=0
//   answers   head only; the query answer's payload travels as the large
//             body its encode() builds: "count=<len>&data=<text>"
//
// Readers trim keys and values, compare keys whole and case-sensitively,
// keep the last of repeated keys, ignore other keys and leave the field of
// a key that does not come as it was; a pair longer than 1023 characters is
// cut there. A text longer than its pair's line is cut inside its value
// and keeps its "&", so it never swallows the next key. The SMS time
// travels as the unsigned value of its low 32 bits (seconds up to the year
// 2106 unchanged) and is read back into the whole 64-bit time.
#ifndef CFL_CU_SMS_H
#define CFL_CU_SMS_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// serialize(): the request URL, the pairs behind the host's text (a repeat
// replaces its own pairs) and the frame.
class FERRIN_API CFLCUQuerySMSRequest : public CFLMessageRequest {
public:
    CFLCUQuerySMSRequest();
    ~CFLCUQuerySMSRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 type;           // "type", "%u"
    uint64 beginTime;     // "begintime", "%llu"
    uint64 endTime;       // "endtime", "%llu"
    char deviceCode[64];  // "deviceCode"
};

// The query answer. serialize() writes the head alone (the large body the
// host attached is announced by Content-Length); deserialize() reads the
// head in the large-2 shape (8192 or more at once, -2 for a short inline
// body) and never decodes: the host passes the received body to decode().
class FERRIN_API CFLCUQuerySMSResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQuerySMSResponse();
    ~CFLCUQuerySMSResponse() override;

    // Replaces the payload by a copy of len bytes with a NUL behind them
    // (none for null data or len 0; _len is then 0). data may point into
    // the payload held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    uint32 getEncodeLen() { return _encodeLen; }
    // Builds "count=<_len>&data=" and the payload text (up to its first NUL)
    // into a new zeroed buffer of at least _len + 1024 bytes, which replaces
    // the encoded body; _encodeLen is the text's length. 0, or -1 with
    // nothing changed when _len is not 0 but there is no payload, _len is
    // above 64 MiB or memory runs out.
    int encode();
    // Reads a body of len bytes without changing it (a NUL ends it earlier):
    // every pair ends at its "&" but "data", whose value runs to the end of
    // the body ("&" and "=" included); keys and values are trimmed. The
    // payload becomes a new terminated copy of the "data" text; _len is the
    // smaller of "count" (its old value when none comes) and the characters
    // received. The encoded body is left alone. len 0 gives an empty payload
    // and 0.
    int decode(char* buf, int len);

    char* _data;        // the payload, owned, NUL-terminated
    uint32 _len;        // "count": its length
    char* _encodeBuf;   // the encoded body, owned
    uint32 _encodeLen;  // its length

private:
    CFLCUQuerySMSResponse(const CFLCUQuerySMSResponse&) = delete;
    CFLCUQuerySMSResponse& operator=(const CFLCUQuerySMSResponse&) = delete;
};

// The texts are of any length, but a pair travels through a 1024-byte line:
// the content keeps at most 1014 characters ("content=", the text, "&").
class FERRIN_API CFLCUSaveSMSRequest : public CFLMessageRequest {
public:
    CFLCUSaveSMSRequest();
    ~CFLCUSaveSMSRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 msgID;            // "id"
    uint32 userID;           // "userId"
    int32 msgType;           // "msgtype", "%u"
    std::string msgContent;  // "content"
    std::string deviceCode;  // "deviceCode"
    std::string deviceName;  // "devName"
    std::string phone;       // "phone"
    time_t time;             // "time": "%u" of its low 32 bits
    int32 isSucceed;         // "IsSucceed", "%u"
    int32 isDelivery;        // "IsDelivery", "%u"
};

// Head only; any body shorter than its Content-Length gives -1.
class FERRIN_API CFLCUSaveSMSResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUSaveSMSResponse();
    ~CFLCUSaveSMSResponse() override;
};

#endif
