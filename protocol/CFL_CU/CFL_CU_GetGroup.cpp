#include "protocol/CFL_CU/CFL_CU_GetGroup.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct GroupPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
        f("subType", cfl::signedDecimal(&M::_subType));
        f("code", &M::_code);
        f("reserved", &M::_reserved);
    }
};

// The writer's line holds a key, a full code and its "&"; the reader's
// pair buffer is narrower.
const int kWriteLine = 384;
const int kReadLine = 256;

}  // namespace

CFLCUGetGroupRequest::CFLCUGetGroupRequest() { cfl::initRequest<GroupPairs>(*this, CFL_CU_GET_GROUP); }
CFLCUGetGroupRequest::~CFLCUGetGroupRequest() {}

int CFLCUGetGroupRequest::serialize() {
    cfl::UrlFormWriter w(*this, kWriteLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<GroupPairs>(w, *this);
}

int CFLCUGetGroupRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kReadLine);
    return cfl::readFields<GroupPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetGroupResponse::CFLCUGetGroupResponse() : CFLHeadResponse(CFL_CU_GET_GROUP) {}
CFLCUGetGroupResponse::~CFLCUGetGroupResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetGroupRequest)
CFL_RESPONSE_FACTORY(CFLCUGetGroupResponse)
