// "cuGetVqdChnList": the video-quality diagnosis values of the channels of
// an organisation.
//
//   request   UrlHelper  orgCode=..
//   answer    the head alone, its content type left as set (the message layer
//             sets 5 when it sends the large body); the channels travel as a
//             document that encode() builds and the sender attaches as the
//             large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <VqdChnInfo>
//           <ChnInfo cameraId=".." diagTime=".." loss=".." highbright=".."
//                    lowbright=".." clarify=".." constract=".." color=".." />
//       </VqdChnInfo>
//
// "diagTime" travels as the signed decimal of its low 32 bits and reads back
// sign-extended.
#ifndef CFL_CU_GETVQDCHNLIST_H
#define CFL_CU_GETVQDCHNLIST_H

#include <time.h>

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// serialize(): the URL and the pair, content type 5. deserialize(): a body
// without "orgCode" gives the empty text.
class FERRIN_API CFLCUGetVqdChnListRequest : public CFLMessageRequest {
public:
    CFLCUGetVqdChnListRequest();
    ~CFLCUGetVqdChnListRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _orgCode;  // "orgCode"
};

// serialize() writes the head with the content type it holds (Content-Length:
// the attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetVqdChnListResponse : public CFLHeadResponse<cfl::Shape::Large1> {
public:
    // One channel and its diagnosis values.
    struct DB_VqdChnInfo {
        std::string cameraId;  // "cameraId"
        int32 loss;            // "loss"
        int32 highbright;      // "highbright"
        int32 lowbright;       // "lowbright"
        int32 clarify;         // "clarify"
        int32 constract;       // "constract"
        int32 color;           // "color"
        time_t diagTime;       // "diagTime", its low 32 bits
    };

    CFLCUGetVqdChnListResponse();
    ~CFLCUGetVqdChnListResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "ChnInfo" per
    // entry in order (an empty list gives an empty root).
    int encode();
    // Appends an entry per "ChnInfo" of the root "VqdChnInfo" to _infoVec,
    // in document order; an absent attribute gives 0 or the empty text. The
    // list is not emptied first; a document without that root appends
    // nothing (0). decode(text) reads up to the text's NUL; decode(text, len)
    // the len bytes at text (a NUL ends them earlier). -1 with _infoVec
    // unchanged for a null or empty text, a negative len, one above the
    // allocation cap or a text that does not parse; -1 with the entries read
    // so far kept once they would pass the allocation cap. _encodeBuf is not
    // touched.
    int decode(const char* text);
    int decode(const char* text, int len);

    std::string _encodeBuf;               // the document built by encode()
    std::vector<DB_VqdChnInfo> _infoVec;  // the channels
};

#endif
