// Server and block information: "getEssInfo", "essInfoNotify",
// "getBlockInfo" and "getMdsInfo". The two list answers carry a document
// that encode() builds for the large body; user names and passwords travel
// as ordinary fields (never logged).
#ifndef CFL_FUN_ESSBLOCKMDS_H
#define CFL_FUN_ESSBLOCKMDS_H

#include <list>

#include "CFL_Fun_Common.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Asks for the ESS servers: a TinyXML body holding the salt alone. The
// request URL is left as the caller set it (empty in a new message).
class FERRIN_API CFLGetEssInfoRequest : public CFLSaltXmlRequest<cfl::UrlKind::None> {
public:
    CFLGetEssInfoRequest();
    ~CFLGetEssInfoRequest() override;
};

// The answer: the ESS servers as a document,
//     <ESS><ESSList essno=".." essip=".." essport=".." username=".." password=".."/>...</ESS>
// built by encode() into _encodebuf, which the answering host attaches as the
// large body. serialize() writes the head alone (content type 1,
// Content-Length the attached body's length); deserialize() reads the head in
// the large-2 shape; the receiver gives the body to decode().
class FERRIN_API CFLGetEssInfoResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    struct _EssInfo {
        uint32 essno;       // "essno"
        char ip[64];        // "essip"
        uint32 port;        // "essport"
        char usename[32];   // "username"
        char password[32];  // "password"
    };
    typedef std::list<_EssInfo> EssInfoList;

    CFLGetEssInfoResponse();
    ~CFLGetEssInfoResponse() override;

    // Builds the document into a new _encodebuf (text and NUL; _encodelen
    // the text's length); the content type is left alone.
    int encode();
    // Appends the servers of a document of len bytes (an earlier NUL ends
    // it) to _essInfoList. 0; -1 for a null text, a negative or oversized
    // len or a document that does not read, an empty text among them
    // (entries appended before stay).
    int decode(char* data, int len);

    EssInfoList _essInfoList;
    char* _encodebuf;
    int32 _encodelen;
};

// Reports one ESS server with an operation code.
class FERRIN_API CFLEssInfoNotifyRequest : public CFLMessageRequest {
public:
    CFLEssInfoNotifyRequest();
    ~CFLEssInfoNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _operate;      // "operation"
    uint32 _essno;       // "id"
    char _ip[64];        // "ip"
    uint32 _port;        // "port"
    char _usename[64];   // "username"
    char _password[64];  // "password"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLEssInfoNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLEssInfoNotifyResponse();
    ~CFLEssInfoNotifyResponse() override;
};

// Asks for the storage blocks of a stream within a time span on a disk.
class FERRIN_API CFLGetBlockInfoRequest : public CFLMessageRequest {
public:
    CFLGetBlockInfoRequest();
    ~CFLGetBlockInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _streamId;     // "streamid"
    uint32 _beginTime;    // "begintime"
    uint32 _endTime;      // "endtime"
    char _diskuuid[128];  // "diskid" (the 128-byte pair line keeps 120 characters)
};

// The answer: the blocks as a document,
//     <BLOCK><List id=".." streamid=".." recycleTimestamp=".."
//                  beginTimestamp=".." endTimestamp=".." isLocked=".."/>...</BLOCK>
// carried as CFLGetEssInfoResponse carries its servers.
class FERRIN_API CFLGetBlockInfoResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    CFLGetBlockInfoResponse();
    ~CFLGetBlockInfoResponse() override;

    // As CFLGetEssInfoResponse::encode() and decode(), for _blockInfoList.
    int encode();
    int decode(char* data, int len);

    char* _encodebuf;
    int32 _encodelen;
    BlockInfoList _blockInfoList;
};

// Asks for the credentials of an MDS server.
class FERRIN_API CFLGetMdsInfoRequest : public CFLMessageRequest {
public:
    CFLGetMdsInfoRequest();
    ~CFLGetMdsInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _mdsServerId;  // "id"
};

// The answer: "clientname" and "password" optional, "useless" required on
// reading.
class FERRIN_API CFLGetMdsInfoResponse : public CFLMessageResponse {
public:
    CFLGetMdsInfoResponse();
    ~CFLGetMdsInfoResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _mdsUsername[128];  // "clientname"
    char _mdsPassword[64];   // "password"
};

#endif
