/*
 * Turns the talk and snapshot messages into frames and back. Messages made of named fields have a
 * table struct in the anonymous namespace; the constructor, serialize() and deserialize() of such
 * a message all take that one table, so both directions agree on names and order. The snapshot
 * answer works differently: its head goes through writeHead() and readHead(), while the picture
 * lies in a binary record that encode() builds and decode() reads. A sender calls encode() before
 * attaching the record and serializing; a receiver reads the head first, then hands the body to
 * decode(). Both work on _encodeBuf and _pictureData, so each success replaces the previous
 * record.
 */
#include "protocol/CFL_Fun/CFL_Fun_TalkSnap.h"

#include <stdint.h>
#include <string.h>

#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/detail/CFL_SharedTalkPairs.h"
namespace {

using cfl::Presence;

// The strings are the names on the wire, so their spelling ("autiotype" included) has to stay as
// the peer knows it, whatever the members are called.
struct StartTalkPairs {
    // The pair buffer sets the limit for the channel list: "strChannelList=" takes 15 characters
    // and the terminator 1, which leaves 2048 - 16 = 2032 for the value.
    static constexpr auto kKnobs = cfl::urlForm().line(2112).pairBuf(2048);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_deviceId);
        f("devport", &M::_devPort);
        f("devip", &M::_devIp);
        f("username", &M::_userName);
        f("userpsw", &M::_userPsw);
        f("autiotype", &M::_audioType);
        f("provider", &M::_provider);
        f("devtype", &M::_devType);
        f("talkMode", &M::_nMode);
        f("type", &M::_talkType);
        f("channelno", &M::_channel);
        f("url", &M::_rtspUrl);
        f("audiobit", &M::_audioBit);
        f("auSampleRate", &M::_sampleRate);
        f("channelnum", &M::_nchannelNum);
        f("loginType", &M::_loginType);
        f("proType", &M::_proType);
        f("strChannelList", &M::strChannelList);
        f("token", &M::_token);
    }
};

// Written in this order and read in it.
struct StartTalkAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token, Presence::Required);
        f("session", &M::_sessionId, Presence::Required);
        f("autiotype", &M::_audioType, Presence::Required);
        f("cameraid", &M::_deviceId, Presence::Required);
        f("url", &M::_rtspUrl, Presence::Required);
        f("audiobit", &M::_audioBit, Presence::Optional);
        f("auSampleRate", &M::_sampleRate, Presence::Optional);
        f("type", &M::_talkType, Presence::Optional);
        f("channelno", &M::_channel, Presence::Optional);
        f("proType", &M::_proType, Presence::Optional);
        f("_registerAddr", &M::_registerAddr, Presence::Optional);
        f("_md5Token", &M::_md5Token, Presence::Optional);
    }
};

// The shared stop-talk pairs alone, each cut to the line (the client unit's
// request goes on with two more and lets only its last pair overrun).
struct StopTalkPairs : cfl::StopTalkSessionPairs {
    // Only the sizes are set here; fields() is inherited, so a change to the shared pairs changes
    // this request too.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128);
};

// Both required: a missing "cameraid" refuses the answer before the salt.
struct StopTalkAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_deviceId);
        f("useless", &M::_salt);
    }
};

struct SnapPairs {
    // The line is the tighter limit, not the pair buffer: "snapStorePath=" with its separator
    // takes 15 characters and the terminator 1, so 192 - 16 = 176 characters of the path fit,
    // although the member holds 256 bytes.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        f("snapType", &M::_snapType);
        f("snapStorePath", &M::_storePath);
        f("snapPixel", &M::_snapPixel);
    }
};

struct SnapTaskPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        f("snapStorePath", &M::_storePath);
        f("reserved", &M::_reserved);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        f("interval", &M::_interval);
        f("snapPixel", &M::_snapPixel);
    }
};

// The snapshot record's header: its length field and the three fields.
const int kSnapHeader = 16;
// Leaves out the length field itself: 16 - 4 = 12. decode() compares the value with len - 4 for
// the same reason.
const int32_t kSnapHeaderLength = 12;

}  // namespace

// ---- startTalk ----

CFLStartTalkRequest::CFLStartTalkRequest() {
    cfl::initRequest<StartTalkPairs>(*this, CFL_START_TALK);
    // Set after initRequest() so that 2 is the value left, whatever the initialisation does to the
    // table's members.
    _proType = 2;
}
CFLStartTalkRequest::~CFLStartTalkRequest() {}

int CFLStartTalkRequest::serialize() { return cfl::writeForm<StartTalkPairs>(*this); }

int CFLStartTalkRequest::deserialize(char* data, int len) { return cfl::readForm<StartTalkPairs>(*this, data, len); }

CFLStartTalkResponse::CFLStartTalkResponse() {
    cfl::initResponse<StartTalkAnswer>(*this, CFL_START_TALK);
    // These three fields are optional in StartTalkAnswer, so the defaults are what a caller sees
    // when a fresh object reads an answer without them.
    _audioBit = 8;
    _sampleRate = 8000;
    _proType = 2;
}
CFLStartTalkResponse::~CFLStartTalkResponse() {}

int CFLStartTalkResponse::serialize() { return cfl::writeTinyXml<StartTalkAnswer>(*this); }

int CFLStartTalkResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartTalkAnswer>(*this, data, len);
}

// ---- stopTalk ----

CFLStopTalkRequest::CFLStopTalkRequest() { cfl::initRequest<StopTalkPairs>(*this, CFL_STOP_TALK); }
CFLStopTalkRequest::~CFLStopTalkRequest() {}

int CFLStopTalkRequest::serialize() { return cfl::writeForm<StopTalkPairs>(*this); }

int CFLStopTalkRequest::deserialize(char* data, int len) { return cfl::readForm<StopTalkPairs>(*this, data, len); }

CFLStopTalkResponse::CFLStopTalkResponse() { cfl::initResponse<StopTalkAnswer>(*this, CFL_STOP_TALK); }
CFLStopTalkResponse::~CFLStopTalkResponse() {}

int CFLStopTalkResponse::serialize() { return cfl::writeTinyXml<StopTalkAnswer>(*this); }

int CFLStopTalkResponse::deserialize(char* data, int len) { return cfl::readTinyXml<StopTalkAnswer>(*this, data, len); }

// ---- startSnap ----

CFLSnapRequest::CFLSnapRequest() {
    cfl::initRequest<SnapPairs>(*this, CFL_START_SNAP);
    _snapType = 1;
}
CFLSnapRequest::~CFLSnapRequest() {}

int CFLSnapRequest::serialize() { return cfl::writeForm<SnapPairs>(*this); }

int CFLSnapRequest::deserialize(char* data, int len) { return cfl::readForm<SnapPairs>(*this, data, len); }

// The table passed to initResponse() is empty and names none of these members, so they get their
// values here. noBuffers() has to run before the first encode() or decode(), which replace
// whatever _encodeBuf holds.
CFLSnapResponse::CFLSnapResponse() : _snapType(0), _format(1), _pictureLen(0), _pictureData(nullptr) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_START_SNAP);
    cfl::noBuffers(_encodeBuf, _encodeLen);
}
CFLSnapResponse::~CFLSnapResponse() {
    cfl::freeBuffers(_encodeBuf, _encodeLen);
    // Dropped, not freed: it may point into the record that has just gone, or at a picture that
    // belongs to the sender.
    _pictureData = nullptr;
}

// Writes the head only and never calls encode(), so the record has to be built and attached
// beforehand for the length to match it.
int CFLSnapResponse::serialize() {
    return cfl::writeHead(*this, cfl::kKeepContentType, getLargeBody() ? cfl::HeadBody::Keep : cfl::HeadBody::AsSet);
}

int CFLSnapResponse::deserialize(char* data, int len) { return cfl::readHead(*this, data, len, cfl::Shape::Large2); }

// The new record is built aside and committed last, so both early returns leave the old record and
// _pictureData as they were. A 5-byte picture gives 21 bytes: 12 at offset 0, the type at 4, the
// format at 8, 5 at 12 and the picture from 16 to 20.
int CFLSnapResponse::encode() {
    bool picture = _pictureData != nullptr && _pictureLen > 0;
    // Summed in 64 bits because the header can push a large length past int32: 2147483647 + 16
    // would overflow, while here it is refused by the next test. The longest picture that passes
    // is 2147483631 bytes.
    int64_t size = kSnapHeader + (picture ? (int64_t)_pictureLen : 0);
    if (size > INT32_MAX) return -1;
    cfl::Staged staged = cfl::stage((size_t)size);
    if (staged == nullptr) return -1;
    char* record = staged.get();
    cfl::putLe32(record, (uint32_t)kSnapHeaderLength);
    cfl::putLe32(record + 4, (uint32_t)_snapType);
    cfl::putLe32(record + 8, _format);
    cfl::putLe32(record + 12, (uint32_t)_pictureLen);
    // A picture that lies in the old record (a decode() left it there) is
    // copied only as far as that record holds it, the rest zero, and then
    // lies in the new record.
    uintptr_t at = (uintptr_t)_pictureData, from = (uintptr_t)_encodeBuf;
    // Compared as integers, since ordering pointers into unrelated blocks has no defined result in
    // C++. The end is exclusive: a picture starting right behind the old record is not part of it.
    bool own = _encodeBuf != nullptr && at >= from && at < from + (uintptr_t)_encodeLen;
    if (picture) {
        size_t n = (size_t)_pictureLen;
        // With a 26-byte old record and the picture at offset 16, a _pictureLen raised to 30
        // copies the 10 bytes present, and the memset below zeroes the other 20.
        if (own && n > from + (uintptr_t)_encodeLen - at) n = (size_t)(from + (uintptr_t)_encodeLen - at);
        memcpy(record + kSnapHeader, _pictureData, n);
        memset(record + kSnapHeader + n, 0, (size_t)_pictureLen - n);
    }
    // Done even when no picture was copied, so that the pointer never stays in the record that
    // commitBuffer() is about to replace.
    if (own) _pictureData = record + kSnapHeader;
    cfl::commitBuffer(_encodeBuf, _encodeLen, std::move(staged), size);
    return 0;
}

int CFLSnapResponse::decode(char* data, int len) {
    if (data == nullptr || len < 1 || len > cfl::kMaxPeerAllocation) return -1;
    // The copy is made before the old record goes, so data may point into it.
    cfl::Staged staged = cfl::stage((size_t)len);
    if (staged == nullptr) return -1;
    char* record = staged.get();
    memcpy(record, data, (size_t)len);
    // Ownership moves but the block stays where it is, so record remains valid for the reads
    // below.
    cfl::commitBuffer(_encodeBuf, _encodeLen, std::move(staged), len);
    // Cleared before the tests because it may have pointed into the replaced record; every failing
    // return below then leaves it null.
    _pictureData = nullptr;

    // The order of the tests matters: four bytes must exist before the length is read, and the
    // length is judged before the full header. Ten bytes declaring 12 give -3 (12 > 6), while ten
    // bytes declaring 6 pass that test and give -2.
    if (len < 4) return -2;
    if ((int32_t)cfl::getLe32(record) > len - 4) return -3;
    if (len < kSnapHeader) return -2;
    _snapType = (int32)cfl::getLe32(record + 4);
    _format = cfl::getLe32(record + 8);
    _pictureLen = (int32)cfl::getLe32(record + 12);
    if (_pictureLen < 1) return 0;
    // Bytes behind the picture are accepted, missing ones are not: with _pictureLen 5, a 30-byte
    // record passes (14 available) and a 20-byte one fails (4 available). _pictureLen keeps its
    // value on failure, so callers should test _pictureData.
    if (_pictureLen > len - kSnapHeader) return -4;
    _pictureData = record + kSnapHeader;
    return 0;
}

// ---- TaskStartSnap ----

CFLStartSnapTaskRequest::CFLStartSnapTaskRequest() { cfl::initRequest<SnapTaskPairs>(*this, CFL_TASK_START_SNAP); }
CFLStartSnapTaskRequest::~CFLStartSnapTaskRequest() {}

int CFLStartSnapTaskRequest::serialize() { return cfl::writeForm<SnapTaskPairs>(*this); }

int CFLStartSnapTaskRequest::deserialize(char* data, int len) { return cfl::readForm<SnapTaskPairs>(*this, data, len); }

// Needs no table: the base class gets the command and supplies both directions.
CFLStartSnapTaskResponse::CFLStartSnapTaskResponse() : CFLSaltRequiredResponse(CFL_TASK_START_SNAP) {}
CFLStartSnapTaskResponse::~CFLStartSnapTaskResponse() {}

CFL_REQUEST_FACTORY(CFLStartTalkRequest)
CFL_RESPONSE_FACTORY(CFLStartTalkResponse)
CFL_REQUEST_FACTORY(CFLStopTalkRequest)
CFL_RESPONSE_FACTORY(CFLStopTalkResponse)
CFL_REQUEST_FACTORY(CFLSnapRequest)
CFL_RESPONSE_FACTORY(CFLSnapResponse)
CFL_REQUEST_FACTORY(CFLStartSnapTaskRequest)
CFL_RESPONSE_FACTORY(CFLStartSnapTaskResponse)
