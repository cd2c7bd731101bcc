// "getMenuRight" and "getMenuRightEx": a user's menu rights, as numbers or
// as texts.
//
//   requests  UrlHelper  userId=<user>
//   answers   XmlHelper  <body><type>..</type>...</body>, content type 1
//
// The text answer may also travel as a large body: encode() builds the same
// document into _encodeBuf, the sender attaches getEncodeBuf() /
// getEncodeLen() as the large body, and the receiving host hands the body
// (the frame's inline body, or the large body delivered with the message) to
// decode() or FromStream().
#ifndef CFL_CU_GETMENURIGHT_H
#define CFL_CU_GETMENURIGHT_H

#include <string>
#include <vector>

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetMenuRightRequest : public CFLMessageRequest {
public:
    // userID empty; method POST.
    CFLCUGetMenuRightRequest();
    ~CFLCUGetMenuRightRequest() override;
    // Replaces the body with the pair.
    int serialize() override;
    // A body without "userId" gives an empty text.
    int deserialize(char* data, int len) override;

    char userID[128];  // "userId"
};

class FERRIN_API CFLCUGetMenuRightResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightResponse();
    ~CFLCUGetMenuRightResponse() override;
    // One "type" per entry, each its signed decimal, in list order.
    int serialize() override;
    // m_rights is emptied, then takes every "type" under the root in document
    // order (one that is no number gives 0). A body that is no XML gives no
    // rights and still succeeds.
    int deserialize(char* data, int len) override;

    std::vector<int32> m_rights;  // "type", one per entry
};

class FERRIN_API CFLCUGetMenuRightExRequest : public CFLMessageRequest {
public:
    // userID empty; method POST.
    CFLCUGetMenuRightExRequest();
    ~CFLCUGetMenuRightExRequest() override;
    // As CFLCUGetMenuRightRequest.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char userID[128];  // "userId"
};

class FERRIN_API CFLCUGetMenuRightExResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightExResponse();
    ~CFLCUGetMenuRightExResponse() override;
    // With _encodeBuf empty: the document of m_rights as the inline body,
    // content type 1; 0, or -1 (no frame) when it does not fit, and the
    // sender then uses encode(). Once encode() has filled _encodeBuf: the
    // head alone, with the content type and Content-Length as they stand
    // (encode() set 1 and the document's length; a large body attached to the
    // message is announced by its length).
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or a body below
    // 8192 bytes has not fully arrived. Reads no body: the receiving host
    // gives it to decode().
    int deserialize(char* data, int len) override;

    // Replaces _encodeBuf with the document of m_rights (declaration first,
    // one tab per level, no size limit of its own) and sets content type 1
    // and Content-Length to its length.
    int encode();
    // The document built by encode(), owned by the message, and its length.
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }
    // Empties m_rights and appends the text of every "type" under the
    // document's root element (whatever its name), in document order ("" for
    // one without text). Reads the len bytes at data (a NUL ends the text
    // earlier). 0, also when the text is no XML (no rights then); -1 with
    // m_rights unchanged for a null data or a negative len.
    int decode(char* data, int len);
    // As decode() over the NUL-terminated text at data, but a text that is
    // no XML prints a line saying so and gives -1 (no rights then).
    int FromStream(char* data);

    std::vector<std::string> m_rights;  // "type", one per entry
    std::string _encodeBuf;             // the document built by encode()
};

#endif
