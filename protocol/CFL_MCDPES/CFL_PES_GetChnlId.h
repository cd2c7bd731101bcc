// "PESGetChnlId": the channel ids of one device. The request names the
// device in an inline body of one UrlHelper pair, "_devId=<id>"; the answer
// maps each channel id (written "scsChnID") to the platform's channel id
// ("platformChnId") in a document that travels as the large body:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <root>
//   <TAB><_devId>..</_devId>
//   <TAB><Data scsChnID=".." platformChnId=".." /> ...
//   </root>
//
// one "Data" element per entry, in ascending byte order of the channel ids.
// A reader takes the first "Data" element and every node that follows it,
// whatever its name, as one more entry; a later entry of the same channel id
// replaces an earlier one, and an element without the attributes gives an
// entry with an empty id and an empty value.
//
// The answering side fills the map, calls encode() and attaches _encodeBuf as
// the large body; the requester hands the body (the large body, or the frame
// body of a short one) to decode().
#ifndef CFL_PES_GETCHNLID_H
#define CFL_PES_GETCHNLID_H

#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLPESGetChnlIdRequest : public CFLMessageRequest {
public:
    // An empty id; method POST.
    CFLPESGetChnlIdRequest();
    ~CFLPESGetChnlIdRequest() override;
    // The URL, the pair (replacing the body), content type 5 and the frame.
    int serialize() override;
    // An absent key gives an empty id.
    int deserialize(char* data, int len) override;

    std::string _devId;  // "_devId"
};

// serialize(): the head, content type 1, Content-Length the attached large
// body's length. deserialize(): the head; -1 for a frame that does not
// parse or a short inline body (a Content-Length of 8192 or more is taken
// at once).
class FERRIN_API CFLPESGetChnlIdResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    CFLPESGetChnlIdResponse();
    ~CFLPESGetChnlIdResponse() override;

    // Rebuilds _encodeBuf from _devId and mapScsChnId.
    int encode();
    // Reads the document: _devId (empty when absent, also without the root
    // "root") and the entries, which replace the map. 0; -1 when it does not
    // parse (nothing changed) or its entries would pass the allocation cap
    // (the entries read so far kept).
    int decode(const std::string& text);
    // The same over len bytes at text (an earlier NUL ends it); -1 for a
    // null text or a negative len, nothing changed.
    int decode(const char* text, int len);

    std::string _encodeBuf;
    std::string _devId;                              // "_devId"
    std::map<std::string, std::string> mapScsChnId;  // "scsChnID" -> "platformChnId"
};

#endif
