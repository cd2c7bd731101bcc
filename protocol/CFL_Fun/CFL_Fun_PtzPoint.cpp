#include "protocol/CFL_Fun/CFL_Fun_PtzPoint.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct PtzPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("direct", &M::_direct);
        f("step", &M::_step);
        f("id", &M::_deviceId);
    }
};
const int kPtzLine = 128;

struct PointPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channelId);
        f("type", &M::_type);
        f("point", &M::_point);
        f("clientid", &M::_clientId);
        f("devid", &M::_deviceId);
        f("filename", &M::_name);
        f("begintime", &M::_begintime);
        f("endtime", &M::_endtime);
        f("memo", &M::_memo);
    }
};
const int kPointLine = 192;

}  // namespace

// ---- internalPtz ----

CFLPtzRequest::CFLPtzRequest() { cfl::initRequest<PtzPairs>(*this, CFL_INTERNAL_PTZ); }
CFLPtzRequest::~CFLPtzRequest() {}

int CFLPtzRequest::serialize() { return cfl::writeForm<PtzPairs>(*this, kPtzLine); }

int CFLPtzRequest::deserialize(char* data, int len) { return cfl::readForm<PtzPairs>(*this, kPtzLine, data, len); }

CFLPtzResponse::CFLPtzResponse() : CFLSaltResponse(CFL_INTERNAL_PTZ) {}
CFLPtzResponse::~CFLPtzResponse() {}

// ---- prePoint ----

CFLPointRequest::CFLPointRequest() { cfl::initRequest<PointPairs>(*this, CFL_PRE_POINT); }
CFLPointRequest::~CFLPointRequest() {}

int CFLPointRequest::serialize() { return cfl::writeForm<PointPairs>(*this, kPointLine); }

int CFLPointRequest::deserialize(char* data, int len) {
    return cfl::readForm<PointPairs>(*this, kPointLine, data, len);
}

CFLPointResponse::CFLPointResponse() : CFLSaltResponse(CFL_PRE_POINT) {}
CFLPointResponse::~CFLPointResponse() {}

CFL_REQUEST_FACTORY(CFLPtzRequest)
CFL_RESPONSE_FACTORY(CFLPtzResponse)
CFL_REQUEST_FACTORY(CFLPointRequest)
