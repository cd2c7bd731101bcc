// Scan beams known by an id text: "GetScanBeamBandInfo" asks for the band
// information of one beam, "NotifyScanBeamChange" announces a change.
//
//   band request     UrlHelper  beamId=..   (63 characters at most)
//   band answer      head only; encode() builds beamId=..&returnStatus=..&data=<xml>
//   change request   UrlHelper  beamId=..   (3071 characters at most)
//   change answer    head only
//
// The UrlHelper bodies replace what the body held; the readers take the
// value untrimmed, its key ending at the pair's last "=", and a body without
// "beamId" empties the field. The XML text and the ids are carried as they
// are; the status number has no meaning here.
#ifndef CFL_CU_SCANBEAM_H
#define CFL_CU_SCANBEAM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLGetScanBeamBandInfoRequest : public CFLMessageRequest {
public:
    CFLGetScanBeamBandInfoRequest();
    ~CFLGetScanBeamBandInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char beamId[64];  // "beamId"
};

// The band information. serialize() writes the head (status line, headers,
// the body the host placed; the encoded body travels as the large body);
// deserialize() reads the head only: the bytes used; -1 when it does not
// parse, -2 while an inline body is incomplete; a Content-Length of 8192 or
// more is accepted at once.
class FERRIN_API CFLGetScanBeamBandInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetScanBeamBandInfoResponse();
    ~CFLGetScanBeamBandInfoResponse() override;

    // Replaces the XML text by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the text held.
    void setXMLdata(const char* data, unsigned int len);
    char* getXMLdata() { return _data; }
    unsigned int getXMLLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    // Builds the two pairs and the XML text (up to its first NUL; no length
    // pair) into the encode buffer. 0, or -1 with the old buffer kept when
    // _len is not 0 but there is no text, _len is above 64 MiB or memory runs
    // out.
    int encode();
    // Reads a body of len bytes without changing it: every pair ends at its
    // "&" but "data", which runs to the end of the body (the XML text may
    // hold "&"); keys and values are trimmed. The XML text becomes a new
    // terminated _data and _len its length (empty and 0 without "data"). len
    // 0 gives an empty text and 0. text may be getEncodeBuf() or
    // getXMLdata().
    int decode(char* data, int len);

    char beamId[64];   // "beamId"
    int returnStatus;  // "returnStatus", "%u"
    uint32 _len;       // the length of _data
    char* _data;       // "data": the XML text, owned, terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length
};

class FERRIN_API CFLNotifyScanBeamChangeRequest : public CFLMessageRequest {
public:
    CFLNotifyScanBeamChangeRequest();
    ~CFLNotifyScanBeamChangeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char beamId[3072];  // "beamId"
};

// Head only: serialize() writes the status line and headers with the body
// the host placed (none in a new answer); deserialize() reads the head and
// ignores any body (-1 for a frame that does not parse or a short body).
class FERRIN_API CFLNotifyScanBeamChangeResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLNotifyScanBeamChangeResponse();
    ~CFLNotifyScanBeamChangeResponse() override;
};

#endif
