/*
 * Exchanges a device id for a table of text pairs belonging to that device. The request is a
 * single key=value pair; the answer is an XML document built by encode() and read by decode(). On
 * both ways the map passes through a vector of plain records, because the attribute tables work on
 * struct members and not on map elements.
 */
#include "protocol/CFL_MCDPES/CFL_PES_GetChnlId.h"

#include <vector>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

struct DevicePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
    }
};

// One map entry as it travels.
struct ChannelEntry {
    // Both members are writable, unlike the const key of a map element, so the list reader can
    // fill them in place.
    std::string scsChnID;
    std::string platformChnId;
};
const cfl::PugiAttr<ChannelEntry> kEntryRows[] = {
    {"scsChnID", &ChannelEntry::scsChnID},
    {"platformChnId", &ChannelEntry::platformChnId},
};
const cfl::PugiList<ChannelEntry> kEntries =
    cfl::PugiList<ChannelEntry>("Data", kEntryRows).siblings(cfl::Siblings::Any);

}  // namespace

CFLPESGetChnlIdRequest::CFLPESGetChnlIdRequest() { cfl::initRequest<DevicePairs>(*this, CFL_PES_GET_CHNL_ID); }
CFLPESGetChnlIdRequest::~CFLPESGetChnlIdRequest() {}

int CFLPESGetChnlIdRequest::serialize() { return cfl::writeUrlHelper<DevicePairs>(*this); }

int CFLPESGetChnlIdRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<DevicePairs>(*this, data, len);
}

CFLPESGetChnlIdResponse::CFLPESGetChnlIdResponse() : CFLHeadResponse(CFL_PES_GET_CHNL_ID) {}
CFLPESGetChnlIdResponse::~CFLPESGetChnlIdResponse() {}

int CFLPESGetChnlIdResponse::encode() {
    try {
        // Built inside the try because reserve() and the string copies may throw; a failure here
        // gives -1 before _encodeBuf is touched.
        std::vector<ChannelEntry> entries;
        entries.reserve(mapScsChnId.size());
        for (const auto& e : mapScsChnId) entries.push_back(ChannelEntry{e.first, e.second});
        return cfl::printDocument(_encodeBuf, "root", [&](xml::xml_node root) {
            return cfl::appendElementText(root, "_devId", _devId) && kEntries.write(root, entries);
        });
    } catch (...) {
        return -1;
    }
}

int CFLPESGetChnlIdResponse::decode(const std::string& text) {
    // An oversized text is passed on as length -1, which the other overload refuses before
    // changing anything.
    return decode(text.data(), text.size() > (size_t)cfl::kMaxPeerAllocation ? -1 : (int)text.size());
}

int CFLPESGetChnlIdResponse::decode(const char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    try {
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, text, len)) return -1;
        xml::xml_node root = doc.child("root");
        // Without the root this leaves _devId empty, and the map ends up empty too.
        cfl::readElementText(root, "_devId", _devId);
        mapScsChnId.clear();
        std::vector<ChannelEntry> entries;
        // The result is held until the map is filled, so entries collected before a failure are
        // still stored. Two entries "7" to "A" and "7" to "B" leave "7" mapped to "B".
        int r = kEntries.read(root, entries);
        // In document order, so a later entry of a channel id wins.
        for (const ChannelEntry& e : entries) mapScsChnId[e.scsChnID] = e.platformChnId;
        return r;
    } catch (...) {
        return -1;
    }
}

CFL_REQUEST_FACTORY(CFLPESGetChnlIdRequest)
CFL_RESPONSE_FACTORY(CFLPESGetChnlIdResponse)
