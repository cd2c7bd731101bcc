/*
 * Writes a device-channel alarm as URL-form pairs and reads it back, with one pair list behind the
 * constructor's clearing, serialize and deserialize, so a pair added there takes part in all
 * three.
 */
#include "protocol/CFL_PCSPTS/CFL_CU_MfAlarm.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in wire order, "message" last; every number "%u".
struct MfAlarmPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The shared head reaches its members through M, so it also fits this request, whose
        // _channel and _type are 8 bits wide instead of 32.
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("mfAlarmMsg1", &M::_nDevMfMsg1);
        f("mfAlarmMsg2", &M::_nDevMfMsg2);
        f("omtype", &M::_omType);
        f("message", &M::_message);
    }
};

}  // namespace

CFLCUMfAlarmRequest::CFLCUMfAlarmRequest() { cfl::initRequest<MfAlarmPairs>(*this, CFL_CU_MFALARM); }
CFLCUMfAlarmRequest::~CFLCUMfAlarmRequest() {}

int CFLCUMfAlarmRequest::serialize() { return cfl::writeForm<MfAlarmPairs>(*this); }

int CFLCUMfAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<MfAlarmPairs>(*this, data, len); }

CFLCUMfAlarmResponse::CFLCUMfAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_MFALARM) {}
CFLCUMfAlarmResponse::~CFLCUMfAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUMfAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUMfAlarmResponse)
