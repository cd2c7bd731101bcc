#include "protocol/CFL_Alarm/CFL_Alarm_ServerInfo.h"

#include <string.h>
#include <tinyxml.h>

#include <new>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// Pair line of the query's writer (the notice's is the list's own).
const int kQueryPairLine = 384;
// The widest "host:port" text an address element carries.
const size_t kMaxAddressText = 63;
// The result of a "ServerInfo" without its unit id.
const int kNoUnitId = -202;

// The one pair of both requests.
struct ServerTypePair {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Type", &M::m_type);
    }
};
// The query's pair goes behind the host's text through a line of its own.
struct QueryTypePair : ServerTypePair {
    static constexpr auto kKnobs = ServerTypePair::kKnobs.line(kQueryPairLine);
};

// Reads the addresses of one "ServerInfo" element into the map.
int read_server_info(const TiXmlElement* info, std::map<int, std::map<std::string, int> >& units) {
    const char* id = info->Attribute("unitID");
    if (id == nullptr) return kNoUnitId;
    int unit = 0;
    cfl::convertValue(id, unit);
    std::map<std::string, int> hosts;
    for (const TiXmlElement* a = info->FirstChildElement("Address"); a != nullptr;
         a = a->NextSiblingElement("Address")) {
        const char* text = a->GetText();
        const char* colon = text != nullptr ? strchr(text, ':') : nullptr;
        if (colon == nullptr) continue;
        int port = 0;
        cfl::convertValue(colon + 1, port);
        hosts[std::string(text, (size_t)(colon - text))] = port;
    }
    if (!hosts.empty()) units[unit] = std::move(hosts);
    return 0;
}

}  // namespace

CFLNotifyServerInfoChangeRequest::CFLNotifyServerInfoChangeRequest() {
    cfl::initRequest<ServerTypePair>(*this, CFL_NOTIFY_SERVER_INFO_CHANGE);
}
CFLNotifyServerInfoChangeRequest::~CFLNotifyServerInfoChangeRequest() {}

int CFLNotifyServerInfoChangeRequest::serialize() { return cfl::writeForm<ServerTypePair>(*this); }

int CFLNotifyServerInfoChangeRequest::deserialize(char* data, int len) {
    return cfl::readForm<ServerTypePair>(*this, data, len);
}

CFLNotifyServerInfoChangeResponse::CFLNotifyServerInfoChangeResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_SERVER_INFO_CHANGE) {}
CFLNotifyServerInfoChangeResponse::~CFLNotifyServerInfoChangeResponse() {}

CFLGetServerInfoRequest::CFLGetServerInfoRequest() { cfl::initRequest<ServerTypePair>(*this, CFL_GET_SERVER_INFO); }
CFLGetServerInfoRequest::~CFLGetServerInfoRequest() {}

int CFLGetServerInfoRequest::serialize() { return cfl::appendFields<QueryTypePair>(*this); }

int CFLGetServerInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<ServerTypePair>(*this, data, len);
}

// The answer's body is written and read by hand below.
CFLGetServerInfoResponse::CFLGetServerInfoResponse() : m_type(0) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_GET_SERVER_INFO);
}
CFLGetServerInfoResponse::~CFLGetServerInfoResponse() {}

// Hand-written: each unit is a "ServerInfo" element with an attribute and "Address" children.
int CFLGetServerInfoResponse::serialize() {
    try {
        cfl::TinyXmlWriter w(*this);
        w.u32("ServerType", (uint32)m_type);
        for (const auto& unit : m_mapAddress) {
            w.begin("ServerInfo");
            w.current()->SetAttribute("unitID", unit.first);
            for (const auto& host : unit.second) {
                // A cut text would lose its port, or change it.
                std::string text = std::string(host.first.c_str()) + ":" + std::to_string(host.second);
                if (text.size() > kMaxAddressText) return -1;
                w.textPtr("Address", text.c_str());
            }
            w.end();
        }
        return w.finish();
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int CFLGetServerInfoResponse::deserialize(char* data, int len) {
    try {
        return cfl::TinyXmlReader(*this)
            .eachElement("ServerInfo", [this](const TiXmlElement* e) { return read_server_info(e, m_mapAddress); })
            .val("ServerType", m_type, cfl::Presence::Optional)
            .read(data, len, cfl::Shape::Large2);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

CFL_REQUEST_FACTORY(CFLNotifyServerInfoChangeRequest)
CFL_RESPONSE_FACTORY(CFLNotifyServerInfoChangeResponse)
CFL_REQUEST_FACTORY(CFLGetServerInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetServerInfoResponse)
