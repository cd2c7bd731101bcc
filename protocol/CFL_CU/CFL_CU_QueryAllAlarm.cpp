#include "protocol/CFL_CU/CFL_CU_QueryAllAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_AlarmQueryForm.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The channel, the time range, the level and the source: behind the user
// in the count request.
template <class M, class F>
constexpr void range(F& f) {
    f("channelno", &M::_channelNo);
    f("startTime", &M::_startTime);
    f("endtime", &M::_endTime);
    f("alarmLevel", &M::_level);
    f("source", &M::_source);
}

// The first seven text filters, in the order both requests send them (the
// eighth, "handleMode_n", comes behind the order type).
template <class M, class F>
constexpr void textFilters(F& f) {
    f("devId_n", &M::_devId_n);
    f("alarmType_n", &M::_alarmType_n);
    f("channelAlarmType_n", &M::_channelAlarmType_n);
    f("handleUser_n", &M::handleUser_n);
    f("dealState_n", &M::dealState_n);
    f("level_n", &M::level_n);
    f("channelId_n", &M::channelId_n);
}

// The pairs of each request in wire order, for writing and reading. The
// query begins with the filters of the other alarm queries; the count
// request has the same without "devid".
struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlHelper()
                                       .contentType(CONTENT_TYPE_OCTET_STREAM)
                                       .overflow(cfl::BodyOverflow::Attached)
                                       .shape(cfl::Shape::Large1)
                                       .inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        alarm_query::filters<M>(f);
        f("devtype", &M::_deviceType);
        f("type", &M::_alarmType);
        f("channelAlarmType", &M::_channelAlarmType);
        f("planname", &M::_planName);
        f("firstNo", &M::_firstNo);
        f("dealState", &M::_dealState);
        textFilters<M>(f);
        f("orderType", &M::orderType);
        f("structType", &M::structType);
        f("handleMode_n", &M::handleMode_n);
        f("count", &M::_maxCount);
    }
};

struct CountPairs {
    static constexpr auto kKnobs = cfl::urlHelper()
                                       .contentType(CONTENT_TYPE_OCTET_STREAM)
                                       .overflow(cfl::BodyOverflow::Attached)
                                       .shape(cfl::Shape::Large1)
                                       .inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        range<M>(f);
        f("devtype", &M::_deviceType);
        f("planname", &M::_planName);
        f("dealState", &M::_dealState);
        textFilters<M>(f);
        f("orderType", &M::orderType);
        f("handleMode_n", &M::handleMode_n);
    }
};

// The count answer's one element.
struct CountElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_count);
    }
};

// Both requests: the pairs inline, or announced whole when the sender
// attached the body encode() built as the large body.
// Hand-written: writeUrlHelper takes no overflow rule (BodyOverflow::Attached).
template <class List, class Req>
int writeRequest(Req& req) {
    cfl::UrlHelperWriter w(req);
    return cfl::writeFields<List>(w, req);
}

// The inline part of a frame that announces a large body is read too.
template <class List, class Req>
int readRequest(Req& req, char* data, int len) {
    return cfl::readUrlHelper<List>(req, data, len);
}

// Hand-written: no list form prints a UrlHelper body into a buffer of its own.
template <class List, class Req>
int encodeRequest(Req& req) {
    cfl::UrlHelperWriter w;
    return cfl::putFields<List>(w, req).print(req._encodeBuf) < 0 ? -1 : 0;
}

// Hand-written: no list form reads a UrlHelper body held apart from the frame.
template <class List, class Req>
int decodeRequest(Req& req, const char* text, int len) {
    cfl::UrlHelperReader r(req);
    return cfl::readFields<List>(r, req).readBody(text, len);
}

}  // namespace

// ---- CU_QueryAllAlarm ----

CFLCUQueryAllAlarmRequest::CFLCUQueryAllAlarmRequest() { cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_ALL_ALARM); }
CFLCUQueryAllAlarmRequest::~CFLCUQueryAllAlarmRequest() {}

int CFLCUQueryAllAlarmRequest::serialize() { return writeRequest<QueryPairs>(*this); }
int CFLCUQueryAllAlarmRequest::deserialize(char* data, int len) { return readRequest<QueryPairs>(*this, data, len); }
int CFLCUQueryAllAlarmRequest::encode() { return encodeRequest<QueryPairs>(*this); }
int CFLCUQueryAllAlarmRequest::decode(const char* text, int len) { return decodeRequest<QueryPairs>(*this, text, len); }

CFLCUQueryAllAlarmResponse::CFLCUQueryAllAlarmResponse() : CFLHeadResponse(CFL_CU_QUERY_ALL_ALARM) {}
CFLCUQueryAllAlarmResponse::~CFLCUQueryAllAlarmResponse() {}

// ---- CU_QueryAllAlarmCount ----

CFLCUQueryAllAlarmCountRequest::CFLCUQueryAllAlarmCountRequest() {
    cfl::initRequest<CountPairs>(*this, CFL_CU_QUERY_ALL_ALARM_COUNT);
}
CFLCUQueryAllAlarmCountRequest::~CFLCUQueryAllAlarmCountRequest() {}

int CFLCUQueryAllAlarmCountRequest::serialize() { return writeRequest<CountPairs>(*this); }
int CFLCUQueryAllAlarmCountRequest::deserialize(char* data, int len) {
    return readRequest<CountPairs>(*this, data, len);
}
int CFLCUQueryAllAlarmCountRequest::encode() { return encodeRequest<CountPairs>(*this); }
int CFLCUQueryAllAlarmCountRequest::decode(const char* text, int len) {
    return decodeRequest<CountPairs>(*this, text, len);
}

CFLCUQueryAllAlarmCountResponse::CFLCUQueryAllAlarmCountResponse() {
    cfl::initResponse<CountElement>(*this, CFL_CU_QUERY_ALL_ALARM_COUNT);
}
CFLCUQueryAllAlarmCountResponse::~CFLCUQueryAllAlarmCountResponse() {}

int CFLCUQueryAllAlarmCountResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<CountElement>(w, *this);
}

int CFLCUQueryAllAlarmCountResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    return cfl::readFields<CountElement>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUQueryAllAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryAllAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUQueryAllAlarmCountRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryAllAlarmCountResponse)
