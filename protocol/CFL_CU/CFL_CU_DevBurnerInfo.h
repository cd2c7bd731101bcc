// Burner information of a device: "CU_GetDevBurnerInfo" asks, by device id,
// for the list of the device's burner drives; "CU_SetDevBurnerInfo" sends the
// case texts, custom cases and switches the device's burning uses.
//
//   drive-list request   URL-form   _deviceId=..
//   drive-list answer    CTCXml document built by encode():
//                          <DevBurnerInfo count="n">
//                            <Burner driverType busType totalSpace remainSpace driverName/> ...
//   set request          CTCXml document built by encode(): root "BurnerInfo",
//                        one element per value, the value in its attribute
//                        ("CustomCases" holds a "Case" per custom case)
//   set answer           TinyXML    the salt ("useless", required on reading)
//
// The two documents travel apart from the frame: the host fills the fields,
// calls encode(), attaches GetEncodeBufLen() bytes from GetEncodeBuf() (the
// text and its NUL) as the large body and sends the message (the message
// layer sets content type 5 and the large body's Content-Length). The
// receiving host hands the delivered text (or the inline body) to decode().
// serialize() and deserialize() of these two classes deal with the frame
// head only.
//
// The set document carries the burn password as the peer expects it; it is
// never printed or logged.
#ifndef CFL_CU_DEVBURNERINFO_H
#define CFL_CU_DEVBURNERINFO_H

#include <deque>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One burner drive.
struct BURNER_INFO {
    int32 _driverType;    // "driverType"
    int32 _busType;       // "busType"
    int32 _totalSpace;    // "totalSpace"
    int32 _remainSpace;   // "remainSpace"
    char _driveName[64];  // "driverName"
};

// One custom case entry: the attributes of a "Case" element.
struct CUSTOMCASE {
    char caseTitle[1024];    // "CaseTitle"
    char caseContent[1024];  // "CaseContent"
};

class FERRIN_API CFLCUGetDevBurnerInfoRequest : public CFLMessageRequest {
public:
    // Empty device id; method POST.
    CFLCUGetDevBurnerInfoRequest();
    ~CFLCUGetDevBurnerInfoRequest() override;
    // Writes the request URL, the one pair and the frame (the body is rebuilt
    // on every call).
    int serialize() override;
    // Without the key the id stays as it was.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
};

class FERRIN_API CFLCUGetDevBurnerInfoResponse : public CFLMessageResponse {
public:
    // No document, no drives.
    CFLCUGetDevBurnerInfoResponse();
    ~CFLCUGetDevBurnerInfoResponse() override;

    // Writes the frame from the fields as they stand (no body of its own).
    int serialize() override;
    // Reads the frame head only: the bytes used (at once for a
    // Content-Length of 8192 or more), -2 while a shorter body has not fully
    // arrived, -1 when the frame does not parse.
    int deserialize(char* data, int len) override;

    // Builds the document of _burnerInfo (count and drives in list order)
    // into a new _data (the text and a NUL; _dataLen counts both).
    int32 encode();
    // Reads the text of size bytes (a NUL ends it earlier): the drive list is
    // emptied first and, when the root's "count" is above 0, every "Burner"
    // element is read, however many the count announces (names cut to 63
    // characters). 0; -1 with nothing changed for a null text or a size
    // below 1; -2 (after "decode failed, err=<what>." on standard output)
    // when the text does not load or lacks "DevBurnerInfo", or a count above
    // 0 comes without any "Burner"; -3 (after "decode failed.") for any
    // other failure. Drives read before a failure stay. _data is not touched.
    int32 decode(char* text, int size);
    char* GetEncodeBuf() { return _data; }
    uint32 GetEncodeBufLen() { return _dataLen; }

    char* _data;                          // the text built by encode(), owned, or null
    uint32 _dataLen;                      // its length plus one
    std::deque<BURNER_INFO> _burnerInfo;  // the drives, in document order
};

class FERRIN_API CFLCUSetDevBurnerInfoRequest : public CFLMessageRequest {
public:
    // Every field zero or empty but _channelNum 1; method POST.
    CFLCUSetDevBurnerInfoRequest();
    ~CFLCUSetDevBurnerInfoRequest() override;

    // Writes the frame from the fields as they stand (no URL or body of its
    // own).
    int serialize() override;
    // As CFLCUGetDevBurnerInfoResponse::deserialize().
    int deserialize(char* data, int len) override;

    // Builds the document into a new _data (text and NUL; _dataLen counts
    // both). 0; -1 (after "xml failed." on standard output) with _data
    // unchanged when the document cannot be built, or when memory runs out.
    int32 encode();
    // Reads the text of size bytes (a NUL ends it earlier) into the fields:
    // texts cut to their width less one, switches true for any number but
    // 0; the cases of "CustomCases" are appended to _customCases when its
    // "count" (taken as signed) is above 0. 0; -1 with nothing changed for
    // a null text or a size below 1; -1 (after "xml failed") when the text
    // does not load or lacks an element (also a count above 0 without any
    // "Case"): the fields read before keep their new values. _data is not
    // touched.
    int32 decode(char* text, int size);
    char* GetEncodeBuf() { return _data; }
    uint32 GetEncodeBufLen() { return _dataLen; }

    char* _data;                          // the text built by encode(), owned, or null
    uint32 _dataLen;                      // its length plus one
    char _deviceId[64];                   // "DeviceId", "deviceId"
    char _caseNo[1024];                   // "CaseNo", "caseNo"
    char _caseName[1024];                 // "CaseName", "caseName"
    char _officialMan[1024];              // "OfficialMan", "officialMan"
    char _position[1024];                 // "Position", "position"
    char _relatedMan[1024];               // "RelatedMan", "relatedMan"
    char _diskNo[1024];                   // "DiskNo", "diskNo"
    bool _customCase;                     // "CustomCase", "customCase", 0 or 1
    std::deque<CUSTOMCASE> _customCases;  // "CustomCases", "count" and a "Case" each
    char _password[64];                   // "Password", "password"
    bool _dataCheckOsdEn;                 // "DataCheckOsdEn", "DataCheckOsdEn"
    bool _attachFileEn;                   // "AttachFileEn", "AttachFileEn"
    bool _multiBurnerDataCheck;           // "MultiBurnerDataCheck", "enable"
    uint32 _multiBurnerDataCheckSpeed;    // "MultiBurnerDataCheck", "speed"
    int32 _channelNum;                    // "channelNum", "channelNum", 1 by default
};

// The answer: only the salt.
class FERRIN_API CFLCUSetDevBurnerInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetDevBurnerInfoResponse();
    ~CFLCUSetDevBurnerInfoResponse() override;
};

#endif
