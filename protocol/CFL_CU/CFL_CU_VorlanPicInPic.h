// "VorlanPicInPic": the picture-in-picture arrangement of the four screens
// of a matrix, set for a client. The request carries the screens as a
// document inside a two-step body that encode() builds and the sender
// attaches as the large body:
//
//   clientid=<id>&matrixId=<code>&data=<document>
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <PicInPic>
//       <Screen screenID=".." left=".." top=".." right=".." bottom=".." bigChn=".."
//               smallChn=".." pip=".." />   (exactly four, one tab per level)
//   </PicInPic>
//
// The request's head carries no URL or content type of its own
// (Content-Length announces the attached body) and is read in the large-2
// shape without its body, which the host hands to decode(). The answer is
// the UrlHelper body "state=<signed decimal>". ToStream and FromStream
// keep no state.
#ifndef CFL_CU_VORLANPICINPIC_H
#define CFL_CU_VORLANPICINPIC_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One screen.
struct PicInPicInfo {
    int32 screenID;     // "screenID"
    int32 left;         // "left", the rectangle
    int32 top;          // "top"
    int32 right;        // "right"
    int32 bottom;       // "bottom"
    int32 bigChnNum;    // "bigChn", channel of the big picture
    int32 smallChnNum;  // "smallChn", channel of the small picture
    int32 isPIP;        // "pip", picture in picture on (non-zero) or off
};

class FERRIN_API CFLVorlanPicInPicRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLVorlanPicInPicRequest();
    ~CFLVorlanPicInPicRequest() override;

    // Replaces out with the screen document of pic[0] to pic[3], the eight
    // attributes of each screen as signed decimals. A null pic leaves out as
    // it is.
    static void ToStream(PicInPicInfo* pic, std::string& out);
    // Reads a screen document (up to its NUL) into pic[0] to pic[3]: the
    // four records are zeroed, then the first four "Screen" elements under
    // "PicInPic" fill them in order, each attribute's number stored bit for
    // bit into its field (an absent attribute leaves 0). A text that does
    // not parse leaves four zero records; a null xml or pic changes nothing.
    static void FromStream(const char* xml, PicInPicInfo* pic);

    // Replaces _data with a copy of the len bytes at data and a NUL (none
    // for a null data or len 0); _len becomes len.
    void setXMLdata(const char* data, uint32 len);
    char* getXMLdata();
    uint32 getXMLLen();

    // Builds "clientid=..&matrixId=..&data=" and the text of _data (up to its
    // NUL) into a new _encodeBuf, which holds at least _len + 1024 bytes;
    // _encodeLen is the text's length. 0, or -1 with _encodeBuf as it was
    // for a null _data with a non-zero _len (or one past 64 MiB).
    int32 encode();
    // Valid until the next encode() or the message's end.
    char* getEncodeBuf();
    int32 getEncodeLen();
    // Reads a body of the len bytes at text (a NUL ends it earlier) without
    // changing it: pairs end at their "&", but the "data" pair runs to the
    // end of the body; keys and values are trimmed. "clientid" by strtoul,
    // "matrixId" cut to 63 characters, "data" into a fresh _data with _len
    // its length (empty without the key); other keys are ignored, a later
    // pair of the same key wins. 0; -1 with every field as it was for a null
    // text or a len below 1.
    int32 decode(char* text, int32 len);

    uint32 _clientId;     // "clientid"
    char _matrixId[64];   // "matrixId"
    PicInPicInfo pic[4];  // the four screens, for ToStream and FromStream
    uint32 _len;          // length of _data without its NUL
    char* _data;          // the screen document ("data"), owned
    char* _encodeBuf;     // the encoded body, owned
    int32 _encodeLen;     // its length
};

class FERRIN_API CFLVorlanPicInPicResponse : public CFLMessageResponse {
public:
    CFLVorlanPicInPicResponse();
    ~CFLVorlanPicInPicResponse() override;
    // The body "state=<state>", content type 5.
    int serialize() override;
    // A body without "state" sets it to 0.
    int deserialize(char* data, int len) override;

    int32 state;  // "state", -1 in a new answer
};

#endif
