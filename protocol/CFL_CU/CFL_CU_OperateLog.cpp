/*
 * Carries four exchanges of a client unit, each described by a table that pairs wire keys with
 * members. The constructor, writer and reader of a request are handed the same table, so a new
 * member takes part only once it has an entry there. Three answers inherit their whole behaviour
 * from CFLSaltRequiredResponse and supply only an operation code. The persons answer has fields of
 * its own and therefore a second table, for XML elements instead of form pairs.
 */
#include "protocol/CFL_CU/CFL_CU_OperateLog.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct LogPairs {
    // The line holds the longest pair with room to spare: "message=" is 8 characters and _message
    // at most 1023, 1031 together against 1151.
    static constexpr auto kKnobs = cfl::urlForm().line(1152).pairBuf(1152);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userid);
        f("type", &M::_operateType);
        // A signed member goes through the unsigned form: -1 is sent as 4294967295 and becomes -1
        // again on reading.
        f("channelno", &M::_channelno);
        f("cameraid", &M::_devid);
        f("message", &M::_message);
    }
};

// Put behind the text the host left in the body.
struct ReportPairs {
    // append(true) keeps what the host wrote and adds the pairs after it; without it the host's
    // text would be replaced, as in the log request.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        f("username", &M::_userName);
        f("ip", &M::_ip);
        f("logintime", &M::_loginTime);
        f("optime", &M::_opTime);
        f("optype", &M::_opType);
        f("opvalue", &M::_opValue);
        // The key "message" is filled from _opData here and from _message in the log request; the
        // tables are separate, so each request resolves the key for itself.
        f("message", &M::_opData);
    }
};

struct StatPair {
    // No append here, so the body consists of this one pair after serialize().
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("status", &M::_stat);
    }
};

// Put behind the text the host left in the body.
struct PersonsPairs {
    // The small line is enough: the longest pair is "devid=" with at most 63 characters of
    // _deviceId, 69 in all.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(512).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
    }
};

// The order matters when reading and differs from the request, which puts "channelno" first. If
// "duenum" is missing, _deviceId and _channelId already hold the new values while _dueNum and
// _currentNum keep the old ones, and the result is -1. A caller should use the fields only after a
// successful read.
struct PersonsElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devid", &M::_deviceId);
        f("channelno", &M::_channelId);
        f("duenum", &M::_dueNum);
        f("currentnum", &M::_currentNum);
    }
};

}  // namespace

// ---- cuOperateLog ----

CFLCUOperateLogRequest::CFLCUOperateLogRequest() { cfl::initRequest<LogPairs>(*this, CFL_CU_OPERATE_LOG); }
CFLCUOperateLogRequest::~CFLCUOperateLogRequest() {}

int CFLCUOperateLogRequest::serialize() { return cfl::writeForm<LogPairs>(*this); }

int CFLCUOperateLogRequest::deserialize(char* data, int len) { return cfl::readForm<LogPairs>(*this, data, len); }

// The base takes the operation code and handles the salt, so the class needs no table.
CFLCUOperateLogResponse::CFLCUOperateLogResponse() : CFLSaltRequiredResponse(CFL_CU_OPERATE_LOG) {}
CFLCUOperateLogResponse::~CFLCUOperateLogResponse() {}

// ---- cuOperationReport ----

CFLCUOperationReportRequest::CFLCUOperationReportRequest() {
    cfl::initRequest<ReportPairs>(*this, CFL_CU_OPERATION_REPORT);
}
CFLCUOperationReportRequest::~CFLCUOperationReportRequest() {}

int CFLCUOperationReportRequest::serialize() { return cfl::writeForm<ReportPairs>(*this); }

int CFLCUOperationReportRequest::deserialize(char* data, int len) {
    return cfl::readForm<ReportPairs>(*this, data, len);
}

CFLCUOperationReportResponse::CFLCUOperationReportResponse() : CFLSaltRequiredResponse(CFL_CU_OPERATION_REPORT) {}
CFLCUOperationReportResponse::~CFLCUOperationReportResponse() {}

// ---- userStat ----

CFLCUUserStatRequest::CFLCUUserStatRequest() { cfl::initRequest<StatPair>(*this, CFL_CU_USER_STAT); }
CFLCUUserStatRequest::~CFLCUUserStatRequest() {}

int CFLCUUserStatRequest::serialize() { return cfl::writeForm<StatPair>(*this); }

int CFLCUUserStatRequest::deserialize(char* data, int len) { return cfl::readForm<StatPair>(*this, data, len); }

CFLCUUserStatResponse::CFLCUUserStatResponse() : CFLSaltRequiredResponse(CFL_CU_USER_STAT) {}
CFLCUUserStatResponse::~CFLCUUserStatResponse() {}

// ---- cuQueryRersons ----

CFLCUQueryPersonsRequest::CFLCUQueryPersonsRequest() { cfl::initRequest<PersonsPairs>(*this, CFL_CU_QUERY_PERSONS); }
CFLCUQueryPersonsRequest::~CFLCUQueryPersonsRequest() {}

int CFLCUQueryPersonsRequest::serialize() { return cfl::writeForm<PersonsPairs>(*this); }

int CFLCUQueryPersonsRequest::deserialize(char* data, int len) { return cfl::readForm<PersonsPairs>(*this, data, len); }

// Set up through the element table, since this answer derives directly from CFLMessageResponse and
// not from a salt base.
CFLCUQueryPersonsResponse::CFLCUQueryPersonsResponse() {
    cfl::initResponse<PersonsElements>(*this, CFL_CU_QUERY_PERSONS);
}
CFLCUQueryPersonsResponse::~CFLCUQueryPersonsResponse() {}

// Writer and reader must name the same table, or the required elements and their order would no
// longer match.
int CFLCUQueryPersonsResponse::serialize() { return cfl::writeTinyXml<PersonsElements>(*this); }

int CFLCUQueryPersonsResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<PersonsElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUOperateLogRequest)
CFL_RESPONSE_FACTORY(CFLCUOperateLogResponse)
CFL_REQUEST_FACTORY(CFLCUOperationReportRequest)
CFL_RESPONSE_FACTORY(CFLCUOperationReportResponse)
CFL_REQUEST_FACTORY(CFLCUUserStatRequest)
CFL_RESPONSE_FACTORY(CFLCUUserStatResponse)
CFL_REQUEST_FACTORY(CFLCUQueryPersonsRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPersonsResponse)
