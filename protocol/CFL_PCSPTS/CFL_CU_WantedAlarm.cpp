#include "protocol/CFL_PCSPTS/CFL_CU_WantedAlarm.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

const char* const kImgKeys[6] = {"img0Path", "img1Path", "img2Path", "img3Path", "img4Path", "img5Path"};

// The pairs in wire order, "szCountry" last; every number "%u" but the two
// dates ("%llu"). Picture paths are read back to 255 characters although
// their fields hold more.
struct WantedPairs {
    static constexpr int kLine = 4224;
    static constexpr int kPairBuf = 4224;
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("ptsIp", &M::_ptsIp);
        f("ptsIpy", &M::_ptsIpy);
        f("surveyId", &M::_surveyId);
        f("optOrg", &M::_surveryOrg);
        f("captureOrg", &M::_arrestOrg);
        f("opteUser", &M::_username);
        f("optAlart", &M::_nalart);
        f("optLevel", &M::_nsurlevel);
        f("optState", &M::_nState);
        f("carType", &M::_nCartype);
        f("carTypeName", &M::_cartypename);
        f("carNum", &M::_carnum);
        f("carNumColor", &M::_nlicentype);
        f("carLicenName", &M::_carlicenname);
        f("carNumType", &M::_nCarnotype);
        f("carnoTypeName", &M::_carnotypename);
        f("carColor", &M::_carcolor);
        f("carPower", &M::_carpower);
        f("carLen", &M::_carlen);
        f("frameNo", &M::_frameno);
        f("bckColor", &M::_nbckcolor);
        f("optType", &M::_nSurType);
        f("beginDate", &M::_begindate);
        f("endDate", &M::_enddate);
        f("identify", &M::_Identify);
        f("ownName", &M::_ownname);
        f("ownAddr", &M::_ownaddr);
        f("ownPhone", &M::_ownphone);
        f("optNote", &M::_descirbe);
        f("orderlyPhone", &M::_orderlyphone);
        f("linkMan", &M::_linkman);
        f("linkmanPhone", &M::_linkmanphone);
        f("oriUrl", &M::_oriUrl);
        f("picGroupStoreID", &M::_ulPicGroupStoreID);
        f("isNeedStore", &M::_bNeedStore);
        f("isStored", &M::_bStored);
        f("logo", &M::_nCarLogo);
        for (int i = 0; i < 6; ++i) f(kImgKeys[i], cfl::readWidth(cfl::element(&M::_picUrl, i), 256));
        f("picPort", &M::_picPort);
        f("picPorty", &M::_picPorty);
        f("message", &M::_message);
        f("szCountry", &M::_szCountry);
    }
};

}  // namespace

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest() {
    cfl::initRequest<WantedPairs>(*this, CFL_CU_WANTEDALARM);
    _bNeedStore = 1;
}
CFLCUWantedAlarmRequest::~CFLCUWantedAlarmRequest() {}

int CFLCUWantedAlarmRequest::serialize() { return cfl::writeForm<WantedPairs>(*this); }

int CFLCUWantedAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<WantedPairs>(*this, data, len); }

CFLCUWantedAlarmResponse::CFLCUWantedAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_WANTEDALARM) {}
CFLCUWantedAlarmResponse::~CFLCUWantedAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUWantedAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUWantedAlarmResponse)
