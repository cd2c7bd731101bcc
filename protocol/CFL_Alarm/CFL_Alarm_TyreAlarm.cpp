/*
 * Handles two alarms that travel in different ways. The tyre alarm keeps head and body apart:
 * setData() and encode() prepare the body before serialize() writes the head, and decode() follows
 * deserialize() on the other side. The client alarm has one short body that serialize() and
 * deserialize() handle whole, written through UrlHelper but read by the URL-form reader, with one
 * shared pair list keeping both sides alike.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_TyreAlarm.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs before the tyre data, in wire order.
struct TyrePairs {
    // The data pair is missing here because encode() and decode() add it themselves after these.
    // Its length goes ahead of it as "count".
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
        f("_status", &M::_status);
        f("_alarmTime", &M::_alarmTime);
        f("count", &M::_len);
    }
};

// The client alarm's pairs, in wire order, written through UrlHelper.
struct ClientAlarmPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("messageData", &M::_messageData);
        f("type", &M::_type);
        f("status", &M::_status);
        f("channelno", &M::_channel);
        f("alarmTime", &M::_alarmTime);
        f("clientID", &M::_clientID);
    }
};
// The same pairs as the URL-form reader takes them.
struct ClientAlarmForm : ClientAlarmPairs {
    // The buffer's last byte is for the closing null, hence 4223. Only the knobs are added here,
    // so a new pair belongs in ClientAlarmPairs, where the writer sees it too.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(4224);  // the reader takes pairs of up to 4223 characters
};

}  // namespace

// ---- tyre alarm ---------------------------------------------------------------

CFLTyreAlarmRequest::CFLTyreAlarmRequest() {
    cfl::initRequest<TyrePairs>(*this, CFL_TYRE_ALARM);
    // The destructor frees these pointers, so they must be null before anything is set.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLTyreAlarmRequest::~CFLTyreAlarmRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLTyreAlarmRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::None, cfl::kKeepContentType, cfl::HeadBody::Keep);
}

int CFLTyreAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Afterwards _len is the length of the Base64 text, not the len given: 3 bytes become 4
// characters. Both "count" and the capacity in encode() use that length.
void CFLTyreAlarmRequest::setData(const char* data, unsigned int len) { cfl::setBase64(_data, _len, data, len); }

int CFLTyreAlarmRequest::encode() {
    // The format's buffer: the data text and 4096 bytes more, or what the
    // text needs.
    int64 capacity = (int64)_len + 4096;
    // The sum is made in 64 bits so that a huge length cannot wrap to a small capacity and pass
    // this test; a length of 1000 gives 5096. A refusal here leaves the old encode buffer
    // untouched.
    if (capacity > cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(1024);
    try {
        cfl::putLeadingPairs<TyrePairs>(e.pairs(), *this);
    } catch (...) {
        // An exception while the pairs are written, such as running out of memory, becomes the
        // same -1 as the other failures.
        return -1;
    }
    // No data is an empty value.
    if (e.raw("data", _data, _data ? (int)_len : 0, cfl::RawCopy::Text) < 0) return -1;
    // The leading pairs and the data are joined only now, into the buffer the request owns.
    return e.finish(_encodeBuf, _encodeLen, capacity);
}

int CFLTyreAlarmRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(5);
    // The chain first names the targets, the four pairs and then the data; parsing can start only
    // at the closing decode(), which receives the text. The encode buffer is handed over as well,
    // so decoding may replace a body built earlier.
    return cfl::readFields<TyrePairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decode(text, len, _encodeBuf, _encodeLen);
}

// The tyre alarm's answer has no parameters.
CFLTyreAlarmResponse::CFLTyreAlarmResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_TYRE_ALARM); }
CFLTyreAlarmResponse::~CFLTyreAlarmResponse() {}

int CFLTyreAlarmResponse::encode_params(CTCXml&) { return 0; }
int CFLTyreAlarmResponse::decode_params(CTCXml&) { return 0; }

// ---- client alarm -------------------------------------------------------------

CFLClientAlarmRequest::CFLClientAlarmRequest() { cfl::initRequest<ClientAlarmPairs>(*this, CFL_CU_CLIENT_ALARM); }
CFLClientAlarmRequest::~CFLClientAlarmRequest() {}

int CFLClientAlarmRequest::serialize() { return cfl::writeUrlHelper<ClientAlarmPairs>(*this); }

int CFLClientAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<ClientAlarmForm>(*this, data, len); }

CFLClientAlarmResponse::CFLClientAlarmResponse() : CFLHeadResponse(CFL_CU_CLIENT_ALARM) {}
CFLClientAlarmResponse::~CFLClientAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLTyreAlarmRequest)
CFL_RESPONSE_FACTORY(CFLTyreAlarmResponse)
CFL_REQUEST_FACTORY(CFLClientAlarmRequest)
CFL_RESPONSE_FACTORY(CFLClientAlarmResponse)
