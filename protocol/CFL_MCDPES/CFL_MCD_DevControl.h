// "mcdDevControl": a control command for a device, and its result, both as
// inline bodies of UrlHelper pairs:
//
//   request  id=<_id>&_ctrID=<_ctrID>&label=<_label>&op=<_op>&param=<_param>
//   answer   desc=<_desc>&res=<_res>
//
// Numbers as signed decimals; nothing is escaped. A reader sets every field
// (a key the body lacks gives 0 or an empty text) and reads what the inline
// body holds also when the frame announces a body of 8192 bytes or more.
#ifndef CFL_MCD_DEVCONTROL_H
#define CFL_MCD_DEVCONTROL_H

#include "../CFL_Message.h"

// deserialize(): the bytes used, or -1 for a frame that does not parse or a
// short inline body (Content-Length below 8192).

class FERRIN_API CFLMCDDevControlRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLMCDDevControlRequest();
    ~CFLMCDDevControlRequest() override;
    // The URL, the pairs (replacing the body), content type 5, the frame.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _id[64];      // "id": the device the command is for
    char _ctrID[128];  // "_ctrID"
    int _label;        // "label"
    int _op;           // "op"
    char _param[128];  // "param"
};

class FERRIN_API CFLMCDDevControlResponse : public CFLMessageResponse {
public:
    CFLMCDDevControlResponse();
    ~CFLMCDDevControlResponse() override;
    // The pairs (replacing the body), content type 5, the frame.
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _res;         // "res"
    char _desc[256];  // "desc"
};

#endif
