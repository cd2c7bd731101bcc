// "DARUQueryTrafficViolation": fetches a stored traffic-violation record by
// its id.
//
//   request    URL-form   id=<record>&
//   response   TinyXML    id (the record), DeviceID, the record's texts, then its numbers
#ifndef CFL_QUERYTRAFFICVIOLATION_H
#define CFL_QUERYTRAFFICVIOLATION_H

#include "../CFL_Message.h"

class FERRIN_API CFLQueryTrafficViolationRequest : public CFLMessageRequest {
public:
    // Empty id, method POST.
    CFLQueryTrafficViolationRequest();
    ~CFLQueryTrafficViolationRequest() override;
    // Writes the frame with the body "id=<record>&".
    int serialize() override;
    // The pair is cut at 127 characters.
    int deserialize(char* data, int len) override;

    char _recordId[128];  // "id"
};

class FERRIN_API CFLQueryTrafficViolationResponse : public CFLMessageResponse {
public:
    CFLQueryTrafficViolationResponse();
    ~CFLQueryTrafficViolationResponse() override;
    int serialize() override;
    // Needs "body" and all 33 elements. Elements may come in any order; one
    // without text leaves its field.
    int deserialize(char* data, int len) override;

    char _recordId[128];       // "id"
    char _deviceId[64];        // "DeviceID"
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

#endif
