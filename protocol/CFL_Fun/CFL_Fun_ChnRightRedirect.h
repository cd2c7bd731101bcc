// Channel rights, stream redirection, server lists and device state on a
// function server:
//
//   getChnRight            type=..&unitId=..&channelno=..&id=..&userId=..
//                          answer (TinyXML): "time", "level", "statusRight"
//                          (the 64-bit right mask), "useless"
//   redirect               cameraid=..&devip=..&devport=..&devtype=..&username=..
//                          &userpsw=..&streamtype=..&regid=..&ip=..&proxyPort=..
//                          answer: the salt
//   GetRedirectServerList  type=..; answer: the head alone, the server-list
//                          document read by decode()
//   funGetDevStat          the head alone; encode() builds "count=..&data=.."
//                          for the large body, decode() reads it back;
//                          answer: the salt
//
// Numbers travel as "%u" (a negative one as the unsigned value of its 32
// bits) and read back to the same bits; the 16-bit ports keep their low 16
// bits.
#ifndef CFL_FUN_CHNRIGHTREDIRECT_H
#define CFL_FUN_CHNRIGHTREDIRECT_H

#include <list>
#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// ---- getChnRight ----

// Pairs through a 4224-byte line and a 4224-byte pair buffer.
class FERRIN_API CFLGetChnRightRequest : public CFLMessageRequest {
public:
    CFLGetChnRightRequest();
    ~CFLGetChnRightRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _unitType;    // "type"
    uint32 _unitSeq;     // "unitId"
    uint32 _chnSeq;      // "channelno"
    char _deviceId[64];  // "id"
    uint32 _userID;      // "userId", the last pair
};

// Written "time", "level", "statusRight", "useless"; read "statusRight"
// first (required: without it the answer is refused and nothing else is
// read), then "time", "level" and "useless" (optional: an absent one keeps
// its field). The mask reads back whole, all 64 bits.
class FERRIN_API CFLGetChnRightResponse : public CFLMessageResponse {
public:
    CFLGetChnRightResponse();
    ~CFLGetChnRightResponse() override;
    int serialize() override;
    // Needs "statusRight".
    int deserialize(char* data, int len) override;

    int32 _validTime;  // "time"
    int32 _level;      // "level"
    uint64 _rights;    // "statusRight": one bit per right
};

// ---- redirect ----

// Pairs through a 256-byte line and a 320-byte pair buffer. The password
// travels as the caller gives it and is never logged.
class FERRIN_API CFLRedirectRequest : public CFLMessageRequest {
public:
    CFLRedirectRequest();
    ~CFLRedirectRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _cameraId[64];     // "cameraid"
    char _devIp[64];        // "devip"
    uint16 _devPort;        // "devport"
    uint32 _devType;        // "devtype"
    char _userName[64];     // "username"
    char _userPsw[64];      // "userpsw": never logged
    uint32 _streamType;     // "streamtype"
    char _registerId[128];  // "regid"
    char _redirectIP[64];   // "ip": where the stream is redirected to
    uint16 _redirectPort;   // "proxyPort", the last pair
};

// The salt, required on reading.
class FERRIN_API CFLRedirectResponse : public CFLSaltRequiredResponse {
public:
    CFLRedirectResponse();
    ~CFLRedirectResponse() override;
};

// ---- GetRedirectServerList ----

// One listening address of a server.
struct FunAddrInfo {
    char ip[64];  // host, at most 63 characters
    int32 port;
};
// The addresses of one server, in the order read.
typedef std::list<FunAddrInfo> listFunServerInfo;
// Server id -> its addresses.
typedef std::map<std::string, listFunServerInfo> mapFunServers;

// Pairs through a 128-byte line and a 128-byte pair buffer.
class FERRIN_API CFLFunGetServerListRequest : public CFLMessageRequest {
public:
    CFLFunGetServerListRequest();
    ~CFLFunGetServerListRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;  // "type": the unit type whose servers are asked for
};

// serialize() writes the head with the body its sender put into the frame
// or attached as the large body (the server-list document, which the host
// builds itself); no URL, the content type as it stands. deserialize() reads
// the head in the large-2 shape and no body (a body below 8192 bytes that
// has not fully arrived gives -2).
//
// The document: a list element named after the server kind followed by
// "List", one element per server named after the kind, with the attributes
// "Id" and "TcpListenInfo" (addresses "host[:port]" separated by "|", an
// IPv6 host in square brackets):
//
//     <PTSList>
//       <PTS Id="7" TcpListenInfo="10.0.0.1:8000|[fe80::1]:9000"/>
//     </PTSList>
class FERRIN_API CFLFunGetServerListResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLFunGetServerListResponse();
    ~CFLFunGetServerListResponse() override;

    // Reads the servers of unit type type from the document in the len bytes
    // at buf (it ends at its first NUL or after len bytes) into _serverMap,
    // which is not emptied first: every server element adds its id (an id
    // already there keeps its entry and collects the new addresses behind
    // the old ones), then each of its addresses that has a host and a port
    // other than 0 (the host cut to 63 characters). The kinds:
    //   3 CMS, 4 DMS, 11 PES, 12 PCS, 13 PTS, 15 ASC, 16 ADS, 21 ADP, 103 MGW.
    // Returns 0; -1 for a null buf, a negative len, a type not named above,
    // a document that does not load (an empty text too), or once the
    // servers read would pass 64 MiB; -2 when the document has no list of
    // the kind or the list no server. What was added before a failure stays.
    int decode(const char* buf, int len, int type);

    mapFunServers _serverMap;
};

// ---- funGetDevStat ----

// The device-state block, opaque here. Sending: setData(), encode(), attach
// the getEncodeLen() bytes at getEncodeBuf() as the large body, send.
// Receiving: deserialize() reads the head, then decode() reads the inline
// body or the large body delivered with the message. Both buffers are
// owned; a pointer from the accessors stays valid until its buffer is
// replaced (setData() and decode() replace the data, encode() the encoded
// body) or the object is destroyed.
class FERRIN_API CFLGetDevStateRequest : public CFLMessageRequest {
public:
    CFLGetDevStateRequest();
    ~CFLGetDevStateRequest() override;

    // Writes the head alone, with the URL the caller set (empty in a new
    // message) and the content type as it stands; Content-Length is the
    // attached large body's length.
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Fills no field.
    int deserialize(char* data, int len) override;

    // Replaces the data with a copy of the len bytes at data and a NUL
    // (data may point into the data held); a null data or a len of 0 leave
    // none (null, length 0).
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Replaces the encoded body with "count=<_len>&data=" and the data's
    // text (up to its first NUL), in a zeroed buffer of at least _len + 1024
    // bytes. 0; -1 with nothing changed when _len is not 0 but there is no
    // data, when the buffer would pass 64 MiB or memory runs out.
    int encode();
    // Reads an encoded body of len bytes, cutting the caller's text: it is
    // split at its first "&" (when it stands at position 1 or more), and
    // each of the two parts at its first "="; those places become NULs, and
    // nothing at or past buf[len] is read or written. Keys are trimmed,
    // values are not. "count" sets the length, "data" the data: the text
    // behind its "=" to the end of its part (or its first NUL), "&" and "="
    // included when "count" comes first. The length is then the smaller of
    // "count" (its old value when none came) and the bytes of data copied;
    // without "data" there is no data (length 0). The encoded body is left
    // alone; buf may point into the data. 0, also for len 0 (no data); -1
    // with nothing changed for a null buf, a negative len, one above 64 MiB
    // or when memory runs out.
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;       // "count": the length of the data
    char* _data;       // "data": owned, with a NUL behind it
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length
};

// The salt, required on reading.
class FERRIN_API CFLGetDevStateResponse : public CFLSaltRequiredResponse {
public:
    CFLGetDevStateResponse();
    ~CFLGetDevStateResponse() override;
};

#endif
