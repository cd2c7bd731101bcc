#include "protocol/CFL_MCDPES/CFL_MCD_DevControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct CommandPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._id);
        f("_ctrID", m._ctrID);
        f("label", m._label);
        f("op", m._op);
        f("param", m._param);
    }
};

struct ResultPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("desc", m._desc);
        f("res", m._res);
    }
};

}  // namespace

CFLMCDDevControlRequest::CFLMCDDevControlRequest() {
    cfl::initRequest<CommandPairs>(*this, CFL_MCD_DEV_CONTROL);
}
CFLMCDDevControlRequest::~CFLMCDDevControlRequest() {}

int CFLMCDDevControlRequest::serialize() { return cfl::writeUrlHelper<CommandPairs>(*this); }

int CFLMCDDevControlRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CommandPairs>(*this, data, len, cfl::Shape::Large1, true);
}

CFLMCDDevControlResponse::CFLMCDDevControlResponse() {
    cfl::clearFields<ResultPairs>(*this);
    _operation = CFL_MCD_DEV_CONTROL;
}
CFLMCDDevControlResponse::~CFLMCDDevControlResponse() {}

int CFLMCDDevControlResponse::serialize() { return cfl::writeUrlHelper<ResultPairs>(*this); }

int CFLMCDDevControlResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ResultPairs>(*this, data, len, cfl::Shape::Large1, true);
}

CFL_REQUEST_FACTORY(CFLMCDDevControlRequest)
CFL_RESPONSE_FACTORY(CFLMCDDevControlResponse)
