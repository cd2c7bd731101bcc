/*
 * Writes and reads the extended alarm query and the block of alarm-log records that answers it.
 * The request works from one pair list for both directions. For the answer, encode() packs
 * _infoVec into a buffer the response owns, and decode() unpacks such a block onto the end of
 * _infoVec. Run encode() before sending, since it also sets contentLength.
 */
#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"

#include <string.h>

#include <new>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_AlarmQueryForm.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

// The pairs in wire order, for writing and reading.
struct QueryExPairs {
    static constexpr auto kKnobs =
        cfl::urlForm().line(alarm_query::kQueryLine).pairBuf(alarm_query::kPairBuffer).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        alarm_query::filters<M>(f);
        alarm_query::typesAndPage<M>(f);
        // Without signedDecimal the default -1 travels as 4294967295, while cuQueryAlarm sends -1.
        f("handle", &M::_handle);
        f("handle_user", &M::_handle_user);
        f("handle_date", &M::_handle_date);
        f("handle_message", &M::_handle_message);
    }
};

// The 32-bit little-endian numbers of the alarm-log body.
void putLe32(char* p, uint32 v) {
    // Shifting makes the byte order independent of the host: 300 becomes 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) p[i] = (char)(unsigned char)(v >> (8 * i));
}
int32 getLe32(const char* p) {
    uint32 v = 0;
    // Going through unsigned char stops a byte of 128 or more from sign-extending over the higher
    // bits. A set top bit still gives a negative result, which decode() rejects.
    for (int i = 0; i < 4; ++i) v |= (uint32)(unsigned char)p[i] << (8 * i);
    return (int32)v;
}

// Both passes of encode() use this test; if they differed, the computed size would not match the
// bytes copied.
bool written(const AlarmLogInfo& r) { return r._pData != nullptr && r._iDataLen >= 1; }

// A new[] copy of n bytes, or null when n is below 1 or no memory is left.
char* copyBytes(const char* src, int32 n) {
    if (src == nullptr || n < 1) return nullptr;
    char* p = new (std::nothrow) char[(size_t)n];
    if (p != nullptr) memcpy(p, src, (size_t)n);
    return p;
}

}  // namespace

// ---- the request ----

CFLCUQueryAlarmExRequest::CFLCUQueryAlarmExRequest() {
    cfl::initRequest<QueryExPairs>(*this, CFL_CU_QUERY_ALARM_EX);
    _channelNo = -1;
    _endTime = 4294967295u;
    _deviceType = -1;
    _handle = -1;
}
CFLCUQueryAlarmExRequest::~CFLCUQueryAlarmExRequest() {}

int CFLCUQueryAlarmExRequest::serialize() { return cfl::writeForm<QueryExPairs>(*this); }

int CFLCUQueryAlarmExRequest::deserialize(char* data, int len) { return cfl::readForm<QueryExPairs>(*this, data, len); }

// ---- the alarm-log record ----

AlarmLogInfo::AlarmLogInfo() { cfl::noBuffers(_pData, _iDataLen); }

AlarmLogInfo::AlarmLogInfo(const AlarmLogInfo& other) : _pData(nullptr), _iDataLen(other._iDataLen) {
    if (other._pData != nullptr && other._iDataLen >= 1) {
        _pData = copyBytes(other._pData, other._iDataLen);
        if (_pData == nullptr) _iDataLen = 0;
    }
}

AlarmLogInfo::AlarmLogInfo(AlarmLogInfo&& other) noexcept : _pData(other._pData), _iDataLen(other._iDataLen) {
    other._pData = nullptr;
    other._iDataLen = 0;
}

AlarmLogInfo& AlarmLogInfo::operator=(const AlarmLogInfo& other) {
    if (this == &other) return *this;
    // The copy is made first and then moved in, so the old buffer is released in one place, the
    // move assignment.
    AlarmLogInfo copy(other);
    return *this = std::move(copy);
}

AlarmLogInfo& AlarmLogInfo::operator=(AlarmLogInfo&& other) noexcept {
    if (this == &other) return *this;
    cfl::freeBuffers(_pData, _iDataLen);
    _pData = other._pData;
    _iDataLen = other._iDataLen;
    other._pData = nullptr;
    other._iDataLen = 0;
    return *this;
}

AlarmLogInfo::~AlarmLogInfo() { cfl::freeBuffers(_pData, _iDataLen); }

// ---- the answer ----

CFLCUQueryAlarmExResponse::CFLCUQueryAlarmExResponse() : CFLHeadResponse(CFL_CU_QUERY_ALARM_EX) {
    cfl::noBuffers(_encodeBuf, _encodeLen);
}

CFLCUQueryAlarmExResponse::~CFLCUQueryAlarmExResponse() { cfl::freeBuffers(_encodeBuf, _encodeLen); }

int CFLCUQueryAlarmExResponse::encode() {
    if (_infoVec.empty()) return -1;
    uint64 size = 4;
    // Each record costs 4 bytes of length plus its data: lengths 10 and 3 give 4 + 14 + 7 = 25,
    // and the total field then holds 21.
    for (const AlarmLogInfo& r : _infoVec)
        if (written(r)) size += 4 + (uint64)r._iDataLen;
    // The sum is 64-bit so that the cap is tested before any narrowing; below the cap it also fits
    // _encodeLen.
    if (size > (uint64)cfl::kMaxPeerAllocation) return -1;
    char* buf = new (std::nothrow) char[(size_t)size]();
    if (buf == nullptr) return -1;

    putLe32(buf, (uint32)(size - 4));
    char* p = buf + 4;
    for (const AlarmLogInfo& r : _infoVec) {
        if (!written(r)) continue;
        putLe32(p, (uint32)r._iDataLen);
        memcpy(p + 4, r._pData, (size_t)r._iDataLen);
        p += 4 + r._iDataLen;
    }
    // The old body goes only now that the new one is complete, so a failure above leaves it in
    // place.
    cfl::freeBuffers(_encodeBuf, _encodeLen);
    _encodeBuf = buf;
    _encodeLen = (int32)size;
    contentLength = _encodeLen;
    return 0;
}

int CFLCUQueryAlarmExResponse::decode(char* data, int len) {
    // A body too short to hold the total is refused like an empty one.
    if (data == nullptr || len < 4 || len > cfl::kMaxPeerAllocation) return -1;
    int32 total = getLe32(data);
    if (total < 1) return -1;
    // The records end where the total says; each one takes its length field
    // and its bytes, and every one of them counts toward the cap of what a
    // peer may make us hold.
    int64 remainder = (int64)total - 4;
    int64 pos = 4;
    cfl::RecordBudget budget;
    // remainder starts 4 below the total, so it turns negative after the last record: for lengths
    // 10 and 3 the total is 21 and it runs 17, 3, -4.
    while (remainder >= 1) {
        if (pos + 4 > len) return -1;
        int32 n = getLe32(data + pos);
        // pos is 64-bit, so adding a very large n cannot wrap around and slip past this test.
        if (n < 0 || pos + 4 + n > len) return -1;
        // Charging the struct size as well makes zero-length records use up the budget too.
        if (!budget.take(sizeof(AlarmLogInfo) + (size_t)n)) return -1;
        AlarmLogInfo rec;
        if (n >= 1) {
            rec._pData = copyBytes(data + pos + 4, n);
            if (rec._pData == nullptr) return -1;
        }
        rec._iDataLen = n;
        try {
            // Moving hands the buffer to the list; if push_back throws, rec still owns it and its
            // destructor frees it.
            _infoVec.push_back(std::move(rec));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        remainder -= (int64)n + 4;
        pos += (int64)n + 4;
    }
    return 0;
}

CFL_REQUEST_FACTORY(CFLCUQueryAlarmExRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryAlarmExResponse)
