// "generalJsonWithBinary" and "generalJsonWithBinaryStandard": one JSON
// document together with any number of binary parts in a multipart body.
//
// Both pairs of classes are generalJsonTransport messages: they keep its
// document (content), its JSON encoder and head writer (content type
// "application/json") and its createResponse. What they add is the reading
// of a multipart body (decode) and, for the standard variant, the writing of
// a complete multipart frame (encode):
//
//   generalJsonWithBinary: read with CMultiDataParse (delimiter B); sent as
//     a plain JSON message.
//   generalJsonWithBinaryStandard: encode() writes the whole frame, head and
//     body, into the message's own buffer; the sender transmits
//     getEncodeBuf()/getEncodeLen() as they are (not as a large body). Read
//     with CMultiDataParseStandard (delimiter "--" B).
//
// The receiver lets deserialize() read the head and calls decode() with the
// received body (the large body, or the inline body below 8192 bytes). The
// boundary comes from the received Content-Type text; a JSON text that the
// sender compressed is unpacked as the frame's compression headers say.
#ifndef CFL_FUN_GENERALJSONWITHBINARY_H
#define CFL_FUN_GENERALJSONWITHBINARY_H

#include <string>

#include "CFL_Fun_GeneralJsonTransport.h"
#include "CFL_Fun_MultiDataParse.h"

class CFLGeneralJsonWithBinaryStandardResponse;

// CFLJsonWithBinary<Base> adds the reading of a received body to a
// generalJsonTransport class; CFLJsonWithBinaryStandard<Base> adds reading
// and the writing of the standard frame. Reading, the same for all four:
//
//   decode(data, len): with the text "multipart/form-data; boundary=" in
//   the received Content-Type, the boundary is the rest of that text (cut at
//   63 characters) and the body is cut into parts: a part typed exactly
//   "application/json" is read into content (a later one replaces an
//   earlier one), every other part is appended to _binaryDataVec. Without
//   that text, a body of content type "application/json" is read into
//   content, and any other body reads nothing (0).
//   Results: 0, also when a framing fault ends the reading early (the parts
//   read so far stay); -1 for a JSON text that does not parse (or unpack),
//   when the parts of one decode would hold more than 64 MiB (the parts read
//   so far stay), or for a null data or a negative len (nothing changed).
//   The parts of the previous decode are released first. The body is read
//   by its length and needs no NUL behind it.

template <class Base>
class FERRIN_API CFLJsonWithBinary : public Base {
public:
    ~CFLJsonWithBinary() override;

    int decode(const char* data, int len);

    BinaryDataVec _binaryDataVec;  // parts of the last decode(); payloads owned

protected:
    CFLJsonWithBinary();
};

extern template class CFLJsonWithBinary<CFLGeneralJsonTransportRequest>;
extern template class CFLJsonWithBinary<CFLGeneralJsonTransportResponse>;

class FERRIN_API CFLGeneralJsonWithBinaryRequest : public CFLJsonWithBinary<CFLGeneralJsonTransportRequest> {
public:
    CFLGeneralJsonWithBinaryRequest();
    ~CFLGeneralJsonWithBinaryRequest() override;
};

class FERRIN_API CFLGeneralJsonWithBinaryResponse : public CFLJsonWithBinary<CFLGeneralJsonTransportResponse> {
public:
    CFLGeneralJsonWithBinaryResponse();
    ~CFLGeneralJsonWithBinaryResponse() override;
};

// Writing of the standard frame:
//
//   encode(): the JSON encoder runs first (content's styled text J,
//   compressed and announced above 32768 bytes), then the frame is built:
//   the head (a request's URL "http://<address>:<port>/<operation>", no URL
//   for a response; Content-Type "multipart/form-data; boundary=" B;
//   Content-Length the body's length), then "--" B
//   "Content-Type: application/json\r\n\r\n" J, per part of
//   _encodeBinaryDataVec "--" B "Content-Type: application/binary\r\n\r\n"
//   and its dateLen payload bytes, then "--" B "--", with nothing between
//   them. The frame, a NUL behind it, lies in a new buffer of
//   newBlockCalc(frame + 1) bytes. 0; -1, no frame kept, for an empty
//   boundary or one holding CR or LF, a part with a negative dateLen or a
//   null payload with a positive one, a frame above 64 MiB, a head the frame
//   writer refuses, or no memory.

template <class Base>
class FERRIN_API CFLJsonWithBinaryStandard : public Base {
public:
    ~CFLJsonWithBinaryStandard() override;

    int encode();
    int decode(const char* data, int len);
    // The frame of the last encode() (null before one) and its length
    // without the NUL; owned by the message, valid until the next encode().
    char* getEncodeBuf() { return m_pEncodeBodyBuf; }
    int getEncodeLen() { return m_iEncodeBodyLen; }
    // The boundary to send, cut at 63 characters; null changes nothing.
    void setBoundary(const char* boundary);

    BinaryDataStandardVec _encodeBinaryDataVec;  // parts to send; payloads stay the caller's
    std::string DATA_TYPE_JSON;                  // "Content-Type: application/json\r\n\r\n"
    std::string DATA_TYPE_BINARY;                // "Content-Type: application/binary\r\n\r\n"
    char* m_pEncodeBodyBuf;                      // the frame of the last encode(); owned
    int32 m_iEncodeBodyLen;
    char m_boundry[64];                    // "FAB8D2FC1C636F0F8722DC1BB4DA8B87" at first
    BinaryDataStandardVec _binaryDataVec;  // parts of the last decode(); payloads owned

protected:
    CFLJsonWithBinaryStandard();
};

extern template class CFLJsonWithBinaryStandard<CFLGeneralJsonTransportRequest>;
extern template class CFLJsonWithBinaryStandard<CFLGeneralJsonTransportResponse>;

class FERRIN_API CFLGeneralJsonWithBinaryStandardRequest
    : public CFLJsonWithBinaryStandard<CFLGeneralJsonTransportRequest> {
public:
    CFLGeneralJsonWithBinaryStandardRequest();
    ~CFLGeneralJsonWithBinaryStandardRequest() override;

    // As CFLGeneralJsonTransportRequest::createResponse, for this row's
    // response class.
    CFLGeneralJsonWithBinaryStandardResponse* createResponse(int code, const char* text);
};

class FERRIN_API CFLGeneralJsonWithBinaryStandardResponse
    : public CFLJsonWithBinaryStandard<CFLGeneralJsonTransportResponse> {
public:
    CFLGeneralJsonWithBinaryStandardResponse();
    ~CFLGeneralJsonWithBinaryStandardResponse() override;
};

#endif
