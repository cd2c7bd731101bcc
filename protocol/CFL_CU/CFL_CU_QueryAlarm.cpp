/*
 * Builds and parses the alarm query and alarm count messages. Each request has one ordered pair
 * list that its constructor, writer and reader share, with the common filters coming from
 * alarm_query. The query answer leaves its work to the base class, while the count answer goes
 * through a small XML document whose row tables serve both directions. There serialize() builds
 * the body before framing it, and deserialize() parses the frame before reading the body.
 */
#include "protocol/CFL_CU/CFL_CU_QueryAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_AlarmQueryForm.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs of each request in wire order, for writing and reading.
struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(alarm_query::kQueryLine)
                                       .pairBuf(alarm_query::kPairBuffer)
                                       .append(true)
                                       .last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        alarm_query::filters<M>(f);
        alarm_query::typesAndPage<M>(f);
        // signedDecimal makes the default -1 travel as -1; an unwrapped signed field such as
        // _channelNo sends 4294967295 for the same value.
        f("handle", cfl::signedDecimal(&M::_handle));
        f("userType", &M::_userType);
        f("strChannels", &M::_strChannels);
        f("strStatus", &M::_strStatus);
        f("dbid", &M::_nDBID);
    }
};

struct CountPairs {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(alarm_query::kQueryLine)
                                       .pairBuf(alarm_query::kPairBuffer)
                                       .append(true)
                                       .last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        alarm_query::filters<M>(f);
        f("devtype", &M::_deviceType);
        // Here "alarmtype" carries _alarmType and "type" carries _type, whereas the query request
        // sends its _alarmType under "type", so the two lists are not interchangeable.
        f("alarmtype", &M::_alarmType);
        f("type", &M::_type);
        f("planname", &M::_planName);
        f("userType", &M::_userType);
        f("strChannels", &M::_strChannels);
        f("strStatus", &M::_strStatus);
    }
};

// The count document: "result" with the count, one "plan" per name.
const cfl::CtcRow<CFLCUQueryAlarmCountResponse> kResultRows[] = {
    cfl::ctcAttr("count", &CFLCUQueryAlarmCountResponse::_count),
};
// A plan is a bare string with no member to point at, so its row supplies its own write and read
// functions.
const cfl::CtcRow<std::string> kPlanRows[] = {
    cfl::CtcRow<std::string>(
        "name", [](CTCXml& doc, const std::string& name) { doc.set_string_attr("name", name.c_str()); },
        [](CTCXml& doc, std::string& name) { name = doc.get_string_attr("name"); }),
};
const cfl::CtcList<std::string> kPlans("plan", kPlanRows);

}  // namespace

// ---- cuQueryAlarm ----

CFLCUQueryAlarmRequest::CFLCUQueryAlarmRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_ALARM);
    // These follow initRequest, which leaves the fields zero or empty; set before it, they could
    // be overwritten.
    _channelNo = -1;
    _endTime = 4294967295u;
    _deviceType = -1;
    _handle = -1;
}
CFLCUQueryAlarmRequest::~CFLCUQueryAlarmRequest() {}

int CFLCUQueryAlarmRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryAlarmResponse::CFLCUQueryAlarmResponse() : CFLHeadResponse(CFL_CU_QUERY_ALARM) {}
CFLCUQueryAlarmResponse::~CFLCUQueryAlarmResponse() {}

// ---- cuQueryAlarmCount ----

CFLCUQueryAlarmCountRequest::CFLCUQueryAlarmCountRequest() {
    cfl::initRequest<CountPairs>(*this, CFL_CU_QUERY_ALARM_COUNT);
}
CFLCUQueryAlarmCountRequest::~CFLCUQueryAlarmCountRequest() {}

int CFLCUQueryAlarmCountRequest::serialize() { return cfl::writeForm<CountPairs>(*this); }

int CFLCUQueryAlarmCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<CountPairs>(*this, data, len);
}

// _count is set here because NoFields names no member for initResponse to initialise.
CFLCUQueryAlarmCountResponse::CFLCUQueryAlarmCountResponse() : _count(-1) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_QUERY_ALARM_COUNT);
}
CFLCUQueryAlarmCountResponse::~CFLCUQueryAlarmCountResponse() {}

int CFLCUQueryAlarmCountResponse::serialize() {
    int r = cfl::ctcEncodeBody(*this, [this](CTCXml& doc) {
        return cfl::ctcNew(doc, "result", [this](CTCXml& d) {
            // The count comes from _count, not from the size of _plans, and nothing here compares
            // them, so the caller keeps the two in step.
            cfl::ctcWriteRows(d, *this, kResultRows);
            kPlans.write(d, _plans);
            return 0;
        });
    });
    if (r < 0) return -1;
    // Set only once the body is built, so a failed build leaves the old content type, and before
    // writeFrame() writes the message out.
    contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(*this);
}

int CFLCUQueryAlarmCountResponse::deserialize(char* data, int len) {
    bool inlineBody = false;
    // This has to succeed first, because the body handed to ctcLoad() comes from the parsed frame;
    // used is kept as the final return value.
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &inlineBody);
    if (used < 0) return -1;
    int r = cfl::ctcLoad(getBody(), getBodyLen(), [this](CTCXml& doc) {
        return cfl::ctcLevel(doc, "result", cfl::Presence::Required, [this](CTCXml& d) {
            cfl::ctcReadRows(d, *this, kResultRows);
            // A second call on the same object adds to the names already there, so clear _plans
            // before reusing it.
            return kPlans.read(d, _plans);
        });
    });
    return r < 0 ? -1 : used;
}

CFL_REQUEST_FACTORY(CFLCUQueryAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUQueryAlarmCountRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryAlarmCountResponse)
