// Interrogation case and person queries: a client unit asks its server for
// the cases, the persons questioned or, for court cases, the trials that
// match its conditions.
//
//   "queryInterrogationCase"           cases
//   "CU_QueryInterrogationPersonInfo"  persons questioned
//   "QueryInterrogationEx"             trials
//
// The requests go out as GET with the URL "http://<_destIp>:<_destPort>/
// <operation>?" (no query behind the "?"); their conditions travel as
// URL-form pairs in the inline body, in the order each class states below
// (which is not the order of its members). Numbers travel as unsigned
// decimals ("%u": a signed value as the decimal of its 32 bits) and read back
// to the same value. Each pair is formatted in a 512-byte line, which every
// pair of these classes fits. The reader takes each pair into a 512-byte
// buffer (511 characters), trims key and value, ignores other keys and pairs
// without "=", lets a repeated key overwrite, leaves the fields whose keys do
// not come, and cuts each text to its field's width less one.
//
// The answers are large messages whose result is opaque data that the two
// hosts agree on: the sender puts it in with setLargeData(), builds the
// envelope with encode() and attaches getEncodeBuf()/getEncodeLen() as the
// large body; the receiver reads it with decode() and getLargeData() /
// getLargeDataLen(). Their parameter documents hold nothing of their own.
#ifndef CFL_CU_QUERYINTERROGATION_H
#define CFL_CU_QUERYINTERROGATION_H

#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"

// The three requests share these operations:
//   constructor   every field zero or empty; method GET.
//   serialize()   writes the URL, the body (rebuilt on every call), content
//                 type 5 and the frame.

// "queryInterrogationCase". Pairs in the order "m_dbOperator", "m_CaseID",
// "m_CaseName", "m_CaseReason", "m_CaseDepartment", "m_CaseUnderTaker",
// "m_PersonName", "m_InterrogateType", "m_InterrogateAddr",
// "m_InterrogateName", "m_InterrogateDept", "m_InterrogatePerson",
// "m_InterrogateStartTime", "m_InterrogateEndTime", "m_CaseSeq",
// "m_CaseReferPerson", "m_CaseRemark", "m_CaseRecordName", "m_CDID",
// "m_RecordPerson", "m_DevID", "m_caseChargeCode", "m_trialType", "m_guid",
// "m_channelNum"; the last one without "&".
class FERRIN_API CFLCUQueryInterrogationCaseInfoRequest : public CFLMessageRequest {
public:
    CFLCUQueryInterrogationCaseInfoRequest();
    ~CFLCUQueryInterrogationCaseInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_CaseID[128];
    char m_CaseName[256];
    char m_CaseReason[32];
    char m_CaseDepartment[256];
    char m_CaseUnderTaker[256];
    uint32 m_CaseSeq;
    char m_CaseReferPerson[256];
    char m_CaseRemark[256];
    char m_CaseRecordName[256];
    char m_CDID[128];
    char m_RecordPerson[256];
    char m_PersonName[32];
    char m_InterrogateType[64];
    char m_InterrogateAddr[32];
    char m_InterrogateName[32];
    char m_InterrogateDept[32];
    char m_InterrogatePerson[32];
    uint32 m_InterrogateStartTime;
    uint32 m_InterrogateEndTime;
    char m_DevID[32];
    char m_caseChargeCode[256];
    int32 m_trialType;
    char m_guid[256];
    int32 m_dbOperator;
    int32 m_channelNum;
};

// "CU_QueryInterrogationPersonInfo". Pairs in the order "m_dbOperator",
// "m_PersonName", "m_InterrogateType", "m_InterrogateAddr",
// "m_InterrogateName", "m_InterrogateDept", "m_InterrogatePerson",
// "m_InterrogateStartTime", "m_InterrogateEndTime", "m_CaseID",
// "m_CaseName", "m_CaseReason", "m_CaseDepartment", "m_CaseUnderTaker",
// "m_CaseSeq", "m_CaseReferPerson", "m_CaseRemark", "m_CaseRecordName",
// "m_CDID", "m_RecordPerson"; every one ends with "&", the last one too.
class FERRIN_API CFLCUQueryInterrogationPersonInfoRequest : public CFLMessageRequest {
public:
    CFLCUQueryInterrogationPersonInfoRequest();
    ~CFLCUQueryInterrogationPersonInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_CaseID[128];
    char m_CaseName[256];
    char m_CaseReason[32];
    char m_CaseDepartment[256];
    char m_CaseUnderTaker[256];
    uint32 m_CaseSeq;
    char m_CaseReferPerson[256];
    char m_CaseRemark[256];
    char m_CaseRecordName[256];
    char m_CDID[128];
    char m_RecordPerson[32];  // narrower than in the case query
    char m_PersonName[32];
    char m_InterrogateType[64];
    char m_InterrogateAddr[32];
    char m_InterrogateName[32];
    char m_InterrogateDept[32];
    char m_InterrogatePerson[32];
    uint32 m_InterrogateStartTime;
    uint32 m_InterrogateEndTime;
    int32 m_dbOperator;
};

// "QueryInterrogationEx". Pairs in the order "trial_start_time",
// "trial_end_time", "case_number", "trail_seq", "unique", "case_dep",
// "main_judge", "case_type", "resister_time", "master", "case_suspect"; the
// last one without "&".
class FERRIN_API CFLCUQueryInterrogationPersonInfoRequestEx : public CFLMessageRequest {
public:
    CFLCUQueryInterrogationPersonInfoRequestEx();
    ~CFLCUQueryInterrogationPersonInfoRequestEx() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 trial_start_time;
    uint32 trial_end_time;
    char case_number[64];
    int32 trail_seq;
    char case_dep[256];
    char main_judge[64];
    char case_type[256];
    char resister_time[64];
    char master[64];
    char case_suspect[64];
    int32 unique;
};

// The answers: large messages without parameters of their own (see the
// large-message base for encode(), decode() and the data accessors).
class FERRIN_API CFLCUQueryInterrogationCaseInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationCaseInfoResponse();
    ~CFLCUQueryInterrogationCaseInfoResponse() override;
};

class FERRIN_API CFLCUQueryInterrogationPersonInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationPersonInfoResponse();
    ~CFLCUQueryInterrogationPersonInfoResponse() override;
};

class FERRIN_API CFLCUQueryInterrogationPersonInfoResponseEx : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationPersonInfoResponseEx();
    ~CFLCUQueryInterrogationPersonInfoResponseEx() override;
};

#endif
