// "CU_CommonSentence": a user's block of common sentences, in both
// directions. Request and answer carry it as a URL-form text built by
// encode(), the sentences raw and last:
//
//   request   m_userId=..&m_dbOperator=..&_len=..&_data=<text>
//   answer    m_userId=..&_len=..&_data=<text>
//
// The text travels apart from the frame: the sender fills the fields, calls
// setData() with the sentences and encode(), attaches
// getEncodeBuf()/getEncodeLen() as the large body and sends; serialize()
// writes the frame head as it stands (no URL or body of its own). The
// receiver hands the text (the large body, or the inline body when it
// travelled inline) to decode().
//
// encode(): a new encode buffer (the old one is freed) of at least _len +
// 1024 bytes, more when the text needs them, holding the pairs (each in a
// 1024-byte line: a longer pair keeps its "&" and loses the end of its
// value) and "_data=" with the sentences up to their first NUL and at most
// _len bytes (nothing without data); _encodeLen is its length.
//
// decode(text, len): reads a text of len bytes without changing it (it ends
// at len or its first NUL). Pairs end at their "&" but "_data", which runs to
// the end of the text, so sentences holding "&" or "=" arrive whole. Keys are
// trimmed, values are not; other keys are ignored, a repeated key overwrites,
// fields whose keys do not come keep their values. _data becomes a zeroed
// buffer of len + 1 bytes holding the "_data" text, and _len the length of
// that text (the "_len" the text announces is not kept); len 0 gives an empty
// text and 0. text may be the message's own data or encode buffer.
#ifndef CFL_CU_COMMONSENTENCE_H
#define CFL_CU_COMMONSENTENCE_H

#include "CFL_CU_SaveInterrogationInfo.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUCommonSentenceRequest : public CFLCUDataTailRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUCommonSentenceRequest();
    ~CFLCUCommonSentenceRequest() override;

    int32 encode();
    int32 decode(char* text, int32 len);

    char m_userId[32];   // "m_userId"
    int32 m_dbOperator;  // "m_dbOperator", "%u"
};

class FERRIN_API CFLCUCommonSentenceResponse : public CFLMessageResponse {
public:
    // Every field zero or empty.
    CFLCUCommonSentenceResponse();
    ~CFLCUCommonSentenceResponse() override;

    // Writes the frame as it stands (content type and Content-Length as set
    // before; the message layer sets them for the attached large body).
    int serialize() override;
    // Reads the frame head and leaves the body to decode(): the bytes used
    // at once when Content-Length is 8192 or more (the text follows as the
    // large body), -2 while a shorter body has not fully arrived, -1 when the
    // frame does not parse. Fills no field.
    int deserialize(char* data, int len) override;

    // Replaces the sentences by a copy of len bytes with a NUL behind them
    // and sets _len to len; a null data or a len of 0 leaves none (_data
    // null, _len 0). data may point into the sentences held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    int32 encode();
    int32 decode(char* text, int32 len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;        // "_len": the length of the sentences
    char* _data;        // "_data": the sentences, owned, NUL-terminated, or null
    char* _encodeBuf;   // the text built by encode(), owned, or null
    int32 _encodeLen;   // its length
    char m_userId[32];  // "m_userId"
};

#endif
