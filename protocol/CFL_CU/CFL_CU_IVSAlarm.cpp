/*
 * Builds and reads the bodies of two video analysis alarms, one of them with a picture. On
 * sending, setData() and setPicData() turn bytes into Base64 text, and encode() then writes the
 * listed pairs, followed by the lengths and blocks, into the encode buffer. On receiving,
 * deserialize() takes the head and decode() the body. Each request owns its block and encode
 * buffers from constructor to destructor, and each buffer's length must stay in step with it.
 */
#include "protocol/CFL_CU/CFL_CU_IVSAlarm.h"

#include <algorithm>

#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The identification both alarms begin with (the function server's alarm
// begins alike).
typedef cfl::DeviceAlarmHeadPairs AlarmHeadPairs;

// The alarm's pairs in wire order, before "count" and the data block.
struct AlarmPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // f is passed on without a move because it is called again below.
        AlarmHeadPairs::fields<M>(f);
        f("alarmSeq", &M::_alarmSeq);
        f("url", &M::_ivsURL);
    }
};

// The same for the alarm with a picture.
struct AlarmWithPicPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        AlarmHeadPairs::fields<M>(f);
        f("ip", &M::_deviceIp);
        f("alarmSeq", &M::_alarmSeq);
        f("message", &M::_message);
        f("bySimilarity", &M::m_bySimilarity);
        f("byRange", &M::m_byRange);
        f("personName", &M::m_personName);
        f("year", &M::m_year);
        f("month", &M::m_month);
        f("day", &M::m_day);
        f("personid", &M::m_personid);
        f("importantRank", &M::m_importantRank);
        f("sex", &M::m_sex);
        f("facePicNum", &M::m_facePicNum);
        f("facePicInfo", &M::m_facePicInfo);
        f("personType", &M::m_personType);
        f("idType", &M::m_idType);
        f("province", &M::m_province);
        f("city", &M::m_city);
        f("uid", &M::m_uid);
        f("facePicAddr1", &M::m_facePicAddr1);
        f("facePicAddr2", &M::m_facePicAddr2);
        f("facePicAddr3", &M::m_facePicAddr3);
        // These five are char arrays, so the position travels as the sender's own text, up to 31
        // characters each, with no conversion to a number and back.
        f("dbLongitude", &M::_dbLongitude);
        f("dbLatitude", &M::_dbLatitude);
        f("dbHeight", &M::_dbHeight);
        f("dbSpeed", &M::_dbSpeed);
        f("dbAngle", &M::_dbAngle);
        f("objectType", &M::m_objectType);
    }
};

// Lines of the encoders, and how many pairs the decoders cut (the last one
// runs to the end of the body).
const int kAlarmLine = 1024;
// Seven head pairs, "alarmSeq", "url", "count" and "data" make eleven. A pair added to AlarmPairs
// must raise this too, or "count" would become the last pair and swallow the data block.
const int kAlarmPairs = 11;
// The longest fixed text fits: "message=" with 4095 characters and "&" makes 4104.
const int kWithPicLine = 5120;
// Seven head pairs, the 28 listed after them, and the two lengths with their two blocks.
const int kWithPicPairs = 39;

// The text a Base64 buffer holds: up to its first NUL within its length.
size_t text_length(const char* data, uint32 len) { return data ? strnlen(data, len) : 0; }

// The size the format gives the encode buffer, a lower bound of its own.
int64_t capacity(int64_t n) { return std::min<int64_t>(n, cfl::kMaxPeerAllocation); }

}  // namespace

// ---- cuIVSAlarm ----

CFLIvsAlarmRequest::CFLIvsAlarmRequest() {
    cfl::initRequest<AlarmPairs>(*this, CFL_CU_IVS_ALARM);
    // The buffers are not in AlarmPairs, so they are started here; otherwise the destructor would
    // free indeterminate pointers.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLIvsAlarmRequest::~CFLIvsAlarmRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// Does not run encode(), so a field changed after encode() is missing from the body until it is
// called again.
int CFLIvsAlarmRequest::serialize() { return cfl::writeFrame(*this); }

int CFLIvsAlarmRequest::deserialize(char* data, int len) { return cfl::readHead(*this, data, len, cfl::Shape::Large2); }

void CFLIvsAlarmRequest::setData(const char* data, unsigned int len) { cfl::setBase64(_data, _len, data, len); }

int32 CFLIvsAlarmRequest::encode() {
    // The cap is tested before _len is cast to int below, where a value such as 3000000000 would
    // turn negative.
    if ((_data == nullptr && _len != 0) || _len > (uint32)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(kAlarmLine);
    // "count" is the length of the Base64 text, not of the original bytes: 3 bytes become 4
    // characters, so it says 4.
    cfl::putLeadingPairs<AlarmPairs>(e.pairs(), *this).u32("count", _len);
    // The block bypasses the pair line, so it may be longer than 1024 bytes, and it comes last
    // because the decoder lets the last pair run to the end.
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    // The sum is made in 64 bits, so it cannot wrap before it is capped; a _len of 400 asks for
    // 1424 bytes.
    return e.finish(_encodeBuf, _encodeLen, capacity((int64_t)_len + 1024));
}

int32 CFLIvsAlarmRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(kAlarmPairs);
    // These calls only register where values go; the text is first seen by decode(), which must
    // therefore end the chain.
    return cfl::readFields<AlarmPairs>(d, *this)
        .base64Payload("data", _data, _len, "count")
        .decode(text, len, _encodeBuf, _encodeLen);
}

CFLIvsAlarmResponse::CFLIvsAlarmResponse() : CFLHeadResponse(CFL_CU_IVS_ALARM) {}
CFLIvsAlarmResponse::~CFLIvsAlarmResponse() {}

// ---- cuIVSAlarmWithPic ----

CFLIvsAlarmWithPicRequest::CFLIvsAlarmWithPicRequest() {
    cfl::initRequest<AlarmWithPicPairs>(*this, CFL_CU_IVS_ALARM_WITH_PIC);
    cfl::noBuffers(_data, _len, _picData, _picDataLen, _encodeBuf, _encodeLen);
}

CFLIvsAlarmWithPicRequest::~CFLIvsAlarmWithPicRequest() {
    cfl::freeBuffers(_data, _len, _picData, _picDataLen, _encodeBuf, _encodeLen);
}

int CFLIvsAlarmWithPicRequest::serialize() { return cfl::writeFrame(*this); }

int CFLIvsAlarmWithPicRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLIvsAlarmWithPicRequest::setData(const char* data, unsigned int len) { cfl::setBase64(_data, _len, data, len); }

// Touches the picture alone, so setData() and setPicData() may be called in either order.
void CFLIvsAlarmWithPicRequest::setPicData(const char* data, unsigned int len) {
    cfl::setBase64(_picData, _picDataLen, data, len);
}

int32 CFLIvsAlarmWithPicRequest::encode() {
    if ((_data == nullptr && _len != 0) || (_picData == nullptr && _picDataLen != 0)) return -1;
    // _picDataLen is signed, unlike _len, so negative values are refused here; the cast to uint32
    // below then keeps its value.
    if (_len > (uint32)cfl::kMaxPeerAllocation || _picDataLen < 0 || _picDataLen > cfl::kMaxPeerAllocation) return -1;
    // The encoder is created inside the try, so an exception from it or from an append becomes -1
    // and does not reach the caller.
    try {
        cfl::TwoStepEncoder e(kWithPicLine);
        // The data block is written whole with its "&"; the picture is last.
        cfl::putLeadingPairs<AlarmWithPicPairs>(e.pairs(), *this)
            .u32("count", _len)
            .rawPair("data", _data, text_length(_data, _len))
            .u32("picDataLen", (uint32)_picDataLen);
        if (e.raw("picData", _picData, _picDataLen, cfl::RawCopy::Text) < 0) return -1;
        // The first cast makes the whole sum 64-bit: _len 1000 and _picDataLen 2000 ask for 8280
        // bytes.
        return e.finish(_encodeBuf, _encodeLen, capacity((int64_t)_len + 5280 + _picDataLen));
    } catch (...) {
        return -1;
    }
}

int32 CFLIvsAlarmWithPicRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(kWithPicPairs);
    // Each block depends on its own length pair, so "count" 0 with a nonzero "picDataLen" still
    // decodes the picture. Afterwards the blocks hold decoded bytes, so a received alarm needs
    // setData() and setPicData() again before encode().
    return cfl::readFields<AlarmWithPicPairs>(d, *this)
        .base64Payload("data", _data, _len, "count")
        .base64Payload("picData", _picData, _picDataLen, "picDataLen")
        .decode(text, len, _encodeBuf, _encodeLen);
}

// The answer has no fields of its own; the command handed to the base is what sets it apart from
// the plain alarm's answer.
CFLIvsAlarmWithPicResponse::CFLIvsAlarmWithPicResponse() : CFLHeadResponse(CFL_CU_IVS_ALARM_WITH_PIC) {}
CFLIvsAlarmWithPicResponse::~CFLIvsAlarmWithPicResponse() {}

CFL_REQUEST_FACTORY(CFLIvsAlarmRequest)
CFL_RESPONSE_FACTORY(CFLIvsAlarmResponse)
CFL_REQUEST_FACTORY(CFLIvsAlarmWithPicRequest)
CFL_RESPONSE_FACTORY(CFLIvsAlarmWithPicResponse)
