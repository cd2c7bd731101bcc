// FiveUnion lists (five-part lists identified by a form code) and their
// waste labels:
//
//   "FiveUnionListAbandon"  abandon a list by its id
//   "FiveUnionListIn"       enter a list through a free-form option document
//   "GetWasteLabel"         the waste labels of a scanner and form code over
//                           a time span
//   "GetFiveUnionInfo"      the information of a list over a time span
//   "GetLabelByFormCode"    the labels of one form code, as a list
//
//   abandon request and answer, the three fetch requests
//             UrlHelper body, content type 5, e.g.
//               Id=17&domianInfo=d1            result=-3
//               code=-1&beginTime=5000000000&endTime=0&scannerId=s&formCode=f
//   list entry  option document (content type 1); its answer an XmlHelper
//             body "<body><status>..</status></body>" (content type 1)
//   waste and information answers
//             head only; the returned text travels as the large body their
//             encode() builds: "code=<code>&data=<text>"
//   label answer
//             <?xml version="1.0" encoding="UTF-8"?>
//             <LabelInfo>
//             <TAB><Unit label="a" />
//             </LabelInfo>                          (content type 5)
//
// UrlHelper texts travel unescaped: the reader splits at every "&" and a
// pair at its last "=", and trims nothing; every field is set by a reading
// (a key that does not come gives 0 or ""). Numbers are signed decimals;
// the 64-bit times travel whole. A document that does not fit the
// 8191-character inline body is refused (-1), never sent cut.
#ifndef CFL_CU_FIVEUNION_H
#define CFL_CU_FIVEUNION_H

#include <map>
#include <string>
#include <vector>

#include "../CFL_DMS/CFL_DMS_TrafficConfig.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The UrlHelper messages: serialize() writes the request URL (a request),
// the pairs (the body replaced) and the frame.

class FERRIN_API CFLFiveUnionListAbandonRequest : public CFLMessageRequest {
public:
    CFLFiveUnionListAbandonRequest();
    ~CFLFiveUnionListAbandonRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char Id[10];          // "Id"
    char domianInfo[32];  // "domianInfo"
};

// The answer's own "result" travels in its body; it hides the status code
// of the answer line, which stays HTTPResponse::result (200 "OK" unless the
// host sets it).
class FERRIN_API CFLFiveUnionListAbandonResponse : public CFLMessageResponse {
public:
    CFLFiveUnionListAbandonResponse();
    ~CFLFiveUnionListAbandonResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int result;  // "result"
};

// The list entry: one option (the document's root element) with named text
// parameters, one child element each, in ascending byte order of the
// names. With an empty option name the body travels as it stands (empty in
// a new message). Reading empties the parameters and takes the received
// document; a body that is no XML leaves none and the option name as it
// was. The names are the host's.
class FERRIN_API CFLFiveUnionListInRequest : public CFLOptionBodyRequest {
public:
    CFLFiveUnionListInRequest();
    ~CFLFiveUnionListInRequest() override;

    // The option name ("" when none is set).
    char* GetRootName();
    // Replaces the option name; 0.
    int SetRootName(char* name);
    // The value of the parameter, or "" when there is none (nothing added).
    // Valid while that parameter is neither replaced nor removed.
    char* GetParam(char* name);
    // Replaces the content of params with a copy of all parameters.
    void GetAllParam(std::map<std::string, std::string>& params);
    // Sets or replaces the parameter; 0.
    int SetParam(char* name, char* value);

    // Kept empty by every operation of the class; the parameters live in
    // the option body (m_impl).
    std::map<std::string, std::string> mapParams;
};

// serialize(): content type 1, the document. deserialize(): a missing
// "status" or a body that does not parse reads 0.
class FERRIN_API CFLFiveUnionListInResponse : public CFLMessageResponse {
public:
    CFLFiveUnionListInResponse();
    ~CFLFiveUnionListInResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int status;  // element "status"
};

class FERRIN_API CFLGetWasteLabelRequest : public CFLMessageRequest {
public:
    CFLGetWasteLabelRequest();
    ~CFLGetWasteLabelRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int code;             // "code"
    time_t beginTime;     // "beginTime"
    time_t endTime;       // "endTime"
    char scannerId[256];  // "scannerId"
    char formCode[256];   // "formCode"
};

// The waste-label and list-information answers. serialize() writes the
// head alone (the large body the host attached is announced by
// Content-Length); deserialize() reads the head in the large-2 shape (8192
// or more at once, -2 for a short inline body) and never decodes: the host
// passes the received body to decode().
class FERRIN_API CFLFiveUnionDataResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    ~CFLFiveUnionDataResponse() override;

    // Replaces the text by a copy of len bytes with a NUL behind them (none
    // for null data or len 0; _len is then 0). data may point into the text
    // held.
    void setXMLdata(const char* data, uint32 len);
    char* getXMLdata() { return _data; }
    uint32 getXMLLen() { return _len; }
    // Builds "code=<code>&data=" and the text (up to its first NUL) into a
    // new zeroed buffer of at least _len + 1024 bytes, which replaces the
    // encoded body; _encodeLen is the text's length. 0, or -1 with nothing
    // changed when _len is not 0 but there is no text, _len is above 64 MiB
    // or memory runs out.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes without changing it (a NUL ends it earlier):
    // the first pair ends at the body's first "&" (unless the body begins
    // with it), the second is all the rest, "&" included. Keys and values are
    // trimmed. "code" sets code; the text becomes a new terminated copy of
    // the "data" value and _len its length. The encoded body is left alone.
    // len 0 gives an empty text and 0.
    int32 decode(char* text, int32 len);

    int code;          // "code"
    uint32 _len;       // the length of _data
    char* _data;       // "data": owned, NUL-terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length

protected:
    // No text, no encoded body, code 0; stores the operation code.
    explicit CFLFiveUnionDataResponse(uint32 operation);

private:
    CFLFiveUnionDataResponse(const CFLFiveUnionDataResponse&) = delete;
    CFLFiveUnionDataResponse& operator=(const CFLFiveUnionDataResponse&) = delete;
};

class FERRIN_API CFLGetWasteLabelResponse : public CFLFiveUnionDataResponse {
public:
    CFLGetWasteLabelResponse();
    ~CFLGetWasteLabelResponse() override;
};

class FERRIN_API CFLGetFiveUnionInfoRequest : public CFLMessageRequest {
public:
    CFLGetFiveUnionInfoRequest();
    ~CFLGetFiveUnionInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int code;            // "code"
    time_t beginTime;    // "beginTime"
    time_t endTime;      // "endTime"
    char formCode[256];  // "formCode"
};

class FERRIN_API CFLGetFiveUnionInfoResponse : public CFLFiveUnionDataResponse {
public:
    CFLGetFiveUnionInfoResponse();
    ~CFLGetFiveUnionInfoResponse() override;
};

class FERRIN_API CFLGetLabelByFormCodeRequest : public CFLMessageRequest {
public:
    CFLGetLabelByFormCodeRequest();
    ~CFLGetLabelByFormCodeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char formCode[256];  // "formCode"
};

// serialize(): content type 5, the label document (an empty list gives an
// empty "LabelInfo"). deserialize(): every "Unit" under "LabelInfo" appends
// its "label" ("" without one) to labelVec, which is not emptied first. A
// body that does not parse yields the elements the parser read before the
// fault.
class FERRIN_API CFLGetLabelByFormCodeResponse : public CFLMessageResponse {
public:
    CFLGetLabelByFormCodeResponse();
    ~CFLGetLabelByFormCodeResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::vector<std::string> labelVec;  // one "Unit" per label
};

#endif
