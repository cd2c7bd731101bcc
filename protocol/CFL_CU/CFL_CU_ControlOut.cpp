#include "protocol/CFL_CU/CFL_CU_ControlOut.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading.
struct ControlOutPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._deviceId);
        f("channelno", m._channel);
        f("clientid", m._clientId);
        f("command", m._cmd);
        f("type", m.m_type);
    }
};

const int kLine = 128;

}  // namespace

CFLCUControlOutRequest::CFLCUControlOutRequest() { cfl::initRequest<ControlOutPairs>(*this, CFL_CU_CONTROL_OUT); }
CFLCUControlOutRequest::~CFLCUControlOutRequest() {}

int CFLCUControlOutRequest::serialize() { return cfl::writeForm<ControlOutPairs>(*this, kLine); }

int CFLCUControlOutRequest::deserialize(char* data, int len) {
    return cfl::readForm<ControlOutPairs>(*this, kLine, data, len);
}

CFLCUControlOutResponse::CFLCUControlOutResponse() : CFLClientNameResponse(CFL_CU_CONTROL_OUT) {}
CFLCUControlOutResponse::~CFLCUControlOutResponse() {}

CFL_REQUEST_FACTORY(CFLCUControlOutRequest)
CFL_RESPONSE_FACTORY(CFLCUControlOutResponse)
