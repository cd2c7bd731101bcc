#include "protocol/CFL_CU/CFL_CU_QueryPoint.h"

#include <string.h>

#include <string>

#include "protocol/CFLPublicFun.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "qrn_libs.h"

namespace {

// The capacity of every answer's record array.
const size_t kMaxRecords = 128;

// The pairs of the three requests, in wire order: those that another pair
// follows are written whole, only the last one cut to the line.
struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(512).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channelId);
        f("cameraid", &M::_cameraId);
        f("devid", &M::_deviceId);
    }
};

// ---- binary records ----

// The texts of a received record end within their width.
void terminate(QUERYPOINT& r) { r.name[sizeof r.name - 1] = 0; }
void terminate(QUERYPOINTTIME& r) {
    r.name[sizeof r.name - 1] = 0;
    r.begintime[sizeof r.begintime - 1] = 0;
    r.endtime[sizeof r.endtime - 1] = 0;
}

// Writes the first count records of arr (never more than the array holds)
// as the binary body, content type 5. -1, and no frame, when they do not fit
// the inline body or the frame is refused.
template <class Rec, size_t N>
int writeRecords(CFLMessageResponse& res, const Rec (&arr)[N], size_t count) {
    size_t n = count < N ? count : N;
    if (cfl::setInlineBody(res, reinterpret_cast<const char*>(arr), (int)(n * sizeof(Rec))) < 0) return -1;
    res.contentType = CONTENT_TYPE_OCTET_STREAM;
    return cfl::writeFrame(res);
}

// What a partial record at the end of a received body does: nothing, or
// its bytes are copied (and it is not counted).
enum class PartialTail { Ignored, Copied };

// Reads the records of a binary answer: the frame in the large-2 shape, the
// inline part read also when Content-Length is 8192 or more. The body is
// Content-Length bytes cut to those received; count becomes the whole
// records among them, at most N. The array is zeroed first, so entries the
// body does not reach never keep the bytes of an earlier message, and every
// record's texts are terminated.
template <class Rec, size_t N>
int readRecords(CFLMessageResponse& res, char* data, int len, Rec (&arr)[N], uint8& count, PartialTail tail) {
    static_assert(N <= 255, "the count is one byte");
    bool body = false;
    int used = cfl::parseFrame(res, data, len, cfl::Shape::Large2, &body, true);
    if (used < 0) return used;
    int present = res.getBodyLen() < res.contentLength ? res.getBodyLen() : res.contentLength;
    size_t bytes = present > 0 ? (size_t)present : 0;
    size_t records = bytes / sizeof(Rec);
    if (records > N) records = N;
    if (tail == PartialTail::Ignored || bytes > sizeof arr) bytes = records * sizeof(Rec);
    memset(arr, 0, sizeof arr);
    memcpy(arr, res.getBody(), bytes);
    for (Rec& r : arr) terminate(r);
    count = (uint8)records;
    return used;
}

// ---- the JSON list ----

qrn::Json::Value member(const qrn::Json::Value& obj, const char* key) {
    return obj.isObject() ? obj.get(key, qrn::Json::Value()) : qrn::Json::Value();
}

// An integer member as 64 bits (the caller keeps the low bits its field
// holds): integers by their bits, a real number truncated when it lies within
// 64 bits; anything else, a missing member too, 0.
uint64_t integerBits(const qrn::Json::Value& v) {
    if (v.isInt64()) return (uint64_t)v.asInt64();
    if (v.isUInt64()) return v.asUInt64();
    if (v.isDouble()) {
        double d = v.asDouble();
        if (d > -9.2e18 && d < 9.2e18) return (uint64_t)(int64_t)d;
    }
    return 0;
}

void readPoint(const qrn::Json::Value& item, QUERYPOINTEX& r) {
    r.code = (uint8)integerBits(member(item, "Code"));
    qrn::Json::Value name = member(item, "Name");
    if (name.isString()) {
        std::string s = name.asString();
        cfl::copyText(r.name, s.data(), (int)s.size());
    }
    r.watchPoint = (int32)(uint32)integerBits(member(item, "WatchPoint"));
    r.leisureTime = (int32)(uint32)integerBits(member(item, "LeisureTime"));
    r.enable = (int32)(uint32)integerBits(member(item, "Enable"));
}

}  // namespace

// ---- cuQueryPoint ----

CFLCUQueryPointRequest::CFLCUQueryPointRequest() { cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_POINT); }
CFLCUQueryPointRequest::~CFLCUQueryPointRequest() {}
int CFLCUQueryPointRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }
int CFLCUQueryPointRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryPointResponse::CFLCUQueryPointResponse() : _count(0) {
    memset(_name2, 0, sizeof _name2);
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_QUERY_POINT);
}
CFLCUQueryPointResponse::~CFLCUQueryPointResponse() {}
int CFLCUQueryPointResponse::serialize() { return writeRecords(*this, _name2, _count); }
int CFLCUQueryPointResponse::deserialize(char* data, int len) {
    return readRecords(*this, data, len, _name2, _count, PartialTail::Ignored);
}

// ---- queryPointTime ----

CFLCUQueryPointTimeRequest::CFLCUQueryPointTimeRequest() { cfl::initRequest<QueryPairs>(*this, CFL_QUERY_POINT_TIME); }
CFLCUQueryPointTimeRequest::~CFLCUQueryPointTimeRequest() {}
int CFLCUQueryPointTimeRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }
int CFLCUQueryPointTimeRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryPointTimeResponse::CFLCUQueryPointTimeResponse() : _count(0) {
    memset(_name2, 0, sizeof _name2);
    cfl::initResponse<cfl::NoFields>(*this, CFL_QUERY_POINT_TIME);
}
CFLCUQueryPointTimeResponse::~CFLCUQueryPointTimeResponse() {}
int CFLCUQueryPointTimeResponse::serialize() { return writeRecords(*this, _name2, _count); }
int CFLCUQueryPointTimeResponse::deserialize(char* data, int len) {
    return readRecords(*this, data, len, _name2, _count, PartialTail::Copied);
}

// ---- cuQueryPointEx ----

CFLCUQueryPointExRequest::CFLCUQueryPointExRequest() { cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_POINT_EX); }
CFLCUQueryPointExRequest::~CFLCUQueryPointExRequest() {}
int CFLCUQueryPointExRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }
int CFLCUQueryPointExRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQueryPointExResponse::CFLCUQueryPointExResponse() : m_count(0) {
    memset(m_querypoint, 0, sizeof m_querypoint);
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_QUERY_POINT_EX);
}
CFLCUQueryPointExResponse::~CFLCUQueryPointExResponse() {}

int CFLCUQueryPointExResponse::serialize() {
    std::string text;
    try {
        qrn::Json::Value list;  // null without records
        size_t n = m_count < kMaxRecords ? m_count : kMaxRecords;
        for (size_t i = 0; i < n; ++i) {
            const QUERYPOINTEX& r = m_querypoint[i];
            qrn::Json::Value item(qrn::Json::objectValue);
            item["Code"] = (qrn::Json::UInt)r.code;
            item["Name"] = cfl::fieldText(r.name);
            item["WatchPoint"] = (qrn::Json::Int)r.watchPoint;
            item["LeisureTime"] = (qrn::Json::Int)r.leisureTime;
            item["Enable"] = (qrn::Json::Int)r.enable;
            list.append(item);
        }
        qrn::Json::Value params(qrn::Json::objectValue);
        params["QueryPointList"] = list;
        qrn::Json::Value root(qrn::Json::objectValue);
        root["params"] = params;
        text = qrn::Json::StyledWriter().write(root);
    } catch (...) {
        return -1;
    }
    if (text.size() >= (size_t)cfl::kInlineBody || cfl::setInlineBody(*this, text.data(), (int)text.size()) < 0)
        return -1;
    contentType = CONTENT_TYPE_JSON;
    return cfl::writeFrame(*this);
}

int CFLCUQueryPointExResponse::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Large2, &body, true);
    if (used < 0) return used;
    int present = getBodyLen() < contentLength ? getBodyLen() : contentLength;
    try {
        qrn::Json::Value root;
        if (ProtocolUnCompress(root, getBody(), present > 0 ? present : 0, 0, 0, 0) != 0) return -1;
        memset(m_querypoint, 0, sizeof m_querypoint);
        m_count = 0;
        qrn::Json::Value list = member(member(root, "params"), "QueryPointList");
        if (!list.isArray()) return used;
        qrn::Json::ArrayIndex n = list.size() < kMaxRecords ? list.size() : (qrn::Json::ArrayIndex)kMaxRecords;
        for (qrn::Json::ArrayIndex i = 0; i < n; ++i) {
            readPoint(list[i], m_querypoint[i]);
            m_count = (uint8)(i + 1);
        }
    } catch (...) {
        return -1;
    }
    return used;
}

CFL_REQUEST_FACTORY(CFLCUQueryPointRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPointResponse)
CFL_REQUEST_FACTORY(CFLCUQueryPointTimeRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPointTimeResponse)
CFL_REQUEST_FACTORY(CFLCUQueryPointExRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPointExResponse)
