/*
 * Carries the record-plan, record-file and record-lock messages: requests as URL-form bodies,
 * answers through shared salt classes or, for funRecordFileNotify, as a TinyXML body. A request
 * hands one pair list to the codec for construction, writing and, as a rule, reading. The two
 * funRecordFileNotify readers work differently: they bind "recordDBID" to a local text, read the
 * whole body, and convert the text into _dbid only after the reading succeeded. Lock and unlock
 * share one list and differ in their operation code.
 */
#include "protocol/CFL_Fun/CFL_Fun_RecordPlanFile.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_DeviceLoginPairs.h"
namespace {

using cfl::Presence;

// An alarm code travels through a 64-byte buffer; so is "recordDBID" held
// as text before it is converted.
const size_t kAlarmIdWidth = 64;
// Room for 63 characters, more than the 20 digits of the largest unsigned 64-bit number, so a
// plain decimal id is not cut.
typedef char DbidText[64];

// ---- recordPlanAdd / recordPlanStop ----

struct PlanAddPairs {
    // WithAmp keeps the "&" after the last pair too, here "begintime". The line is wider than the
    // reader's buffer, so a pair of more than 127 characters may be written whole and still be cut
    // when read.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId);
        f("cameraid", &M::_cameraId);
        // The shared login pairs travel between "cameraid" and "rectype"; moving this call moves
        // them in the body. The request class must have the members that list names.
        cfl::DeviceLoginPairs::fields<M>(f);
        f("rectype", &M::_recType);
        f("policy", &M::_policy);
        f("policyValue", &M::_policyValue);
        f("provider", &M::_provider);
        f("model", &M::_model);
        f("mtsIp", &M::_mtsIp);
        f("mtsPort", &M::_mtsPort);
        f("begintime", &M::_beginTime);
    }
};

struct PlanStopPairs {
    // With WithAmp the only pair, being also the last, keeps its "&": a plan id of 5 travels as
    // "id=5&".
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_planId);
    }
};

// ---- funRecordFileNotify ----

// "recordDBID" is written from this list; its reading is the class's own.
struct NotifyPairs {
    // The hand-written deserialize() takes its pair buffer size from here as well, so a change of
    // pairBuf reaches it too. A "filename" of more than 118 characters does not arrive whole: 9
    // for the key, 118 and the end of text fill the 128 bytes.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("isPreSSRecord", &M::_isPreSSRecord);
        f("recordDBID", &M::_dbid);
        f("planId", &M::_planId);
        f("cameraid", &M::_cameraId);
        f("rectype", &M::_recType);
        f("recmode", &M::_recMode);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        f("handle", &M::_fileHandle);
        f("filename", &M::_fileName);
        f("ssId", &M::_ssId);
        f("diskid", &M::_diskId);
        f("fileLength", &M::_fileLength);
        // The key is repeated for the codes in the vector: "A1" and "B2" travel as two "AlarmID"
        // pairs. The 64-byte width leaves 63 characters for a code.
        f("AlarmID", cfl::repeatedKey(&M::_alarmCodeVector, kAlarmIdWidth));
        f("alarmTime", &M::_alarmTime);
    }
};

// The answer as written; its reading holds "recordDBID" back until
// "useless" was found.
struct NotifyAnswerElements {
    // No Presence is given because this list does not drive the reading; deserialize() names its
    // elements itself. An element added or renamed here needs the same change there.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("isPreSSRecord", &M::_isPreSSRecord);
        f("dbId", &M::_dbIndex);
        f("recordDBID", &M::_dbid);
        f("useless", &M::_salt);
    }
};

// ---- LockRecord / UnlockRecord ----

struct LockPairs {
    // The reader's 128 bytes are the tighter limit: "filename=" takes 9 and the end of text 1, so
    // a name of more than 118 characters is cut on reading although the 256-byte line can carry
    // it.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        f("cameraid", &M::_cameraId);
        f("filename", &M::_fileName);
        f("source", &M::_source);
        f("ssId", &M::_ssId);
        f("diskid", &M::_disk);
        f("handle", &M::_handle);
        f("reserved", &M::_reserved);
    }
};

}  // namespace

// ---- recordPlanAdd ----

CFLAddRecordPlanRequest::CFLAddRecordPlanRequest() { cfl::initRequest<PlanAddPairs>(*this, CFL_RECORD_PLAN_ADD); }
CFLAddRecordPlanRequest::~CFLAddRecordPlanRequest() {}

int CFLAddRecordPlanRequest::serialize() { return cfl::writeForm<PlanAddPairs>(*this); }

int CFLAddRecordPlanRequest::deserialize(char* data, int len) { return cfl::readForm<PlanAddPairs>(*this, data, len); }

// The base class needs "useless" when it reads, so an answer without the salt is refused.
CFLAddRecordPlanResponse::CFLAddRecordPlanResponse() : CFLSaltRequiredResponse(CFL_RECORD_PLAN_ADD) {}
CFLAddRecordPlanResponse::~CFLAddRecordPlanResponse() {}

// ---- recordPlanStop ----

CFLStopRecordPlanRequest::CFLStopRecordPlanRequest() { cfl::initRequest<PlanStopPairs>(*this, CFL_RECORD_PLAN_STOP); }
CFLStopRecordPlanRequest::~CFLStopRecordPlanRequest() {}

int CFLStopRecordPlanRequest::serialize() { return cfl::writeForm<PlanStopPairs>(*this); }

int CFLStopRecordPlanRequest::deserialize(char* data, int len) {
    return cfl::readForm<PlanStopPairs>(*this, data, len);
}

CFLStopRecordPlanResponse::CFLStopRecordPlanResponse() : CFLSaltRequiredResponse(CFL_RECORD_PLAN_STOP) {}
CFLStopRecordPlanResponse::~CFLStopRecordPlanResponse() {}

// ---- funRecordFileNotify ----

CFLFunRecordFileNotifyRequest::CFLFunRecordFileNotifyRequest() {
    cfl::initRequest<NotifyPairs>(*this, CFL_FUN_RECORD_FILE_NOTIFY);
}
CFLFunRecordFileNotifyRequest::~CFLFunRecordFileNotifyRequest() {}

int CFLFunRecordFileNotifyRequest::serialize() { return cfl::writeForm<NotifyPairs>(*this); }

// Read by hand: "recordDBID" is held as text and converted only once the
// body has read, which no list entry does.
int CFLFunRecordFileNotifyRequest::deserialize(char* data, int len) {
    // "recordDBID" is bound first, so it takes the key from the list's
    // entry: held as text and converted once the body is read, so a body
    // without it gives 0.
    DbidText dbid = "";
    cfl::UrlFormReader r(*this, NotifyPairs::kKnobs.pairBufSize);
    r.val("recordDBID", dbid);
    // readFields() adds the list's bindings to the reader and hands it back; the body is not
    // parsed before read(). A positive result means success.
    int used = cfl::readFields<NotifyPairs>(r, *this).read(data, len, cfl::Shape::Plain);
    // A failed reading skips the conversion, so _dbid keeps its earlier value.
    if (used > 0) cfl::convertValue(dbid, _dbid);
    return used;
}

CFLFunRecordFileNotifyResponse::CFLFunRecordFileNotifyResponse() {
    cfl::initResponse<NotifyAnswerElements>(*this, CFL_FUN_RECORD_FILE_NOTIFY);
}
CFLFunRecordFileNotifyResponse::~CFLFunRecordFileNotifyResponse() {}

int CFLFunRecordFileNotifyResponse::serialize() { return cfl::writeTinyXml<NotifyAnswerElements>(*this); }

// Read by hand: "recordDBID" as in the request.
int CFLFunRecordFileNotifyResponse::deserialize(char* data, int len) {
    // A fresh local for each call, so no text from an earlier answer can end up in _dbid.
    DbidText dbid = "";
    // "dbId" and "recordDBID" are two separate values, kept in _dbIndex and _dbid. The first goes
    // straight to its member and may be absent; the second waits in the local text.
    int used = cfl::TinyXmlReader(*this)
                   .val("isPreSSRecord", _isPreSSRecord)
                   .val("dbId", _dbIndex, Presence::Optional)
                   .val("recordDBID", dbid)
                   .salt(_salt, Presence::Required)
                   .read(data, len);
    // The conversion waits for the required salt: an answer with a "recordDBID" of 12 but no
    // "useless" leaves _dbid unchanged.
    if (used > 0) cfl::convertValue(dbid, _dbid);
    return used;
}

// ---- LockRecord / UnlockRecord ----

CFLLockRecordRequest::CFLLockRecordRequest() { cfl::initRequest<LockPairs>(*this, CFL_LOCK_RECORD); }
CFLLockRecordRequest::~CFLLockRecordRequest() {}
int CFLLockRecordRequest::serialize() { return cfl::writeForm<LockPairs>(*this); }
int CFLLockRecordRequest::deserialize(char* data, int len) { return cfl::readForm<LockPairs>(*this, data, len); }

CFLLockRecordResponse::CFLLockRecordResponse() : CFLSaltShapedResponse(CFL_LOCK_RECORD) {}
CFLLockRecordResponse::~CFLLockRecordResponse() {}

// Uses the lock request's list, so both classes must keep the members it names, and a pair added
// for one is sent by the other too. Only the operation code tells the two requests apart.
CFLUnLockRecordRequest::CFLUnLockRecordRequest() { cfl::initRequest<LockPairs>(*this, CFL_UNLOCK_RECORD); }
CFLUnLockRecordRequest::~CFLUnLockRecordRequest() {}
int CFLUnLockRecordRequest::serialize() { return cfl::writeForm<LockPairs>(*this); }
int CFLUnLockRecordRequest::deserialize(char* data, int len) { return cfl::readForm<LockPairs>(*this, data, len); }

CFLUnLockRecordResponse::CFLUnLockRecordResponse() : CFLSaltShapedResponse(CFL_UNLOCK_RECORD) {}
CFLUnLockRecordResponse::~CFLUnLockRecordResponse() {}

CFL_REQUEST_FACTORY(CFLAddRecordPlanRequest)
CFL_RESPONSE_FACTORY(CFLAddRecordPlanResponse)
CFL_REQUEST_FACTORY(CFLStopRecordPlanRequest)
CFL_RESPONSE_FACTORY(CFLStopRecordPlanResponse)
CFL_REQUEST_FACTORY(CFLFunRecordFileNotifyRequest)
CFL_RESPONSE_FACTORY(CFLFunRecordFileNotifyResponse)
CFL_REQUEST_FACTORY(CFLLockRecordRequest)
CFL_RESPONSE_FACTORY(CFLLockRecordResponse)
CFL_REQUEST_FACTORY(CFLUnLockRecordRequest)
CFL_RESPONSE_FACTORY(CFLUnLockRecordResponse)
