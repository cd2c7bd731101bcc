/*
 * Carries patrol items whose body ends in a data text of free length, too large or irregular for
 * the plain pair form. The work is split in two: serialize() and deserialize() deal with the head,
 * while encode() and decode() deal with the body. A sender sets the fields, calls setData() and
 * then encode() before the head is written; a receiver reads the head first and then passes the
 * body to decode(). The four item requests share one encoder and one decoder built on their pair
 * lists, and the task has its own variants. Data and encoded body are heap buffers owned by the
 * message.
 */
#include "protocol/CFL_CU/CFL_CU_PatrolData.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs of each item in body order, in front of the raw "data"; the
// order of the members but for "count", which carries the data length.
struct MapGroupsPairs {
    // These lists have no kKnobs, unlike those of the plain items: they serve encodeItem() and
    // decodeItem(), which choose the codec themselves.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("mapgroupsid", &M::_mapGroupsId);
        f("mapgroupsname", &M::_mapGroupsName);
        f("maprootpath", &M::_mapRootPath);
        f("mappath", &M::_mapPath);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
        // "count" comes last so that it stands directly before the data: the data "a&b=c" goes out
        // as "count=5&data=a&b=c". It is bound to _len, which setData() keeps in step with _data,
        // so it is not set by hand.
        f("count", &M::_len);
    }
};

struct LinePlanPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("lineplanid", &M::_linePlanId);
        f("lineplanname", &M::_linePlanName);
        f("lineid", &M::_lineId);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
        f("count", &M::_len);
    }
};

struct RecordPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        // The id is 32 bytes wide here and in LinePlanPairs, so a plan id that fits one request
        // fits the other.
        f("lineplanid", &M::_linePlanId);
        f("patrolpersonid", &M::_patrolPersonId);
        // The begin and end times are texts of up to 19 characters, whereas the times of the task
        // below are numbers.
        f("patrolbegintime", &M::_patrolBeginTime);
        f("patrolendtime", &M::_patrolEndTime);
        f("patrolstickid", &M::_patrolStickId);
        f("remark", &M::_remark);
        f("state", &M::_state);
        f("opttype", &M::_optType);
        f("count", &M::_len);
    }
};

struct LinePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("lineid", &M::_lineId);
        f("linename", &M::_lineName);
        f("remark", &M::_remark);
        f("opttype", &M::_optType);
        f("count", &M::_len);
    }
};

// Every pair of the task is a number written "%u" (the times as their low
// 32 bits) and read by the member's type (the times whole).
struct TaskPairs {
    // The keys mix letter case and name the length "length" instead of "count". They are the
    // spelling used in the body, so aligning them with the item lists would change the format.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        f("StartTime", &M::_startTime);
        f("EndTime", &M::_endTime);
        f("TotalNum", &M::_totalNum);
        f("FinishNum", &M::_finishNum);
        f("OfflineNum", &M::_offlineNum);
        f("length", &M::_len);
    }
};

// A template, because each item class declares _data, _len, _encodeBuf and _encodeLen itself and
// no common base offers them.
template <class List, class M>
int encodeItem(M& m) {
    return cfl::encodeTextTail<List>(m, "data", m._data, m._len, m._encodeBuf, m._encodeLen);
}

// The item's pairs and "count" end at their "&"; all that follows is one
// last pair, and "data" runs to the end wherever it stands. Cut in place.
template <class List, class M>
int decodeItem(M& m, char* text, int len) {
    // The pairs are counted from the list instead of being written as a number, so adding a pair
    // to a list moves the decoder's limit with it. The lambda ignores keys and values.
    int pairs = 0;
    cfl::eachField<List>(m, [&pairs](const char*, const auto&) { ++pairs; });
    // One more than the list, for "data". LinePairs has 6 pairs, so the limit is 7: in
    // "id=1&lineid=L&linename=N&remark=R&opttype=2&count=5&data=a&b=c" six pairs end at their "&"
    // and the seventh is "data=a&b=c", with the "&" inside the data kept.
    cfl::TwoStepDecoder d(pairs + 1);
    // _len is bound twice, by "count" in the list and by the payload, which limits it to the text
    // that arrived: with five bytes of data, count=3 gives 3 and count=9 gives 5.
    return cfl::readFields<List>(d, m)
        .payload("data", m._data, m._len, cfl::RawCopy::Text)
        .rawTail("data")
        .decodeInPlace(text, len);
}

// The item requests write the head with the URL and content type as they
// stand.
int writeItemHead(CFLMessageRequest& m) { return cfl::writeHead(m, cfl::UrlKind::None); }

}  // namespace

// ---- cuPatrolMapGroups ----

CFLCUPatrolMapGroupsRequest::CFLCUPatrolMapGroupsRequest() {
    cfl::initRequest<MapGroupsPairs>(*this, CFL_CU_PATROL_MAP_GROUPS);
    // The data pointer and the encode buffer are not in the pair list, so initRequest does not
    // learn of them. They must be set to empty here, or the destructor would free whatever the
    // memory held.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
// Pointers from getData() and getEncodeBuf() end with the message, so it must outlive the sending
// of its large body.
CFLCUPatrolMapGroupsRequest::~CFLCUPatrolMapGroupsRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }
// Writes no item fields. Call encode() and attach its result beforehand, since the head states the
// length of the attached large body.
int CFLCUPatrolMapGroupsRequest::serialize() { return writeItemHead(*this); }
int CFLCUPatrolMapGroupsRequest::deserialize(char* data, int len) {
    // The fields and the data are still unread after this; they are filled when the body is given
    // to decode().
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}
void CFLCUPatrolMapGroupsRequest::setData(const char* data, unsigned int len) {
    // Leaves the encode buffer alone, so after new data encode() must run again or the old body
    // would be sent.
    cfl::setPayload(_data, _len, data, len);
}
int CFLCUPatrolMapGroupsRequest::encode() { return encodeItem<MapGroupsPairs>(*this); }
// Cuts the caller's text in place, so the same buffer cannot be decoded a second time with the
// same result. Keep a copy where the raw body is still needed.
int CFLCUPatrolMapGroupsRequest::decode(char* data, int len) { return decodeItem<MapGroupsPairs>(*this, data, len); }

CFLCUPatrolMapGroupsResponse::CFLCUPatrolMapGroupsResponse() : CFLHeadResponse(CFL_CU_PATROL_MAP_GROUPS) {}
CFLCUPatrolMapGroupsResponse::~CFLCUPatrolMapGroupsResponse() {}

// ---- cuPatrolLinePlan ----

CFLCUPatrolLinePlanRequest::CFLCUPatrolLinePlanRequest() {
    cfl::initRequest<LinePlanPairs>(*this, CFL_CU_PATROL_LINE_PLAN);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUPatrolLinePlanRequest::~CFLCUPatrolLinePlanRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }
int CFLCUPatrolLinePlanRequest::serialize() { return writeItemHead(*this); }
int CFLCUPatrolLinePlanRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}
void CFLCUPatrolLinePlanRequest::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}
// Takes a snapshot: a field changed after this call does not reach the encoded body until the next
// encode().
int CFLCUPatrolLinePlanRequest::encode() { return encodeItem<LinePlanPairs>(*this); }
int CFLCUPatrolLinePlanRequest::decode(char* data, int len) { return decodeItem<LinePlanPairs>(*this, data, len); }

CFLCUPatrolLinePlanResponse::CFLCUPatrolLinePlanResponse() : CFLHeadResponse(CFL_CU_PATROL_LINE_PLAN) {}
CFLCUPatrolLinePlanResponse::~CFLCUPatrolLinePlanResponse() {}

// ---- cuPatrolRecord ----

CFLCUPatrolRecordRequest::CFLCUPatrolRecordRequest() {
    cfl::initRequest<RecordPairs>(*this, CFL_CU_PATROL_RECORD);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUPatrolRecordRequest::~CFLCUPatrolRecordRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }
int CFLCUPatrolRecordRequest::serialize() { return writeItemHead(*this); }
int CFLCUPatrolRecordRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}
void CFLCUPatrolRecordRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }
int CFLCUPatrolRecordRequest::encode() { return encodeItem<RecordPairs>(*this); }
// RecordPairs is the longest item list with 10 pairs, which gives the decoder a limit of 11.
int CFLCUPatrolRecordRequest::decode(char* data, int len) { return decodeItem<RecordPairs>(*this, data, len); }

CFLCUPatrolRecordResponse::CFLCUPatrolRecordResponse() : CFLHeadResponse(CFL_CU_PATROL_RECORD) {}
CFLCUPatrolRecordResponse::~CFLCUPatrolRecordResponse() {}

// ---- cuPatrolLine ----

CFLCUPatrolLineRequest::CFLCUPatrolLineRequest() {
    cfl::initRequest<LinePairs>(*this, CFL_CU_PATROL_LINE);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUPatrolLineRequest::~CFLCUPatrolLineRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }
int CFLCUPatrolLineRequest::serialize() { return writeItemHead(*this); }
int CFLCUPatrolLineRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}
void CFLCUPatrolLineRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }
int CFLCUPatrolLineRequest::encode() { return encodeItem<LinePairs>(*this); }
int CFLCUPatrolLineRequest::decode(char* data, int len) { return decodeItem<LinePairs>(*this, data, len); }

CFLCUPatrolLineResponse::CFLCUPatrolLineResponse() : CFLHeadResponse(CFL_CU_PATROL_LINE) {}
CFLCUPatrolLineResponse::~CFLCUPatrolLineResponse() {}

// ---- CU_PATROLTASK ----

CFLCUPatrolTaskRequest::CFLCUPatrolTaskRequest() {
    cfl::initRequest<TaskPairs>(*this, CFL_CU_PATROLTASK);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUPatrolTaskRequest::~CFLCUPatrolTaskRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUPatrolTaskRequest::serialize() {
    // Unlike the items, the task does not leave URL and content type as the caller set them: it
    // asks for the plain URL form and the octet-stream type.
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLCUPatrolTaskRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUPatrolTaskRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLCUPatrolTaskRequest::encode() {
    auto pairs = [this](cfl::PairFormatter& p) {
        // The members are 32 and 64 bits wide, and the cast brings them to the one width that
        // u32() writes. A time of 4294967301 (2^32 + 5) therefore goes out as 5.
        cfl::eachField<TaskPairs>(*this, [&p](const char* key, const auto& v) { p.u32(key, (uint32)v); });
    };
    // Passes a callable where the items pass a list; the data is still added behind the pairs, and
    // _len goes out as "length".
    return cfl::encodeTextTail(pairs, "data", _data, _len, _encodeBuf, _encodeLen);
}

// Every pair ends at its "&" but "data"; a private walk, so the caller's
// text stays as it is. The length is that of the data text received.
int CFLCUPatrolTaskRequest::decode(char* data, int len) {
    // Zero sets no limit on the pairs, where the items pass their count plus one. Only "data"
    // stops the splitting, so the body may hold more pairs than the list.
    cfl::TwoStepDecoder d(0);
    // PayloadLen::Copied takes _len from the text copied and overrides the "length" pair:
    // "length=9&data=abc" gives 3. decodeCopy() works on its own copy, so the same text can be
    // decoded again.
    return cfl::readFields<TaskPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("data")
        .decodeCopy(data, len);
}

CFLCUPatrolTaskResponse::CFLCUPatrolTaskResponse() : CFLHeadResponse(CFL_CU_PATROLTASK) {}
CFLCUPatrolTaskResponse::~CFLCUPatrolTaskResponse() {}

// Both classes of all five operations are listed, the task included, although its constant and
// methods differ in form from the items'.
CFL_REQUEST_FACTORY(CFLCUPatrolMapGroupsRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolMapGroupsResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolLinePlanRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolLinePlanResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolRecordResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolLineRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolLineResponse)
CFL_REQUEST_FACTORY(CFLCUPatrolTaskRequest)
CFL_RESPONSE_FACTORY(CFLCUPatrolTaskResponse)
