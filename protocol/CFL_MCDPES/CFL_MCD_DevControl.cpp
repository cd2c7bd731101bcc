/*
 * Carries a control command and its result as key=value pairs in the frame's inline body. Each
 * direction has one table of pairs, and the constructor, writer and reader of a message are all
 * instantiated with that same table, so a field added to the table reaches all three at once.
 */
#include "protocol/CFL_MCDPES/CFL_MCD_DevControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct CommandPairs {
    // Lets the reader take the inline pairs even when a large body is announced, for example with
    // a Content-Length of 9000.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("_ctrID", &M::_ctrID);
        f("label", &M::_label);
        f("op", &M::_op);
        f("param", &M::_param);
    }
};

struct ResultPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The table order is the wire order: desc precedes res although the class declares _res
        // first.
        f("desc", &M::_desc);
        f("res", &M::_res);
    }
};

}  // namespace

CFLMCDDevControlRequest::CFLMCDDevControlRequest() { cfl::initRequest<CommandPairs>(*this, CFL_MCD_DEV_CONTROL); }
CFLMCDDevControlRequest::~CFLMCDDevControlRequest() {}

int CFLMCDDevControlRequest::serialize() { return cfl::writeUrlHelper<CommandPairs>(*this); }

int CFLMCDDevControlRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CommandPairs>(*this, data, len);
}

CFLMCDDevControlResponse::CFLMCDDevControlResponse() { cfl::initResponse<ResultPairs>(*this, CFL_MCD_DEV_CONTROL); }
CFLMCDDevControlResponse::~CFLMCDDevControlResponse() {}

int CFLMCDDevControlResponse::serialize() { return cfl::writeUrlHelper<ResultPairs>(*this); }

int CFLMCDDevControlResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ResultPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLMCDDevControlRequest)
CFL_RESPONSE_FACTORY(CFLMCDDevControlResponse)
