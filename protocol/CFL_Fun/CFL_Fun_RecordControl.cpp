#include "protocol/CFL_Fun/CFL_Fun_RecordControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedRecordTypes.h"
namespace {

using cfl::Presence;

// Writer work lines and reader pair buffers.
const int kStartLine = 3072;
const int kStartPairBuf = 1152;
const int kStopLine = 128;
const int kDeleteLine = 384;
const int kQueryLine = 1024;

// The record types (cfl::kRecordTypes) also stay within the query's line.
using cfl::kRecordTypes;

// ---- startRecord ----

struct StartPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._planId);
        f("token", m._token);
        f("policy", m._policy);
        f("policyValue", m._policyValue);
        f("rectype", m._recType);
        f("recmode", m._recMode);
        f("audioenable", m._audioEnable);
        f("protocol", m._recordProtocol);
        f("type", m._streamType);
        f("cameraid", m._cameraId);
        f("model", m._model);
        f("provider", m._provider);
        f("alarmTime", m._alarmTime);
        f("preRecTime", m._preRecTime);
        f("AlarmID", m._alarmCode);
        f("streamid", m._streamId);
        f("_repairBeginTime", m._repairBeginTime);
        f("_repairEndTime", m._repairEndTime);
        f("url", m._rtspUrl);
        f("quotaHour", m._quotaHours);
        f("quotaSpaceMB", m._quotaSpaceMB);
        f("forgottenHours", m._forgottenHours);
    }
};

struct StartElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._planId, Presence::Required);
        f("type", m._recType, Presence::Required);
        f("cameraid", m._cameraId, Presence::Required);
        f("alarmTime", m._alarmTime, Presence::Optional);
    }
};

// ---- stopRecord ----

struct StopPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._planId);
        f("type", m._recType);
        f("cameraid", m._cameraId);
        f("alarmTime", m._alarmTime);
        f("_isRepair", m._isRepair);
        f("_endTime", m._endTime);
    }
};

// ---- deleteRecord ----

struct DeletePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._pos);
        f("ssId", m._ssId);
        f("dbId", m._DBId);
        f("handle", m._fileHandle);
        f("diskid", m._diskId);
        f("filename", m._fileName);
        f("useless", m._salt);
    }
};

struct DeleteElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._pos, Presence::Required);
        f("ssId", m._ssId, Presence::Required);
        f("handle", m._fileHandle, Presence::Required);
        f("diskid", m._diskId, Presence::Required);
        f("filename", m._fileName, Presence::Required);
    }
};

// ---- queryRecord: the pairs before and after "recordTypeList" ----

// The record query's lead, then the function server's own pairs.
struct QueryHeadPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        cfl::RecordQueryLeadPairs::each(m, f);
        f("_streamIds", m._streamIds);
        f("remoteChnlIP", m.m_remoteChannelIp);
    }
};

struct QueryTailPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("flag", m._flag);
        f("_devType", m._devType);
        f("_devIp", m._devIp);
        f("_devPort", m._devPort);
        f("_userName", m._userName);
        f("_userPsw", m._userPsw);
        f("remoteChnlPort", m.m_remoteChannelPort);
        f("cvrType", m._cvrType);
    }
};

}  // namespace

// ---- startRecord ----

CFLStartRecordRequest::CFLStartRecordRequest() { cfl::initRequest<StartPairs>(*this, CFL_START_RECORD); }
CFLStartRecordRequest::~CFLStartRecordRequest() {}

int CFLStartRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStartLine);
    return cfl::writeFields<StartPairs>(w, *this);
}

int CFLStartRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStartPairBuf);
    return cfl::readFields<StartPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLStartRecordResponse::CFLStartRecordResponse() {
    cfl::clearFields<StartElements>(*this);
    _operation = CFL_START_RECORD;
}
CFLStartRecordResponse::~CFLStartRecordResponse() {}

int CFLStartRecordResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<StartElements>(w, *this);
}

int CFLStartRecordResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<StartElements>(r, *this).read(data, len);
}

// ---- stopRecord ----

CFLStopRecordRequest::CFLStopRecordRequest() { cfl::initRequest<StopPairs>(*this, CFL_STOP_RECORD); }
CFLStopRecordRequest::~CFLStopRecordRequest() {}

int CFLStopRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStopLine);
    return cfl::writeFields<StopPairs>(w, *this);
}

int CFLStopRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStopLine);
    return cfl::readFields<StopPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLStopRecordResponse::CFLStopRecordResponse() : CFLSaltResponse(CFL_STOP_RECORD) {}
CFLStopRecordResponse::~CFLStopRecordResponse() {}

// ---- deleteRecord ----

CFLDeleteRecordRequest::CFLDeleteRecordRequest() { cfl::initRequest<DeletePairs>(*this, CFL_DELETE_RECORD); }
CFLDeleteRecordRequest::~CFLDeleteRecordRequest() {}

int CFLDeleteRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kDeleteLine);
    return cfl::writeFields<DeletePairs>(w, *this);
}

int CFLDeleteRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kDeleteLine);
    return cfl::readFields<DeletePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLDeleteRecordResponse::CFLDeleteRecordResponse() {
    cfl::clearFields<DeleteElements>(*this);
    _operation = CFL_DELETE_RECORD;
}
CFLDeleteRecordResponse::~CFLDeleteRecordResponse() {}

int CFLDeleteRecordResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<DeleteElements>(w, *this);
}

int CFLDeleteRecordResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<DeleteElements>(r, *this).read(data, len);
}

// ---- queryRecord ----

CFLQueryRecordRequest::CFLQueryRecordRequest() {
    cfl::clearFields<QueryHeadPairs>(*this);
    cfl::initRequest<QueryTailPairs>(*this, CFL_QUERY_RECORD);
}
CFLQueryRecordRequest::~CFLQueryRecordRequest() {}

int CFLQueryRecordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kQueryLine);
    cfl::putFields<QueryHeadPairs>(w, *this, cfl::LastPair::WithAmp);
    w.listValue("recordTypeList", m_vecRecType, kRecordTypes);
    return cfl::writeFields<QueryTailPairs>(w, *this);
}

int CFLQueryRecordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kQueryLine);
    cfl::readFields<QueryHeadPairs>(r, *this).listValue("recordTypeList", m_vecRecType, kRecordTypes);
    return cfl::readFields<QueryTailPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLQueryRecordResponse::CFLQueryRecordResponse() : CFLHeadResponse(CFL_QUERY_RECORD) {}
CFLQueryRecordResponse::~CFLQueryRecordResponse() {}

CFL_REQUEST_FACTORY(CFLStartRecordRequest)
CFL_RESPONSE_FACTORY(CFLStartRecordResponse)
CFL_REQUEST_FACTORY(CFLStopRecordRequest)
CFL_RESPONSE_FACTORY(CFLStopRecordResponse)
CFL_REQUEST_FACTORY(CFLDeleteRecordRequest)
CFL_RESPONSE_FACTORY(CFLDeleteRecordResponse)
CFL_REQUEST_FACTORY(CFLQueryRecordRequest)
CFL_RESPONSE_FACTORY(CFLQueryRecordResponse)
