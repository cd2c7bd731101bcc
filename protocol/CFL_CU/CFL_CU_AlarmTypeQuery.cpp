/*
 * Carries three query exchanges of a client unit, two of whose answers are lists of records. For
 * each of these lists a constant table ties element names to struct members, and the answer's
 * encode_params and decode_params both go through that one table, so a field added there is
 * written and read alike. The envelope around the parameters is the work of the large-message
 * base. The date-time request is uneven: it writes through a pair table but reads with a separate
 * probe. The channel answer has no table and leaves everything to its base.
 */
#include "protocol/CFL_CU/CFL_CU_AlarmTypeQuery.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// Serves setup and writing; the reader names its key itself, so renaming "id" here calls for the
// same change in deserialize().
struct IdPair {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_dbid);
    }
};

typedef CFLCUAlarmTypeQueryResponse::AlarmType AlarmType;
typedef CFLCUDatetimeTemplateQueryResponse::DatetimeTemplate DatetimeTemplate;

// The named values of an "AlarmType" and of a "DTT", in writing order.
const cfl::CtcRow<AlarmType> kAlarmTypeRows[] = {
    cfl::ctcValue("ATId", &AlarmType::id),
    cfl::ctcValue("ATName", &AlarmType::name),
    cfl::ctcValue("DeviceType", &AlarmType::devicetype),
    cfl::ctcValue("ATCategory", &AlarmType::category),
    cfl::ctcValue("BaseTypes", &AlarmType::basetypes),
    cfl::ctcValue("RemarkInfo", &AlarmType::remark),
    cfl::ctcValue("ATSys", &AlarmType::sysflag),
};
const cfl::CtcList<AlarmType> kAlarmTypes = cfl::CtcList<AlarmType>("AlarmType", kAlarmTypeRows).in("ATList");

const cfl::CtcRow<DatetimeTemplate> kTemplateRows[] = {
    cfl::ctcValue("DTIId", &DatetimeTemplate::id),
    cfl::ctcValue("DTIName", &DatetimeTemplate::name),
    cfl::ctcValue("DTIRemark", &DatetimeTemplate::remark),
    cfl::ctcValue("DTIFlag", &DatetimeTemplate::flag),
};
const cfl::CtcList<DatetimeTemplate> kTemplates = cfl::CtcList<DatetimeTemplate>("DTT", kTemplateRows).in("DTTList");

}  // namespace

// ---- alarmTypeQuery ----

CFLCUAlarmTypeQueryRequest::CFLCUAlarmTypeQueryRequest() : CFLSaltRequest(CFL_ALARM_TYPE_QUERY) {}
CFLCUAlarmTypeQueryRequest::~CFLCUAlarmTypeQueryRequest() {}

// The empty initializers zero the arrays over their full length, so each text is terminated even
// before it is filled.
CFLCUAlarmTypeQueryResponse::AlarmType::AlarmType()
    : id(0), name(), devicetype(), category(0), basetypes(), remark(), sysflag(0) {}

CFLCUAlarmTypeQueryResponse::CFLCUAlarmTypeQueryResponse() {
    // _alarmTypes needs no entry in a field table, as a std::list starts out empty.
    cfl::initResponse<cfl::NoFields>(*this, CFL_ALARM_TYPE_QUERY);
}
CFLCUAlarmTypeQueryResponse::~CFLCUAlarmTypeQueryResponse() {}

int CFLCUAlarmTypeQueryResponse::encode_params(CTCXml& xml) {
    kAlarmTypes.write(xml, _alarmTypes);
    return 0;
}

// Nothing here clears the list first: decoding an answer of three records twice into the same
// object leaves six.
int CFLCUAlarmTypeQueryResponse::decode_params(CTCXml& xml) { return kAlarmTypes.read(xml, _alarmTypes); }

// ---- datetimeTempQuery ----

CFLCUDatetimeTemplateQueryRequest::CFLCUDatetimeTemplateQueryRequest() {
    cfl::initRequest<IdPair>(*this, CFL_DATETIME_TEMP_QUERY);
}
CFLCUDatetimeTemplateQueryRequest::~CFLCUDatetimeTemplateQueryRequest() {}

int CFLCUDatetimeTemplateQueryRequest::serialize() { return cfl::writeForm<IdPair>(*this); }

int CFLCUDatetimeTemplateQueryRequest::deserialize(char* data, int len) {
    // The probe and the value are independent: in "x=5&id=7" the "id" is found, but the number is
    // taken behind the first "=", so _dbid becomes 5.
    return cfl::readProbedNumber(*this, data, len, "id", _dbid);
}

CFLCUDatetimeTemplateQueryResponse::DatetimeTemplate::DatetimeTemplate() : id(0), name(), remark(), flag() {}

CFLCUDatetimeTemplateQueryResponse::CFLCUDatetimeTemplateQueryResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_DATETIME_TEMP_QUERY);
}
CFLCUDatetimeTemplateQueryResponse::~CFLCUDatetimeTemplateQueryResponse() {}

int CFLCUDatetimeTemplateQueryResponse::encode_params(CTCXml& xml) {
    kTemplates.write(xml, _datetimes);
    return 0;
}

// As with the alarm types, the records are added to those already in _datetimes.
int CFLCUDatetimeTemplateQueryResponse::decode_params(CTCXml& xml) { return kTemplates.read(xml, _datetimes); }

// ---- CU_ChnAlarmTypeQuery ----

CFLCUChnAlarmTypeQueryRequest::CFLCUChnAlarmTypeQueryRequest() : CFLSaltShapedRequest(CFL_CU_CHN_ALARM_TYPE_QUERY) {}
CFLCUChnAlarmTypeQueryRequest::~CFLCUChnAlarmTypeQueryRequest() {}

CFLCUChnAlarmTypeQueryResponse::CFLCUChnAlarmTypeQueryResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_CHN_ALARM_TYPE_QUERY);
}
CFLCUChnAlarmTypeQueryResponse::~CFLCUChnAlarmTypeQueryResponse() {}

// This class overrides neither encode_params nor decode_params, so the forwarded calls meet the
// inherited versions.
int CFLCUChnAlarmTypeQueryResponse::serialize() { return CFLLargeMessageResponse::serialize(); }
int CFLCUChnAlarmTypeQueryResponse::deserialize(char* data, int len) {
    return CFLLargeMessageResponse::deserialize(data, len);
}

CFL_REQUEST_FACTORY(CFLCUAlarmTypeQueryRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmTypeQueryResponse)
CFL_REQUEST_FACTORY(CFLCUDatetimeTemplateQueryRequest)
CFL_RESPONSE_FACTORY(CFLCUDatetimeTemplateQueryResponse)
CFL_REQUEST_FACTORY(CFLCUChnAlarmTypeQueryRequest)
CFL_RESPONSE_FACTORY(CFLCUChnAlarmTypeQueryResponse)
