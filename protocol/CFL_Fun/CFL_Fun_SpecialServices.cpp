/*
 * Moves four special-service operations between their messages and the wire. Three requests are
 * plain field lists handed to a form or UrlHelper codec. The police survey request works in two
 * steps instead: setData() and encode() prepare a body in the message's own buffer, the host
 * attaches it, and serialize() then writes the head; on the receiving side deserialize() takes the
 * head and decode() the body. Three answers are a head and nothing more, while the person-count
 * answer also writes a small XML document.
 */
#include "protocol/CFL_Fun/CFL_Fun_SpecialServices.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {


struct OilFieldPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_oilCode", &M::_oilCode);
        f("_ip", &M::_ip);
    }
};

// The keys in their alphabetical order, which is the wire order.
struct ThresholdPairs {
    // The order of these calls is the order on the wire, so a new key goes in at its alphabetical
    // place and not at the end.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_channelSeq", &M::_channelSeq);
        f("_devCode", &M::_devCode);
        f("_flowUpperLimit", &M::_flowUpperLimit);
        f("_gasUpperLimit", &M::_gasUpperLimit);
        f("_pressureLowerLimit", &M::_pressureLowerLimit);
        f("_pressureUpperLimit", &M::_pressureUpperLimit);
        f("_tempreatureLowerLimit", &M::_tempreatureLowerLimit);
        f("_tempreatureUpperLimit", &M::_tempreatureUpperLimit);
        f("_unitSeq", &M::_unitSeq);
    }
};

// The pair in front of the police survey's raw "data".
struct PolicePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_opreateType", &M::_opreateType);
    }
};

struct PersonCountPairs {
    // The longest pair is the device id's: "id=", at most 63 characters and "&" make 67 unescaped,
    // well within 128 bytes.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("channelno", &M::_channel);
        f("startTime", &M::_startTime);
        f("endtime", &M::_endTime);
        f("granularity", &M::_granularity);
    }
};

}  // namespace

// ---- OilFieldInfoRequest ----

CFLOilFieldInfoRequest::CFLOilFieldInfoRequest() { cfl::initRequest<OilFieldPairs>(*this, CFL_OIL_FIELD_INFO_REQUEST); }
CFLOilFieldInfoRequest::~CFLOilFieldInfoRequest() {}

int CFLOilFieldInfoRequest::serialize() { return cfl::writeUrlHelper<OilFieldPairs>(*this); }

int CFLOilFieldInfoRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<OilFieldPairs>(*this, data, len);
}

// The answer carries the same operation code as its request. Its reading and writing are inherited
// from CFLHeadResponse, and the frame shape is chosen by the template argument in the class
// declaration: Plain here, Large2 for the police survey answer.
CFLOilFieldInfoResponse::CFLOilFieldInfoResponse() : CFLHeadResponse(CFL_OIL_FIELD_INFO_REQUEST) {}
CFLOilFieldInfoResponse::~CFLOilFieldInfoResponse() {}

// ---- NotifyPoliceSurvery ----

CFL_NotifyPoliceSurveryRequest::CFL_NotifyPoliceSurveryRequest() {
    cfl::initRequest<PolicePairs>(*this, CFL_NOTIFY_POLICE_SURVERY);
    // Both buffers are owned and released in the destructor, so they must start out empty: a
    // message destroyed before setData(), encode() or decode() ran would otherwise free stray
    // pointers.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFL_NotifyPoliceSurveryRequest::~CFL_NotifyPoliceSurveryRequest() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

// Call this after the encoded body has been attached, since Content-Length is taken from the
// attached body. The data set with setData() does not reach the wire by this call alone.
int CFL_NotifyPoliceSurveryRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Clear);
}

int CFL_NotifyPoliceSurveryRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFL_NotifyPoliceSurveryRequest::setData(const char* data, unsigned int len) {
    // This changes the data alone; a body encoded earlier still holds the old text until encode()
    // runs again.
    cfl::setPayload(_data, _len, data, len);
}

int CFL_NotifyPoliceSurveryRequest::encode() {
    // "data" has to be the last pair because its text goes in raw. With type 2 and data "a=1&b=2"
    // the body is "_opreateType=2&data=a=1&b=2".
    return cfl::encodeTextTail<PolicePairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFL_NotifyPoliceSurveryRequest::decode(char* data, int len) {
    // The keyed split of a URL-form body: every pair ends at its "&" but
    // "data", which runs to the end; keys and values trimmed. The body is
    // only read, and the data length becomes what was decoded.
    cfl::TwoStepDecoder d(0);
    // For the body "_opreateType=2&data=a=1&b=2" the first "&" ends the type pair, and the raw
    // tail then keeps "a=1&b=2" whole. Without rawTail the data would be split at its own "&".
    return cfl::readFields<PolicePairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("data")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(data, len);
}

CFL_NotifyPoliceSurveryResponse::CFL_NotifyPoliceSurveryResponse() : CFLHeadResponse(CFL_NOTIFY_POLICE_SURVERY) {}
CFL_NotifyPoliceSurveryResponse::~CFL_NotifyPoliceSurveryResponse() {}

// ---- funUpdateThreshold ----

CFLFunUpdateThresholdRequest::CFLFunUpdateThresholdRequest() {
    cfl::initRequest<ThresholdPairs>(*this, CFL_FUN_UPDATE_THRESHOLD);
}
CFLFunUpdateThresholdRequest::~CFLFunUpdateThresholdRequest() {}

int CFLFunUpdateThresholdRequest::serialize() { return cfl::writeUrlHelper<ThresholdPairs>(*this); }

int CFLFunUpdateThresholdRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ThresholdPairs>(*this, data, len);
}

CFLFunUpdateThresholdResponse::CFLFunUpdateThresholdResponse() : CFLHeadResponse(CFL_FUN_UPDATE_THRESHOLD) {}
CFLFunUpdateThresholdResponse::~CFLFunUpdateThresholdResponse() {}

// ---- cmsStartQPersonCount ----

CFLStartQueryPersonCountRequest::CFLStartQueryPersonCountRequest() {
    cfl::initRequest<PersonCountPairs>(*this, CFL_CMS_START_Q_PERSON_COUNT);
}
CFLStartQueryPersonCountRequest::~CFLStartQueryPersonCountRequest() {}

int CFLStartQueryPersonCountRequest::serialize() { return cfl::writeForm<PersonCountPairs>(*this); }

int CFLStartQueryPersonCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<PersonCountPairs>(*this, data, len);
}

// _devId is zeroed here because NoFields gives initResponse no member to initialise. The list
// starts out empty by its own constructor.
CFLStartQueryPersonCountResponse::CFLStartQueryPersonCountResponse() : _devId() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CMS_START_Q_PERSON_COUNT);
}
CFLStartQueryPersonCountResponse::~CFLStartQueryPersonCountResponse() {}

// Written by hand: the elements come from the first record of the list, and
// none at all when it is empty, which no list entry says.
int CFLStartQueryPersonCountResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    // front() on an empty deque is undefined, so the list is tested first. The device id is inside
    // the test as well: without a record it is not written either.
    if (!_personInfos.empty()) {
        const _PersonInfo& first = _personInfos.front();
        w.text("DevID", _devId)
            .u32("ChannelNO", (uint32)first._channelID)
            .u32("StartTime", first._startTime)
            .u32("EndTime", first._endTime)
            .u32("EnteredSubTotal", (uint32)first._enteredSubTotal)
            .u32("ExitedSubTotal", (uint32)first._exitedSubtotal);
    }
    // Runs on both paths, so an empty list still produces a complete message.
    return w.finish();
}

int CFLStartQueryPersonCountResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

// Every request and answer class defined above has its own factory line here.
CFL_REQUEST_FACTORY(CFLOilFieldInfoRequest)
CFL_RESPONSE_FACTORY(CFLOilFieldInfoResponse)
CFL_REQUEST_FACTORY(CFL_NotifyPoliceSurveryRequest)
CFL_RESPONSE_FACTORY(CFL_NotifyPoliceSurveryResponse)
CFL_REQUEST_FACTORY(CFLFunUpdateThresholdRequest)
CFL_RESPONSE_FACTORY(CFLFunUpdateThresholdResponse)
CFL_REQUEST_FACTORY(CFLStartQueryPersonCountRequest)
CFL_RESPONSE_FACTORY(CFLStartQueryPersonCountResponse)
