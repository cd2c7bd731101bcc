#include "protocol/CFL_Fun/CFL_Fun_PtzPoint.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct PtzPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("direct", m._direct);
        f("step", m._step);
        f("id", m._deviceId);
    }
};
const int kPtzLine = 128;

struct PointPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("channelno", m._channelId);
        f("type", m._type);
        f("point", m._point);
        f("clientid", m._clientId);
        f("devid", m._deviceId);
        f("filename", m._name);
        f("begintime", m._begintime);
        f("endtime", m._endtime);
        f("memo", m._memo);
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
