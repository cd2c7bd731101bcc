/*
 * Gives the shared note-template upload and the head-only answer their own operation code; fields,
 * writing and reading come from the two base classes, so changes there reach these messages too.
 */
#include "protocol/CFL_CU/CFL_CU_P_ElecNoteTemplate.h"

#include "protocol/detail/CFL_Factory.h"

CFLCUPElecNoteTemplateRequest::CFLCUPElecNoteTemplateRequest() : CFLCUNoteTemplateUpload(CFL_P_ELEC_NOTE_TEMPLATE) {}
CFLCUPElecNoteTemplateRequest::~CFLCUPElecNoteTemplateRequest() {}

CFLCUPElecNoteTemplateResponse::CFLCUPElecNoteTemplateResponse() : CFLHeadResponse(CFL_P_ELEC_NOTE_TEMPLATE) {}
CFLCUPElecNoteTemplateResponse::~CFLCUPElecNoteTemplateResponse() {}

CFL_REQUEST_FACTORY(CFLCUPElecNoteTemplateRequest)
CFL_RESPONSE_FACTORY(CFLCUPElecNoteTemplateResponse)
