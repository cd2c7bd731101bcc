// Interrogation case and person saves: a client unit sends one record of an
// interrogation case to its server.
//
//   "interrogationCase"           the case            URL-form body
//   "interrogationPerson"         a person of a case  URL-form body
//   "cuDevInterrogationCaseInfo"  a case record as a device reports it,
//                                 with its channel and trial times
//                                                     UrlHelper body
//   "PCaseGeneral"                a general case record naming a file and
//                                 its path            UrlHelper body
//
// The requests carry their fields in the inline body; the answers are the
// frame head alone.
//
// URL-form bodies: every pair ends with "&", the last one too; numbers
// travel as unsigned decimals ("%u": a negative value as the decimal of its
// 32 bits, "m_Sex" widened with its sign first) and read back to the same
// value ("m_Sex" as its low 8 bits). A pair is formatted in a 128-byte
// line: a longer one keeps its "&" and loses the end of its value. The
// reader takes each pair into a 128-byte buffer (127 characters), trims
// key and value, ignores other keys and pairs without "=", and leaves the
// fields whose keys do not come; an "&" right at the start of the rest
// makes the rest one last pair.
//
// UrlHelper bodies: one pair per field in declaration order, unsigned
// fields "%u", signed ones as signed decimals, texts as they stand; no "&"
// behind the last pair. The reader splits at every "&" and each pair at its
// last "=", and sets every field: a key that does not come gives 0 or an
// empty text.
//
// Texts travel unescaped; a text is read back cut to its field's width less
// one.
#ifndef CFL_CU_SAVEINTERROGATIONCASE_H
#define CFL_CU_SAVEINTERROGATIONCASE_H

#include "../CFL_BodyShapes.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The four requests share these operations:
//   constructor   every field zero or empty; method POST.
//   serialize()   writes the URL "http://<_destIp>:<_destPort>/<operation>",
//                 the body (rebuilt on every call), content type 5 and the
//                 frame.

// "interrogationCase". Pairs in the order "m_Id", "m_dbOperator",
// "m_CaseID", "m_CaseName", "m_CaseReason", "m_CaseDep", "m_CaseUnderTaker",
// "m_CaseRemark", "m_CaseSeq", "m_CaseReferPerson", "m_CaseRecordName".
class FERRIN_API CFLCUSaveInterrogationCaseInfoRequest : public CFLMessageRequest {
public:
    CFLCUSaveInterrogationCaseInfoRequest();
    ~CFLCUSaveInterrogationCaseInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_Id;
    char m_CaseID[128];
    char m_CaseName[32];
    char m_CaseReason[256];
    char m_CaseDep[32];
    char m_CaseUnderTaker[32];
    char m_CaseRemark[256];
    uint32 m_CaseSeq;
    char m_CaseReferPerson[256];
    char m_CaseRecordName[256];
    int32 m_dbOperator;
};

// "interrogationPerson". Pairs in the order "m_Id", "m_Age", "m_Sex",
// "m_dbOperator", "m_CaseID", "m_Name", "m_Type", "m_TrialSeq",
// "m_TrialObjIDCard", "m_TrialObjNation", "m_TrialObjBirthDay",
// "m_TrialObjAddr", "m_TrialObjWorkUnits", "m_TrialObjTelephone".
class FERRIN_API CFLCUSaveInterrogationPersonInfoRequest : public CFLMessageRequest {
public:
    CFLCUSaveInterrogationPersonInfoRequest();
    ~CFLCUSaveInterrogationPersonInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_Id;
    char m_CaseID[128];
    char m_Name[32];
    uint32 m_Age;
    char m_Sex;  // a number
    char m_Type[32];
    int32 m_TrialSeq;
    char m_TrialObjIDCard[32];
    char m_TrialObjNation[32];
    char m_TrialObjBirthDay[32];
    char m_TrialObjAddr[256];
    char m_TrialObjWorkUnits[64];
    char m_TrialObjTelephone[32];
    int32 m_dbOperator;
};

// "cuDevInterrogationCaseInfo". Keys are the field names without "m_".
class FERRIN_API CFLCUDevInterrogationCaseInfoRequest : public CFLMessageRequest {
public:
    CFLCUDevInterrogationCaseInfoRequest();
    ~CFLCUDevInterrogationCaseInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_trialStartTime;      // "trialStartTime"
    uint32 m_trialEndTime;        // "trialEndTime"
    char m_devId[128];            // "devId"
    int32 m_channelNum;           // "channelNum"
    char m_caseId[128];           // "caseId"
    uint32 m_trialSeq;            // "trialSeq"
    char m_caseName[256];         // "caseName"
    char m_caseDepartment[256];   // "caseDepartment"
    char m_caseUnderTaker[256];   // "caseUnderTaker"
    char m_caseReferPerson[256];  // "caseReferPerson"
    char m_caseRecordName[256];   // "caseRecordName"
    char m_CDID[128];             // "CDID"
    char m_recordPerson[256];     // "recordPerson"
    char m_remark[256];           // "remark"
    int32 m_dbOper;               // "dbOper"
};

// "PCaseGeneral". Keys are the field names.
class FERRIN_API CFLCUPCaseGeneralRequest : public CFLMessageRequest {
public:
    CFLCUPCaseGeneralRequest();
    ~CFLCUPCaseGeneralRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_caseCode[256];
    int32 m_end_stat;
    char m_caseDep[256];
    char m_caseDepCode[256];
    char m_caseUnderTaker[256];
    char m_caseReferPerson[256];
    char m_caseReason[256];
    char m_caseReasonCode[32];
    char m_caseRecordName[256];
    char m_caseRemark[256];
    char m_trialObjName[256];
    int32 m_trialObjSex;
    char m_trialObjID[32];
    char m_trialObjNation[32];
    char m_trialObjBirthday[32];
    int32 m_age;
    char m_trialObjTelephone[32];
    char m_trialObjWorkUnits[256];
    char m_trialObjHomeAddr[256];
    char m_fileName[1024];
    char m_filePath[2048];
    int32 _type;
};

// The answers: the head alone. serialize() writes it with the body the
// caller left (Content-Length its length, or that of an attached large
// body); deserialize() reads no body: the bytes used at once when
// Content-Length is 8192 or more, -2 while a shorter body has not fully
// arrived, -1 when the frame does not parse.
class FERRIN_API CFLCUSaveInterrogationCaseInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUSaveInterrogationCaseInfoResponse();
    ~CFLCUSaveInterrogationCaseInfoResponse() override;
};

class FERRIN_API CFLCUSaveInterrogationPersonInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUSaveInterrogationPersonInfoResponse();
    ~CFLCUSaveInterrogationPersonInfoResponse() override;
};

class FERRIN_API CFLCUDevInterrogationCaseInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUDevInterrogationCaseInfoResponse();
    ~CFLCUDevInterrogationCaseInfoResponse() override;
};

class FERRIN_API CFLCUPCaseGeneralResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUPCaseGeneralResponse();
    ~CFLCUPCaseGeneralResponse() override;
};

#endif
