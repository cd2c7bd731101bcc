// User notifications and information: "UserNotifyMsg",
// "CUNotifyInformation", "CU_NotifyAll" and "KELTCUQueryInformation".
//
//   UserNotifyMsg           request  large body  type=..&size=..&xml=<text>
//                           answer   the head alone
//   CUNotifyInformation     request  large body  type=..&count=..&length=..
//                                                &data=<Base64 text>
//                           answer   the head alone
//   CU_NotifyAll            request  URL-form    m_userName=..&m_ip=..
//                                                &m_roomName=..&m_roomId=..
//                                                &m_firstTimeAsk=..&m_status=..&
//                           answer   large message: inside "Params"
//                                    <OnlineUserList><OnlineUserInfo>
//                                    <userName/><ip/><roomName/><roomId/>
//                                    <status/></OnlineUserInfo>...
//                                    </OnlineUserList>
//   KELTCUQueryInformation  request  URL-form    id=..&type=..&subType=..
//                                                &orgCode=..
//                           answer   large body  count=..&length=..&data=<text>
//
// A large body is built by encode() into the message's own buffer, which the
// sender attaches (attachLargeBody); the receiver hands the large body, or
// the inline body of a shorter one, to decode(). serialize() of those classes
// writes the head only, announcing exactly the bytes that follow it, and
// deserialize() reads the head only (a Content-Length of 8192 or more at
// once, -2 for a short inline body). Buffers returned by the accessors stay
// the message's and live until the next setData(), encode() or decode() on
// it.
#ifndef CFL_CU_USERNOTIFY_H
#define CFL_CU_USERNOTIFY_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// A typed notification with a text payload ("xml"). The request line carries
// the URL as it stands (empty in a new message); no content type is set
// here (the sending layer sets 5 for an attached large body). There is no
// decode(): a receiver takes the pairs from the large body itself.
class FERRIN_API CFLCUNotifyMessageRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUNotifyMessageRequest();  // _msgType -1, no payload
    ~CFLCUNotifyMessageRequest() override;

    // Replaces the payload with a copy of len bytes and a NUL; a null data
    // or a len of 0 leaves none.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // The encoded body; its length is _encodeLen.
    char* getEncodeBuf() { return _encodeBuf; }
    // "type" ("%u", so -1 goes out as 4294967295), "size", then "xml=" and
    // the payload as text (up to its first NUL). 0; -1 with nothing changed
    // when the payload is missing but its length is not 0, or too large.
    int encode();

    int32 _msgType;    // "type"
    uint32 _len;       // "size": the payload's length
    char* _data;       // owned payload, terminated
    char* _encodeBuf;  // owned encoded body, terminated
    int32 _encodeLen;
};

class FERRIN_API CFLCUNotifyMessageResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUNotifyMessageResponse();
    ~CFLCUNotifyMessageResponse() override;
};

// A notification whose payload of any bytes travels as Base64 text.
// serialize() writes the request URL and content type 5.
class FERRIN_API CFLCUNotifyInformationRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUNotifyInformationRequest();
    ~CFLCUNotifyInformationRequest() override;

    // _data becomes the Base64 text of the len bytes (and a NUL), _dataLen
    // its length; a null data or a len of 0 leaves none.
    void setData(const char* data, unsigned int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // "type" (_code widened with its sign, "%u"), "count", "length"
    // (_dataLen), then "data=" and the Base64 text. 0, or -1 with nothing
    // changed when _data is missing but _dataLen is not 0, or too large.
    int encode();
    // Reads at most four pairs (the fourth, or the first without a
    // following "&", is all the rest; only keys are trimmed): "type" into
    // _code (its low 16 bits), "count", and "data", which is decoded from
    // Base64 only when "length" is a non-zero number and the text is not
    // empty. Afterwards _data holds the decoded bytes (and a NUL), _dataLen
    // their count: 0 without data or for a text that does not decode. The
    // terminated copy of the body is kept in _encodeBuf
    // (_encodeLen = len + 1).
    int decode(char* buf, int len);

    uint32 _count;     // "count"
    int16 _code;       // "type"
    char* _encodeBuf;  // owned, terminated
    int32 _encodeLen;
    char* _data;      // owned: Base64 text to send, or bytes received
    uint32 _dataLen;  // length of what _data holds
};

class FERRIN_API CFLCUNotifyInformationResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUNotifyInformationResponse();
    ~CFLCUNotifyInformationResponse() override;
};

// A client announces its user, address, room and status. The body is
// replaced on every serialize(); every pair, the last one too, ends with
// "&" and the URL with "?". Pairs are read through a 128-byte buffer.
class FERRIN_API CFLCUNotifyAllRequest : public CFLMessageRequest {
public:
    CFLCUNotifyAllRequest();
    ~CFLCUNotifyAllRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_userName[32];   // "m_userName"
    char m_ip[32];         // "m_ip"
    char m_roomName[32];   // "m_roomName"
    char m_roomId[32];     // "m_roomId"
    int32 m_status;        // "m_status", written after "m_firstTimeAsk"
    int32 m_firstTimeAsk;  // "m_firstTimeAsk"
};

// One online user.
typedef struct userLoginInfo {
    char _userName[32];
    char _ip[32];
    char _roomName[32];
    char _roomId[32];
    int32 _status;
} UserLoginInfo_t;

// In insertion order, duplicates allowed.
typedef std::list<UserLoginInfo_t> OnlineUserInfoList;
typedef OnlineUserInfoList::iterator OnlineUserInfoListItor;

// The online users. The sender fills m_onlineUserList and calls encode();
// the receiver calls decode() on the envelope (CFL_LargeMessage.h).
class FERRIN_API CFLCUNotifyAllResponse : public CFLLargeMessageResponse {
public:
    CFLCUNotifyAllResponse();
    ~CFLCUNotifyAllResponse() override;
    // The head as its fields are set (see CFLLargeMessageResponse).
    int serialize() override;
    int deserialize(char* data, int len) override;

    // Writes "OnlineUserList" with one "OnlineUserInfo" per record, in list
    // order ("status" signed); an empty "OnlineUserList" for none.
    int encode_params(CTCXml& doc) override;
    // Appends the records of "OnlineUserList" (none for one without
    // "OnlineUserInfo"), texts cut to 31 characters, "status" read back bit
    // for bit. The list is not emptied first. 0; -1 once the records would
    // pass 64 MiB; throws as CTCXml does for a missing "OnlineUserList" or
    // value (decode() gives -2), the records read before kept.
    int decode_params(CTCXml& doc) override;

    OnlineUserInfoList m_onlineUserList;
};

// A query by user, type, subtype and organisation code. The pairs go behind
// any text the host left in the body, each written whole; a reader keeps at
// most 1023 characters of a pair.
class FERRIN_API CFLCUQueryInformationRequest : public CFLMessageRequest {
public:
    CFLCUQueryInformationRequest();
    ~CFLCUQueryInformationRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;     // "id"
    uint32 _type;       // "type"
    uint32 _subType;    // "subType"
    char _coding[256];  // "orgCode", the last pair
};

// The answer: a count and a text payload in the large body. serialize()
// writes the head only with the fields as set.
class FERRIN_API CFLCUQueryInformationResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryInformationResponse();
    ~CFLCUQueryInformationResponse() override;

    // As CFLCUNotifyMessageRequest::setData().
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // "count", "length" (_len), then "data=" and the payload as text. 0, or
    // -1 with nothing changed when the payload is missing but _len is not
    // 0, or too large.
    int encode();
    // Reads at most three pairs (the third is all the rest; only keys are
    // trimmed): "count", "length" and "data", copied as text into a fresh
    // _data. _len is the announced "length" cut to the characters copied.
    // The terminated copy of the body is kept in _encodeBuf
    // (_encodeLen = len + 1).
    int decode(char* buf, int len);

    uint32 _count;     // "count"
    uint32 _len;       // "length"
    char* _data;       // owned, terminated
    char* _encodeBuf;  // owned, terminated
    int32 _encodeLen;
};

#endif
