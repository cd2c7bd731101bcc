// Feeds arbitrary texts to the server-list decoders: the client's server list
// and the function server's redirect list (CTCXml), the domain CMS ids and
// the domain's servers (pugixml).
//
// The first byte picks the decoder and the unit type, the rest is the
// document, passed by its length in a buffer of exactly that size so that
// any read past it is caught. Every address filed must have a host of at
// most 63 characters and a port other than 0; decoding the same text a
// second time must give the same result and add the same entries again
// (each list doubles, the maps keep their keys).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <map>
#include <string>

#include "decoder_table.h"
#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"

namespace {

template <class Map>
bool addressesSound(const Map& servers) {
    for (const auto& e : servers)
        for (const auto& a : e.second)
            if (a.ip[0] == 0 || strnlen(a.ip, sizeof a.ip) > 63 || a.port == 0) return false;
    return true;
}

// The sizes of the lists per server id.
template <class Map>
std::map<std::string, size_t> sizes(const Map& servers) {
    std::map<std::string, size_t> s;
    for (const auto& e : servers) s[e.first] = e.second.size();
    return s;
}

template <class Map>
bool doubled(const std::map<std::string, size_t>& once, const Map& twice) {
    std::map<std::string, size_t> t = sizes(twice);
    if (t.size() != once.size()) return false;
    for (const auto& e : once)
        if (t[e.first] != 2 * e.second) return false;
    return true;
}

template <int Type>
bool serverList(const char* text, int len) {
    CFLCUGetServerListResponse m;
    int r = m.decode(text, len, Type);
    if (r > 0 || r < -2 || !addressesSound(m._serverMap)) return false;
    std::map<std::string, size_t> once = sizes(m._serverMap);
    mapCodes codes = m._codeMap;
    if (m.decode(text, len, Type) != r) return false;
    return doubled(once, m._serverMap) && m._codeMap == codes;
}

bool domainCms(const char* text, int len) {
    CFLCUGetDomainInfoResponse m;
    int r = m.decode(text, len);
    if (r > 0 || r < -2) return false;
    size_t once = m._serverList.size();
    return m.decode(text, len) == r && m._serverList.size() == 2 * once;
}

// The decoders that file addresses alone.
template <class M, int Type>
bool listedServers(const char* text, int len) {
    M m;
    int r = m.decode(text, len, Type);
    if (r > 0 || r < -2 || !addressesSound(m._serverMap)) return false;
    std::map<std::string, size_t> once = sizes(m._serverMap);
    return m.decode(text, len, Type) == r && doubled(once, m._serverMap);
}

template <int Type>
bool domainServers(const char* text, int len) {
    return listedServers<CFLCUGetDomainADSByIdResponse, Type>(text, len);
}
template <int Type>
bool redirectServers(const char* text, int len) {
    return listedServers<CFLFunGetServerListResponse, Type>(text, len);
}

// Seeds name their decoder by their first byte: 0 DMS list, 1 SCS list,
// 2 CMU list, 3 domain CMS ids, 4 DMS, 5 ASC, 6 ADS of a domain, 7 PTS and
// 8 CMS redirect lists.
FuzzDecoder const kDecoders[] = {
    serverList<4>,     serverList<28>,    serverList<137>,     domainCms,          domainServers<4>,
    domainServers<15>, domainServers<16>, redirectServers<13>, redirectServers<3>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
