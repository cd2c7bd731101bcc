// Feeds arbitrary texts to the decoders of the organisation and device
// look-ups and of the device change notice.
//
// The first byte picks the decoder, the rest is the text, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A text that decodes is encoded again, and the class must decode
// its own text: the device change reads back the same device and channels,
// the organisation look-up the records it kept and, after one round that may
// drop blanks its parser folds, the same document. Texts whose bytes the
// XML reader may group differently in another context (a multi-byte lead
// without its continuation bytes) are only decoded.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_CU/CFL_CU_DeviceModifyMessage.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceByChannelID.h"
#include "protocol/CFL_CU/CFL_CU_GetDeviceInfo.h"
#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"

namespace {

// A writable copy of the text, of exactly its size (an empty one still has
// an address).
struct Copy {
    Copy(const char* text, int len) : bytes(text, text + len) {}
    char* data() { return bytes.empty() ? &none : bytes.data(); }
    std::vector<char> bytes;
    char none = 0;
};

// Whether every multi-byte lead of the text (within n bytes, up to a NUL)
// is followed by as many bytes of 0x80 or more as the UTF-8 reader takes.
bool groupsAlike(const char* s, size_t n) {
    const unsigned char* p = (const unsigned char*)s;
    for (size_t i = 0; i < n && p[i]; ++i) {
        size_t more = p[i] >= 0xC2 && p[i] <= 0xDF   ? 1
                      : p[i] >= 0xE0 && p[i] <= 0xEF ? 2
                      : p[i] >= 0xF0 && p[i] <= 0xF4 ? 3
                                                     : 0;
        for (size_t k = 1; k <= more; ++k)
            if (i + k >= n || p[i + k] < 0x80) return false;
        i += more;
    }
    return true;
}
template <size_t N>
bool groupsAlike(const char (&field)[N]) {
    return groupsAlike(field, N);
}

typedef std::vector<std::vector<int64_t>> Records;
Records records(const std::list<ResponseInfo*>& list) {
    Records out;
    for (const ResponseInfo* r : list) out.push_back({r->_sequence, r->engineId, r->connId, r->session, r->id});
    return out;
}

// Encodes org and the records of m, and decodes the text into back.
bool orgRound(CFLCUGetOrgByIDResponse& m, CFLCUGetOrgByIDResponse& back) {
    std::string org(m._orgxml);
    Records kept = records(m._v_responseinfo);
    if (!kept.empty()) kept.pop_back();
    if (m.encode(&org[0]) != m._encodexmllen || m._encodexmllen != (int)strlen(m._encodexml)) return false;
    Copy text(m._encodexml, m._encodexmllen);
    if (back.dencode(text.data(), m._encodexmllen) != 0) return false;
    // The records that fit the list text, in order: at least four do.
    Records got = records(back._v_responseinfo);
    if (got.size() > kept.size() || (got.size() < kept.size() && got.size() < 4)) return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != kept[i]) return false;
    return true;
}

bool orgDocument(const char* text, int len) {
    CFLCUGetOrgByIDResponse first;
    Copy copy(text, len);
    if (first.dencode(copy.data(), len) != 0 || first._orgxml == nullptr) return true;
    if ((int)strlen(first._orgxml) != first._orgxmllen) return false;
    if (!groupsAlike(first._orgxml, (size_t)first._orgxmllen)) return true;
    CFLCUGetOrgByIDResponse second, third;
    if (!orgRound(first, second) || !orgRound(second, third)) return false;
    return strcmp(second._orgxml, third._orgxml) == 0;
}

bool deviceTextsAlike(const DB_DevInfo_Protocol& d) {
    return groupsAlike(d.id) && groupsAlike(d.name) && groupsAlike(d.desc) && groupsAlike(d.manufac) &&
           groupsAlike(d.username) && groupsAlike(d.password) && groupsAlike(d.ip) && groupsAlike(d.model) &&
           groupsAlike(d.orgCoding) && groupsAlike(d.enCode) && groupsAlike(d.phyIp) && groupsAlike(d.regId);
}
bool channelTextsAlike(const DB_Channel_Info_Protocol& c) {
    return groupsAlike(c.channelid) && groupsAlike(c.title) && groupsAlike(c.devId) && groupsAlike(c.description) &&
           groupsAlike(c.mcddeviceid) && groupsAlike(c.gps) && groupsAlike(c.attr) && groupsAlike(c.sonattr);
}

bool deviceChange(const char* text, int len) {
    CFLCUDeviceModifyMessageRequest m;
    Copy copy(text, len);
    if (m.dencode(copy.data(), len) != 0) return true;
    if (m.dfc_info.pdevinfo == nullptr) return false;
    for (const auto& e : m.dfc_info.channelmap)
        if (e.first != e.second.channelno) return false;
    m.encodexml(m.dfc_info);
    if (m.getEncodeBuf() == nullptr || (size_t)m.getEncodeLen() != strlen(m.getEncodeBuf())) return false;
    if (!deviceTextsAlike(*m.dfc_info.pdevinfo)) return true;
    for (const auto& e : m.dfc_info.channelmap)
        if (!channelTextsAlike(e.second)) return true;
    CFLCUDeviceModifyMessageRequest back;
    Copy encoded(m.getEncodeBuf(), m.getEncodeLen());
    if (back.dencode(encoded.data(), m.getEncodeLen()) != 0 || back._op != m._op) return false;
    if (memcmp(back.dfc_info.pdevinfo, m.dfc_info.pdevinfo, sizeof(DB_DevInfo_Protocol)) != 0) return false;
    if (back.dfc_info.channelmap.size() != m.dfc_info.channelmap.size()) return false;
    for (const auto& e : m.dfc_info.channelmap)
        if (memcmp(&back.dfc_info.channelmap[e.first], &e.second, sizeof e.second) != 0) return false;
    return true;
}

bool deviceStates(const char* text, int len) {
    CFLCUGetDeviceByChannelIDResponse m;
    int r = m.decode(text, len, 0);
    return r == 0 || r == -1 || r == -2;
}

bool deviceInformation(const char* text, int len) {
    CFLCUGetDeviceInfoResponse m;
    Copy copy(text, len);
    if (m.decode(copy.data(), len) != 0) return false;
    if (m.getData() == nullptr || m.getDataLen() > (uint32_t)len || m.getDataLen() > strlen(m.getData())) return false;
    return m.encode() == 0;
}

const FuzzDecoder kDecoders[] = {orgDocument, deviceChange, deviceStates, deviceInformation};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
