// "cuGetServerList": a client asks for the servers of one unit type and gets,
// per server, the addresses it listens on and the code of the organisation
// it belongs to.
//
//   request   type=<unit type>
//   answer    the head alone; the server-list document arrives as the large
//             body and the receiver reads it with decode():
//
//     <DMSList>
//       <DMS Id="7" TcpListenInfo="10.0.0.1:9000|10.0.0.3:9001" OrgCode="001"/>
//     </DMSList>
//
// The list element is the type's name followed by "List", each server an
// element of the type's name (see decode()). "TcpListenInfo" holds entries of
// host ":" port separated by "|" (an IPv6 host in square brackets).
#ifndef CFL_CU_GETSERVERLIST_H
#define CFL_CU_GETSERVERLIST_H

#include <list>
#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One listening address of a server.
struct AddrInfo {
    char ip[64];  // host, at most 63 characters
    int32 port;
};
// The addresses of one server, in the order read.
typedef std::list<AddrInfo> listServerInfo;
// Server id -> its addresses; server id -> its organisation code.
typedef std::map<std::string, listServerInfo> mapServers;
typedef std::map<std::string, std::string> mapCodes;

// Pairs through a 128-byte line and a 128-byte buffer.
class FERRIN_API CFLCUGetServerListRequest : public CFLMessageRequest {
public:
    CFLCUGetServerListRequest();
    ~CFLCUGetServerListRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;  // "type": the unit type whose servers are asked for
};

// serialize() writes the head with the body its sender put into the frame
// or attached as the large body; deserialize() reads the head in the large-2
// shape and no body (a body below 8192 bytes that has not fully arrived
// gives -2).
class FERRIN_API CFLCUGetServerListResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetServerListResponse();
    ~CFLCUGetServerListResponse() override;

    // Reads the server list of unit type type from the document at xml (the
    // text ends at its first NUL or after len bytes) into the maps, which are
    // not emptied first: every server element adds its id to _serverMap (an
    // id already there keeps its entry and collects the new addresses behind
    // the old ones), each of its addresses that has a host and a port other
    // than 0 (the host cut to 63 characters), and its "OrgCode", when it has
    // one, to _codeMap (replacing an earlier code). The type names:
    //   4 DMS, 11 PES, 12 PCS, 13 PTS, 15 ASC, 16 ADS, 21 ADP, 23 VQDS,
    //   24 APP_SNAP, 25 APP_ALARMOUT, 28 SCS, 29 IVSFPTS, 30 MCDDOOR,
    //   31 MCDALARM, 32 MCDGATE, 33 MCDLED, 34 MCDPE, 40 FQS, 44 SCS_CC,
    //   47 OSS, 70 UpdateServer, 103 MGW, 105 DGW, 106 PATROL, 123 OSSM,
    //   129 MXS, 137 CMU.
    // Returns 0; -1 for a null xml, a negative len, a type not named above,
    // a document that does not load (an empty text too), or once the
    // servers read would pass 64 MiB; -2 when the document has no list
    // element or the list no server element. What was added before a
    // failure stays.
    int decode(const char* xml, int len, int type);

    mapServers _serverMap;
    mapCodes _codeMap;  // only the servers that carry an organisation code
};

#endif
