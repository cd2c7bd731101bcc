// MDS settings of devices: "setMdsCfg" asks for the list, "notifyDevMdsCfg"
// pushes one together with an MDS address and port.
//
//   setMdsCfg request         TinyXML: the salt alone; the URL as the caller
//                             set it (empty in a new message)
//   setMdsCfg answer          the list as a document, the large body:
//       <MDS count=".."><MDSList dbid=".." devid=".." mdsip=".." mdsport=".."
//                                username=".." password=".."/>...</MDS>
//   notifyDevMdsCfg request   the same document inside
//       <xml><other ip=".." port=".."/><MDS ...>...</MDS></xml>
//   notifyDevMdsCfg answer    TinyXML: the salt alone
//
// The documents are built by encode() into _encodebuf (the sender attaches
// _encodebuf/_encodelen as the large body) and read by decode() from the
// received body, large or inline. serialize() of a document carrier writes
// the head alone (content type 1, Content-Length the attached large body's
// length); deserialize() reads it in the large-2 shape: a Content-Length of
// 8192 or more is taken at once, a short inline body gives -2.
//
// "count" is a number of its own, never derived from the list: written
// signed, read signed. Record ids and ports are written and read unsigned (a
// dbid of -1 travels as 4294967295 and reads back as -1). Passwords are never
// logged.
#ifndef CFL_DMS_MDSCFG_H
#define CFL_DMS_MDSCFG_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One entry: the MDS that serves a device and the account for it.
struct _MdsConfig {
    int dbid;           // "dbid"
    char deviceId[64];  // "devid"
    char mdsip[64];     // "mdsip"
    uint32 mdsport;     // "mdsport"
    char usename[64];   // "username"
    char password[64];  // "password"
};
typedef std::list<_MdsConfig> MdsInfoList;

class FERRIN_API CFLGetDevMdsCfgRequest : public CFLSaltXmlRequest<cfl::UrlKind::None> {
public:
    CFLGetDevMdsCfgRequest();
    ~CFLGetDevMdsCfgRequest() override;
};

class FERRIN_API CFLGetDevMdsCfgResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    CFLGetDevMdsCfgResponse();
    ~CFLGetDevMdsCfgResponse() override;

    // Builds the document into a new _encodebuf (text and NUL; _encodelen
    // the text's length).
    int encode();
    // Reads a document of len bytes (an earlier NUL ends it): _count, and
    // the entries appended behind those held. 0; -1 for a null text, a
    // negative or oversized len, a text that does not load (an empty one
    // too) or lacks the root "MDS" (entries appended before stay). A
    // missing "MDSList" adds nothing.
    int decode(char* data, int len);

    MdsInfoList _mdsCfgList;
    uint32 _count;  // "count"
    char* _encodebuf;
    int _encodelen;
};

class FERRIN_API CFLDevDMSCFGNotifyRequest : public CFLMessageRequest {
public:
    CFLDevDMSCFGNotifyRequest();
    ~CFLDevDMSCFGNotifyRequest() override;
    // The head: the request URL, content type 1, Content-Length the attached
    // large body's length.
    int serialize() override;
    // Reads the head only and accepts a large body.
    int deserialize(char* data, int len) override;

    // As CFLGetDevMdsCfgResponse::encode() and decode(), with the root
    // "xml": a missing "other" leaves _mdsip and _mdsport as they are, a
    // missing "MDS" leaves _count and the list.
    int encode();
    int decode(char* data, int len);

    char _mdsip[64];  // "other" "ip"
    uint32 _mdsport;  // "other" "port"
    MdsInfoList _mdsCfgList;
    uint32 _count;  // "count"
    char* _encodebuf;
    int _encodelen;
};

class FERRIN_API CFLDevDMSCFGNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLDevDMSCFGNotifyResponse();
    ~CFLDevDMSCFGNotifyResponse() override;
};

#endif
