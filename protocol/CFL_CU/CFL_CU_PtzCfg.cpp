/*
 * Carries a channel's PTZ configuration text through a get and a set exchange. The get request
 * travels as pairs taken from one shared list, and its answer copies the text unchanged between
 * _cfg and _encodeBuf. The set request instead wraps the text in an XML document beside devCode
 * and channelNo. In both, encode() has to run before the sender attaches _encodeBuf, and the
 * receiver hands the body to decode().
 */
#include "protocol/CFL_CU/CFL_CU_PtzCfg.h"

#include <string.h>

#include <new>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

// The constructor, the writer and the reader all take this one list, so both directions keep the
// same pairs. The quoted keys are the wire names and need not match the member spelling, as with
// channelNo and _channlNo.
struct ChannelPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devCode", &M::_devCode);
        f("channelNo", &M::_channlNo);
    }
};

const char kRoot[] = "PtzCfgInfo";

// Appends the element name holding text to parent; false when memory runs
// out.
bool appendText(xml::xml_node parent, const char* name, const char* text) {
    xml::xml_node e = parent.append_child(name);
    // A failed append gives a null node, so e is tested before its text is set.
    return e && e.text().set(text);
}

}  // namespace

// ---- cuGetPtzCfg ----

CFLCUGetPtzCfgRequset::CFLCUGetPtzCfgRequset() { cfl::initRequest<ChannelPairs>(*this, CFL_CU_GET_PTZ_CFG); }
CFLCUGetPtzCfgRequset::~CFLCUGetPtzCfgRequset() {}

int CFLCUGetPtzCfgRequset::serialize() { return cfl::writeUrlHelper<ChannelPairs>(*this); }

// The inline part of a frame that announces a large body is read too.
int CFLCUGetPtzCfgRequset::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ChannelPairs>(*this, data, len);
}

CFLCUGetPtzCfgResponse::CFLCUGetPtzCfgResponse() : CFLHeadResponse(CFL_CU_GET_PTZ_CFG) {}
CFLCUGetPtzCfgResponse::~CFLCUGetPtzCfgResponse() {}

int CFLCUGetPtzCfgResponse::encode() {
    try {
        _encodeBuf = _cfg;
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int CFLCUGetPtzCfgResponse::decode(const std::string& text) {
    try {
        _cfg = text;
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// ---- cuSetPtzCfg ----

CFLCUSetPtzCfgRequest::CFLCUSetPtzCfgRequest() : CFLHeadRequest(CFL_CU_SET_PTZ_CFG), _channelNo(0) {}
CFLCUSetPtzCfgRequest::~CFLCUSetPtzCfgRequest() {}

int CFLCUSetPtzCfgRequest::encode() {
    try {
        xml::xml_document doc;
        if (!cfl::addDeclaration(doc, "UTF-8")) return -1;
        xml::xml_node root = doc.append_child(kRoot);
        if (!root || !appendText(root, "devCode", _devCode.c_str())) return -1;
        xml::xml_node channel = root.append_child("channelNo");
        // The cast picks the int overload of set(), which prints signed decimal: -1 travels as -1.
        if (!channel || !channel.text().set((int)_channelNo)) return -1;
        // The text goes in as a C string and ends at its first NUL, unlike the get answer, which
        // carries every byte.
        if (!appendText(root, "cfg", _cfg.c_str())) return -1;
        std::string text;
        if (cfl::printText(doc, text) < 0) return -1;
        _encodeBuf.swap(text);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLCUSetPtzCfgRequest::decode(const std::string& text) {
    // Tested first because the size is narrowed to int for the parser below.
    if (text.size() > (size_t)cfl::kMaxPeerAllocation) return -1;
    try {
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, text.data(), (int)text.size())) return -1;
        xml::xml_node root = doc.child(kRoot);
        if (!root) return 0;
        // Everything is read before any member changes, so a failure leaves
        // the message as it was.
        std::string devCode = root.child("devCode").text().get();
        // A missing element gives a null node whose text is empty, so these lookups need no test
        // of their own.
        std::string cfg = root.child("cfg").text().get();
        int32 channel = (int32)cfl::integerBits(root.child("channelNo").text().get());
        _devCode.swap(devCode);
        _cfg.swap(cfg);
        _channelNo = channel;
        return 0;
    } catch (...) {
        return -1;
    }
}

CFLCUSetPtzCfgResponse::CFLCUSetPtzCfgResponse() : CFLHeadResponse(CFL_CU_SET_PTZ_CFG) {}
CFLCUSetPtzCfgResponse::~CFLCUSetPtzCfgResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetPtzCfgRequset)
CFL_RESPONSE_FACTORY(CFLCUGetPtzCfgResponse)
CFL_REQUEST_FACTORY(CFLCUSetPtzCfgRequest)
CFL_RESPONSE_FACTORY(CFLCUSetPtzCfgResponse)
