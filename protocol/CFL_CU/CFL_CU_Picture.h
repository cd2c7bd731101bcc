// Pictures and picture files of a client unit: a client asks for the picture
// information of one channel over a time span ("cuGetPicInfo") or for one
// picture file ("cuDownLoadPicFile"), both answered with a count-and-data
// body that the answer's encode() builds and its decode() reads; a client
// registers a picture an operator took ("UploadPicture"), answered with the
// id under which it was stored.
//
//   info request       URL-form   id=..&channelno=..&begintime=..&endtime=..
//   download request   URL-form   downLoadType=..&id=..&filePath=..&channelno=..&size=..
//                                 &time=..&driveNo=..&startCluster=..&recordFileType=..
//                                 &importantRecid=..&hint=..
//   both answers       head only; encode() builds count=<len>&data=<bytes>
//                      (CFLCountDataResponse)
//   upload request     UrlHelper  deviceId=..&deviceName=..&unit_seq=..&chn_seq=..&chnName=..
//                                 &operateTime=..&opratorId=..&opratorName=..
//                                 &operateReason=..&alarmCode=..&remark=..&picUrl=..
//   upload answer      UrlHelper  dbId=..
//
// In the URL-form requests 32-bit numbers travel as "%u" (a negative int32 as
// the decimal of its bits, read back unchanged); the UrlHelper request writes
// its signed numbers as signed decimals.
#ifndef CFL_CU_PICTURE_H
#define CFL_CU_PICTURE_H

#include <time.h>

#include "../CFL_CountDataResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUGetPicInfoRequest : public CFLMessageRequest {
public:
    // Every field zero or empty but the channel, -1.
    CFLCUGetPicInfoRequest();
    ~CFLCUGetPicInfoRequest() override;
    int serialize() override;
    // A key that does not come leaves its field.
    int deserialize(char* data, int len) override;

    char _deviceId[32];  // "id": device code
    int32 _channelId;    // "channelno"
    uint32 _startTime;   // "begintime": start of the span
    uint32 _endTime;     // "endtime": end of the span
};

// The picture information as a count-and-data body.
class FERRIN_API CFLCUGetPicInfoResponse : public CFLCountDataResponse {
public:
    CFLCUGetPicInfoResponse();
    ~CFLCUGetPicInfoResponse() override;
};

class FERRIN_API CFLCUDownLoadPicFileRequest : public CFLMessageRequest {
public:
    CFLCUDownLoadPicFileRequest();
    ~CFLCUDownLoadPicFileRequest() override;
    // Every pair written whole.
    int serialize() override;
    // Pairs are cut to 127 characters (so a path keeps at most 118); a key
    // that does not come leaves its field.
    int deserialize(char* data, int len) override;

    int32 _src;               // "downLoadType": kind of download
    char _deviceId[32];       // "id": device code
    char _picPath[256];       // "filePath": path of the picture file
    uint32 _channelId;        // "channelno"
    uint32 _size;             // "size": file size
    uint32 _time;             // "time": file time
    uint32 _driveNo;          // "driveNo": drive of the storage
    uint32 _startCluster;     // "startCluster": first cluster on that drive
    uint32 _nRecordFileType;  // "recordFileType"
    uint32 _bImportantRecID;  // "importantRecid": important-record flag
    uint32 _bHint;            // "hint"
};

// The picture file as a count-and-data body.
class FERRIN_API CFLCUDownLoadPicFileResponse : public CFLCountDataResponse {
public:
    CFLCUDownLoadPicFileResponse();
    ~CFLCUDownLoadPicFileResponse() override;
};

class FERRIN_API CFLUploadPictureRequest : public CFLMessageRequest {
public:
    CFLUploadPictureRequest();
    ~CFLUploadPictureRequest() override;
    int serialize() override;
    // A key that does not come sets its field to 0 or the empty text.
    int deserialize(char* data, int len) override;

    char deviceId[32];        // "deviceId"
    char deviceName[256];     // "deviceName"
    int32 unit_seq;           // "unit_seq": unit on the device
    int32 chn_seq;            // "chn_seq": channel on the unit
    char chnName[256];        // "chnName"
    time_t operateTime;       // "operateTime": when the picture was taken, seconds
    char opratorId[32];       // "opratorId": operator id
    char opratorName[64];     // "opratorName"
    char operateReason[256];  // "operateReason"
    char alarmCode[64];       // "alarmCode"
    char remark[256];         // "remark"
    char picUrl[512];         // "picUrl": where the picture lies
};

class FERRIN_API CFLUploadPictureResponse : public CFLMessageResponse {
public:
    CFLUploadPictureResponse();
    ~CFLUploadPictureResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char dbId[64];  // "dbId": the stored picture's id
};

#endif
