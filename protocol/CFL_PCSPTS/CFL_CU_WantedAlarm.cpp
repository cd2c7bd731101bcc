/*
 * Writes and reads the alarm for a captured vehicle together with the surveillance entry it
 * matched. The constructor, serialize and deserialize all run over one pair list, which is put
 * together from three shared lists and this alarm's own pairs.
 */
#include "protocol/CFL_PCSPTS/CFL_CU_WantedAlarm.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"

namespace {

// The pairs in wire order, "szCountry" last; every number "%u" but the two
// dates ("%llu").
struct WantedPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("ptsIp", &M::_ptsIp);
        f("ptsIpy", &M::_ptsIpy);
        f("surveyId", &M::_surveyId);
        // Brings in the 30 pairs from "optOrg" to "oriUrl". With 7 head pairs, 6 picture paths and
        // the 11 named directly here they make the 54 of the request.
        cfl::SurveyedCarPairs::fields<M>(f);
        f("picGroupStoreID", &M::_ulPicGroupStoreID);
        f("isNeedStore", &M::_bNeedStore);
        f("isStored", &M::_bStored);
        f("logo", &M::_nCarLogo);
        cfl::PicturePathPairs::fields<M>(f);
        f("picPort", &M::_picPort);
        f("picPorty", &M::_picPorty);
        f("message", &M::_message);
        f("szCountry", &M::_szCountry);
    }
};

}  // namespace

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest() {
    cfl::initRequest<WantedPairs>(*this, CFL_CU_WANTEDALARM);
    // Set after initRequest has cleared the listed fields; a frame that lacks "isNeedStore"
    // therefore reads as 1.
    _bNeedStore = 1;
}
CFLCUWantedAlarmRequest::~CFLCUWantedAlarmRequest() {}

int CFLCUWantedAlarmRequest::serialize() { return cfl::writeForm<WantedPairs>(*this); }

int CFLCUWantedAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<WantedPairs>(*this, data, len); }

CFLCUWantedAlarmResponse::CFLCUWantedAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_WANTEDALARM) {}
CFLCUWantedAlarmResponse::~CFLCUWantedAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUWantedAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUWantedAlarmResponse)
