/*
 * Moves a camera position request between its members and a URL-form body: one pair list serves
 * construction, serialize() and deserialize(), and the answer leaves its client name body to its
 * base class.
 */
#include "protocol/CFL_CU/CFL_CU_Sit.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order (the declaration order differs).
struct SitPairs {
    // The longest text pair fits the line: "cameraid=" takes 9 characters, the text at most 63 and
    // the "&" one, 73 of 384.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("pointX", &M::_pointX);
        f("pointY", &M::_pointY);
        f("pointZ", &M::_pointZ);
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
        f("extend", &M::_extend);
        // The step keys fill the members named _pointX_ext and _pointY_ext; only this list ties
        // them together.
        f("stepX", &M::_pointX_ext);
        f("stepY", &M::_pointY_ext);
        f("cameraid", &M::_cameraId);
        f("sn", &M::_sn);
    }
};

}  // namespace

CFLCUSitRequest::CFLCUSitRequest() { cfl::initRequest<SitPairs>(*this, CFL_CU_SIT); }
CFLCUSitRequest::~CFLCUSitRequest() {}

int CFLCUSitRequest::serialize() { return cfl::writeForm<SitPairs>(*this); }

int CFLCUSitRequest::deserialize(char* data, int len) { return cfl::readForm<SitPairs>(*this, data, len); }

CFLCUSitResponse::CFLCUSitResponse() : CFLClientNameResponse(CFL_CU_SIT) {}
CFLCUSitResponse::~CFLCUSitResponse() {}

CFL_REQUEST_FACTORY(CFLCUSitRequest)
CFL_RESPONSE_FACTORY(CFLCUSitResponse)
