// The alarm service's server addresses: "NotifyServerInfoChange" tells a
// peer that the addresses of a server type changed, "GetServerInfo" asks for
// them.
//
//   requests  URL-form   Type=..
//   notice answer        TinyXML, the salt
//   query answer         TinyXML
//       <body>
//         <ServerType>..</ServerType>
//         <ServerInfo unitID="..">
//           <Address>host:port</Address> ...
//         </ServerInfo> ...
//       </body>
//
// The notice replaces the body with its pair; the query puts its pair behind
// any text the host left in the body, and serializing again gives the same
// frame.
#ifndef CFL_ALARM_SERVERINFO_H
#define CFL_ALARM_SERVERINFO_H

#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLNotifyServerInfoChangeRequest : public CFLMessageRequest {
public:
    CFLNotifyServerInfoChangeRequest();
    ~CFLNotifyServerInfoChangeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int m_type;  // "Type", "%u"
};

// The notice's answer: the salt; deserialize() needs "useless".
class FERRIN_API CFLNotifyServerInfoChangeResponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyServerInfoChangeResponse();
    ~CFLNotifyServerInfoChangeResponse() override;
};

class FERRIN_API CFLGetServerInfoRequest : public CFLMessageRequest {
public:
    CFLGetServerInfoRequest();
    ~CFLGetServerInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int m_type;  // "Type", "%u"
};

class FERRIN_API CFLGetServerInfoResponse : public CFLMessageResponse {
public:
    CFLGetServerInfoResponse();
    ~CFLGetServerInfoResponse() override;
    // "ServerType", then one "ServerInfo" per unit id in ascending order with
    // one "Address" "host:port" per host in byte order. 0, or -1 when an
    // address text would pass 63 characters (its port would be lost).
    int serialize() override;
    // Reads the "ServerInfo" elements in document order, then "ServerType".
    // A unit whose "Address" elements give at least one "host:port" (host up
    // to the first ":") gets that fresh map; entries of other units stay.
    // "ServerType" is optional: absent or empty, m_type stays. The bytes
    // used; -1 for a frame or document that does not read or no root "body";
    // -2 for a short body below 8192 bytes; -202 for a "ServerInfo" without
    // "unitID" (the units read before it stay, m_type is not read).
    int deserialize(char* data, int len) override;

    int m_type;                                               // "ServerType", "%u"
    std::map<int, std::map<std::string, int> > m_mapAddress;  // unit id -> host -> port
};

#endif
