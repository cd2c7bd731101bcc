// The domains of the platform, as a client finds them:
//
//   "cuGetDomainADSInfos"    the ids of the domain CMS servers
//     request    the head alone (content type 5); a body the sender put into
//                the frame travels as it stands
//     answer     the head alone; the list arrives as the large body, read by
//                decode():  <CMSList><CMS Id="3"/><CMS Id="1"/></CMSList>
//   "cuGetDomainADSAddress"  the listening addresses of the DMS, ASC or ADS
//                            servers of one domain CMS
//     request    id=<domain CMS>&type=<4, 15 or 16>
//     answer     the head alone; the list arrives as the large body, read by
//                decode():  <ADSList><ADS Id="a" TcpListenInfo="h1:80|h2:81"/></ADSList>
//   "CUGetAllDomainInfo"     every domain described in one XML text
//     request    the head alone
//     answer     the text itself is the body (content type 1)
//   "CU_NotifyDomainStatus"  a domain's status changed
//     request    _domainID=<signed>&_status=<signed>&domainSN=..  (UrlHelper)
//     answer     the head alone
#ifndef CFL_CU_DOMAININFO_H
#define CFL_CU_DOMAININFO_H

#include <list>
#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The ids of domain CMS servers, in the order read.
typedef std::list<uint32> listDomainCMSInfo;

// serialize() writes the URL, content type 5 and the head; Content-Length is
// the length of the text the caller left in the body (0 in a new message),
// or that of an attached large body. deserialize() reads the head alone.
class FERRIN_API CFLCUGetDomainInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetDomainInfoRequest();
    ~CFLCUGetDomainInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

// The head alone, read in the large-2 shape (a short body below 8192 bytes
// gives -2); the list is read by decode().
class FERRIN_API CFLCUGetDomainInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetDomainInfoResponse();
    ~CFLCUGetDomainInfoResponse() override;

    // Appends the "Id" of every "CMS" element of the top-level "CMSList" of
    // the document at xml (the text ends at its first NUL or after len
    // bytes) to _serverList, in document order, as an unsigned number (0
    // when absent or no number). The list is not emptied first. 0; -1 for a
    // null xml, a negative len, or once the ids read would pass 64 MiB; -2
    // for a text that does not parse (an empty one too), or without
    // "CMSList" or a "CMS" in it.
    int decode(const char* xml, int len);

    listDomainCMSInfo _serverList;
};

// Pairs through a 192-byte line and a 1024-byte buffer.
class FERRIN_API CFLCUGetDomainADSByIdRequest : public CFLMessageRequest {
public:
    CFLCUGetDomainADSByIdRequest();
    ~CFLCUGetDomainADSByIdRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;         // "type", the last pair: 4, 15 or 16
    int32 _domainCMSId;  // "id"
};

class FERRIN_API CFLCUGetDomainADSByIdResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    // One listening address of a server.
    struct AddrInfo {
        char ip[64];  // host, at most 63 characters
        int32 port;
    };
    typedef std::list<AddrInfo> listServerInfo;
    // Server id -> its addresses, in the order read.
    typedef std::map<std::string, listServerInfo> mapServers;

    CFLCUGetDomainADSByIdResponse();
    ~CFLCUGetDomainADSByIdResponse() override;

    // Reads the servers of unit type type (4 "DMS", 15 "ASC", 16 "ADS") from
    // the document at xml (the text ends at its first NUL or after len
    // bytes): the top-level element of the name followed by "List" and its
    // elements of the name. Each adds its "Id" (empty when absent) to
    // _serverMap, which is not emptied first (an id already there keeps its
    // entry and collects the new addresses behind the old ones), with each
    // "TcpListenInfo" entry that has a host and a port other than 0 (the
    // host cut to 63 characters). 0; -1 for a null xml, a negative len,
    // another type, or once the servers read would pass 64 MiB; -2 for a
    // text that does not parse (an empty one too), or without the list
    // element or a server element in it. What was added before a failure
    // stays.
    int decode(const char* xml, int len, int type);

    mapServers _serverMap;
};

// serialize() writes the URL and the head, with the body the caller put
// into the frame (or attached) and no content type of its own; deserialize()
// reads the head alone (-1 for a frame that does not parse or a short body).
class FERRIN_API CFLCUGetAllDomainInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetAllDomainInfoRequest();
    ~CFLCUGetAllDomainInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCUGetAllDomainInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetAllDomainInfoResponse();
    ~CFLCUGetAllDomainInfoResponse() override;
    // The text of xml, as it stands, is the body (content type 1). 0, or -1
    // (no frame) when xml fills all 8192 bytes without a terminator or the
    // frame is refused.
    int serialize() override;
    // The body's text (up to its first NUL, at most 8191 characters) replaces
    // xml.
    int deserialize(char* data, int len) override;

    char xml[8192];  // the domains' description
};

// UrlHelper pairs, content type 5. A key absent from a received body gives 0
// or the empty text; nothing is trimmed or escaped.
class FERRIN_API CFLCU_NotifyDomainStatusRequest : public CFLMessageRequest {
public:
    CFLCU_NotifyDomainStatusRequest();
    ~CFLCU_NotifyDomainStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _domainID;     // "_domainID", a signed decimal
    int32 _status;       // "_status", a signed decimal
    char _domainSN[64];  // "domainSN"
};

class FERRIN_API CFLCU_NotifyDomainStatusResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_NotifyDomainStatusResponse();
    ~CFLCU_NotifyDomainStatusResponse() override;
};

#endif
