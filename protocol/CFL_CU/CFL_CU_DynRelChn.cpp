/*
 * Asks for a camera's related ids and converts the list of them to and from XML. The request is
 * one pair handled by the UrlHelper codec. In the response, encode() turns _infoVec into text in
 * _encodeBuf and decode() does the reverse; both work apart from the head, so the sender runs
 * encode() before attaching the buffer.
 */
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

struct CameraPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_cameraId", &M::_cameraId);
    }
};

// Both encode() and decode() use these names, which keeps the two directions in step.
const char kRoot[] = "root";
const char kEntry[] = "_cameraId";

}  // namespace

CFLCUGetDynRelChnRequest::CFLCUGetDynRelChnRequest() { cfl::initRequest<CameraPairs>(*this, CFL_CU_GET_DYN_REL_CHN); }
CFLCUGetDynRelChnRequest::~CFLCUGetDynRelChnRequest() {}

int CFLCUGetDynRelChnRequest::serialize() { return cfl::writeUrlHelper<CameraPairs>(*this); }

int CFLCUGetDynRelChnRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CameraPairs>(*this, data, len);
}

CFLCUGetDynRelChnResponse::CFLCUGetDynRelChnResponse() : CFLHeadResponse(CFL_CU_GET_DYN_REL_CHN) {}
CFLCUGetDynRelChnResponse::~CFLCUGetDynRelChnResponse() {}

int CFLCUGetDynRelChnResponse::encode() {
    try {
        xml::xml_document doc;
        if (!cfl::addDeclaration(doc, "UTF-8")) return -1;
        xml::xml_node root = doc.append_child(kRoot);
        if (!root) return -1;
        for (const std::string& id : _infoVec) {
            xml::xml_node e = root.append_child(kEntry);
            // The id is passed as a C string, so it ends at its first NUL.
            if (!e || !e.text().set(id.c_str())) return -1;
        }
        std::string text;
        if (cfl::printText(doc, text) < 0) return -1;
        // Swapped in last, so a failure above leaves the earlier document in place. Pointers taken
        // from getEncodeBuf() before this call are no longer valid after it.
        _encodeBuf.swap(text);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLCUGetDynRelChnResponse::decode(const char* buffer, int length) {
    if (buffer == nullptr || length < 0 || length > cfl::kMaxPeerAllocation) return -1;
    try {
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, buffer, length)) return -1;
        cfl::RecordBudget budget;
        // A missing "root" gives a null node whose child is null too, so the loop does not run and
        // the result is 0.
        for (xml::xml_node e = doc.child(kRoot).child(kEntry); e; e = e.next_sibling(kEntry)) {
            const char* text = e.text().get();
            size_t n = strlen(text);
            // Each entry is charged before it is stored, as the string object plus its text, so
            // many empty ids still use up the budget. The entry that is refused is not added.
            if (!budget.take(sizeof(std::string) + n)) return -1;
            // Copied because text points into doc, which is gone when the method returns.
            _infoVec.push_back(std::string(text, n));
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

CFL_REQUEST_FACTORY(CFLCUGetDynRelChnRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDynRelChnResponse)
