// Picture storage: the storage plans of a device channel ("funPicStoragePlan",
// "funUpdateStoragePlan", "funDeleteStoragePlan") and the stored picture
// records ("funPicInfo", "funDeletePicInfo").
//
//   requests  URL-form, inline, content type 5, POST, the pairs in member
//             order; written and read through a 256-byte line for the three
//             plan requests and a 4224-byte one for the two picture requests
//             (no field of these requests is long enough to be cut there).
//             The update and delete plan bodies end in "&", the others do
//             not.
//   answers   TinyXML: the salt ("useless", required).
//
// Signed members travel as "%u" (the unsigned value of their 32 bits) and
// read back to the same bits: -1 travels as 4294967295. The 64-bit plan times
// travel "%llu" and read back whole. Keys are compared whole and with their
// case ("startTime", "endtime"); keys absent from a body leave their fields
// as they were.
#ifndef CFL_FUN_PICSTORAGE_H
#define CFL_FUN_PICSTORAGE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pauses or resumes the picture storage plan of a device channel.
class FERRIN_API CFLPlanStorageRequest : public CFLMessageRequest {
public:
    CFLPlanStorageRequest();
    ~CFLPlanStorageRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];  // "id"
    int32 _chnNum;    // "channelno"
    int32 _iStop;     // "bPause", the last pair
};

class FERRIN_API CFLPlanStorageResponse : public CFLSaltRequiredResponse {
public:
    CFLPlanStorageResponse();
    ~CFLPlanStorageResponse() override;
};

// One picture storage plan of a device channel; every pair ends in "&".
class FERRIN_API CFLUpdatePlanStorageRequest : public CFLMessageRequest {
public:
    CFLUpdatePlanStorageRequest();
    ~CFLUpdatePlanStorageRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _szDevId[64];     // "id"
    int32 _chnNum;         // "channelno"
    uint32 _uPlanID;       // "planId"
    int32 _iEnable;        // "enable"
    int32 _iType;          // "type"
    char _szWeekday[14];   // "weekday", at most 13 characters
    uint64 _ullStarttime;  // "startTime"
    uint64 _ullEndtime;    // "endtime"
};

class FERRIN_API CFLUpdatePlanStorageResponse : public CFLSaltRequiredResponse {
public:
    CFLUpdatePlanStorageResponse();
    ~CFLUpdatePlanStorageResponse() override;
};

// Deletes a picture storage plan of a device channel; every pair ends in
// "&".
class FERRIN_API CFLDeletePlanStorageRequest : public CFLMessageRequest {
public:
    CFLDeletePlanStorageRequest();
    ~CFLDeletePlanStorageRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _szDevId[64];  // "id"
    int32 _chnNum;      // "channelno"
    uint32 _uPlanID;    // "planId"
};

class FERRIN_API CFLDeletePlanStorageResponse : public CFLSaltRequiredResponse {
public:
    CFLDeletePlanStorageResponse();
    ~CFLDeletePlanStorageResponse() override;
};

// Reports one stored picture.
class FERRIN_API CFLFunSavePicInfoRequest : public CFLMessageRequest {
public:
    CFLFunSavePicInfoRequest();
    ~CFLFunSavePicInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _time;         // "time"
    char _devId[32];      // "id", at most 31 characters
    uint32 _channelId;    // "channelno"
    uint32 _alarmType;    // "type"
    uint32 _fileSize;     // "size"
    char _filePath[256];  // "filePath", the last pair, raw: read to the end of the body
};

class FERRIN_API CFLFunSavePicInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLFunSavePicInfoResponse();
    ~CFLFunSavePicInfoResponse() override;
};

// Deletes the picture records of a time span.
class FERRIN_API CFLFunDeletePicInfoRequest : public CFLMessageRequest {
public:
    CFLFunDeletePicInfoRequest();
    ~CFLFunDeletePicInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _startTime;  // "startTime"
    uint32 _endTime;    // "endtime", the last pair
};

class FERRIN_API CFLFunDeletePicInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLFunDeletePicInfoResponse();
    ~CFLFunDeletePicInfoResponse() override;
};

#endif
