// "CU_DownLoadNote": asks for the electronic note of a case (case id, trial
// sequence, case department and a store operation code).
//
//   request   URL-form, method GET, URL ending in "?":
//               m_dbOperator=..&m_trialSeq=..&m_caseID=..&m_CaseDepartment=..
//   answer    head only: the note is a body the sender provides (inline, or
//             attached as the large body); the class does not read it
#ifndef CFL_CU_DOWNLOADELECNOTE_H
#define CFL_CU_DOWNLOADELECNOTE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUDownLoadNoteRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method GET.
    CFLCUDownLoadNoteRequest();
    ~CFLCUDownLoadNoteRequest() override;
    // Writes the URL "http://<address>:<port>/CU_DownLoadNote?", the pairs
    // (each in a 128-byte line: a longer pair keeps its "&" and loses the end
    // of its value) and the frame; the body is rebuilt on every call.
    int serialize() override;
    // Pairs are read through a 256-byte buffer.
    int deserialize(char* data, int len) override;

    char m_caseID[128];         // "m_caseID"
    int32 m_trialSeq;           // "m_trialSeq", "%u"
    int32 m_dbOperator;         // "m_dbOperator", "%u", the first pair
    char m_CaseDepartment[32];  // "m_CaseDepartment", the last pair
};

// The answer has no fields: serialize() writes the head with the body the
// host placed or attached; deserialize() reads the head only (a
// Content-Length of 8192 or more at once, -2 for a short inline body).
class FERRIN_API CFLCUDownLoadNoteResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUDownLoadNoteResponse();
    ~CFLCUDownLoadNoteResponse() override;
};

#endif
