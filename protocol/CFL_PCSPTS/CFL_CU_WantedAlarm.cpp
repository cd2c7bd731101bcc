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
    template <class M, class F>
    static void each(M& m, F&& f) {
        cfl::DeviceAlarmHeadPairs::each(m, f);
        f("ptsIp", m._ptsIp);
        f("ptsIpy", m._ptsIpy);
        f("surveyId", m._surveyId);
        f("optOrg", m._surveryOrg);
        f("captureOrg", m._arrestOrg);
        f("opteUser", m._username);
        f("optAlart", m._nalart);
        f("optLevel", m._nsurlevel);
        f("optState", m._nState);
        f("carType", m._nCartype);
        f("carTypeName", m._cartypename);
        f("carNum", m._carnum);
        f("carNumColor", m._nlicentype);
        f("carLicenName", m._carlicenname);
        f("carNumType", m._nCarnotype);
        f("carnoTypeName", m._carnotypename);
        f("carColor", m._carcolor);
        f("carPower", m._carpower);
        f("carLen", m._carlen);
        f("frameNo", m._frameno);
        f("bckColor", m._nbckcolor);
        f("optType", m._nSurType);
        f("beginDate", m._begindate);
        f("endDate", m._enddate);
        f("identify", m._Identify);
        f("ownName", m._ownname);
        f("ownAddr", m._ownaddr);
        f("ownPhone", m._ownphone);
        f("optNote", m._descirbe);
        f("orderlyPhone", m._orderlyphone);
        f("linkMan", m._linkman);
        f("linkmanPhone", m._linkmanphone);
        f("oriUrl", m._oriUrl);
        f("picGroupStoreID", m._ulPicGroupStoreID);
        f("isNeedStore", m._bNeedStore);
        f("isStored", m._bStored);
        f("logo", m._nCarLogo);
        for (int i = 0; i < 6; ++i) f(kImgKeys[i], cfl::readWidth(m._picUrl[i], 256));
        f("picPort", m._picPort);
        f("picPorty", m._picPorty);
        f("message", m._message);
        f("szCountry", m._szCountry);
    }
};
// Pairs are formatted in a line of this size; the reader's pair buffer too.
const int kWantedLine = 4224;

}  // namespace

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest() {
    cfl::initRequest<WantedPairs>(*this, CFL_CU_WANTEDALARM);
    _bNeedStore = 1;
}
CFLCUWantedAlarmRequest::~CFLCUWantedAlarmRequest() {}

int CFLCUWantedAlarmRequest::serialize() { return cfl::writeForm<WantedPairs>(*this, kWantedLine); }

int CFLCUWantedAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<WantedPairs>(*this, kWantedLine, data, len);
}

CFLCUWantedAlarmResponse::CFLCUWantedAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_WANTEDALARM) {}
CFLCUWantedAlarmResponse::~CFLCUWantedAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUWantedAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUWantedAlarmResponse)
