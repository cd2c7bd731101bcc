/*
 * Maps the recording requests to URL-form bodies, and the start and delete answers to TinyXML
 * bodies. A list ties each key to a member, and the constructor, serialize() and deserialize() of
 * a message hand that same list to the codec, so writing and reading cannot drift apart. The order
 * of a list is the order on the wire. Members are named through the template parameter M, so a
 * list that names a member its class lacks does not compile. The stop and query answers have no
 * list and rely on their base classes.
 */
#include "protocol/CFL_Fun/CFL_Fun_RecordControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedRecordTypes.h"
namespace {

using cfl::Presence;

// ---- startRecord ----

struct StartPairs {
    // The longest member, _rtspUrl, holds up to 1023 characters; with "url=" and the end of text
    // that is 1028 bytes, within the 1152 of the pair buffer. A longer member may need both widths
    // raised.
    static constexpr auto kKnobs = cfl::urlForm().line(3072).pairBuf(1152);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId);
        f("token", &M::_token);
        f("policy", &M::_policy);
        f("policyValue", &M::_policyValue);
        f("rectype", &M::_recType);
        f("recmode", &M::_recMode);
        f("audioenable", &M::_audioEnable);
        f("protocol", &M::_recordProtocol);
        // In this request "type" is the stream type and the record type goes under "rectype"; in
        // the answer "type" is the record type. Swapping the two members would still compile, as
        // both are uint32.
        f("type", &M::_streamType);
        f("cameraid", &M::_cameraId);
        f("model", &M::_model);
        f("provider", &M::_provider);
        f("alarmTime", &M::_alarmTime);
        f("preRecTime", &M::_preRecTime);
        f("AlarmID", &M::_alarmCode);
        f("streamid", &M::_streamId);
        f("_repairBeginTime", &M::_repairBeginTime);
        f("_repairEndTime", &M::_repairEndTime);
        f("url", &M::_rtspUrl);
        f("quotaHour", &M::_quotaHours);
        f("quotaSpaceMB", &M::_quotaSpaceMB);
        f("forgottenHours", &M::_forgottenHours);
    }
};

struct StartElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId, Presence::Required);
        f("type", &M::_recType, Presence::Required);
        f("cameraid", &M::_cameraId, Presence::Required);
        // Optional, so an answer with no "alarmTime" still reads; a missing one of the other three
        // refuses the document.
        f("alarmTime", &M::_alarmTime, Presence::Optional);
    }
};

// ---- stopRecord ----

struct StopPairs {
    // Enough for the one text member: "cameraid=" and 63 characters make 72, and with "&" and the
    // end of text 74 of the 128 bytes.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId);
        f("type", &M::_recType);
        f("cameraid", &M::_cameraId);
        f("alarmTime", &M::_alarmTime);
        f("_isRepair", &M::_isRepair);
        f("_endTime", &M::_endTime);
    }
};

// ---- deleteRecord ----

struct DeletePairs {
    // Narrower than the members: "filename=" takes 9 bytes and the end of text 1, so a name of
    // more than 374 characters does not arrive whole, though _fileName has room for 1023. For
    // "diskid=" the bound is 376.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(384);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Here "id" is _pos, while in the start and stop requests the same key is the 64-bit
        // _planId.
        f("id", &M::_pos);
        f("ssId", &M::_ssId);
        f("dbId", &M::_DBId);
        f("handle", &M::_fileHandle);
        f("diskid", &M::_diskId);
        f("filename", &M::_fileName);
        f("useless", &M::_salt);
    }
};

// Repeats five of the request's seven pairs: "dbId" and "useless" stay out, and the answer class
// has no _DBId to bind.
struct DeleteElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_pos, Presence::Required);
        f("ssId", &M::_ssId, Presence::Required);
        f("handle", &M::_fileHandle, Presence::Required);
        f("diskid", &M::_diskId, Presence::Required);
        f("filename", &M::_fileName, Presence::Required);
    }
};

// ---- queryRecord: the pairs before and after "recordTypeList" ----

// The record query's lead, then the function server's own pairs.
struct QueryHeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::RecordQueryLeadPairs::fields<M>(f);
        f("_streamIds", &M::_streamIds);
        f("remoteChnlIP", &M::m_remoteChannelIp);
    }
};

// Neither this half nor QueryHeadPairs has kKnobs: the codec is given QueryPairs, whose widths
// cover both.
struct QueryTailPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("flag", &M::_flag);
        f("_devType", &M::_devType);
        f("_devIp", &M::_devIp);
        f("_devPort", &M::_devPort);
        f("_userName", &M::_userName);
        f("_userPsw", &M::_userPsw);
        f("remoteChnlPort", &M::m_remoteChannelPort);
        f("cvrType", &M::_cvrType);
    }
};

// The whole query: the record types (cfl::kRecordTypes) also stay within
// its line.
struct QueryPairs {
    // "_streamIds=" with 511 characters makes 522 and fits. "recordTypeList=" takes 15 and an item
    // at most 12 ("-2147483648,"), so 83 such items make 1011 characters and leave room for "&"
    // and the end of text.
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        QueryHeadPairs::fields<M>(f);
        f("recordTypeList", cfl::listField(&M::m_vecRecType, cfl::kRecordTypes));
        QueryTailPairs::fields<M>(f);
    }
};

}  // namespace

// ---- startRecord ----

CFLStartRecordRequest::CFLStartRecordRequest() { cfl::initRequest<StartPairs>(*this, CFL_START_RECORD); }
CFLStartRecordRequest::~CFLStartRecordRequest() {}

int CFLStartRecordRequest::serialize() { return cfl::writeForm<StartPairs>(*this); }

int CFLStartRecordRequest::deserialize(char* data, int len) { return cfl::readForm<StartPairs>(*this, data, len); }

CFLStartRecordResponse::CFLStartRecordResponse() { cfl::initResponse<StartElements>(*this, CFL_START_RECORD); }
CFLStartRecordResponse::~CFLStartRecordResponse() {}

int CFLStartRecordResponse::serialize() { return cfl::writeTinyXml<StartElements>(*this); }

int CFLStartRecordResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartElements>(*this, data, len);
}

// ---- stopRecord ----

CFLStopRecordRequest::CFLStopRecordRequest() { cfl::initRequest<StopPairs>(*this, CFL_STOP_RECORD); }
CFLStopRecordRequest::~CFLStopRecordRequest() {}

int CFLStopRecordRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLStopRecordRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

// The base class brings serialize() and deserialize(), so only the operation code is given here.
CFLStopRecordResponse::CFLStopRecordResponse() : CFLSaltResponse(CFL_STOP_RECORD) {}
CFLStopRecordResponse::~CFLStopRecordResponse() {}

// ---- deleteRecord ----

CFLDeleteRecordRequest::CFLDeleteRecordRequest() { cfl::initRequest<DeletePairs>(*this, CFL_DELETE_RECORD); }
CFLDeleteRecordRequest::~CFLDeleteRecordRequest() {}

int CFLDeleteRecordRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLDeleteRecordRequest::deserialize(char* data, int len) { return cfl::readForm<DeletePairs>(*this, data, len); }

CFLDeleteRecordResponse::CFLDeleteRecordResponse() { cfl::initResponse<DeleteElements>(*this, CFL_DELETE_RECORD); }
CFLDeleteRecordResponse::~CFLDeleteRecordResponse() {}

int CFLDeleteRecordResponse::serialize() { return cfl::writeTinyXml<DeleteElements>(*this); }

int CFLDeleteRecordResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<DeleteElements>(*this, data, len);
}

// ---- queryRecord ----

CFLQueryRecordRequest::CFLQueryRecordRequest() { cfl::initRequest<QueryPairs>(*this, CFL_QUERY_RECORD); }
CFLQueryRecordRequest::~CFLQueryRecordRequest() {}

int CFLQueryRecordRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLQueryRecordRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

// There is no list to initialise, because the body belongs to the caller and not to this class.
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
