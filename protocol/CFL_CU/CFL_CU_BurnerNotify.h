// Burner notifications, acknowledged with the salt alone:
//
//   "NotifyUploadFileBurnedStatus"  id=..&burnerId=..&burnerName=..&status=..&totalSize=..&sendSize=..
//   "NotifyBurnerDataCheckStatus"   deviceId=..&status=..&percent=..&reserved=..
//
// The last pair travels without "&"; texts travel as they are (an "&" inside
// one splits it on reading). The answers carry the salt ("useless", required
// on reading).
#ifndef CFL_CU_BURNERNOTIFY_H
#define CFL_CU_BURNERNOTIFY_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The progress of a file upload to a burner.
class FERRIN_API CFLCUNotifyUploadFileBurnedStatusRequest : public CFLMessageRequest {
public:
    CFLCUNotifyUploadFileBurnedStatusRequest();
    ~CFLCUNotifyUploadFileBurnedStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];     // "id"
    uint32 _burnerId;       // "burnerId"
    char _burnerName[256];  // "burnerName"
    uint32 _status;         // "status"
    uint32 _totalSize;      // "totalSize"
    uint32 _sendSize;       // "sendSize"
};

class FERRIN_API CFLCUNotifyUploadFileBurnedStatusResponse : public CFLSaltRequiredResponse {
public:
    CFLCUNotifyUploadFileBurnedStatusResponse();
    ~CFLCUNotifyUploadFileBurnedStatusResponse() override;
};

// The state of a burner's data check.
class FERRIN_API CFLCUNotifyBurnerDataCheckStatusRequest : public CFLMessageRequest {
public:
    CFLCUNotifyBurnerDataCheckStatusRequest();
    ~CFLCUNotifyBurnerDataCheckStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[32];   // "deviceId"
    char _status[256];    // "status"
    int32 _percent;       // "percent", as the unsigned value of its bits
    char _reserve[1024];  // "reserved"
};

class FERRIN_API CFLCUNotifyBurnerDataCheckStatusResponse : public CFLSaltRequiredResponse {
public:
    CFLCUNotifyBurnerDataCheckStatusResponse();
    ~CFLCUNotifyBurnerDataCheckStatusResponse() override;
};

#endif
