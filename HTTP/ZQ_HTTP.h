// The frame codec: every platform message travels over TCP as one HTTP-style
// text frame (a first line, header lines in a fixed order, a blank line and
// the body). HTTPCommon is the frame record with its writer and parser;
// HTTPRequest and HTTPResponse add the two kinds of first line. The message
// base derives from them and adds its own header line through packetLine()
// and parseLine().
//
// Writing: fill the public fields and the body (setBody, or the _body array
// with contentLength), then call toStream(). The encoded frame is in
// getString()/getLength(). contentLength is what the "Content-Length" header
// announces and, below 8192, exactly the number of body bytes copied behind
// the head (a contentLength of 0 is first replaced by the text length of the
// body). A contentLength of 8192 or more writes the head only: getLength()
// still counts the body, which the sender transmits separately behind it.
// toStream() refuses a frame it cannot write whole and honest: it returns
// nullptr, leaves getLength() 0 and _buffer empty when
//   - the head and the copied body do not fit the 9216-byte buffer (the head
//     alone, with its terminator, for bodies of 8192 bytes or more),
//   - contentLength is negative,
//   - the url of a request's first line holds a CR, LF or blank, or a written
//     header value, the content-type text or boundary, or the reason text of
//     a response holds a CR or LF.
// Nothing is ever cut in the middle of a line.
//
// Reading: fromStream(data, len) reads one frame from len bytes and never
// past them. The record is not reset first: header fields that the frame
// does not carry keep their values, so read into a new record. What
// describes the body is the frame's own, also in a record read again: the
// body (empty without one), its length, its content type and the
// compression fields, which a head without them sets as in a new record. "Content-Length" must be a plain decimal
// (digits only, blanks around it allowed): a head with any other value
// (a sign, a blank inside, other characters, nothing) is refused, as the
// end of its frame cannot be known; a value beyond the int range reads as
// 2147483647, never as its low bits. The lengths before compression and
// Base64 are clamped the same way.
//
// Ownership and threading: a record is reference counted through its virtual
// QB_IAddRefAble base (count 0 when new) and is used by one thread at a time.
// Nothing here throws.
#ifndef ZQ_HTTP_H
#define ZQ_HTTP_H

#include <stddef.h>

#include "HttpProtocol.h"
#include "../QB_API/QB_Export.h"
#include "../QB_API/QB_IAddRefAble.h"

class FERRIN_API HTTPCommon : public virtual QB_IAddRefAble {
public:
    // A plain record (_reqOrRep 0), reset(), with an empty boundary.
    HTTPCommon();
    ~HTTPCommon() override;

    // Reads the first line and the headers of a terminated head text into the
    // fields: 0, or a negative value when the head is refused.
    virtual int parseHead(const char* head) = 0;
    // Writes the first line and the headers into _buffer: 0, or -1 when the
    // frame must be refused (see above).
    virtual int packetHead() = 0;
    // Called with every trimmed header line whose name is none of the 52 of
    // the header table; the result is ignored. Returns 0 here.
    virtual int parseLine(char* line);
    // Called after the last header to append further header lines to the
    // text in _buffer (never past its 9216 bytes). Returns 0 here.
    virtual int packetLine();

    // Sets every field to its initial value; keeps _reqOrRep and _Boundary.
    void reset();

    // Encodes the frame into _buffer and returns it, or nullptr when the
    // frame is refused (see above; getLength() is then 0).
    char* toStream();
    // The same, copying _bodyLen body bytes; a contentLength (after the
    // 0 rule) below 8192 must then equal _bodyLen or the frame is refused.
    // len = getLength().
    char* toStream(int& len);

    char* getString() { return _buffer; }
    int getLength() { return _buffLen; }
    char* getStream(int& len) {
        len = _buffLen;
        return _buffer;
    }

    // Copies len bytes into _body and sets _bodyLen: 0, or -1 (record
    // unchanged) for a null body or len outside 0..8192. contentLength is not
    // changed.
    int setBody(const char* body, int len);
    // Appends len bytes behind the held body: the new _bodyLen, or -1 (record
    // unchanged) for null data, a negative len or more than 8192 in all.
    int appendContent(char* data, int len);
    char* getBody() { return _body; }
    char* getBody(int& len) {
        len = _bodyLen;
        return _body;
    }
    int getBodyLen() { return _bodyLen; }

    // 0 plain record, 1 request, 2 response.
    int getType() { return _reqOrRep; }
    int getProtocol() { return _protocol; }
    void setProtocol(PROTOCOL_TYPE protocol) { _protocol = protocol; }
    // Bounded copy into _Boundary (at most 127 characters; null empties it).
    void setBoundary(const char* boundary);

    // Reads one frame from the len bytes at data (read as text: a NUL ends
    // it). Returns the bytes used (head plus copied body), -100 when no
    // complete head of at most 2047 characters lies within them (also for a
    // null data), -1 when parseHead refuses the head, its Content-Length is
    // not a plain decimal or len is negative (the body is then unchanged).
    // The body copy is min(contentLength, bytes present, 8192) bytes, not
    // terminated, with what an earlier body left behind it cleared; a
    // result below head + contentLength means the body has not fully arrived
    // or is a large body.
    int fromStream(char* data, int len);
    // The same over a terminated text without a length: the parseHead
    // result when it is not 0 (-100 without a complete head), -1 for a
    // Content-Length that is not a plain decimal, else 0 after copying
    // min(contentLength, 8192) body bytes, never more than the text that
    // follows the head.
    int fromStream(char* data);
    // Reads the header lines of a terminated head text into the fields;
    // names compare without regard to case, unknown ones go to parseLine().
    // The body's length, content type and compression fields start as in a
    // new record (0, type -1 with an empty text); a Content-Length that is
    // not a plain decimal leaves contentLength -1. Returns 0.
    int parseCommon(const char* head);
    // Appends the 52 headers of the header table to the text in _buffer,
    // then calls packetLine(): 0, or -1 when the frame must be refused.
    int packetCommon();

    int method;  // HTTP_METHOD code
    char from[64];
    char to[64];
    char cseq[64];
    char callID[64];
    int maxForwards;
    char contact[64];
    int contentType;  // CONTENT_TYPE code
    int contentLength;
    char url[1024];
    char via[128];
    char contentTypeString[128];
    char accept[128];
    char userAgent[64];
    char host[64];
    char xClientAddress[64];
    char xTransactionID[64];
    char setCookie[64];
    char date[64];
    char server[64];
    char cookie[64];
    char acceptEncoding[64];
    char acceptLanguage[64];
    char allow[64];
    int bandwidth;
    int blockSize;
    char scale[64];
    char speed[64];
    char conference[64];
    char connection[64];
    char contentBase[64];
    char contentEncoding[64];
    char contentLanguage[64];
    char range[64];
    char rtpInfo[64];
    char session[64];
    char timestamp[64];
    char transport[256];
    char wwwAuthenticate[64];
    char unsupport[64];
    char vary[64];
    char expires[64];
    char lastModified[64];
    char location[1024];
    char locationEx[1024];
    char _x_Cache_Control[32];
    char _x_Accept_Retransmit[32];
    char _x_Accept_Dynamic_Rate[4];
    char _x_Dynamic_Rate[16];
    char rtsp_public[64];
    int rtsp_token;
    char rtsp_require[64];
    int contentCompressType;  // CONTENT_COMPRESS_TYPE
    int contentBefCompressLength;

protected:
    int contentBefBase64Length;
    char _body[8192];
    char _buffer[9216];
    int _bodyLen;
    int _buffLen;
    int _reqOrRep;
    int _protocol;  // PROTOCOL_TYPE
    char _Boundary[128];

    // Writes a formatted first line into the empty _buffer: 0, or -1 when
    // the line does not fit. Used by the packetHead() of the two kinds.
    int packetFirstLine(const char* line, int len);
    // parseCommon() over the head text [head, limit).
    FERRIN_LOCAL void parseHeaders(const char* head, const char* limit);

private:
    struct HeaderRow;
    struct HeaderIndex;
    struct FieldMap;
    FERRIN_LOCAL static const HeaderRow s_headerRows[];
    FERRIN_LOCAL static const int s_headerCount;

    FERRIN_LOCAL char* encode(bool copyHeldBody);
    // The row of a header name in either case, or null.
    FERRIN_LOCAL static const HeaderRow* findHeader(const char* name, size_t len);
    FERRIN_LOCAL bool readHeaderLine(const char* text, size_t len, size_t wholeLen);
    FERRIN_LOCAL void takeBody(const char* data, size_t n);
};

// A request record: the first line is the verb of method, url and the
// method's version text ("POST <url> HTTP/1.1"); no first line for a method
// without a verb.
class FERRIN_API HTTPRequest : public HTTPCommon {
public:
    HTTPRequest();
    ~HTTPRequest() override;

    // 0, or -101 (method 7, nothing else read) for an unknown verb.
    int parseHead(const char* head) override;
    int packetHead() override;
};

// A response record: the status line "<version> <result> <message>" whose
// version follows _protocol (no status line for another value).
class FERRIN_API HTTPResponse : public HTTPCommon {
public:
    // result 200, message "OK".
    HTTPResponse();
    ~HTTPResponse() override;

    // Never refuses: returns 0.
    int parseHead(const char* head) override;
    int packetHead() override;

    int result;
    char message[64];
};

// Makes a record from a received frame. Each result is new with count 0 and
// belongs to the caller (release() or delete it); null when the first line is
// neither a request verb nor "HTTP", "SIP" or "RTSP".
class FERRIN_API HTTPFactory {
public:
    // Reads data as a terminated text with HTTPCommon::fromStream(data);
    // null also when that fails.
    static HTTPCommon* createPDUFromStream(char* data);
    // Reads len bytes with HTTPCommon::fromStream(data, len) and stores its
    // result in readlen; null when it is negative or, with wholeBody 1, when
    // the body is shorter than contentLength.
    static HTTPCommon* createPDUFromStream(char* data, int len, int& readlen, int wholeBody);
};

#endif
