#include "protocol/CFL_CU/CFL_CU_BusInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair buffer of the request reader.
const int kBusPairBuf = 384;

struct BusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
        f("devid", &M::_deviceId);
    }
};

}  // namespace

CFLCUGetBusInfoRequest::CFLCUGetBusInfoRequest() { cfl::initRequest<BusPairs>(*this, CFL_GET_BUS_INFO); }
CFLCUGetBusInfoRequest::~CFLCUGetBusInfoRequest() {}

int CFLCUGetBusInfoRequest::serialize() { return cfl::appendFields<BusPairs>(*this); }

int CFLCUGetBusInfoRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kBusPairBuf);
    return cfl::readFields<BusPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetBusInfoResponse::CFLCUGetBusInfoResponse() : CFLHeadResponse(CFL_GET_BUS_INFO) {}
CFLCUGetBusInfoResponse::~CFLCUGetBusInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetBusInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetBusInfoResponse)
