// Meter readings, queried in three steps:
//
//   "cuStartGetMeterStatus" request  UrlHelper  _beginDate=..&_channelSeq=..&_devCode=..
//                                               &_endDate=..&_param=..&_unitSeq=..
//                           answer   UrlHelper  _count=..&_querySession=..
//   "cuGetMeterStatus"      request  UrlHelper  _count=..&_querySession=..&_startIndex=..
//                           answer   the head alone, content type 1; the limits
//                                    and records travel as a document that
//                                    encode(mode) builds and the sender
//                                    attaches as the large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <root>
//           <Cfg _gasUpperLimit=".." _flowUpperLimit=".." _tempreatureLowerLimit=".."
//                _tempreatureUpperLimit=".." _pressureLowerLimit=".." _pressureUpperLimit=".." />
//           <Data devCode=".." unitSeq=".." channelSeq=".." gas=".." ... date=".." />
//       </root>
//
//   "cuStopGetMeterStatus"  request  UrlHelper  _querySession=..
//                           answer   the head alone, content type 5
//
// The mode picks what the document carries: 0 every measured value and no
// "Cfg"; 1 to 5 "Cfg" and, per record, the one value at that place (gas,
// flow, temperature, pressure, daily value); any other mode "Cfg" alone.
// Numbers are written as signed decimals; a key that is absent reads as 0 or
// the empty text.
#ifndef CFL_CU_GETMETERSTATUS_H
#define CFL_CU_GETMETERSTATUS_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One meter reading.
struct MeterStatus {
    char devCode[64];  // device code
    int32 unitSeq;     // unit sequence number
    int32 channelSeq;  // channel sequence number
    float gas;
    float flow;
    float tempreature;
    float pressure;
    float dailyValue;
    int64 date;
};

// The UrlHelper messages of these steps: serialize() writes the URL (a
// request) and the pairs, content type 5. deserialize(): the bytes used, or
// -1 when the frame does not parse or a body below 8192 bytes has not fully
// arrived; the inline body is read also when Content-Length announces 8192 or
// more.
class FERRIN_API CFLCUStartGetMeterStatusRequest : public CFLMessageRequest {
public:
    CFLCUStartGetMeterStatusRequest();
    ~CFLCUStartGetMeterStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devCode[64];  // "_devCode"
    int32 _unitSeq;     // "_unitSeq"
    int32 _channelSeq;  // "_channelSeq"
    int64 _beginDate;   // "_beginDate"
    int64 _endDate;     // "_endDate"
    int32 _param;       // "_param"
};

class FERRIN_API CFLCUStartGetMeterStatusResponse : public CFLMessageResponse {
public:
    CFLCUStartGetMeterStatusResponse();
    ~CFLCUStartGetMeterStatusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "_querySession"
    int32 _count;         // "_count"
};

class FERRIN_API CFLCUGetMeterStatusRequest : public CFLMessageRequest {
public:
    CFLCUGetMeterStatusRequest();
    ~CFLCUGetMeterStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "_querySession"
    int32 _startIndex;    // "_startIndex"
    int32 _count;         // "_count"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetMeterStatusResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    CFLCUGetMeterStatusResponse();
    ~CFLCUGetMeterStatusResponse() override;

    // Replaces _encodeBuf with the document of the limits and _infoVec in
    // the given mode.
    int32 encode(int param);
    // Reads a document: when the top-level "root" holds a "Cfg", each limit
    // from its attribute (an absent one gives 0; without "Cfg" the limits
    // stay); then _infoVec is emptied and a record read, with all nine
    // attributes whatever the mode, from the first "Data" and from every
    // node after it, whatever its name. The text ends at its first NUL. 0;
    // -1 with everything unchanged for a text that does not parse or one
    // above the allocation cap; -1 with the records read so far kept once
    // they would pass that cap.
    int32 decode(std::string body);
    // The document built by encode() and its length (no NUL counted); the
    // pointer stays valid until the next encode() or the destructor.
    const char* getEncodeBuf() { return _encodeBuf.c_str(); }
    int32 getEncodeLen() { return (int32)_encodeBuf.size(); }

    std::string _encodeBuf;             // the document built by encode()
    std::vector<MeterStatus> _infoVec;  // the records
    float _gasUpperLimit;               // "_gasUpperLimit" of "Cfg"
    float _flowUpperLimit;              // "_flowUpperLimit"
    float _tempreatureUpperLimit;       // "_tempreatureUpperLimit"
    float _tempreatureLowerLimit;       // "_tempreatureLowerLimit"
    float _pressureUpperLimit;          // "_pressureUpperLimit"
    float _pressureLowerLimit;          // "_pressureLowerLimit"
};

class FERRIN_API CFLCUStopGetMeterStatusRequest : public CFLMessageRequest {
public:
    CFLCUStopGetMeterStatusRequest();
    ~CFLCUStopGetMeterStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "_querySession"
};

// The head alone, content type 5; deserialize() reads it in the large-1
// shape.
class FERRIN_API CFLCUStopGetMeterStatusResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLCUStopGetMeterStatusResponse();
    ~CFLCUStopGetMeterStatusResponse() override;
};

#endif
