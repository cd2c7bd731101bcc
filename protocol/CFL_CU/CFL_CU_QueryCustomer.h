// Queries about the customers that alarm monitoring serves, on behalf of a
// user: "CU_QueryCustomer" looks a customer up by customer code,
// "CU_QueryVideoAlarmDevice" asks for the video alarm devices by device id,
// "CU_QueryContact" for the contacts of a customer; "CU_QueryDefendCustomer"
// and "CU_QueryOnlineCustomer" list customers by their defence or online
// flag within an organisation, customer code and type, a time range and an
// index range.
//
//   lookups   UrlHelper   id=..&customerCode=..&userId=..  (deviceId, customerId)
//   lists     UrlHelper   defendFlag=..&orgCode=..&customerCode=..&customerType=..&beginTime=..
//                         &endTime=..&beginIndex=..&endIndex=..&userId=..  (onlinFlag)
//   answers   head only   the result is the body the answering side puts
//                         into the frame (large-body aware)
//
// Signed numbers travel as signed decimal text (the times whole, 64 bits),
// _userId "%u", texts as they are (not escaped). The readers set every field:
// a key that does not come gives 0 or empty text, so a list request without
// its flag reads 0, not -1.
#ifndef CFL_CU_QUERYCUSTOMER_H
#define CFL_CU_QUERYCUSTOMER_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryCustomerRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUQueryCustomerRequest();
    ~CFLCUQueryCustomerRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _id[64];            // "id"
    char _customerCode[64];  // "customerCode"
    uint32 _userId;          // "userId"
};

class FERRIN_API CFLCUQueryCustomerResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryCustomerResponse();
    ~CFLCUQueryCustomerResponse() override;
};

class FERRIN_API CFLCUQueryVideoAlarmDeviceRequest : public CFLMessageRequest {
public:
    CFLCUQueryVideoAlarmDeviceRequest();
    ~CFLCUQueryVideoAlarmDeviceRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _id[64];        // "id"
    char _deviceId[64];  // "deviceId"
    uint32 _userId;      // "userId"
};

class FERRIN_API CFLCUQueryVideoAlarmDeviceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryVideoAlarmDeviceResponse();
    ~CFLCUQueryVideoAlarmDeviceResponse() override;
};

class FERRIN_API CFLCUQueryContactRequest : public CFLMessageRequest {
public:
    CFLCUQueryContactRequest();
    ~CFLCUQueryContactRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _id[64];          // "id"
    char _customerId[64];  // "customerId"
    uint32 _userId;        // "userId"
};

class FERRIN_API CFLCUQueryContactResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryContactResponse();
    ~CFLCUQueryContactResponse() override;
};

class FERRIN_API CFLCUQueryDefendCustomerRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _defendFlag -1; method POST.
    CFLCUQueryDefendCustomerRequest();
    ~CFLCUQueryDefendCustomerRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _defendFlag;       // "defendFlag", -1 by default
    char _orgCode[64];       // "orgCode"
    char _customerCode[64];  // "customerCode"
    int32 _customerType;     // "customerType"
    int64 _beginTime;        // "beginTime"
    int64 _endTime;          // "endTime"
    int32 _beginIndex;       // "beginIndex"
    int32 _endIndex;         // "endIndex"
    uint32 _userId;          // "userId", the last pair
};

class FERRIN_API CFLCUQueryDefendCustomerResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryDefendCustomerResponse();
    ~CFLCUQueryDefendCustomerResponse() override;
};

class FERRIN_API CFLCUQueryOnlineCustomerRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _onlinFlag -1; method POST.
    CFLCUQueryOnlineCustomerRequest();
    ~CFLCUQueryOnlineCustomerRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _onlinFlag;        // "onlinFlag", -1 by default
    char _orgCode[64];       // "orgCode"
    char _customerCode[64];  // "customerCode"
    int32 _customerType;     // "customerType"
    int64 _beginTime;        // "beginTime"
    int64 _endTime;          // "endTime"
    int32 _beginIndex;       // "beginIndex"
    int32 _endIndex;         // "endIndex"
    uint32 _userId;          // "userId", the last pair
};

class FERRIN_API CFLCUQueryOnlineCustomerResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryOnlineCustomerResponse();
    ~CFLCUQueryOnlineCustomerResponse() override;
};

#endif
