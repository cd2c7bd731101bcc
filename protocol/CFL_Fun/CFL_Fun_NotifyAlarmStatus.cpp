/*
 * Builds and parses the bodies of eight commands that subscribe to, notify of and report device
 * and server events. For six of them one pair list ties each key to a member, and the constructor,
 * serialize() and deserialize() all use that list, so writer and reader keep the same keys. The
 * notify request adds its binary tail by hand, and the frame-type request has no list because its
 * base handles the head alone. The answers only hand a command constant to a shared base class.
 */
#include "protocol/CFL_Fun/CFL_Fun_NotifyAlarmStatus.h"

#include <string.h>

#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The notice's pair line and pair buffer.
const int kNotifyLine = 1152;

// The pairs of each request in wire order; the last one is written without
// "&". Signed numbers go out as the unsigned value of their 32 bits.
struct SubscribePairs {
    // An "ip" pair with a full 63-character text takes 66 bytes, well within 128; a larger _ip
    // needs both sizes checked again.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
        // The member is 16 bits wide, so a received 70000 is kept as 4464 (70000 - 65536).
        f("port", &M::_port);
        f("ip", &M::_ip);
        f("useless", &M::_salt);
    }
};

struct AlarmPairs {
    // 4224 is the 4096 bytes of _message plus 128 for what surrounds it; if _message grows, both
    // sizes must grow too.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The shared head list is bound to the same M, so M must have the members it names or this
        // does not compile. f is passed on without a move because it is called again for the
        // message.
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("message", &M::_message);
    }
};

struct StatusPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The order of these calls sets the wire order, not the order of the members in the class:
        // "status" leads although _deviceId is declared first.
        f("status", &M::_status);
        f("devtype", &M::_deviceType);
        f("devLoginErrorCode", &M::_devLogInErrorCode);
        f("id", &M::_deviceId);
        f("sn", &M::_deviceSN);
    }
};

struct SystemAlarmPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::SystemAlarmHeadPairs::fields<M>(f);
        // The capacities follow the shared head and precede the message, which has to stay the
        // last call to remain the pair without "&".
        f("diskCapacity", &M::_totalDiskCapacity);
        f("usedCapacity", &M::_usedDiskCapacity);
        f("message", &M::_message);
    }
};

struct RecordStatusPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1088).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devid", &M::_deviceId);
    }
};

struct DecoderPrintPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A _time of 1000 and a _deviceId of "A1" give "time=1000&id=A1".
        f("time", &M::_time);
        f("id", &M::_deviceId);
    }
};

// The pairs ahead of the notice's data.
struct NotifyPairs {
    // There is no kKnobs here: serialize() makes its own formatter from kNotifyLine and appends
    // the data pair itself.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("msgtype", &M::_msgType);
        f("size", &M::_length);
    }
};

}  // namespace

// ---- msgSubscribe ----

CFLMessageSubscribeRequest::CFLMessageSubscribeRequest() { cfl::initRequest<SubscribePairs>(*this, CFL_MSG_SUBSCRIBE); }
CFLMessageSubscribeRequest::~CFLMessageSubscribeRequest() {}

int CFLMessageSubscribeRequest::serialize() { return cfl::writeForm<SubscribePairs>(*this); }

int CFLMessageSubscribeRequest::deserialize(char* data, int len) {
    return cfl::readForm<SubscribePairs>(*this, data, len);
}

CFLMessageSubscribeResponse::CFLMessageSubscribeResponse() : CFLSaltResponse(CFL_MSG_SUBSCRIBE) {}
CFLMessageSubscribeResponse::~CFLMessageSubscribeResponse() {}

// ---- msgNotify ----

CFLMessageNotifyRequest::CFLMessageNotifyRequest() {
    cfl::initRequest<NotifyPairs>(*this, CFL_MSG_NOTIFY);
    // _data is not in NotifyPairs, so it is cleared separately from the listed members.
    memset(_data, 0, sizeof _data);
}
CFLMessageNotifyRequest::~CFLMessageNotifyRequest() {}

int CFLMessageNotifyRequest::serialize() {
    // This must come before the cast to size_t below, where a negative count would turn into a
    // huge one and read far past _data. 1024 passes, 1025 does not.
    if (_length < 0 || _length > (int32)sizeof _data) return -1;
    cfl::PairFormatter pairs(kNotifyLine);
    // "size" and the raw tail both come from _length, so they agree. With _msgType 7 and _length 3
    // the text "msgtype=7&size=3&data=" is 22 bytes and the body 25. The largest body is 34 + 1024
    // = 1058 bytes, below kNotifyLine.
    cfl::putLeadingPairs<NotifyPairs>(pairs, *this).last().rawPair("data", _data, (size_t)_length);
    const std::string& body = pairs.str();
    // The length is taken from the string's size, since the data may hold NUL bytes. The body is
    // placed before the head because AsSet makes the head describe the body already there.
    if (cfl::setInlineBody(*this, body.data(), (int)body.size()) < 0) return -1;
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::AsSet);
}

// Read by hand: "data" is a binary tail that "size" bounds, which no list
// entry reads; read into locals first, so that a refused body changes no
// field.
int CFLMessageNotifyRequest::deserialize(char* data, int len) {
    // Starts from the current field, so a body without "msgtype" writes the old value back at the
    // end. size starts at 0 instead, so a missing "size" yields no data.
    uint32 msgType = _msgType;
    int32 size = 0;
    const char* tail = nullptr;
    int tailLen = 0;
    int used = cfl::UrlFormReader(*this, kNotifyLine)
                   .val("msgtype", msgType)
                   .val("size", size)
                   .binaryTail("data",
                               [&](const char* bytes, int n) {
                                   // Only the position and length are noted here; the copy waits
                                   // until "size" has been checked.
                                   tail = bytes;
                                   tailLen = n;
                               })
                   .read(data, len, cfl::Shape::Plain);
    // Zero and negative results both go back to the caller unchanged, before a member is touched.
    if (used <= 0) return used;
    if (size < 0) return -1;
    int n = 0;
    if (tail != nullptr) {
        // The smallest of three limits wins: size 10 with 4 bytes received copies 4, size 10 with
        // 30 copies 10, and size 2000 with 1500 is first cut to 1500 and then to 1024.
        n = size < tailLen ? size : tailLen;
        if (n > (int)sizeof _data) n = (int)sizeof _data;
        memcpy(_data, tail, (size_t)n);
    }
    _msgType = msgType;
    // Stores the count really copied, not the announced "size", so a message read here passes the
    // range check in serialize().
    _length = n;
    return used;
}

CFLMessageNotifyResponse::CFLMessageNotifyResponse() : CFLSaltResponse(CFL_MSG_NOTIFY) {}
CFLMessageNotifyResponse::~CFLMessageNotifyResponse() {}

// ---- internalAlarm ----

CFLAlarmRequest::CFLAlarmRequest() { cfl::initRequest<AlarmPairs>(*this, CFL_INTERNAL_ALARM); }
CFLAlarmRequest::~CFLAlarmRequest() {}

int CFLAlarmRequest::serialize() { return cfl::writeForm<AlarmPairs>(*this); }

int CFLAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<AlarmPairs>(*this, data, len); }

// This base insists on the salt when reading, unlike the one behind the subscribe and notify
// answers.
CFLAlarmResponse::CFLAlarmResponse() : CFLSaltRequiredResponse(CFL_INTERNAL_ALARM) {}
CFLAlarmResponse::~CFLAlarmResponse() {}

// ---- internalDeviceStatus ----

CFLDeviceStatusRequest::CFLDeviceStatusRequest() { cfl::initRequest<StatusPairs>(*this, CFL_INTERNAL_DEVICE_STATUS); }
CFLDeviceStatusRequest::~CFLDeviceStatusRequest() {}

int CFLDeviceStatusRequest::serialize() { return cfl::writeForm<StatusPairs>(*this); }

int CFLDeviceStatusRequest::deserialize(char* data, int len) { return cfl::readForm<StatusPairs>(*this, data, len); }

CFLDeviceStatusResponse::CFLDeviceStatusResponse() : CFLSaltRequiredResponse(CFL_INTERNAL_DEVICE_STATUS) {}
CFLDeviceStatusResponse::~CFLDeviceStatusResponse() {}

// ---- funSystemAlarm ----

CFLFUNSystemAlarmRequest::CFLFUNSystemAlarmRequest() {
    cfl::initRequest<SystemAlarmPairs>(*this, CFL_FUN_SYSTEM_ALARM);
}
CFLFUNSystemAlarmRequest::~CFLFUNSystemAlarmRequest() {}

int CFLFUNSystemAlarmRequest::serialize() { return cfl::writeForm<SystemAlarmPairs>(*this); }

int CFLFUNSystemAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<SystemAlarmPairs>(*this, data, len);
}

CFLFUNSystemAlarmResponse::CFLFUNSystemAlarmResponse() : CFLSaltRequiredResponse(CFL_FUN_SYSTEM_ALARM) {}
CFLFUNSystemAlarmResponse::~CFLFUNSystemAlarmResponse() {}

// ---- funDevRecordStatus ----

CFLDeviceRecordStatusRequest::CFLDeviceRecordStatusRequest() {
    cfl::initRequest<RecordStatusPairs>(*this, CFL_FUN_DEV_RECORD_STATUS);
}
CFLDeviceRecordStatusRequest::~CFLDeviceRecordStatusRequest() {}

int CFLDeviceRecordStatusRequest::serialize() { return cfl::writeForm<RecordStatusPairs>(*this); }

int CFLDeviceRecordStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<RecordStatusPairs>(*this, data, len);
}

CFLDeviceRecordStatusResponse::CFLDeviceRecordStatusResponse() : CFLHeadResponse(CFL_FUN_DEV_RECORD_STATUS) {}
CFLDeviceRecordStatusResponse::~CFLDeviceRecordStatusResponse() {}

// ---- funNotifyDevFrameType ----

CFLNotifyDevFrameTypeRequest::CFLNotifyDevFrameTypeRequest() : CFLHeadRequest(CFL_FUN_NOTIFY_DEV_FRAME_TYPE) {}
// No serialize() or deserialize() follows, because the head-only base supplies both.
CFLNotifyDevFrameTypeRequest::~CFLNotifyDevFrameTypeRequest() {}

CFLotifyDevFrameTypeResponse::CFLotifyDevFrameTypeResponse() : CFLSaltRequiredResponse(CFL_FUN_NOTIFY_DEV_FRAME_TYPE) {}
CFLotifyDevFrameTypeResponse::~CFLotifyDevFrameTypeResponse() {}

// ---- funDecoderPrint ----

CFLDecoderPrintRequest::CFLDecoderPrintRequest() { cfl::initRequest<DecoderPrintPairs>(*this, CFL_FUN_DECODER_PRINT); }
CFLDecoderPrintRequest::~CFLDecoderPrintRequest() {}

int CFLDecoderPrintRequest::serialize() { return cfl::writeForm<DecoderPrintPairs>(*this); }

int CFLDecoderPrintRequest::deserialize(char* data, int len) {
    return cfl::readForm<DecoderPrintPairs>(*this, data, len);
}

CFLDecoderPrintResponse::CFLDecoderPrintResponse() : CFLSaltRequiredResponse(CFL_FUN_DECODER_PRINT) {}
CFLDecoderPrintResponse::~CFLDecoderPrintResponse() {}

// Request and answer of each command stand together, in the order of the sections above; a new
// message class needs its line here as well.
CFL_REQUEST_FACTORY(CFLMessageSubscribeRequest)
CFL_RESPONSE_FACTORY(CFLMessageSubscribeResponse)
CFL_REQUEST_FACTORY(CFLMessageNotifyRequest)
CFL_RESPONSE_FACTORY(CFLMessageNotifyResponse)
CFL_REQUEST_FACTORY(CFLAlarmRequest)
CFL_RESPONSE_FACTORY(CFLAlarmResponse)
CFL_REQUEST_FACTORY(CFLDeviceStatusRequest)
CFL_RESPONSE_FACTORY(CFLDeviceStatusResponse)
CFL_REQUEST_FACTORY(CFLFUNSystemAlarmRequest)
CFL_RESPONSE_FACTORY(CFLFUNSystemAlarmResponse)
CFL_REQUEST_FACTORY(CFLDeviceRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLDeviceRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLNotifyDevFrameTypeRequest)
CFL_RESPONSE_FACTORY(CFLotifyDevFrameTypeResponse)
CFL_REQUEST_FACTORY(CFLDecoderPrintRequest)
CFL_RESPONSE_FACTORY(CFLDecoderPrintResponse)
