/*
 * Moves interrogation records that carry a block of data, such as a document text, between their
 * fields and one encoded text of pairs. CFLCUDataTailRequest holds what the four requests share:
 * the data, its length, the encode buffer and the frame handling. Each derived class adds its
 * fields, a pair list and the encode() and decode() built on it. Work goes in two steps: setData()
 * and the fields come first, encode() then fills _encodeBuf, and serialize() writes the frame; on
 * the way in, deserialize() takes the head and decode() reads the text. Three requests send the
 * data last; "CU_AllInterrogationInfo" has three pairs behind it.
 */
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
#include "protocol/detail/CFL_NoFields.h"
namespace {

// Work line of every pair of the encoded texts.
const int kLine = 1024;
// Lower bounds of the encode buffers: the data length plus these.
const int kAllRoom = 4096;
// A data length of 500 asks for at least 1524 bytes with this room and for 4596 with kAllRoom.
const int kInfoRoom = 1024;

// ---- the pairs, in the order of the encoded text ----

// "CU_AllInterrogationInfo": the pairs before the data ...
struct AllLeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_caseId", &M::m_caseId);
        f("m_trialSeq", &M::m_trialSeq);
        f("m_caseUnderTaker", &M::m_caseUnderTaker);
        f("m_caseDep", &M::m_caseDep);
        f("m_caseDepCode", &M::m_caseDepCode);
        f("m_caseReason", &M::m_caseReason);
        f("m_caseReasonCode", &M::m_caseReasonCode);
        f("m_caseReferPerson", &M::m_caseReferPerson);
        f("m_caseRemark", &M::m_caseRemark);
        f("m_caseRecordName", &M::m_caseRecordName);
        f("m_trialObjName", &M::m_trialObjName);
        f("m_trialObjSex", &M::m_trialObjSex);
        f("m_trialObjID", &M::m_trialObjID);
        f("m_trialObjNation", &M::m_trialObjNation);
        f("m_trialObjBirthday", &M::m_trialObjBirthday);
        f("m_trialObjHomeAddr", &M::m_trialObjHomeAddr);
        f("m_trialObjWorkUnits", &M::m_trialObjWorkUnits);
        f("m_trialObjTelephone", &M::m_trialObjTelephone);
        f("m_CDID", &M::m_CDID);
        f("m_recordPerson", &M::m_recordPerson);
        f("m_trialStartTime", &M::m_trialStartTime);
        f("m_trialEndTime", &M::m_trialEndTime);
        f("m_devId", &M::m_devId);
        f("m_roomID", &M::m_roomID);
        f("m_trialStatus", &M::m_trialStatus);
        f("m_trialPattern", &M::m_trialPattern);
        f("m_caseAssistant", &M::m_caseAssistant);
        f("m_trialObjAge", &M::m_trialObjAge);
        f("m_caseCharge", &M::m_caseCharge);
        f("m_caseChargeCode", &M::m_caseChargeCode);
        f("m_trialType", &M::m_trialType);
        f("m_CaseName", &M::m_CaseName);
        f("m_RoomName", &M::m_RoomName);
        f("m_HouseHold", &M::m_HouseHold);
        f("m_channelNum", &M::m_channelNum);
        f("m_dbOperator", &M::m_dbOperator);  // declared before "m_CaseName", sent after "m_channelNum"
        // This is the stored length, not a count of the bytes that follow: data of 5 bytes with a
        // NUL at the third position sends 5 here and two bytes of "_data", because dataText()
        // stops at the NUL.
        f("_len", &M::_len);
    }
};

// ... and behind it, the last one without "&".
struct AllTailPairs {
    // Kept apart from the lead list because the data pair is written between the two. The order
    // matters at the end: encode() drops the "&" of whichever field stands last here.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("secrecyLevel", &M::m_secrecyLevel);
        f("caseAssistantId", &M::m_caseAssistantId);
        f("politicalstatus", &M::m_politicalstatus);
    }
};

// "saveInterrogationEx": the pairs before the data.
struct ExPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("case_code", &M::case_code);
        f("case_year", &M::case_year);
        f("court_name", &M::court_name);
        f("trial_word_id", &M::trial_word_id);
        f("case_number", &M::case_number);
        f("trail_seq", &M::trail_seq);
        f("case_type", &M::case_type);
        f("case_type_code", &M::case_type_code);
        f("case_dep", &M::case_dep);
        f("case_dep_code", &M::case_dep_code);
        f("resister_time", &M::resister_time);
        f("main_judge", &M::main_judge);
        f("case_reason", &M::case_reason);
        f("case_reason_code", &M::case_reason_code);
        f("reason_memo", &M::reason_memo);
        f("master", &M::master);
        f("master_lawyer", &M::master_lawyer);
        f("case_suspect", &M::case_suspect);
        f("suspect_lawyer", &M::suspect_lawyer);
        f("case_memo", &M::case_memo);
        f("case_accusation_code", &M::case_accusation_code);
        f("device_code", &M::device_code);
        f("room_id", &M::room_id);
        f("trial_start_time", &M::trial_start_time);
        f("trial_end_time", &M::trial_end_time);
        f("trial_status", &M::trial_status);
        f("trial_pattern", &M::trial_pattern);
        f("trial_type", &M::trial_type);
        f("_len", &M::_len);
    }
};

// "interrogationInfo": the pairs before the data, in an order of their own.
struct InfoPairs {
    // "_len" stands in the middle here, not just before the data as in the other lists; the data
    // still follows the whole list.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_Id", &M::m_Id);
        f("m_InterrogateSeq", &M::m_InterrogateSeq);
        f("m_InterrogateStarttime", &M::m_InterrogateStarttime);
        f("m_InterrogateEndtime", &M::m_InterrogateEndtime);
        f("_len", &M::_len);
        f("m_InterrogateRoomId", &M::m_InterrogateRoomId);
        f("m_InterroagionStatus", &M::m_InterroagionStatus);
        f("m_dbOperator", &M::m_dbOperator);
        f("m_CaseID", &M::m_CaseID);
        f("m_InterrogateType", &M::m_InterrogateType);
        f("m_InterrogateAddress", &M::m_InterrogateAddress);
        f("m_InterrogateName", &M::m_InterrogateName);
        f("m_InterrogateDep", &M::m_InterrogateDep);
        f("m_InterrogatePerson", &M::m_InterrogatePerson);
        f("m_NotePerson", &M::m_NotePerson);
        f("m_RecordPerson", &M::m_RecordPerson);
        f("m_CDID", &M::m_CDID);
    }
};

// "CU_PartInterrogationInfo": the pairs before the data.
struct PartPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_trialStartTime", &M::m_trialStartTime);
        f("m_trialEndTime", &M::m_trialEndTime);
        f("m_devId", &M::m_devId);
        f("m_caseId", &M::m_caseId);
        f("m_trialSeq", &M::m_trialSeq);
        f("m_roomID", &M::m_roomID);
        f("m_trialStatus", &M::m_trialStatus);
        f("m_trialPattern", &M::m_trialPattern);
        f("m_dbOperator", &M::m_dbOperator);
        f("_len", &M::_len);
    }
};

// Counts by walking the list, so adding a pair needs no number changed elsewhere: PartPairs gives
// 10, ExPairs 29 and AllTailPairs 3. The message is passed because eachField binds the list to an
// object; its values are not looked at.
template <class List, class Msg>
int pairCount(Msg& m) {
    int n = 0;
    cfl::eachField<List>(m, [&n](const char*, const auto&) { ++n; });
    return n;
}

// The bytes of data that travel: up to its first NUL within _len bytes,
// none without data; past the 64 MiB cap the encoder refuses the text.
size_t dataText(const CFLCUDataTailRequest& m) {
    if (m._data == nullptr) return 0;
    // The search stops at _len, so the data needs no closing NUL. The one byte beyond the cap
    // makes too much data visible: 80 MiB without a NUL gives 67108865, which is over the cap of
    // 67108864. Bounded by the cap itself, it would give exactly the cap and pass as a text that
    // fits.
    return strnlen(m._data, std::min<size_t>(m._len, (size_t)cfl::kMaxPeerAllocation + 1));
}

// The encode buffer holds at least the data length plus room (zeroed
// behind the text), within the cap.
int64_t capacity(const CFLCUDataTailRequest& m, int room) {
    // _len is widened before the addition, so a length near the top of 32 bits cannot wrap to a
    // small sum; the minimum then brings it down to the cap.
    return std::min<int64_t>((int64_t)m._len + room, cfl::kMaxPeerAllocation);
}

// The texts whose data is the last pair: the pairs of the list, then
// "_data" raw.
template <class List, class Msg>
int32 encodeDataLast(Msg& m, int room) {
    // Returns what finish() reports, or -1 when memory runs out or the data is refused. Both early
    // returns come before finish(), the one call here that is given _encodeBuf, so a failure
    // leaves the buffer of an earlier encode() as it was.
    cfl::TwoStepEncoder e(kLine);
    try {
        cfl::putLeadingPairs<List>(e.pairs(), m);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The cast to int cannot overflow, since dataText() returns at most the cap plus one. The data
    // goes in unescaped, which is why it has to be the last pair: an "&" inside it would otherwise
    // look like the end of the pair.
    if (e.raw("_data", m._data, (int)dataText(m), cfl::RawCopy::Bytes) < 0) return -1;
    return e.finish(m._encodeBuf, m._encodeLen, capacity(m, room));
}

// Their decoder: in place, the pairs of the list end at their "&", the
// data pair is all the rest of the text.
template <class List, class Msg>
int32 decodeDataLast(Msg& m, char* text, int32 size) {
    // One more than the list, for the data pair: a "CU_PartInterrogationInfo" text has 10 listed
    // pairs and is decoded with 11.
    cfl::TwoStepDecoder d(pairCount<List>(m) + 1);
    // The chain only sets the decoder up until decodeInPlace() runs it. rawTail() keeps data such
    // as "a&b=c" whole, and an empty text is refused instead of being read as a record without
    // values. Decoding in place works inside the caller's buffer, so the text must be writable and
    // not be needed unchanged afterwards.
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
    // The base has no pair list of its own, hence NoFields. The fields of the derived classes do
    // not exist yet at this point, so each derived constructor clears its own afterwards.
    cfl::initRequest<cfl::NoFields>(*this, operation);
}

// The object owns both buffers, the data and the encoded text. Freeing them here lets the derived
// destructors stay empty.
CFLCUDataTailRequest::~CFLCUDataTailRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// Does not itself call encode(), so fields changed after the last encode() are not picked up by
// this method.
int CFLCUDataTailRequest::serialize() { return cfl::writeFrame(*this); }

int CFLCUDataTailRequest::deserialize(char* data, int len) {
    // Takes the head alone; the record's fields are filled by decode().
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Sets pointer and length together. dataText() relies on the pair: it reads up to _len bytes from
// _data, so neither should be assigned alone.
void CFLCUDataTailRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

// ---- CU_AllInterrogationInfo ----

CFLCUSaveAllInterrogationInfoRequest::CFLCUSaveAllInterrogationInfoRequest()
    : CFLCUDataTailRequest(CFL_CU_ALL_INTERROGATION_INFO) {
    // The list includes "_len", so this also zeroes the base's length. That fits a new object,
    // whose _data is null; calling it once data is set would leave the data with a length of 0.
    cfl::clearFields<AllLeadPairs>(*this);
    // The tail fields are in a list of their own and would stay undefined without this second
    // call.
    cfl::clearFields<AllTailPairs>(*this);
}
CFLCUSaveAllInterrogationInfoRequest::~CFLCUSaveAllInterrogationInfoRequest() {}

// Cannot use encodeDataLast(), because pairs follow the data.
int32 CFLCUSaveAllInterrogationInfoRequest::encode() {
    size_t n = dataText(*this);
    // The cap is checked here because the data goes through rawPair() and not through the
    // encoder's raw(), whose result encodeDataLast() tests. Checking first also avoids building
    // the lead pairs for a text that will be refused.
    if (n > (size_t)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(kLine);
    try {
        cfl::PairFormatter& p = cfl::putLeadingPairs<AllLeadPairs>(e.pairs(), *this);
        p.rawPair("_data", _data, n);
        int i = 0;
        const int tail = pairCount<AllTailPairs>(*this);
        cfl::eachField<AllTailPairs>(*this, [&p, &i, tail](const char* key, const auto& v) {
            // The mark has to be set before the field is put, since it decides how that pair ends.
            // With three tail pairs, i reaches 3 at "politicalstatus", which then goes out without
            // "&".
            if (++i == tail) p.last();
            cfl::putField(p, key, v);
        });
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return e.finish(_encodeBuf, _encodeLen, capacity(*this, kAllRoom));
}

int32 CFLCUSaveAllInterrogationInfoRequest::decode(char* text, int32 size) {
    // Both lists are registered on the same decoder before decodeCopy() runs, so the result of the
    // first readFields() call can be dropped.
    cfl::TwoStepDecoder d(0);
    cfl::readFields<AllLeadPairs>(d, *this);
    // No rawTail() here, unlike decodeDataLast(): the data is not the end of the text, and taking
    // all the rest would swallow the three tail pairs. Data holding an "&" is therefore not kept
    // whole by this message. The decoder works on a copy of the text, not in place.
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

// Data comes last in this text, so the shared encoder fits; the room is the larger of the two.
int32 CFLCUSaveAllInterrogationInfoRequestEx::encode() { return encodeDataLast<ExPairs>(*this, kAllRoom); }

int32 CFLCUSaveAllInterrogationInfoRequestEx::decode(char* text, int32 size) {
    return decodeDataLast<ExPairs>(*this, text, size);
}

// ---- interrogationInfo ----

CFLCUSaveInterrogationInfoRequest::CFLCUSaveInterrogationInfoRequest() : CFLCUDataTailRequest(CFL_INTERROGATION_INFO) {
    cfl::clearFields<InfoPairs>(*this);
}
CFLCUSaveInterrogationInfoRequest::~CFLCUSaveInterrogationInfoRequest() {}

// Uses the smaller room, as does "CU_PartInterrogationInfo" below.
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

// Each answer repeats the operation id of its request; what it reads and writes comes from the
// salt base class.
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
