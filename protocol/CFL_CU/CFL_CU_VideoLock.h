// Locking and unlocking a camera's video ("CU_VideoLock") and telling other
// clients of a lock ("CU_VideoLockNotify"). The requests are UrlHelper
// pairs, the answers the head alone:
//
//   lock request     cameraId=..&opratorType=..
//   notice request   cameraId=..&opratorType=..&strMsg=..
//
// "opratorType" (so spelt) carries the command as a signed decimal. Values
// are not escaped: an "&" inside a text splits it on reading. A key absent
// from a received body gives 0 or the empty text.
#ifndef CFL_CU_VIDEOLOCK_H
#define CFL_CU_VIDEOLOCK_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The lock commands. Declared over int, so that any number a peer sends is a
// defined value.
enum Command : int {
    cmd_unknown = 0,
    cmd_lock = 1,
    cmd_unlock_one = 2,
    cmd_unlock_all = 3,
    cmd_lock_all = 4,
    cmd_query_lock_status = 5,
};

class FERRIN_API CFLCU_VideoLockRequest : public CFLMessageRequest {
public:
    CFLCU_VideoLockRequest();
    ~CFLCU_VideoLockRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char cameraId[64];    // "cameraId", at most 63 characters
    Command opratorType;  // "opratorType"
};

// The head alone; the reader is the plain arrival check.
class FERRIN_API CFLCU_VideoLockResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_VideoLockResponse();
    ~CFLCU_VideoLockResponse() override;
};

class FERRIN_API CFLVideoLockNotifyRequest : public CFLMessageRequest {
public:
    CFLVideoLockNotifyRequest();
    ~CFLVideoLockNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char cameraId[64];    // "cameraId"
    Command opratorType;  // "opratorType"
    char strMsg[1024];    // "strMsg": the message text, at most 1023 characters
};

class FERRIN_API CFLVideoLockNotifyResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLVideoLockNotifyResponse();
    ~CFLVideoLockNotifyResponse() override;
};

#endif
