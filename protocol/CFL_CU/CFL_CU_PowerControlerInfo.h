// "GetPowerControlerInfo": which channel of which device hangs on which port
// of which power controller.
//
//   request   the head alone with the request URL, no content type
//   answer    the head alone; the list travels as the large body
//             "data=" followed by the document, raw (no length pair):
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <PowerControlerInfo>
//           <Unit pDevId="d1" pElecIP="a1" nChnNo="1" nElecPort="2" nElecNo="3" />
//       </PowerControlerInfo>                       (one tab per level)
//
// Sending an answer: ToStream() of the list, setXMLdata() with that text,
// encode(), getEncodeBuf()/getEncodeLen() attached as the large body,
// serialize(). Receiving: deserialize(), decode() of the large body (or of
// the inline body), FromStream(getXMLdata(), list). The answer owns its text
// and its encoded body.
#ifndef CFL_CU_POWERCONTROLERINFO_H
#define CFL_CU_POWERCONTROLERINFO_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The head with the request URL and no content type (a body the host placed
// travels as it stands), read in the plain shape.
class FERRIN_API CFLGetPowerControlerInfoRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Plain> {
public:
    CFLGetPowerControlerInfoRequest();
    ~CFLGetPowerControlerInfoRequest() override;
};

// serialize() writes the head alone (Content-Length: the attached large
// body's length, else the length of the body text left in the record);
// deserialize() reads the head in the large-2 shape and no body.
class FERRIN_API CFLGetPowerControlerInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    // One relation: the attributes of one "Unit" element.
    struct PowerControlerRelation {
        int32 nChnNo;       // "nChnNo", channel number
        int32 nElecPort;    // "nElecPort", port of the power controller
        int32 nElecNo;      // "nElecNo", number of the power controller
        char pDevId[256];   // "pDevId", device id
        char pElecIP[256];  // "pElecIP", address of the power controller
    };

    CFLGetPowerControlerInfoResponse();
    ~CFLGetPowerControlerInfoResponse() override;

    // Replaces the held text with a copy of len bytes (and a NUL); a null xml
    // or a len of 0 leaves none (length 0). xml may be the held text itself.
    void setXMLdata(const char* xml, unsigned int len);
    // The held text (null when none) and its length.
    char* getXMLdata() { return _data; }
    uint32 getXMLLen() { return _len; }

    // Replaces the encoded body with "data=" and the held text (up to its
    // first NUL; nothing after "=" when none is held). 0; -1 with the encoded
    // body unchanged when a length is set without a text or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a received body of len bytes: split once at its first "=", both
    // sides trimmed; when the key is "data" the value (as text) becomes the
    // held text, else the held text is empty. _len becomes the length of the
    // text taken. 0 (also for len 0, which gives an empty text); -1 with
    // nothing changed for a null buf, a negative len or no memory. Neither
    // buf nor the encoded body is written.
    int decode(char* buf, int len);

    // Replaces xml with the document of the list (one "Unit" per relation, in
    // list order; integers as signed decimals); xml is emptied when the
    // document cannot be printed.
    void ToStream(std::vector<PowerControlerRelation>& list, std::string& xml);
    // Replaces the list with the relations of a document: every "Unit" under
    // the top-level "PowerControlerInfo", in document order, each starting
    // zeroed (a missing attribute or a number that is none gives 0 or "",
    // texts cut to 255 characters). A text that does not parse, or has no
    // "PowerControlerInfo", gives an empty list; a null xml (or a negative
    // len) leaves the list untouched. The first form reads up to the text's
    // NUL, the second at most len bytes.
    void FromStream(const char* xml, std::vector<PowerControlerRelation>& list);
    void FromStream(const char* xml, int len, std::vector<PowerControlerRelation>& list);

    uint32 _len;       // length of the held text
    char* _data;       // held text, terminated, owned; null when none
    char* _encodeBuf;  // body built by encode(), owned
    int32 _encodeLen;  // its length
};

#endif
