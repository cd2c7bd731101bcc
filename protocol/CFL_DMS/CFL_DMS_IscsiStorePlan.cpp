/*
 * Turns store plans into a counted XML document and back, driven by tables that tie attribute
 * names to struct members. One document object serves both the answer and the notice, so a changed
 * row changes both messages. A sender fills the list and the count, calls encode(), attaches the
 * buffer as the large body and then calls serialize(), which takes its length from there. A
 * receiver runs deserialize() for the head and decode() for the body.
 */
#include "protocol/CFL_DMS/CFL_DMS_IscsiStorePlan.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/CFL_DMS/detail/CFL_DMS_CountedDoc.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

typedef _iscsiStorePlan Plan;

// The numbers of a plan travel as unsigned values, whatever their sign.
cfl::CtcRow<Plan> number(const char* name, int Plan::*member) {
    // Only the text is unsigned, the member stays an int: -2 leaves as 4294967294 and comes back
    // as -2.
    return cfl::ctcAttr(name, member).writeUnsigned().readUnsigned();
}

// The strings are the wire names and need not match the members ("devid" fills deviceId), so
// renaming a member is harmless while renaming a string breaks peers.
const cfl::CtcRow<Plan> kPlanRows[] = {
    number("dbid", &Plan::dbid),
    cfl::ctcAttr("devid", &Plan::deviceId),
    cfl::ctcAttr("channelid", &Plan::channelid),
    number("enable", &Plan::enable),
    number("startHour", &Plan::startHour),
    number("startMins", &Plan::startMins),
    number("startSec", &Plan::startSec),
    number("endHour", &Plan::endHour),
    number("endMins", &Plan::endMins),
    number("endSec", &Plan::endSec),
    cfl::ctcAttr("week", &Plan::week),
    number("assiststream", &Plan::assistStream),
    number("prerectime", &Plan::preRecTime),
    number("redundancy", &Plan::redundancy),
};
// Objects here are constructed in order of definition, so the rows must stay above the list and
// the list above the document.
const cfl::CtcList<Plan> kPlanItems("StoreList", kPlanRows);
const cfl::CountedDoc<Plan> kPlanDoc("STORE", kPlanItems);

// The notice's own values, on its "other" element.
const cfl::CtcRow<CFLIscsiStorePlanNotifyRequest> kNoticeRows[] = {
    cfl::ctcAttr("devid", &CFLIscsiStorePlanNotifyRequest::_devid),
    cfl::ctcAttr("channelid", &CFLIscsiStorePlanNotifyRequest::_channelid),
};

}  // namespace

// ---- getIscsiStorePlan ----

CFLGetIscsiStorePlanRequest::CFLGetIscsiStorePlanRequest() : CFLSaltXmlRequest(CFL_GET_ISCSI_STORE_PLAN) {}
CFLGetIscsiStorePlanRequest::~CFLGetIscsiStorePlanRequest() {}

CFLGetIscsiStorePlanResponse::CFLGetIscsiStorePlanResponse() : CFLHeadResponse(CFL_GET_ISCSI_STORE_PLAN), _count(0) {
    // The raw pointer has no value of its own until this runs, and the destructor frees it even
    // when encode() was never called.
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLGetIscsiStorePlanResponse::~CFLGetIscsiStorePlanResponse() { cfl::freeBuffers(_encodebuf, _encodelen); }

// The count goes out as the caller set it: three plans with _count still 0 give count="0".
int CFLGetIscsiStorePlanResponse::encode() { return kPlanDoc.encode(_encodebuf, _encodelen, _count, _storePlanList); }

int CFLGetIscsiStorePlanResponse::decode(char* data, int len) {
    // Decoding into a used message adds up: two plans held and a document of three with count="3"
    // leave five plans and _count 3.
    return kPlanDoc.decode(data, len, _count, _storePlanList);
}

// ---- iscsiStorePlanNotify ----

CFLIscsiStorePlanNotifyRequest::CFLIscsiStorePlanNotifyRequest() : _count(0) {
    _devid[0] = _channelid[0] = 0;
    cfl::initRequest<cfl::NoFields>(*this, CFL_NOTIFY_ISCSI_STORE_PLAN);
    cfl::noBuffers(_encodebuf, _encodelen);
}
CFLIscsiStorePlanNotifyRequest::~CFLIscsiStorePlanNotifyRequest() { cfl::freeBuffers(_encodebuf, _encodelen); }

int CFLIscsiStorePlanNotifyRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_XML); }

int CFLIscsiStorePlanNotifyRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLIscsiStorePlanNotifyRequest::encode() {
    return kPlanDoc.encodeNotice(_encodebuf, _encodelen, *this, kNoticeRows, _count, _storePlanList);
}

int CFLIscsiStorePlanNotifyRequest::decode(char* data, int len) {
    return kPlanDoc.decodeNotice(data, len, *this, kNoticeRows, _count, _storePlanList);
}

CFLIscsiStorePlanNotifyResponse::CFLIscsiStorePlanNotifyResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_ISCSI_STORE_PLAN) {}
CFLIscsiStorePlanNotifyResponse::~CFLIscsiStorePlanNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLGetIscsiStorePlanRequest)
CFL_RESPONSE_FACTORY(CFLGetIscsiStorePlanResponse)
CFL_REQUEST_FACTORY(CFLIscsiStorePlanNotifyRequest)
CFL_RESPONSE_FACTORY(CFLIscsiStorePlanNotifyResponse)
