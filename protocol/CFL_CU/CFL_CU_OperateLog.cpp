#include "protocol/CFL_CU/CFL_CU_OperateLog.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work lines of the writers; where no reader's buffer is given, the line is
// also the reader's pair buffer.
const int kLogLine = 1152;
const int kWideLine = 4224;
const int kPersonsLine = 256;
const int kPersonsPairBuf = 512;

struct LogPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userid);
        f("type", &M::_operateType);
        f("channelno", &M::_channelno);
        f("cameraid", &M::_devid);
        f("message", &M::_message);
    }
};

struct ReportPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        f("username", &M::_userName);
        f("ip", &M::_ip);
        f("logintime", &M::_loginTime);
        f("optime", &M::_opTime);
        f("optype", &M::_opType);
        f("opvalue", &M::_opValue);
        f("message", &M::_opData);
    }
};

struct StatPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("status", &M::_stat);
    }
};

struct PersonsPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
    }
};

struct PersonsElements {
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

CFLCUOperateLogRequest::CFLCUOperateLogRequest() {
    cfl::initRequest<LogPairs>(*this, CFL_CU_OPERATE_LOG);
}
CFLCUOperateLogRequest::~CFLCUOperateLogRequest() {}

int CFLCUOperateLogRequest::serialize() { return cfl::writeForm<LogPairs>(*this, kLogLine); }

int CFLCUOperateLogRequest::deserialize(char* data, int len) {
    return cfl::readForm<LogPairs>(*this, kLogLine, data, len);
}

CFLCUOperateLogResponse::CFLCUOperateLogResponse() : CFLSaltRequiredResponse(CFL_CU_OPERATE_LOG) {}
CFLCUOperateLogResponse::~CFLCUOperateLogResponse() {}

// ---- cuOperationReport ----

CFLCUOperationReportRequest::CFLCUOperationReportRequest() {
    cfl::initRequest<ReportPairs>(*this, CFL_CU_OPERATION_REPORT);
}
CFLCUOperationReportRequest::~CFLCUOperationReportRequest() {}

int CFLCUOperationReportRequest::serialize() { return cfl::appendFields<ReportPairs>(*this, kWideLine); }

int CFLCUOperationReportRequest::deserialize(char* data, int len) {
    return cfl::readForm<ReportPairs>(*this, kWideLine, data, len);
}

CFLCUOperationReportResponse::CFLCUOperationReportResponse() : CFLSaltRequiredResponse(CFL_CU_OPERATION_REPORT) {}
CFLCUOperationReportResponse::~CFLCUOperationReportResponse() {}

// ---- userStat ----

CFLCUUserStatRequest::CFLCUUserStatRequest() {
    cfl::initRequest<StatPair>(*this, CFL_CU_USER_STAT);
}
CFLCUUserStatRequest::~CFLCUUserStatRequest() {}

int CFLCUUserStatRequest::serialize() { return cfl::writeForm<StatPair>(*this, kWideLine); }

int CFLCUUserStatRequest::deserialize(char* data, int len) {
    return cfl::readForm<StatPair>(*this, kWideLine, data, len);
}

CFLCUUserStatResponse::CFLCUUserStatResponse() : CFLSaltRequiredResponse(CFL_CU_USER_STAT) {}
CFLCUUserStatResponse::~CFLCUUserStatResponse() {}

// ---- cuQueryRersons ----

CFLCUQueryPersonsRequest::CFLCUQueryPersonsRequest() {
    cfl::initRequest<PersonsPairs>(*this, CFL_CU_QUERY_PERSONS);
}
CFLCUQueryPersonsRequest::~CFLCUQueryPersonsRequest() {}

int CFLCUQueryPersonsRequest::serialize() { return cfl::appendFields<PersonsPairs>(*this, kPersonsLine); }

int CFLCUQueryPersonsRequest::deserialize(char* data, int len) {
    return cfl::readForm<PersonsPairs>(*this, kPersonsPairBuf, data, len);
}

CFLCUQueryPersonsResponse::CFLCUQueryPersonsResponse() {
    cfl::clearFields<PersonsElements>(*this);
    _operation = CFL_CU_QUERY_PERSONS;
}
CFLCUQueryPersonsResponse::~CFLCUQueryPersonsResponse() {}

int CFLCUQueryPersonsResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<PersonsElements>(w, *this);
}

int CFLCUQueryPersonsResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<PersonsElements>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUOperateLogRequest)
CFL_RESPONSE_FACTORY(CFLCUOperateLogResponse)
CFL_REQUEST_FACTORY(CFLCUOperationReportRequest)
CFL_RESPONSE_FACTORY(CFLCUOperationReportResponse)
CFL_REQUEST_FACTORY(CFLCUUserStatRequest)
CFL_RESPONSE_FACTORY(CFLCUUserStatResponse)
CFL_REQUEST_FACTORY(CFLCUQueryPersonsRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPersonsResponse)
