// Sharing one camera's video into another camera's place ("CU_VideoShare"),
// and sharing an RTSP URL with its token and session ("ShareRtspUrl"). All
// four bodies are UrlHelper pairs joined by "&":
//
//   video share request    _operateCode=..&_fromCameraID=..&_toCameraID=..&_rtspUrl=..&_shareCameraID=..
//   video share answer     _fromCameraID=..&_toCameraID=..
//   RTSP share request     the video share request's pairs, then _token=..&_grade=..&_sessionId=..
//   RTSP share answer      _fromCameraID=..&_toCameraID=..&_sessionId=..&_operateCode=..
//
// Signed fields travel as signed decimals, unsigned ones as "%u"; every
// number is read through the integer getter, which keeps the low 32 bits (so
// a token above 2147483647 reads back unchanged). Values are not escaped: an
// "&" inside a text splits it on reading. A key absent from a received body
// gives 0 or the empty text. Texts are cut at 1023 characters.
#ifndef CFL_CU_VIDEOSHARE_H
#define CFL_CU_VIDEOSHARE_H

#include "../CFL_Message.h"

class FERRIN_API CFLCU_VideoShareRequest : public CFLMessageRequest {
public:
    CFLCU_VideoShareRequest();
    ~CFLCU_VideoShareRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _operateCode;         // "_operateCode"
    char _fromCameraID[1024];   // "_fromCameraID"
    char _toCameraID[1024];     // "_toCameraID"
    char _rtspUrl[1024];        // "_rtspUrl"
    char _shareCameraID[1024];  // "_shareCameraID"
};

class FERRIN_API CFLCU_VideoShareResponse : public CFLMessageResponse {
public:
    CFLCU_VideoShareResponse();
    ~CFLCU_VideoShareResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _fromCameraID[1024];  // "_fromCameraID"
    char _toCameraID[1024];    // "_toCameraID"
};

class FERRIN_API CFLShareRtspUrlRequest : public CFLMessageRequest {
public:
    CFLShareRtspUrlRequest();
    ~CFLShareRtspUrlRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _operateCode;         // "_operateCode"
    char _fromCameraID[1024];   // "_fromCameraID"
    char _toCameraID[1024];     // "_toCameraID"
    char _rtspUrl[1024];        // "_rtspUrl"
    char _shareCameraID[1024];  // "_shareCameraID"
    uint32 _token;              // "_token"
    int32 _grade;               // "_grade"
    uint32 _sessionId;          // "_sessionId"
};

class FERRIN_API CFLShareRtspUrlResponse : public CFLMessageResponse {
public:
    CFLShareRtspUrlResponse();
    ~CFLShareRtspUrlResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _fromCameraID[1024];  // "_fromCameraID"
    char _toCameraID[1024];    // "_toCameraID"
    uint32 _sessionId;         // "_sessionId"
    int32 _operateCode;        // "_operateCode"
};

#endif
