// The on-screen display of a camera: "CU_OSD_Operation" carries a message
// operation (type, template id, name, message type, content and memo),
// "CU_OSD_Changed" tells that the display changed.
//
//   operation request   URL-form   type=..&tgID=..&name=..&msgtype=..&content=..&memo=..
//   operation answer    head only
//   changed request     head only, content type 5
//   changed answer      head only
//
// The operation request writes its pairs through a 1024-byte line: every pair
// before "memo" is written whole, however long its text, and "memo" is cut at
// 1023 characters with its key; the whole body must fit the 8191-byte inline
// body (else -1). It reads its pairs through a 1024-byte pair buffer, so a
// received text keeps at most 1023 characters less its key and "="
// ("content": 1015). Numbers travel as "%u" (a negative one as the unsigned
// value of its 32 bits) and read back to the same bits; keys that do not come
// leave their fields. The head-only classes neither write nor read a body:
// one the host supplies travels untouched.
#ifndef CFL_CU_OSD_H
#define CFL_CU_OSD_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUOSDOperationRequest : public CFLMessageRequest {
public:
    CFLCUOSDOperationRequest();
    ~CFLCUOSDOperationRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 type;              // "type": the operation type
    uint32 msgTmpID;         // "tgID": the message template id
    std::string msgName;     // "name"
    int32 msgType;           // "msgtype"
    std::string msgContent;  // "content"
    std::string msgMemo;     // "memo", the last pair
};

// The head alone: no content type of its own, Content-Length 0 in a new
// object.
class FERRIN_API CFLCUOSDOperationResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUOSDOperationResponse();
    ~CFLCUOSDOperationResponse() override;
};

class FERRIN_API CFLCUNotifyOSDChangedRequest : public CFLMessageRequest {
public:
    CFLCUNotifyOSDChangedRequest();
    ~CFLCUNotifyOSDChangedRequest() override;
    // The request head with content type 5 and, in a new object,
    // Content-Length 0.
    int serialize() override;
    // No body is read.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCUNotifyOSDChangedResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUNotifyOSDChangedResponse();
    ~CFLCUNotifyOSDChangedResponse() override;
};

#endif
