/*
 * Turns one passage record into a URL-form body and back, and gives its answer the same operation
 * id. PassagePairs is the single table behind the constructor, serialize() and deserialize(), so a
 * key, its place on the wire and its field change together there. The host fills the plain fields
 * between construction and serialize().
 */
#include "protocol/CFL_CU/CFL_CU_SaveCarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, each formatted in a line of line() bytes (the
// longest pair, "orgCode", takes 2056 characters) and read through the
// larger buffer.
struct PassagePairs {
    // The longest pair sets the floor for line(): 7 characters of "orgCode", "=", 2047 of text and
    // "&" make 2056, so 2176 holds it uncut. Widening _orgCode means checking both sizes again.
    static constexpr auto kKnobs = cfl::urlForm().line(2176).pairBuf(2560).append(true).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("doorID", &M::_doorId);
        f("doorName", &M::_doorName);
        f("orgCode", &M::_orgCode);
        f("orgName", &M::_orgName);
        f("cardID", &M::_carId);
        f("swipeName", &M::_swipeName);
        // A time of 2^32 + 5 goes out as 5 and reads back as 5.
        f("time", cfl::low32Unsigned(&M::_time));
        f("username", &M::_username);
        f("open", &M::_open);
        f("operation", cfl::low32Unsigned(&M::_operateTime));
        f("url", &M::_picUrl);
        f("url2", &M::_picUrl2);
        f("url3", &M::_picUrl3);
        f("url4", &M::_picUrl4);
        f("type", &M::_subType);
        f("itcId", &M::_itcId);
        f("carNum", &M::_carNumber);
        f("carColor", &M::_carColor);
        f("state", &M::_state);
        f("remark", &M::_remark);
        f("authorizerName", &M::_authorizerName);
        f("alarmType", &M::m_nAlarmType);
    }
};

}  // namespace

CFLCUSaveCarInfoRequest::CFLCUSaveCarInfoRequest() { cfl::initRequest<PassagePairs>(*this, CFL_CU_SAVE_CAR_INFO); }
CFLCUSaveCarInfoRequest::~CFLCUSaveCarInfoRequest() {}

int CFLCUSaveCarInfoRequest::serialize() { return cfl::writeForm<PassagePairs>(*this); }

int CFLCUSaveCarInfoRequest::deserialize(char* data, int len) { return cfl::readForm<PassagePairs>(*this, data, len); }

CFLCUSaveCarInfoResponse::CFLCUSaveCarInfoResponse() : CFLSaltRequiredResponse(CFL_CU_SAVE_CAR_INFO) {}
CFLCUSaveCarInfoResponse::~CFLCUSaveCarInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveCarInfoResponse)
