#include "protocol/CFL_CU/CFL_CU_SaveCarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Each pair is formatted in a line of this size (the longest pair,
// "orgCode", takes 2056 characters) and read through the larger buffer.
const int kPairLine = 2176;
const int kPairBuffer = 2560;

// The pairs in wire order.
struct PassagePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("doorID", m._doorId);
        f("doorName", m._doorName);
        f("orgCode", m._orgCode);
        f("orgName", m._orgName);
        f("cardID", m._carId);
        f("swipeName", m._swipeName);
        f("time", cfl::low32Unsigned(m._time));
        f("username", m._username);
        f("open", m._open);
        f("operation", cfl::low32Unsigned(m._operateTime));
        f("url", m._picUrl);
        f("url2", m._picUrl2);
        f("url3", m._picUrl3);
        f("url4", m._picUrl4);
        f("type", m._subType);
        f("itcId", m._itcId);
        f("carNum", m._carNumber);
        f("carColor", m._carColor);
        f("state", m._state);
        f("remark", m._remark);
        f("authorizerName", m._authorizerName);
        f("alarmType", m.m_nAlarmType);
    }
};

}  // namespace

CFLCUSaveCarInfoRequest::CFLCUSaveCarInfoRequest() { cfl::initRequest<PassagePairs>(*this, CFL_CU_SAVE_CAR_INFO); }
CFLCUSaveCarInfoRequest::~CFLCUSaveCarInfoRequest() {}

int CFLCUSaveCarInfoRequest::serialize() {
    return cfl::appendFields<PassagePairs>(*this, kPairLine, cfl::LastPair::WithAmp);
}

int CFLCUSaveCarInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<PassagePairs>(*this, kPairBuffer, data, len);
}

CFLCUSaveCarInfoResponse::CFLCUSaveCarInfoResponse() : CFLSaltRequiredResponse(CFL_CU_SAVE_CAR_INFO) {}
CFLCUSaveCarInfoResponse::~CFLCUSaveCarInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveCarInfoResponse)
