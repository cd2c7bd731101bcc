/*
 * Turns the steering and preset-point requests into URL-form bodies and back. Each request has one
 * pair list, and its constructor, writer and reader all take that same list, so a pair added there
 * reaches both directions at once. The two answers add only their operation code to the salt
 * answer they derive from.
 */
#include "protocol/CFL_Fun/CFL_Fun_PtzPoint.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedPointPairs.h"
namespace {

struct PtzPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("direct", &M::_direct);
        f("step", &M::_step);
        f("id", &M::_deviceId);
    }
};

struct PointPairs {
    // The 192 bytes hold a whole pair: "memo=" takes 5 and the end of text 1, which leaves 186 for
    // the memo.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(192);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::PointTargetPairs::fields<M>(f);
        cfl::PointFilePairs::fields<M>(f);
        f("memo", &M::_memo);
    }
};

}  // namespace

// ---- internalPtz ----

CFLPtzRequest::CFLPtzRequest() { cfl::initRequest<PtzPairs>(*this, CFL_INTERNAL_PTZ); }
CFLPtzRequest::~CFLPtzRequest() {}

int CFLPtzRequest::serialize() { return cfl::writeForm<PtzPairs>(*this); }

int CFLPtzRequest::deserialize(char* data, int len) { return cfl::readForm<PtzPairs>(*this, data, len); }

CFLPtzResponse::CFLPtzResponse() : CFLSaltResponse(CFL_INTERNAL_PTZ) {}
CFLPtzResponse::~CFLPtzResponse() {}

// ---- prePoint ----

CFLPointRequest::CFLPointRequest() { cfl::initRequest<PointPairs>(*this, CFL_PRE_POINT); }
CFLPointRequest::~CFLPointRequest() {}

int CFLPointRequest::serialize() { return cfl::writeForm<PointPairs>(*this); }

int CFLPointRequest::deserialize(char* data, int len) { return cfl::readForm<PointPairs>(*this, data, len); }

CFLPointResponse::CFLPointResponse() : CFLSaltResponse(CFL_PRE_POINT) {}
CFLPointResponse::~CFLPointResponse() {}

// CFLPointResponse has no factory line, since "prePoint" is answered with CFLCUPointResponse.
CFL_REQUEST_FACTORY(CFLPtzRequest)
CFL_RESPONSE_FACTORY(CFLPtzResponse)
CFL_REQUEST_FACTORY(CFLPointRequest)
