// "cuOption": a general option exchange; both directions carry an option
// body (an option name and any number of named text parameters) whose names
// the sender chooses.
//
//   inline (serialize)      <?xml version="1.0"?>
//                           <cfg>
//                           <TAB><a>1</a>
//                           <TAB><b>x</b>
//                           </cfg>
//   encoded (encode)        the same document without the declaration
//
// Parameters are written in ascending byte order of their names. An empty
// option name writes no document. A body longer than the inline body goes out
// encoded: encode(), then _encodeBuf/_encodeLen attached as the large body;
// the receiver gives the delivered body to decode(). Each message owns its
// option body and its encoded text.
#ifndef CFL_CU_OPTION_H
#define CFL_CU_OPTION_H

#include "../CFL_Message.h"

class MessageOptionBody;

class FERRIN_API CFLOptionRequest : public CFLMessageRequest {
public:
    // An empty option body; method POST.
    CFLOptionRequest();
    ~CFLOptionRequest() override;

    // The request URL, then: after encode(), the head alone with the content
    // type and Content-Length as they stand (encode() set 1 and the encoded
    // length; sending with the large body attached sets 5 and its length);
    // otherwise the inline document (nothing for an empty option name: the
    // body the host left travels), content type 1 and Content-Length the
    // body text's length.
    int serialize() override;
    // The bytes used; -1 when the frame does not parse or a body below 8192
    // bytes has not fully arrived. Unless encode() made a text, the inline
    // body (also the inline part of an announced large body) is read into the
    // option body: the parameters emptied and read from the root's children,
    // the option name from the root; a body that is no XML leaves no
    // parameters and the option name as it was, and still succeeds.
    int deserialize(char* data, int len) override;

    // Replaces _encodeBuf with the document without its declaration (none,
    // length 0, for an empty option name), and sets content type 1 and
    // Content-Length to its length; the inline body is not touched.
    int encode();
    // Reads an option document (with or without declaration) delivered as
    // the large body, as deserialize() reads the inline body. 0, whether or
    // not it parses; -1 with nothing changed for a null or empty text. The
    // second form reads at most len bytes (a NUL ends the text earlier).
    int decode(const char* text);
    int decode(const char* text, int len);

    // The option name: replaced (null empties it; 0, or -1 when memory runs
    // out), and read ("" when none is set).
    int SetOption(const char* option);
    char* GetOption();
    // One parameter: set (a later value replaces an earlier one; a null value
    // stores ""; 0, or -1 for a null name), and read: the stored text (valid
    // until that parameter changes, the body is read again or the message
    // goes), or an empty text when there is none (nothing is added).
    int SetParam(const char* name, const char* value);
    char* GetParam(const char* name);

    char* _encodeBuf;           // encoded document, owned; null until encode()
    int32 _encodeLen;           // its length, without the NUL
    MessageOptionBody* m_impl;  // the parameters, owned
};

class FERRIN_API CFLOptionResponse : public CFLMessageResponse {
public:
    CFLOptionResponse();
    ~CFLOptionResponse() override;

    // Content type 1. While Content-Length is 0 and encode() made no text,
    // the inline document is written (nothing for an empty option name) and
    // Content-Length becomes the body text's length; otherwise the frame goes
    // with the body and Content-Length as they stand.
    int serialize() override;
    // As CFLOptionRequest::deserialize(), but a body below 8192 bytes that
    // has not fully arrived gives -2.
    int deserialize(char* data, int len) override;

    // As in CFLOptionRequest.
    int encode();
    int decode(const char* text);
    int decode(const char* text, int len);
    int SetOption(const char* option);
    char* GetOption();
    int SetParam(const char* name, const char* value);
    char* GetParam(const char* name);

    char* _encodeBuf;           // encoded document, owned; null until encode()
    int32 _encodeLen;           // its length, without the NUL
    MessageOptionBody* m_impl;  // the parameters, owned
};

#endif
