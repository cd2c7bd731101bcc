// "funNotifyPtsPictureInfo": a PTS hands the DAV unit one vehicle picture
// record. The unit sends no answer.
#ifndef CFL_FUN_NOTIFYPTSPICTUREINFO_H
#define CFL_FUN_NOTIFYPTSPICTUREINFO_H

#include "../CFL_Message.h"

// URL-form body, one pair per field in declaration order (keys beside the
// fields); signed numbers travel as their unsigned 32-bit form. Texts are
// cut to their fields when read.
class FERRIN_API CFLNotifyPtsPictureInfoRequest : public CFLMessageRequest {
public:
    CFLNotifyPtsPictureInfoRequest();
    ~CFLNotifyPtsPictureInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char devId[50];                  // "devid"
    int devChnId;                    // "devChnId"
    char chnId[50];                  // "chnId"
    char devName[256];               // "devName"
    char devChnName[256];            // "devChnName"
    char carNum[32];                 // "carNum"
    int carNumType;                  // "carNumType"
    int carNumColor;                 // "carNumColor"
    int carSpeed;                    // "carSpeed"
    int carType;                     // "carType"
    int carColor;                    // "carColor"
    int carLen;                      // "carLen"
    int carDirect;                   // "carDirect"
    int wayId;                       // "wayId"
    unsigned long long captureTime;  // "captureTime"
    unsigned long picGroupStoreID;   // "picGroupStoreID"
    int isNeedStore;                 // "isNeedStore", 1 unless sent
    int isStoraged;                  // "isStored"
    int milliSecond;                 // "millisecond"
    char captureOrg[256];            // "captureOrg"
    char optOrg[256];                // "optOrg"
    char opteUser[50];               // "opteUser"
    char optNote[255];               // "optNote"
    char img0Path[256];              // "img0Path" ... "img7Path"
    char img1Path[256];
    char img2Path[256];
    char img3Path[256];
    char img4Path[256];
    char img5Path[256];
    char img6Path[256];
    char img7Path[256];
    char imgPlatePath[256];  // "imgPlatePath"
    int carLog;              // "carLog"
    int iLeft;               // "iLeft"
    int iTop;                // "iTop"
    int iRight;              // "iRight"
    int iBottom;             // "iBottom"
};

// TinyXML body with the one element "result".
class FERRIN_API CFLNotifyPtsPictureInfoResponse : public CFLMessageResponse {
public:
    CFLNotifyPtsPictureInfoResponse();
    ~CFLNotifyPtsPictureInfoResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _result;  // "result"
};

#endif
