#include "protocol/CFL_CU/CFL_CU_RecordControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Pair line of the request writers and pair buffer of their readers.
const int kLine = 1280;
const int kPairBuffer = 1152;

// The pairs in wire order (the declaration order differs).
struct StartPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channel);
        f("devid", &M::_devId);
        f("streamtype", &M::_streamType);
        f("recTime", &M::_recTime);
    }
};

struct StopPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channel);
        f("devid", &M::_devId);
        f("streamType", &M::_streamType);
    }
};

// Both answers, in writing and reading order. The time travels "%llu", as
// the unsigned value of its bits.
struct PlanElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId, Presence::Required);
        f("curTime", cfl::asUnsigned(&M::_curTime), Presence::Optional);
    }
};

template <class M>
int writePlan(M& m) {
    cfl::TinyXmlWriter w(m);
    return cfl::writeElements<PlanElements>(w, m);
}

template <class M>
int readPlan(M& m, char* data, int len) {
    cfl::TinyXmlReader r(m);
    return cfl::readElements<PlanElements>(r, m).read(data, len);
}

}  // namespace

// ---- cuStartRecord ----

CFLCUStartRecordRequest::CFLCUStartRecordRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_RECORD);
    _streamType = 1;
    _recTime = 43200;
}
CFLCUStartRecordRequest::~CFLCUStartRecordRequest() {}

int CFLCUStartRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<StartPairs>(w, *this);
}

int CFLCUStartRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuffer);
    return cfl::readFields<StartPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUStartRecordResponse::CFLCUStartRecordResponse() {
    cfl::clearFields<PlanElements>(*this);
    _operation = CFL_CU_START_RECORD;
}
CFLCUStartRecordResponse::~CFLCUStartRecordResponse() {}

int CFLCUStartRecordResponse::serialize() { return writePlan(*this); }

int CFLCUStartRecordResponse::deserialize(char* data, int len) { return readPlan(*this, data, len); }

// ---- cuStopRecord ----

CFLCUStopRecordRequest::CFLCUStopRecordRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_RECORD);
    _streamType = 1;
}
CFLCUStopRecordRequest::~CFLCUStopRecordRequest() {}

int CFLCUStopRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<StopPairs>(w, *this);
}

int CFLCUStopRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuffer);
    return cfl::readFields<StopPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUStopRecordResponse::CFLCUStopRecordResponse() {
    cfl::clearFields<PlanElements>(*this);
    _operation = CFL_CU_STOP_RECORD;
}
CFLCUStopRecordResponse::~CFLCUStopRecordResponse() {}

int CFLCUStopRecordResponse::serialize() { return writePlan(*this); }

int CFLCUStopRecordResponse::deserialize(char* data, int len) { return readPlan(*this, data, len); }

CFL_REQUEST_FACTORY(CFLCUStartRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUStartRecordResponse)
CFL_REQUEST_FACTORY(CFLCUStopRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUStopRecordResponse)
