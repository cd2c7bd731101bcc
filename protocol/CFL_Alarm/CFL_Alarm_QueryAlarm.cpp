#include "protocol/CFL_Alarm/CFL_Alarm_QueryAlarm.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The line each pair of the query and of the report closing is formatted in
// and read through.
const int kQueryLine = 4224;

struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(kQueryLine).pairBuf(kQueryLine);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Action", &M::m_action);
        f("DeviceID", &M::m_deviceID);
        f("Channel", cfl::signedDecimal(&M::m_channel));
        f("Type", &M::m_type);
        f("StartTime", &M::m_startTime);
        f("EndTime", &M::m_endTime);
        f("MaxCount", &M::m_maxCount);
    }
};

// No pairs: the report closing's body is empty; the switch request's is
// written by hand (Encode, Decode) and travels apart from its head.
struct NoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(kQueryLine).pairBuf(kQueryLine);
    template <class M, class F>
    static constexpr void fields(F&&) {}
};

// The head of a two-part text: the pairs, then "xml=", in a zeroed buffer of
// 1024 bytes that replaces msg; the document (data, len) is kept as it is.
int encodeHead(const std::function<void(cfl::PairFormatter&)>& pairs, char* data, uint32 len, char*& msg,
               uint32& msgLen, char*& pData, uint32& dataLen) {
    if (data == nullptr && len != 0) return -1;
    cfl::TwoStepEncoder e(1024);
    try {
        pairs(e.pairs());
    } catch (...) {
        return -1;
    }
    int n = 0;
    if (e.raw("xml", nullptr, 0) < 0 || e.finish(msg, n, 1024) < 0) return -1;
    msgLen = (uint32)n;
    pData = data;
    dataLen = len;
    return 0;
}

// Where a Decode() found its document: m_pData at text + tail and the bytes
// from there to the end of the text, or (tail < 0) no document: the pointer
// as it was and no length, so a stale "size" never spans memory that is not
// there.
void settleDocument(char* text, int len, int tail, char*& pData, uint32& dataLen) {
    if (tail < 0) {
        dataLen = 0;
        return;
    }
    pData = text + tail;
    dataLen = (uint32)(len - tail);
}

}  // namespace

// ---- query ------------------------------------------------------------------

CFLQueryAlarmRequest::CFLQueryAlarmRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_QUERY_ALARM);
    m_maxCount = 100;
}
CFLQueryAlarmRequest::~CFLQueryAlarmRequest() {}

int CFLQueryAlarmRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLQueryAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLQueryAlarmResponse::CFLQueryAlarmResponse()
    : CFLHeadResponse(CFL_QUERY_ALARM), m_count(0), m_pData(nullptr), m_dataLen(0) {
    cfl::noBuffers(m_pMsg, m_msgLen);
}

CFLQueryAlarmResponse::~CFLQueryAlarmResponse() {
    cfl::freeBuffers(m_pMsg, m_msgLen);
    m_pData = nullptr;
    m_dataLen = 0;
}

int CFLQueryAlarmResponse::Encode(char* data, unsigned int len) {
    return encodeHead([this, len](cfl::PairFormatter& p) { p.u32("Count", m_count).u32("size", len); }, data, len,
                      m_pMsg, m_msgLen, m_pData, m_dataLen);
}

int CFLQueryAlarmResponse::Decode(char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    // The head's pairs end at their "&"; the "xml" pair is the document and
    // runs to the end, whatever "&" it holds. Its span replaces what "size"
    // announced, so "size" is not kept.
    int tail = -1;
    cfl::walkPairs(text, len, 1024, [&](const char* key, const char* value, const cfl::PairPlace& at) {
        if (strcmp(key, "xml") == 0) {
            tail = at.valueOffset;
            return false;
        }
        if (!at.last && strcmp(key, "Count") == 0) cfl::convertValue(value, m_count);
        return true;
    });
    settleDocument(text, len, tail, m_pData, m_dataLen);
    return 0;
}

// ---- switch -----------------------------------------------------------------

CFLSetAlarmEnableRequest::CFLSetAlarmEnableRequest() : m_pData(nullptr), m_dataLen(0) {
    cfl::initRequest<NoPairs>(*this, CFL_SET_ALARM_ENABLE);
    cfl::noBuffers(m_pMsg, m_msgLen);
}

CFLSetAlarmEnableRequest::~CFLSetAlarmEnableRequest() {
    cfl::freeBuffers(m_pMsg, m_msgLen);
    m_pData = nullptr;
    m_dataLen = 0;
}

int CFLSetAlarmEnableRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLSetAlarmEnableRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLSetAlarmEnableRequest::Encode(char* data, unsigned int len) {
    return encodeHead([len](cfl::PairFormatter& p) { p.u32("size", len); }, data, len, m_pMsg, m_msgLen, m_pData,
                      m_dataLen);
}

int CFLSetAlarmEnableRequest::Decode(char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    // The head is at most 1023 characters: the pattern is looked for in the
    // bytes that can hold it there.
    static const char kPattern[] = "&xml=";
    const int patternLen = (int)sizeof kPattern - 1;
    const int headMax = 1023;
    int window = len < headMax + patternLen ? len : headMax + patternLen;
    int at = cfl::findBytes(text, window, kPattern, patternLen);
    int tail = -1;
    if (at >= 1 && at <= headMax) {
        tail = at + patternLen;
    } else {
        // No head: the text is a document only when its first pair is "xml".
        cfl::walkPairs(text, len < headMax ? len : headMax, 1024,
                       [&](const char* key, const char*, const cfl::PairPlace& place) {
                           if (place.pairOffset == 0 && strcmp(key, "xml") == 0) tail = place.valueOffset;
                           return false;
                       });
    }
    settleDocument(text, len, tail, m_pData, m_dataLen);
    return 0;
}

CFLSetAlarmEnableResponse::CFLSetAlarmEnableResponse() : CFLSaltRequiredResponse(CFL_SET_ALARM_ENABLE) {}
CFLSetAlarmEnableResponse::~CFLSetAlarmEnableResponse() {}

// ---- report closing -----------------------------------------------------------

CFLNotifyReportAlarmCloseRequest::CFLNotifyReportAlarmCloseRequest() {
    cfl::initRequest<NoPairs>(*this, CFL_NOTIFY_REPORT_ALARM_CLOSE);
}
CFLNotifyReportAlarmCloseRequest::~CFLNotifyReportAlarmCloseRequest() {}

int CFLNotifyReportAlarmCloseRequest::serialize() { return cfl::writeForm<NoPairs>(*this); }

int CFLNotifyReportAlarmCloseRequest::deserialize(char* data, int len) {
    return cfl::readForm<NoPairs>(*this, data, len);
}

CFLNotifyReportAlarmCloseResponse::CFLNotifyReportAlarmCloseResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_REPORT_ALARM_CLOSE) {}
CFLNotifyReportAlarmCloseResponse::~CFLNotifyReportAlarmCloseResponse() {}

CFL_REQUEST_FACTORY(CFLQueryAlarmRequest)
CFL_RESPONSE_FACTORY(CFLQueryAlarmResponse)
CFL_REQUEST_FACTORY(CFLSetAlarmEnableRequest)
CFL_RESPONSE_FACTORY(CFLSetAlarmEnableResponse)
CFL_REQUEST_FACTORY(CFLNotifyReportAlarmCloseRequest)
CFL_RESPONSE_FACTORY(CFLNotifyReportAlarmCloseResponse)
