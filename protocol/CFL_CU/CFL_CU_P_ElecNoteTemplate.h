// "pElecNoteTemplate": uploads an electronic note template. The request is
// the note-template upload (CFL_CU_NoteTemplate.h) under its own operation;
// the answer is the head alone.
#ifndef CFL_CU_P_ELECNOTETEMPLATE_H
#define CFL_CU_P_ELECNOTETEMPLATE_H

#include "CFL_CU_NoteTemplate.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUPElecNoteTemplateRequest : public CFLCUNoteTemplateUpload {
public:
    // Every field zero or empty; method POST.
    CFLCUPElecNoteTemplateRequest();
    ~CFLCUPElecNoteTemplateRequest() override;
};

// The answer has no fields: serialize() writes the head with the body the
// host placed; deserialize() reads the head only (a Content-Length of 8192
// or more at once, -2 for a short inline body).
class FERRIN_API CFLCUPElecNoteTemplateResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUPElecNoteTemplateResponse();
    ~CFLCUPElecNoteTemplateResponse() override;
};

#endif
