// "cuGetDynRelChn": the cameras dynamically related to a camera.
//
//   request   UrlHelper  _cameraId=..   (the whole body replaced)
//   answer    the head alone, content type 1; the list travels as a document
//             that encode() builds and the sender attaches as the large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <root>
//           <_cameraId>c1</_cameraId>      (one tab per level)
//           ...
//       </root>
//
// The receiving host gives the document (the frame body, or the large body
// delivered with the message) to decode().
#ifndef CFL_CU_DYNRELCHN_H
#define CFL_CU_DYNRELCHN_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetDynRelChnRequest : public CFLMessageRequest {
public:
    CFLCUGetDynRelChnRequest();
    ~CFLCUGetDynRelChnRequest() override;
    // Replaces the whole body with the pair.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or a body below
    // 8192 bytes has not fully arrived. The inline body is read also when
    // Content-Length announces 8192 or more; a body without "_cameraId"
    // gives an empty id.
    int deserialize(char* data, int len) override;

    std::string _cameraId;  // "_cameraId"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text the sender
// left in the record); deserialize() reads the head in the large-1 shape and
// no body.
class FERRIN_API CFLCUGetDynRelChnResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    CFLCUGetDynRelChnResponse();
    ~CFLCUGetDynRelChnResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "_cameraId" per
    // entry in order (an empty list gives an empty "root"); the frame's
    // content type and Content-Length stay as they are.
    int encode();
    // The document built by encode(), owned by the message, and its length.
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int32 getEncodeLen() { return (int32)_encodeBuf.size(); }
    // Appends the text of every "_cameraId" under the document's "root" to
    // _infoVec, in document order ("" for one without text); the list is not
    // emptied first, and a document without "root" appends nothing. Reads
    // the length bytes at buffer (a NUL ends the text earlier). 0; -1 with
    // _infoVec unchanged for a null buffer, a negative length, one above the
    // allocation cap or a text that does not parse (an empty one too);
    // -1 with the entries read so far kept when they would pass the
    // allocation cap or memory runs out.
    int decode(const char* buffer, int length);

    std::string _encodeBuf;             // the document built by encode()
    std::vector<std::string> _infoVec;  // the related cameras' ids
};

#endif
