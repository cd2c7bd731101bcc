#include "protocol/CFL_CU/CFL_CU_IVSAlarmPic.h"

#include <stdlib.h>
#include <string.h>

#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The picture request's pairs; the alarm's URL is written raw as the last
// pair and runs to the end of the body.
struct PicPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("DeviceID", &M::_deviceId);
        f("url", &M::_ivsURL);
    }
};

// The head of a picture body keeps at most this many characters.
const int kHeadBuf = 128;
// The length trailer of the picture answer.
const int kTrailer = 8;

}  // namespace

// ---- cuIVSAlarmPic ----

CFLIvsAlarmPicRequest::CFLIvsAlarmPicRequest() : _sequence(0), _time(0) {
    _deviceIp[0] = 0;
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_IVS_ALARM_PIC);
    cfl::noBuffers(_picData, _picDataLen);
}

CFLIvsAlarmPicRequest::~CFLIvsAlarmPicRequest() { cfl::freeBuffers(_picData, _picDataLen); }

int CFLIvsAlarmPicRequest::serialize() { return cfl::writeFrame(*this); }

int CFLIvsAlarmPicRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int32 CFLIvsAlarmPicRequest::decode(const char* data, int len) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    const char* hash = (const char*)memchr(data, '#', (size_t)len);
    if (hash == nullptr) return 0;
    size_t headLen = (size_t)(hash - data);
    size_t picLen = (size_t)len - headLen - 1;
    cfl::Staged pic = cfl::stageCopy(hash + 1, picLen);
    if (pic == nullptr) return -1;
    cfl::commitBuffer(_picData, _picDataLen, std::move(pic), picLen);

    // "<first>:<ip>:<sequence>:<time>", each field set only when the ":"
    // behind it (or, for the time, in front of it) is there.
    char head[kHeadBuf];
    cfl::copyText(head, data, (int)(headLen < (size_t)kHeadBuf - 1 ? headLen : (size_t)kHeadBuf - 1));
    const char* first = strchr(head, ':');
    if (first == nullptr) return 0;
    const char* second = strchr(first + 1, ':');
    if (second == nullptr) return 0;
    cfl::copyText(_deviceIp, first + 1, (int)(second - first - 1));
    const char* third = strchr(second + 1, ':');
    if (third == nullptr) return 0;
    // strtol stops at the third ":" and at the end of the head.
    _sequence = (uint32)strtol(second + 1, nullptr, 10);
    _time = (uint32)strtol(third + 1, nullptr, 10);
    return 0;
}

CFLIvsAlarmPicResponse::CFLIvsAlarmPicResponse() : CFLHeadResponse(CFL_CU_IVS_ALARM_PIC) {}
CFLIvsAlarmPicResponse::~CFLIvsAlarmPicResponse() {}

// ---- cuGetIVSAlarmPic ----

CFLGetIvsAlarmPicRequest::CFLGetIvsAlarmPicRequest() { cfl::initRequest<PicPairs>(*this, CFL_CU_GET_IVS_ALARM_PIC); }
CFLGetIvsAlarmPicRequest::~CFLGetIvsAlarmPicRequest() {}

int CFLGetIvsAlarmPicRequest::serialize() { return cfl::writeForm<PicPairs>(*this); }

int CFLGetIvsAlarmPicRequest::deserialize(char* data, int len) { return cfl::readForm<PicPairs>(*this, data, len); }

CFLGetIvsAlarmPicResponse::CFLGetIvsAlarmPicResponse() : CFLHeadResponse(CFL_CU_GET_IVS_ALARM_PIC) {
    cfl::noBuffers(_alarmData, _alarmDataLen, _picData, _picDataLen);
}

CFLGetIvsAlarmPicResponse::~CFLGetIvsAlarmPicResponse() {
    cfl::freeBuffers(_alarmData, _alarmDataLen, _picData, _picDataLen);
}

int32 CFLGetIvsAlarmPicResponse::decode(const char* data, int len) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    if (len < kTrailer) return -2;
    // The trailer from a terminated copy: it has no NUL of its own.
    char trailer[kTrailer + 1];
    memcpy(trailer, data + len - kTrailer, kTrailer);
    trailer[kTrailer] = 0;
    long n = strtol(trailer, nullptr, 10);
    if (n < 1) {
        _picDataLen = (int32)n;
        return -2;
    }
    if (n > len - kTrailer) return -2;
    size_t alarmLen = (size_t)(len - kTrailer - n);
    cfl::Staged pic = cfl::stageCopy(data, (size_t)n);
    cfl::Staged alarm = cfl::stageCopy(data + n, alarmLen);
    if (pic == nullptr || alarm == nullptr) return -1;
    cfl::commitBuffer(_picData, _picDataLen, std::move(pic), n);
    cfl::commitBuffer(_alarmData, _alarmDataLen, std::move(alarm), alarmLen);
    return 0;
}

CFL_REQUEST_FACTORY(CFLIvsAlarmPicRequest)
CFL_RESPONSE_FACTORY(CFLIvsAlarmPicResponse)
CFL_REQUEST_FACTORY(CFLGetIvsAlarmPicRequest)
CFL_RESPONSE_FACTORY(CFLGetIvsAlarmPicResponse)
