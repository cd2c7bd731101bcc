/*
 * Writes and reads the request that ends a stream by its session number; one pair list serves the
 * constructor, the writer and the reader, and the answer is left to its salt base class.
 */
#include "protocol/CFL_PCSPTS/CFL_CU_StopCarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The session, then the salt as the last pair.
struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        // _salt is inherited, not declared in this request; listing it here gets it sent and read
        // back as "useless".
        f("useless", &M::_salt);
    }
};

}  // namespace

CFLCUStopCarInfoRequest::CFLCUStopCarInfoRequest() { cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_CAR_INFO); }
CFLCUStopCarInfoRequest::~CFLCUStopCarInfoRequest() {}

int CFLCUStopCarInfoRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLCUStopCarInfoRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

CFLCUStopCarInfoResponse::CFLCUStopCarInfoResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_CAR_INFO) {}
CFLCUStopCarInfoResponse::~CFLCUStopCarInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUStopCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUStopCarInfoResponse)
