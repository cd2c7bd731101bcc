#include "protocol/CFL_CU/CFL_CU_GetGroup.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The writer's line holds a key, a full code and its "&"; the reader's
// pair buffer is narrower.
struct GroupPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(256).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
        f("subType", cfl::signedDecimal(&M::_subType));
        f("code", &M::_code);
        f("reserved", &M::_reserved);
    }
};

}  // namespace

CFLCUGetGroupRequest::CFLCUGetGroupRequest() { cfl::initRequest<GroupPairs>(*this, CFL_CU_GET_GROUP); }
CFLCUGetGroupRequest::~CFLCUGetGroupRequest() {}

int CFLCUGetGroupRequest::serialize() { return cfl::writeForm<GroupPairs>(*this); }

int CFLCUGetGroupRequest::deserialize(char* data, int len) { return cfl::readForm<GroupPairs>(*this, data, len); }

CFLCUGetGroupResponse::CFLCUGetGroupResponse() : CFLHeadResponse(CFL_CU_GET_GROUP) {}
CFLCUGetGroupResponse::~CFLCUGetGroupResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetGroupRequest)
CFL_RESPONSE_FACTORY(CFLCUGetGroupResponse)
