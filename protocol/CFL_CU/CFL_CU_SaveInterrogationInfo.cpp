#include "protocol/CFL_CU/CFL_CU_SaveInterrogationInfo.h"

#include <string.h>

#include <algorithm>
#include <new>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of every pair of the encoded texts.
const int kLine = 1024;
// Lower bounds of the encode buffers: the data length plus these.
const int kAllRoom = 4096;
const int kInfoRoom = 1024;

// ---- the pairs, in the order of the encoded text ----

// "CU_AllInterrogationInfo": the pairs before the data ...
struct AllLeadPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_caseId", m.m_caseId);
        f("m_trialSeq", m.m_trialSeq);
        f("m_caseUnderTaker", m.m_caseUnderTaker);
        f("m_caseDep", m.m_caseDep);
        f("m_caseDepCode", m.m_caseDepCode);
        f("m_caseReason", m.m_caseReason);
        f("m_caseReasonCode", m.m_caseReasonCode);
        f("m_caseReferPerson", m.m_caseReferPerson);
        f("m_caseRemark", m.m_caseRemark);
        f("m_caseRecordName", m.m_caseRecordName);
        f("m_trialObjName", m.m_trialObjName);
        f("m_trialObjSex", m.m_trialObjSex);
        f("m_trialObjID", m.m_trialObjID);
        f("m_trialObjNation", m.m_trialObjNation);
        f("m_trialObjBirthday", m.m_trialObjBirthday);
        f("m_trialObjHomeAddr", m.m_trialObjHomeAddr);
        f("m_trialObjWorkUnits", m.m_trialObjWorkUnits);
        f("m_trialObjTelephone", m.m_trialObjTelephone);
        f("m_CDID", m.m_CDID);
        f("m_recordPerson", m.m_recordPerson);
        f("m_trialStartTime", m.m_trialStartTime);
        f("m_trialEndTime", m.m_trialEndTime);
        f("m_devId", m.m_devId);
        f("m_roomID", m.m_roomID);
        f("m_trialStatus", m.m_trialStatus);
        f("m_trialPattern", m.m_trialPattern);
        f("m_caseAssistant", m.m_caseAssistant);
        f("m_trialObjAge", m.m_trialObjAge);
        f("m_caseCharge", m.m_caseCharge);
        f("m_caseChargeCode", m.m_caseChargeCode);
        f("m_trialType", m.m_trialType);
        f("m_CaseName", m.m_CaseName);
        f("m_RoomName", m.m_RoomName);
        f("m_HouseHold", m.m_HouseHold);
        f("m_channelNum", m.m_channelNum);
        f("m_dbOperator", m.m_dbOperator);  // declared before "m_CaseName", sent after "m_channelNum"
        f("_len", m._len);
    }
};

// ... and behind it, the last one without "&".
struct AllTailPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("secrecyLevel", m.m_secrecyLevel);
        f("caseAssistantId", m.m_caseAssistantId);
        f("politicalstatus", m.m_politicalstatus);
    }
};

// "saveInterrogationEx": the pairs before the data.
struct ExPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("case_code", m.case_code);
        f("case_year", m.case_year);
        f("court_name", m.court_name);
        f("trial_word_id", m.trial_word_id);
        f("case_number", m.case_number);
        f("trail_seq", m.trail_seq);
        f("case_type", m.case_type);
        f("case_type_code", m.case_type_code);
        f("case_dep", m.case_dep);
        f("case_dep_code", m.case_dep_code);
        f("resister_time", m.resister_time);
        f("main_judge", m.main_judge);
        f("case_reason", m.case_reason);
        f("case_reason_code", m.case_reason_code);
        f("reason_memo", m.reason_memo);
        f("master", m.master);
        f("master_lawyer", m.master_lawyer);
        f("case_suspect", m.case_suspect);
        f("suspect_lawyer", m.suspect_lawyer);
        f("case_memo", m.case_memo);
        f("case_accusation_code", m.case_accusation_code);
        f("device_code", m.device_code);
        f("room_id", m.room_id);
        f("trial_start_time", m.trial_start_time);
        f("trial_end_time", m.trial_end_time);
        f("trial_status", m.trial_status);
        f("trial_pattern", m.trial_pattern);
        f("trial_type", m.trial_type);
        f("_len", m._len);
    }
};

// "interrogationInfo": the pairs before the data, in an order of their own.
struct InfoPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_Id", m.m_Id);
        f("m_InterrogateSeq", m.m_InterrogateSeq);
        f("m_InterrogateStarttime", m.m_InterrogateStarttime);
        f("m_InterrogateEndtime", m.m_InterrogateEndtime);
        f("_len", m._len);
        f("m_InterrogateRoomId", m.m_InterrogateRoomId);
        f("m_InterroagionStatus", m.m_InterroagionStatus);
        f("m_dbOperator", m.m_dbOperator);
        f("m_CaseID", m.m_CaseID);
        f("m_InterrogateType", m.m_InterrogateType);
        f("m_InterrogateAddress", m.m_InterrogateAddress);
        f("m_InterrogateName", m.m_InterrogateName);
        f("m_InterrogateDep", m.m_InterrogateDep);
        f("m_InterrogatePerson", m.m_InterrogatePerson);
        f("m_NotePerson", m.m_NotePerson);
        f("m_RecordPerson", m.m_RecordPerson);
        f("m_CDID", m.m_CDID);
    }
};

// "CU_PartInterrogationInfo": the pairs before the data.
struct PartPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_trialStartTime", m.m_trialStartTime);
        f("m_trialEndTime", m.m_trialEndTime);
        f("m_devId", m.m_devId);
        f("m_caseId", m.m_caseId);
        f("m_trialSeq", m.m_trialSeq);
        f("m_roomID", m.m_roomID);
        f("m_trialStatus", m.m_trialStatus);
        f("m_trialPattern", m.m_trialPattern);
        f("m_dbOperator", m.m_dbOperator);
        f("_len", m._len);
    }
};

template <class List, class Msg>
int pairCount(Msg& m) {
    int n = 0;
    List::each(m, [&n](const char*, const auto&) { ++n; });
    return n;
}

// The bytes of data that travel: up to its first NUL within _len bytes,
// none without data; past the 64 MiB cap the encoder refuses the text.
size_t dataText(const CFLCUDataTailRequest& m) {
    if (m._data == nullptr) return 0;
    return strnlen(m._data, std::min<size_t>(m._len, (size_t)cfl::kMaxPeerAllocation + 1));
}

// The encode buffer holds at least the data length plus room (zeroed
// behind the text), within the cap.
int64_t capacity(const CFLCUDataTailRequest& m, int room) {
    return std::min<int64_t>((int64_t)m._len + room, cfl::kMaxPeerAllocation);
}

// The texts whose data is the last pair: the pairs of the list, then
// "_data" raw.
template <class List, class Msg>
int32 encodeDataLast(Msg& m, int room) {
    cfl::TwoStepEncoder e(kLine);
    try {
        cfl::putLeadingPairs<List>(e.pairs(), m);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (e.raw("_data", m._data, (int)dataText(m), cfl::RawCopy::Bytes) < 0) return -1;
    return e.finish(m._encodeBuf, m._encodeLen, capacity(m, room));
}

// Their decoder: in place, the pairs of the list end at their "&", the
// data pair is all the rest of the text.
template <class List, class Msg>
int32 decodeDataLast(Msg& m, char* text, int32 size) {
    cfl::TwoStepDecoder d(pairCount<List>(m) + 1);
    return cfl::readFields<List>(d, m)
        .payload("_data", m._data, m._len, cfl::RawCopy::Text)
        .rawTail("_data")
        .emptyBody(cfl::EmptyBody::Refuse)
        .decodeInPlace(text, size);
}

}  // namespace

// ---- the shared part ----

CFLCUDataTailRequest::CFLCUDataTailRequest(uint32 operation)
    : _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = operation;
    method = HTTP_METHOD_POST;
}

CFLCUDataTailRequest::~CFLCUDataTailRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUDataTailRequest::serialize() { return cfl::writeFrame(*this); }

int CFLCUDataTailRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUDataTailRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

// ---- CU_AllInterrogationInfo ----

CFLCUSaveAllInterrogationInfoRequest::CFLCUSaveAllInterrogationInfoRequest()
    : CFLCUDataTailRequest(CFL_CU_ALL_INTERROGATION_INFO) {
    cfl::clearFields<AllLeadPairs>(*this);
    cfl::clearFields<AllTailPairs>(*this);
}
CFLCUSaveAllInterrogationInfoRequest::~CFLCUSaveAllInterrogationInfoRequest() {}

int32 CFLCUSaveAllInterrogationInfoRequest::encode() {
    size_t n = dataText(*this);
    if (n > (size_t)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(kLine);
    try {
        cfl::PairFormatter& p = cfl::putLeadingPairs<AllLeadPairs>(e.pairs(), *this);
        p.rawPair("_data", _data, n);
        int i = 0;
        const int tail = pairCount<AllTailPairs>(*this);
        AllTailPairs::each(*this, [&p, &i, tail](const char* key, const auto& v) {
            if (++i == tail) p.last();
            cfl::putField(p, key, v);
        });
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return e.finish(_encodeBuf, _encodeLen, capacity(*this, kAllRoom));
}

int32 CFLCUSaveAllInterrogationInfoRequest::decode(char* text, int32 size) {
    cfl::TwoStepDecoder d(0);
    cfl::readFields<AllLeadPairs>(d, *this);
    return cfl::readFields<AllTailPairs>(d, *this)
        .payload("_data", _data, _len, cfl::RawCopy::Text)
        .emptyBody(cfl::EmptyBody::Refuse)
        .decodeCopy(text, size);
}

// ---- saveInterrogationEx ----

CFLCUSaveAllInterrogationInfoRequestEx::CFLCUSaveAllInterrogationInfoRequestEx()
    : CFLCUDataTailRequest(CFL_SAVE_INTERROGATION_EX) {
    cfl::clearFields<ExPairs>(*this);
}
CFLCUSaveAllInterrogationInfoRequestEx::~CFLCUSaveAllInterrogationInfoRequestEx() {}

int32 CFLCUSaveAllInterrogationInfoRequestEx::encode() { return encodeDataLast<ExPairs>(*this, kAllRoom); }

int32 CFLCUSaveAllInterrogationInfoRequestEx::decode(char* text, int32 size) {
    return decodeDataLast<ExPairs>(*this, text, size);
}

// ---- interrogationInfo ----

CFLCUSaveInterrogationInfoRequest::CFLCUSaveInterrogationInfoRequest()
    : CFLCUDataTailRequest(CFL_INTERROGATION_INFO) {
    cfl::clearFields<InfoPairs>(*this);
}
CFLCUSaveInterrogationInfoRequest::~CFLCUSaveInterrogationInfoRequest() {}

int32 CFLCUSaveInterrogationInfoRequest::encode() { return encodeDataLast<InfoPairs>(*this, kInfoRoom); }

int32 CFLCUSaveInterrogationInfoRequest::decode(char* text, int32 size) {
    return decodeDataLast<InfoPairs>(*this, text, size);
}

// ---- CU_PartInterrogationInfo ----

CFLCUSavePartInterrogationInfoRequest::CFLCUSavePartInterrogationInfoRequest()
    : CFLCUDataTailRequest(CFL_CU_PART_INTERROGATION_INFO) {
    cfl::clearFields<PartPairs>(*this);
}
CFLCUSavePartInterrogationInfoRequest::~CFLCUSavePartInterrogationInfoRequest() {}

int32 CFLCUSavePartInterrogationInfoRequest::encode() { return encodeDataLast<PartPairs>(*this, kInfoRoom); }

int32 CFLCUSavePartInterrogationInfoRequest::decode(char* text, int32 size) {
    return decodeDataLast<PartPairs>(*this, text, size);
}

// ---- the answers ----

CFLCUSaveAllInterrogationInfoResponse::CFLCUSaveAllInterrogationInfoResponse()
    : CFLSaltRequiredResponse(CFL_CU_ALL_INTERROGATION_INFO) {}
CFLCUSaveAllInterrogationInfoResponse::~CFLCUSaveAllInterrogationInfoResponse() {}

CFLCUSaveAllInterrogationInfoResponseEx::CFLCUSaveAllInterrogationInfoResponseEx()
    : CFLSaltRequiredResponse(CFL_SAVE_INTERROGATION_EX) {}
CFLCUSaveAllInterrogationInfoResponseEx::~CFLCUSaveAllInterrogationInfoResponseEx() {}

CFLCUSaveInterrogationInfoResponse::CFLCUSaveInterrogationInfoResponse()
    : CFLSaltRequiredResponse(CFL_INTERROGATION_INFO) {}
CFLCUSaveInterrogationInfoResponse::~CFLCUSaveInterrogationInfoResponse() {}

CFLCUSavePartInterrogationInfoResponse::CFLCUSavePartInterrogationInfoResponse()
    : CFLSaltRequiredResponse(CFL_CU_PART_INTERROGATION_INFO) {}
CFLCUSavePartInterrogationInfoResponse::~CFLCUSavePartInterrogationInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveAllInterrogationInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveAllInterrogationInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSaveAllInterrogationInfoRequestEx)
CFL_RESPONSE_FACTORY(CFLCUSaveAllInterrogationInfoResponseEx)
CFL_REQUEST_FACTORY(CFLCUSaveInterrogationInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveInterrogationInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSavePartInterrogationInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSavePartInterrogationInfoResponse)
