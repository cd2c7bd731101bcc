// "CU_GetTemplateList": asks, with a store operation code, for the list of
// note templates; the answer carries the entries (id, type, name) in the
// large-message form.
//
//   request   URL-form, method GET, URL ending in "?":  m_dbOperator=..&
//   answer    large message, parameters:
//               <NoteTemplateList>
//                 <NoteTemplateInfo><id/><templateName/><templateType/></NoteTemplateInfo> ...
//
// The answer is sent as the large message form does it: encode(), then
// getEncodeBuf()/getEncodeLen() attached as the large body; the receiver
// hands the delivered body to decode().
#ifndef CFL_CU_NOTETEMPLATELIST_H
#define CFL_CU_NOTETEMPLATELIST_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"

// One template of the list.
struct NoteTemplateInfo {
    int32 _id;                // "id"
    char _templateType[256];  // "templateType"
    char _templateName[256];  // "templateName"
};
typedef std::list<NoteTemplateInfo> NoteTemplateInfoList;

class FERRIN_API CFLCUGetTemplateListRequest : public CFLMessageRequest {
public:
    // Store operation code 0; method GET.
    CFLCUGetTemplateListRequest();
    ~CFLCUGetTemplateListRequest() override;
    // Writes the URL "http://<address>:<port>/CU_GetTemplateList?", the one
    // pair with its "&" and the frame (the body is rebuilt on every call).
    int serialize() override;
    // Without the key the code stays as it was.
    int deserialize(char* data, int len) override;

    int32 m_dbOperator;  // "m_dbOperator", "%u"
};

class FERRIN_API CFLCUGetTemplateListResponse : public CFLLargeMessageResponse {
public:
    // No templates.
    CFLCUGetTemplateListResponse();
    ~CFLCUGetTemplateListResponse() override;

    // Writes "NoteTemplateList" with one "NoteTemplateInfo" per template in
    // list order (an empty list gives an empty "NoteTemplateList"). 0.
    int encode_params(CTCXml& xml) override;
    // Reads every "NoteTemplateInfo" of "NoteTemplateList" and appends it to
    // the list (the list is not emptied first; texts cut to 255 characters;
    // an "id" written as the unsigned value of its bits reads back the same).
    // 0 (also for a list without entries); -1 once the records pass the
    // 64 MiB cap (the records read before stay). What CTCXml throws (a
    // missing "NoteTemplateList" or value) makes decode() return -2; the
    // entries read before stay.
    int decode_params(CTCXml& xml) override;

    NoteTemplateInfoList m_noteTemplateInfoList;  // in document order
};

#endif
