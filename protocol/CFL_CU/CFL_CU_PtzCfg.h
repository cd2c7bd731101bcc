// PTZ configuration of a camera channel, carried as one opaque text:
// "cuGetPtzCfg" asks for it and answers with the text, "cuSetPtzCfg" sends a
// new one and is answered with an empty response.
//
//   get request   UrlHelper  devCode=..&channelNo=..   (channel as signed decimal)
//   get answer    the head alone (content type 5); the text travels as the
//                 large body that encode() copies into _encodeBuf
//   set request   the head alone (URL, content type 1); the document that
//                 encode() prints into _encodeBuf travels as the large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <PtzCfgInfo>
//           <devCode>..</devCode>          (one tab per level)
//           <channelNo>..</channelNo>      (signed decimal)
//           <cfg>..</cfg>                  (escaped where XML needs it)
//       </PtzCfgInfo>
//
//   set answer    the head alone (content type 5)
//
// The sender attaches _encodeBuf as the large body before sending; the
// sending path then announces content type 5, which the set request replaces
// with text/xml. The receiving host gives the body (the frame body, or the
// large body delivered with the message) to decode(). Every head reads in the
// large-1 shape.
#ifndef CFL_CU_PTZCFG_H
#define CFL_CU_PTZCFG_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetPtzCfgRequset : public CFLMessageRequest {
public:
    CFLCUGetPtzCfgRequset();
    ~CFLCUGetPtzCfgRequset() override;
    // Replaces the whole body with the pairs.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or a body below
    // 8192 bytes has not fully arrived. The inline body is read also when
    // Content-Length announces 8192 or more (the bytes received of it); an
    // absent key gives an empty text or 0.
    int deserialize(char* data, int len) override;

    std::string _devCode;  // "devCode", the whole value
    int32 _channlNo;       // "channelNo"
};

// serialize() sets content type 5 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text the sender
// left in the record); deserialize() reads the head and no body.
class FERRIN_API CFLCUGetPtzCfgResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLCUGetPtzCfgResponse();
    ~CFLCUGetPtzCfgResponse() override;

    // _encodeBuf becomes a copy of _cfg.
    int encode();
    // _cfg becomes a copy of text (every byte of it).
    int decode(const std::string& text);

    std::string _cfg;        // the channel's PTZ configuration text
    std::string _encodeBuf;  // the body to send, made by encode()
};

// serialize() writes the request URL, content type 1 and the head
// (Content-Length by the head-only rule, as for the answers); deserialize()
// reads the head in the large-1 shape and no body (see CFLHeadRequest).
class FERRIN_API CFLCUSetPtzCfgRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large1, 1> {
public:
    CFLCUSetPtzCfgRequest();
    ~CFLCUSetPtzCfgRequest() override;

    // Replaces _encodeBuf with the "PtzCfgInfo" document of the fields. 0,
    // or -1 with _encodeBuf unchanged when the document cannot be built or
    // printed (memory, the allocation cap).
    int encode();
    // Reads a "PtzCfgInfo" document: the text's size bytes, ending earlier at
    // a NUL. -1 with nothing changed when it does not parse (an empty text
    // too) or passes the allocation cap; 0 with nothing changed for a
    // document whose root is another element; otherwise 0, "devCode" and
    // "cfg" giving their texts and "channelNo" its number, a missing element
    // the empty text or 0. Line ends inside the texts arrive normalised to
    // line feeds.
    int decode(const std::string& text);

    std::string _encodeBuf;  // the body to send, made by encode()
    std::string _devCode;    // "devCode"
    int32 _channelNo;        // "channelNo"
    std::string _cfg;        // "cfg"
};

class FERRIN_API CFLCUSetPtzCfgResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLCUSetPtzCfgResponse();
    ~CFLCUSetPtzCfgResponse() override;
};

#endif
