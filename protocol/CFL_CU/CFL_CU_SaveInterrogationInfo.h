// Interrogation record saves: a client unit hands the record of an
// interrogation to its server for storage.
//
//   "CU_AllInterrogationInfo"   the whole record of a case, its trial object
//                               and the trial with its recording
//   "saveInterrogationEx"       the same for a court case with its judges,
//                               lawyers and suspect
//   "interrogationInfo"         the record of one interrogation
//   "CU_PartInterrogationInfo"  the times, device, room, status and pattern
//                               of a trial alone
//
// Every request carries its fields and a free data text as one URL-form
// text that encode() builds in the message's own buffer; the host attaches
// that buffer as the large body (CFLMessage::attachLargeBody) and sends the
// request, and the receiving host hands the text (the large body, or the
// inline body when it travelled inline) to decode(). serialize() and
// deserialize() deal with the frame head only. Every answer is the salt
// alone in a TinyXML body.
//
// Numbers travel as unsigned decimals ("%u"): a negative int32 goes out as
// the decimal of its 32 bits and reads back to the same value. Texts travel
// unescaped, so a text holding "&" is split there by the receiver.
#ifndef CFL_CU_SAVEINTERROGATIONINFO_H
#define CFL_CU_SAVEINTERROGATIONINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The part the four requests share (and the other requests whose text ends
// in a data tail: note-template uploads, common sentences): the data, the
// encoded text and the frame head. The data and the encoded text are owned by the message
// (new[] buffers, freed by the destructor).
class FERRIN_API CFLCUDataTailRequest : public CFLMessageRequest {
public:
    ~CFLCUDataTailRequest() override;

    // Writes the frame as it stands: the request line carries whatever url
    // holds (empty unless the host sets it); content type and Content-Length
    // are those set before the call (the message layer sets them for the
    // attached large body).
    int serialize() override;
    // Reads the frame head and leaves the body to decode(): the bytes used at
    // once when Content-Length is 8192 or more (the text follows as the
    // large body); -2 while a shorter body has not fully arrived; -1 when the
    // frame does not parse. Fills no field.
    int deserialize(char* data, int len) override;

    // Replaces the data by a copy of len bytes with a NUL behind them and
    // sets _len to len; a null data or a len of 0 leaves none (_data null,
    // _len 0). data may point into the data held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;       // length of the data set by setData(), or read by decode()
    char* _data;       // the data, NUL-terminated, or null
    char* _encodeBuf;  // the text built by encode(), or null
    int32 _encodeLen;  // its length

protected:
    explicit CFLCUDataTailRequest(uint32 operation);
};

// The four requests share these two operations, each with its own pairs:
//
// encode(): builds the text into a new encode buffer (the old one is freed)
// and sets _encodeLen to its length: the fields' pairs, "_len" with _len
// and "_data" with the data up to its first NUL (at most _len bytes; empty
// without data). A pair is formatted in a 1024-byte line: one that would
// be longer keeps its "&" and loses the end of its value.
//
// decode(text, size): reads a text of size bytes into the fields, _len and
// a new _data. The text ends at size or at its first NUL; keys are trimmed
// and compared whole, values are taken as they stand (blanks included), a
// repeated key overwrites, other keys are ignored and fields whose keys do
// not come keep their values. Texts are cut to their field's width less
// one. _data becomes a zeroed buffer of size + 1 bytes holding the "_data"
// text, and _len the smaller of "_len" (or its old value) and the bytes of
// that text, so a host that reads getDataLen() bytes reads only data that
// arrived; without "_data" the data is empty and _len 0. 0; -1 with nothing
// changed for a null text, a size below 1 or above 64 MiB, or when memory
// runs out. text may be the message's own data or encode buffer.

// "CU_AllInterrogationInfo". The text: the pairs from "m_caseId" to
// "m_channelNum" in declaration order but "m_dbOperator", which follows
// "m_channelNum"; "_len"; "_data=<text>&"; "secrecyLevel", "caseAssistantId"
// and "politicalstatus", the only pair without "&". decode() reads a copy
// and leaves text and the encode buffer alone; it ends every pair at its
// "&", so the data ends at its first "&" and what follows is read as
// further pairs.
class FERRIN_API CFLCUSaveAllInterrogationInfoRequest : public CFLCUDataTailRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUSaveAllInterrogationInfoRequest();
    ~CFLCUSaveAllInterrogationInfoRequest() override;

    int32 encode();
    int32 decode(char* text, int32 size);

    char m_caseId[128];
    uint32 m_trialSeq;
    char m_caseUnderTaker[256];
    char m_caseDep[256];
    char m_caseDepCode[256];
    char m_caseReason[256];
    char m_caseReasonCode[32];
    char m_caseReferPerson[256];
    char m_caseRemark[256];
    char m_caseRecordName[256];
    char m_trialObjName[256];
    int32 m_trialObjSex;
    char m_trialObjID[32];
    char m_trialObjNation[32];
    char m_trialObjBirthday[32];
    char m_trialObjHomeAddr[256];
    char m_trialObjWorkUnits[256];
    char m_trialObjTelephone[32];
    char m_CDID[128];
    char m_recordPerson[256];
    uint32 m_trialStartTime;
    uint32 m_trialEndTime;
    char m_devId[32];
    int32 m_roomID;
    int32 m_trialStatus;
    int32 m_trialPattern;
    char m_caseAssistant[256];
    int32 m_trialObjAge;
    char m_caseCharge[256];
    char m_caseChargeCode[256];
    int32 m_trialType;
    int32 m_dbOperator;
    char m_CaseName[256];
    char m_RoomName[128];
    char m_HouseHold[128];
    int32 m_channelNum;
    int32 m_secrecyLevel;         // "secrecyLevel"
    char m_caseAssistantId[256];  // "caseAssistantId"
    char m_politicalstatus[64];   // "politicalstatus"
};

// "saveInterrogationEx". Every key is the field's name. The text: the 28
// fields in declaration order, "_len", then "_data" last. decode() cuts the
// caller's text in place, within size: a NUL where each "&" that ends one
// of the first 29 pairs and each key's "=" stood; the "_data" pair is all
// the rest of the text, so the data may hold "&" and "=".
class FERRIN_API CFLCUSaveAllInterrogationInfoRequestEx : public CFLCUDataTailRequest {
public:
    CFLCUSaveAllInterrogationInfoRequestEx();
    ~CFLCUSaveAllInterrogationInfoRequestEx() override;

    int32 encode();
    int32 decode(char* text, int32 size);

    char case_code[64];
    char case_year[64];
    char court_name[64];
    int32 trial_word_id;
    char case_number[64];
    int32 trail_seq;
    char case_type[256];
    char case_type_code[64];
    char case_dep[256];
    char case_dep_code[64];
    char resister_time[64];
    char main_judge[64];
    char case_reason[256];
    char case_reason_code[64];
    char reason_memo[1024];
    char master[128];
    char master_lawyer[128];
    char case_suspect[128];
    char suspect_lawyer[128];
    char case_memo[1024];
    char case_accusation_code[64];
    char device_code[64];
    int32 room_id;
    uint32 trial_start_time;
    uint32 trial_end_time;
    int32 trial_status;
    int32 trial_pattern;
    int32 trial_type;
};

// "interrogationInfo". Every key is the field's name. The text: "m_Id",
// "m_InterrogateSeq", "m_InterrogateStarttime", "m_InterrogateEndtime",
// "_len", "m_InterrogateRoomId", "m_InterroagionStatus", "m_dbOperator",
// "m_CaseID", "m_InterrogateType", "m_InterrogateAddress",
// "m_InterrogateName", "m_InterrogateDep", "m_InterrogatePerson",
// "m_NotePerson", "m_RecordPerson", "m_CDID", then "_data" last. decode()
// cuts the caller's text in place as the Ex request does, after 17 pairs.
class FERRIN_API CFLCUSaveInterrogationInfoRequest : public CFLCUDataTailRequest {
public:
    CFLCUSaveInterrogationInfoRequest();
    ~CFLCUSaveInterrogationInfoRequest() override;

    int32 encode();
    int32 decode(char* text, int32 size);

    uint32 m_Id;
    char m_CaseID[128];
    uint32 m_InterrogateSeq;
    char m_InterrogateType[64];
    char m_InterrogateAddress[32];
    char m_InterrogateName[32];
    char m_InterrogateDep[32];
    char m_InterrogatePerson[32];
    char m_NotePerson[32];
    char m_RecordPerson[32];
    char m_CDID[128];
    uint32 m_InterrogateStarttime;
    uint32 m_InterrogateEndtime;
    uint32 m_InterrogateRoomId;
    int32 m_InterroagionStatus;
    int32 m_dbOperator;
};

// "CU_PartInterrogationInfo". Every key is the field's name. The text: the
// 9 fields in declaration order, "_len", then "_data" last. decode() cuts
// the caller's text in place as the Ex request does, after 10 pairs.
class FERRIN_API CFLCUSavePartInterrogationInfoRequest : public CFLCUDataTailRequest {
public:
    CFLCUSavePartInterrogationInfoRequest();
    ~CFLCUSavePartInterrogationInfoRequest() override;

    int32 encode();
    int32 decode(char* text, int32 size);

    uint32 m_trialStartTime;
    uint32 m_trialEndTime;
    char m_devId[32];
    char m_caseId[128];
    uint32 m_trialSeq;
    int32 m_roomID;
    int32 m_trialStatus;
    int32 m_trialPattern;
    int32 m_dbOperator;
};

// The answers: only the salt ("useless" required on reading).
class FERRIN_API CFLCUSaveAllInterrogationInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveAllInterrogationInfoResponse();
    ~CFLCUSaveAllInterrogationInfoResponse() override;
};

class FERRIN_API CFLCUSaveAllInterrogationInfoResponseEx : public CFLSaltRequiredResponse {
public:
    CFLCUSaveAllInterrogationInfoResponseEx();
    ~CFLCUSaveAllInterrogationInfoResponseEx() override;
};

class FERRIN_API CFLCUSaveInterrogationInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveInterrogationInfoResponse();
    ~CFLCUSaveInterrogationInfoResponse() override;
};

class FERRIN_API CFLCUSavePartInterrogationInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSavePartInterrogationInfoResponse();
    ~CFLCUSavePartInterrogationInfoResponse() override;
};

#endif
