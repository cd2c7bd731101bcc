// "vmsReportError": a VMS unit reports an error of a video-wall window (the
// wall, screen and window, the device shown, an error code, the kind of
// operator action and a free data text) in an inline body of UrlHelper
// pairs, keys in alphabetical order:
//
//   data=..&deviceId=..&errorCode=..&operatorType=..&screenId=..&tvWallId=..
//   &windowId=..
//
// Numbers as signed decimals. Nothing is escaped, so a data text holding "&"
// or "=" does not come back as it was sent. The answer is the head alone.
#ifndef CFL_VMS_REPORTERROR_H
#define CFL_VMS_REPORTERROR_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLVMSReportErrorRequest : public CFLMessageRequest {
public:
    // Empty texts and zeros; method POST.
    CFLVMSReportErrorRequest();
    ~CFLVMSReportErrorRequest() override;
    // The URL, the pairs (replacing the body), content type 5 and the frame.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse or a short
    // inline body (Content-Length below 8192; with 8192 or more the inline
    // body is read as it is). Every field is set: a key the body lacks gives
    // 0 or an empty text.
    int deserialize(char* data, int len) override;

    std::string _deviceId;  // "deviceId"
    int _tvWallId;          // "tvWallId"
    int _screenId;          // "screenId"
    int _windowId;          // "windowId"
    int _errorCode;         // "errorCode"
    int _operatorType;      // "operatorType"
    std::string _data;      // "data"
};

// Head only: content type 5, no body; deserialize() -1 for a short inline
// body, a Content-Length of 8192 or more taken at once.
class FERRIN_API CFLVMSReportErrorResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLVMSReportErrorResponse();
    ~CFLVMSReportErrorResponse() override;
};

#endif
