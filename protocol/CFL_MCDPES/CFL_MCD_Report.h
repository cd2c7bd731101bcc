// MCD reports: "mcdReportDevList" (the devices of an MCD unit, each with its
// resources) and "mcdReportDevData" (live data records of one device). Both
// documents travel as the large body:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <devList>
//   <TAB><scsID>..</scsID><end>..</end><devNum>..</devNum>
//   <TAB><devInfo id=".." name=".." type=".." desc=".." resnum="..">
//   <TAB><TAB><resTag id=".." resType=".." resName=".." /> ...
//   <TAB></devInfo> ...
//   </devList>
//
//   <root><devId>..</devId><devType>..</devType><num>..</num>
//         <Data id=".." time=".." isAlarm=".." aType=".." level=".." val=".."
//               unit=".." desc=".." /> ...</root>
//
// The counts (devNum, resnum, num) travel as the sender set them; they are
// never derived from the lists, and a reader keeps them as they came. A
// reader takes the first "devInfo" ("resTag", "Data") element and every node
// that follows it, whatever its name, as one more record. Texts longer than
// their field are cut to its width less one.
//
// The sender fills the fields, calls encode() and attaches _encodeBuf as the
// large body; the receiver hands the body (the large body, or the frame body
// of a short one) to decode(). The answers are the head alone.
#ifndef CFL_MCD_REPORT_H
#define CFL_MCD_REPORT_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One resource of a device: attributes of a "resTag" element.
struct DEV_INFO_RES {
    char id[64];        // "id"
    int resType;        // "resType"
    char resName[512];  // "resName"
};

// One device: attributes of a "devInfo" element.
struct DEV_INFO {
    char id[64];     // "id"
    char name[64];   // "name"
    int type;        // "type"
    char desc[512];  // "desc"
    int resnum;      // "resnum", as the sender set it
    std::vector<DEV_INFO_RES> devRes;
};

// One live data record: attributes of a "Data" element.
struct DEV_LIVE_DATA {
    char id[64];      // "id"
    char time[64];    // "time"
    int isAlarm;      // "isAlarm"
    int aType;        // "aType"
    int level;        // "level"
    double val;       // "val"
    char unit[64];    // "unit"
    char desc[1024];  // "desc"
};

// Both report requests: serialize() writes the head (the URL, the content
// type, Content-Length the attached large body's length); deserialize()
// reads the head: the bytes used, or -1 for a frame that does not parse or
// a short inline body (a Content-Length of 8192 or more is taken at once).

// "mcdReportDevList": content type 1.
class FERRIN_API CFLMCDReportDevListRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large1, 1> {
public:
    CFLMCDReportDevListRequest();
    ~CFLMCDReportDevListRequest() override;

    // Rebuilds _encodeBuf from the fields.
    int encode();
    // Empties _devVec, then reads the document: 0 (also when it has no root
    // "devList": the header fields then stay as they were); -1 when it does
    // not parse (the list is empty by then) or its records would pass the
    // allocation cap (the records read so far kept).
    int decode(const std::string& text);
    // The same over len bytes at text (an earlier NUL ends it); -1 for a
    // null text or a negative len, nothing changed.
    int decode(const char* text, int len);

    std::string _scsID;  // "scsID"
    int _end;            // "end"
    int _devNum;         // "devNum", as the sender set it
    std::vector<DEV_INFO> _devVec;
    std::string _encodeBuf;
};

class FERRIN_API CFLMCDReportDevListResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLMCDReportDevListResponse();
    ~CFLMCDReportDevListResponse() override;
};

// "mcdReportDevData": content type 5.
class FERRIN_API CFLMCDReportDevDataRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large1, 5> {
public:
    CFLMCDReportDevDataRequest();
    ~CFLMCDReportDevDataRequest() override;

    // As the device list's.
    int encode();
    // Reads the document: the header fields (0 or empty when absent, also
    // when the root "root" is missing), then the records, which replace
    // _dataList. 0; -1 when it does not parse (nothing changed) or its
    // records would pass the allocation cap (the records read so far kept).
    int decode(const std::string& text);
    // The same over len bytes at text; -1 for a null text or a negative len.
    int decode(const char* text, int len);

    std::string _encodeBuf;
    std::string _devId;  // "devId"
    int _devType;        // "devType"
    int _num;            // "num", as the sender set it
    std::vector<DEV_LIVE_DATA> _dataList;
};

class FERRIN_API CFLMCDReportDevDataResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLMCDReportDevDataResponse();
    ~CFLMCDReportDevDataResponse() override;
};

#endif
