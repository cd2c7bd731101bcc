// Note templates: "CU_NoteTemplate" uploads a note template (id, type, name,
// a store operation code and the template text) and is answered with the
// template's type and name; "pElecNoteTemplate" (CFL_CU_P_ElecNoteTemplate.h)
// uploads an electronic note template the same way.
//
//   upload request   URL-form text built by encode(), the template text raw
//                    and last:
//                      id=..&dbOperator=..&m_templateType=..&m_templateName=..
//                      &elecNoteLen=..&elecNote=<text>
//   answer           URL-form   m_templateType=..&m_templateName=..
//
// The upload text travels apart from the frame: the host fills the fields,
// calls setData() with the template text and encode(), attaches
// getEncodeBuf()/getEncodeLen() as the large body and sends; serialize()
// writes the frame head as it stands (no URL or body of its own). The
// receiving host hands the text (the large body, or the inline body when it
// travelled inline) to decode().
#ifndef CFL_CU_NOTETEMPLATE_H
#define CFL_CU_NOTETEMPLATE_H

#include "CFL_CU_SaveInterrogationInfo.h"
#include "../CFL_Message.h"

// What the two upload requests share: the fields of a template behind the
// text, the encode buffer and the frame head (CFLCUDataTailRequest).
class FERRIN_API CFLCUNoteTemplateUpload : public CFLCUDataTailRequest {
public:
    ~CFLCUNoteTemplateUpload() override;

    // Builds the upload text into a new encode buffer (the old one is freed;
    // at least _len + 1024 bytes, more when the text needs them) and sets
    // _encodeLen to its length. A pair is formatted in a 1024-byte line: one
    // that would be longer keeps its "&" and loses the end of its value. The
    // template text goes up to its first NUL and at most _len bytes, so it
    // never holds more than "elecNoteLen" announces (nothing without data).
    int32 encode();
    // Reads an upload text of len bytes, cutting it in place: a NUL where
    // each "&" that ends one of the first five pairs and each key's "="
    // stood, never at or past text[len]. The sixth pair, and an "elecNote"
    // pair wherever it stands, run to the end of the text ("&" and "="
    // included). Keys are trimmed, values are not; other keys are ignored, a
    // repeated key overwrites, fields whose keys do not come keep their
    // values. _data becomes a zeroed buffer of len + 1 bytes holding the
    // "elecNote" text, _len the smaller of "elecNoteLen" (or its old value)
    // and the bytes of that text (0 without "elecNote"). len 0 gives an empty
    // text and 0. The encode buffer is not touched; text may be the message's
    // own data or encode buffer.
    int32 decode(char* text, int32 len);

    uint32 m_Id;               // "id"
    char m_templateType[256];  // "m_templateType"
    char m_templateName[256];  // "m_templateName"
    int32 m_dbOperator;        // "dbOperator", "%u"

protected:
    explicit CFLCUNoteTemplateUpload(uint32 operation);
};

class FERRIN_API CFLCUNoteTemplateRequest : public CFLCUNoteTemplateUpload {
public:
    // Every field zero or empty; method POST.
    CFLCUNoteTemplateRequest();
    ~CFLCUNoteTemplateRequest() override;
};

class FERRIN_API CFLCUNoteTemplateResponse : public CFLMessageResponse {
public:
    // Empty type and name.
    CFLCUNoteTemplateResponse();
    ~CFLCUNoteTemplateResponse() override;

    // Puts its two pairs behind the text the body holds (the host's; a repeat
    // replaces the pairs of the call before, so it gives the same frame),
    // each in a 256-byte line (a longer pair keeps its "&" and loses the end
    // of its value), content type 5, and writes the frame.
    int serialize() override;
    // The bytes used; -1 when the frame does not parse; -2 while an inline
    // body has not fully arrived. The pairs of the inline body are read
    // (also the part that came inline of a longer one) through a 1024-byte
    // pair buffer, keys and values trimmed; a key that does not come leaves
    // its field.
    int deserialize(char* data, int len) override;

    char m_templateType[256];  // "m_templateType"
    char m_templateName[256];  // "m_templateName", the last pair
};

#endif
