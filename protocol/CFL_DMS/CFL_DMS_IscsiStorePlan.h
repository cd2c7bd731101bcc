// ISCSI store plans per device channel: "getIscsiStorePlan" asks for them,
// "iscsiStorePlanNotify" pushes them together with a device and a channel.
//
//   getIscsiStorePlan request      TinyXML: the salt alone; the URL as the
//                                  caller set it (empty in a new message)
//   getIscsiStorePlan answer       the plans as a document, the large body:
//       <STORE count=".."><StoreList dbid=".." devid=".." channelid=".."
//           enable=".." startHour=".." startMins=".." startSec=".."
//           endHour=".." endMins=".." endSec=".." week=".."
//           assiststream=".." prerectime=".." redundancy=".."/>...</STORE>
//   iscsiStorePlanNotify request   the same document inside
//       <xml><other devid=".." channelid=".."/><STORE ...>...</STORE></xml>
//   iscsiStorePlanNotify answer    TinyXML: the salt alone
//
// The documents travel as those of CFL_DMS_MdsCfg.h do: encode() builds
// _encodebuf for the large body, decode() reads a received body, the
// carriers' serialize() writes the head alone (content type 1) and their
// deserialize() reads it in the large-2 shape.
//
// "count" is a number of its own, written and read signed; the numbers of
// a plan are written and read unsigned (an enable of -1 travels as
// 4294967295 and reads back as -1). A message object is used by one thread
// at a time; it owns _encodebuf and the plans of its list.
#ifndef CFL_DMS_ISCSISTOREPLAN_H
#define CFL_DMS_ISCSISTOREPLAN_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One plan: when and how a device channel records.
struct _iscsiStorePlan {
    int dbid;            // "dbid"
    char deviceId[64];   // "devid"
    char channelid[64];  // "channelid"
    int enable;          // "enable"
    int startHour;       // "startHour"
    int startMins;       // "startMins"
    int startSec;        // "startSec"
    int endHour;         // "endHour"
    int endMins;         // "endMins"
    int endSec;          // "endSec"
    char week[64];       // "week"
    int assistStream;    // "assiststream"
    int preRecTime;      // "prerectime"
    int redundancy;      // "redundancy"
};
typedef std::list<_iscsiStorePlan> IscsiStorePlanList;

class FERRIN_API CFLGetIscsiStorePlanRequest : public CFLSaltXmlRequest<cfl::UrlKind::None> {
public:
    CFLGetIscsiStorePlanRequest();
    ~CFLGetIscsiStorePlanRequest() override;
};

class FERRIN_API CFLGetIscsiStorePlanResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    CFLGetIscsiStorePlanResponse();
    ~CFLGetIscsiStorePlanResponse() override;

    // Builds the document into a new _encodebuf (text and NUL; _encodelen
    // the text's length).
    int encode();
    // Reads a document of len bytes (an earlier NUL ends it): _count, and
    // the plans appended behind those held. 0; -1 for a null text, a
    // negative or oversized len, a text that does not load (an empty one
    // too) or lacks the root "STORE" (plans appended before stay). A
    // missing "StoreList" adds nothing.
    int decode(char* data, int len);

    IscsiStorePlanList _storePlanList;
    uint32 _count;  // "count"
    char* _encodebuf;
    int _encodelen;
};

class FERRIN_API CFLIscsiStorePlanNotifyRequest : public CFLMessageRequest {
public:
    CFLIscsiStorePlanNotifyRequest();
    ~CFLIscsiStorePlanNotifyRequest() override;
    // The head: the request URL, content type 1, Content-Length the attached
    // large body's length.
    int serialize() override;
    // Reads the head only and accepts a large body.
    int deserialize(char* data, int len) override;

    // As CFLGetIscsiStorePlanResponse::encode() and decode(), with the root
    // "xml": a missing "other" leaves _devid and _channelid as they are, a
    // missing "STORE" leaves _count and the list.
    int encode();
    int decode(char* data, int len);

    char _devid[64];      // "other" "devid"
    char _channelid[64];  // "other" "channelid"
    IscsiStorePlanList _storePlanList;
    uint32 _count;  // "count"
    char* _encodebuf;
    int _encodelen;
};

class FERRIN_API CFLIscsiStorePlanNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLIscsiStorePlanNotifyResponse();
    ~CFLIscsiStorePlanNotifyResponse() override;
};

#endif
