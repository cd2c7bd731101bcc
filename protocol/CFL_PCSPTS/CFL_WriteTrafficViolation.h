// "DARUWriteTrafficViolation": stores a traffic-violation record on a server;
// the answer gives the id under which it was stored.
//
//   request    URL-form   id=<device>&channelid=..&...&picName6=..&channelno=..&...&url4=..&dataType=..
//   response   TinyXML    id, picName1 to picName6, picNum
#ifndef CFL_WRITETRAFFICVIOLATION_H
#define CFL_WRITETRAFFICVIOLATION_H

#include "../CFL_Message.h"

class FERRIN_API CFLWriteTrafficViolationRequest : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CFLWriteTrafficViolationRequest();
    ~CFLWriteTrafficViolationRequest() override;
    // Writes the frame: the texts, then the numbers ("%u"), "dataType" last;
    // all six picture names whatever _picNum holds. The body is rebuilt on
    // every call.
    int serialize() override;
    // Pairs are cut at 511 characters; texts at their widths.
    int deserialize(char* data, int len) override;

    char _deviceId[64];        // "id"
    int _channel;              // "channelno"
    char _channelId[64];       // "channelid"
    int _type;                 // "type"
    char _deviceName[256];     // "devName"
    char _deviceChnName[256];  // "chnlname"
    char _carNum[32];          // "carNum"
    int _carNumType;           // "carNumType"
    int _carNumColor;          // "carNumColor"
    int _carColor;             // "carColor"
    int _carType;              // "carType"
    int _nCarLogo;             // "logo"
    int _nWay;                 // "wayNo"
    int _carSpeed;             // "carSpeed"
    int _carLen;               // "carLen"
    int _cardirect;            // "carDirect"
    int _maxSpeed;             // "maxSpeed"
    int _minSpeed;             // "minSpeed"
    char _capturedate[128];    // "captureDate", text as it is
    char _optNote[255];        // "optNote"
    int _picNum;               // "serianum"
    char _picName[6][256];     // "picName1" to "picName6"
    int _rtPlate[4];           // "url", "url2", "url3", "url4"
    int _dataSource;           // "dataType"
};

class FERRIN_API CFLWriteTrafficViolationResponse : public CFLMessageResponse {
public:
    CFLWriteTrafficViolationResponse();
    ~CFLWriteTrafficViolationResponse() override;
    int serialize() override;
    // Needs "body" and all eight elements. An element without text leaves its
    // field.
    int deserialize(char* data, int len) override;

    char _recordId[128];    // "id"
    char _picName[6][256];  // "picName1" to "picName6"
    int _picNum;            // "picNum"
};

#endif
