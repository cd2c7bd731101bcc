/*
 * Asks for the bus information of a device with two URL-form pairs, and leaves the answer's body
 * to the host. One pair list serves initialisation, writing and reading.
 */
#include "protocol/CFL_CU/CFL_CU_BusInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct BusPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(384);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Written as unsigned, so a _type of -1 travels as 4294967295.
        f("type", &M::_type);
        f("devid", &M::_deviceId);
    }
};

}  // namespace

CFLCUGetBusInfoRequest::CFLCUGetBusInfoRequest() { cfl::initRequest<BusPairs>(*this, CFL_GET_BUS_INFO); }
CFLCUGetBusInfoRequest::~CFLCUGetBusInfoRequest() {}

// Appends instead of rebuilding the body as writeForm would, so text the host placed there
// beforehand stays in front of the pairs.
int CFLCUGetBusInfoRequest::serialize() { return cfl::appendFields<BusPairs>(*this); }

int CFLCUGetBusInfoRequest::deserialize(char* data, int len) { return cfl::readForm<BusPairs>(*this, data, len); }

CFLCUGetBusInfoResponse::CFLCUGetBusInfoResponse() : CFLHeadResponse(CFL_GET_BUS_INFO) {}
CFLCUGetBusInfoResponse::~CFLCUGetBusInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetBusInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetBusInfoResponse)
