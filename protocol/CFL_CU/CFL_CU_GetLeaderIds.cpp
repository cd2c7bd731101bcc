#include "protocol/CFL_CU/CFL_CU_GetLeaderIds.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

struct UserPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
    }
};

}  // namespace

CFLCUGetLeaderIdsRequest::CFLCUGetLeaderIdsRequest() { cfl::initRequest<UserPairs>(*this, CFL_CU_GET_LEAD_IDS); }
CFLCUGetLeaderIdsRequest::~CFLCUGetLeaderIdsRequest() {}

int CFLCUGetLeaderIdsRequest::serialize() { return cfl::writeUrlHelper<UserPairs>(*this); }

int CFLCUGetLeaderIdsRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<UserPairs>(*this, data, len);
}

CFLCUGetLeaderIdsResponse::CFLCUGetLeaderIdsResponse() : _isLeader(0) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_LEAD_IDS);
}
CFLCUGetLeaderIdsResponse::~CFLCUGetLeaderIdsResponse() {}

int CFLCUGetLeaderIdsResponse::serialize() {
    return cfl::XmlHelperWriter(*this).i32("isLeader", _isLeader).list("leader", _leaders).finish();
}

int CFLCUGetLeaderIdsResponse::deserialize(char* data, int len) {
    return cfl::XmlHelperReader(*this)
        .val("isLeader", _isLeader)
        .list("leader", _leaders, cfl::ListFill::Clear)
        .read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUGetLeaderIdsRequest)
CFL_RESPONSE_FACTORY(CFLCUGetLeaderIdsResponse)
