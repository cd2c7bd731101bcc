// The lens of a camera channel: "getFocuseControlValue" asks for the current
// focus and zoom, "focuseControl" sets them.
//
//   value request    URL-form   id=..&channelno=..&
//   value answer     TinyXML    "id" (optional), "zoom", "focus", "channelno", "statue"
//   control request  URL-form   focuseControl=..&id=..&focus=..&zoom=..&channelno=..&type=..&
//   control answer   head only
//
// Both requests end with "&"; they write their pairs through a 128-byte line
// and read them through a 1024-byte pair buffer. Integers travel as "%u" (a
// negative one as the unsigned value of its 32 bits) and read back to the
// same bits; the floats travel as "%f" (six decimals) and are read by strtod
// ("abc" gives 0). Keys that do not come leave their fields.
#ifndef CFL_CU_FOCUSECONTROL_H
#define CFL_CU_FOCUSECONTROL_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetFocuseControlValueRequest : public CFLMessageRequest {
public:
    CFLCUGetFocuseControlValueRequest();
    ~CFLCUGetFocuseControlValueRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    int32 _channel;      // "channelno"
};

class FERRIN_API CFLCUGetFocuseControlValueResponse : public CFLMessageResponse {
public:
    CFLCUGetFocuseControlValueResponse();
    ~CFLCUGetFocuseControlValueResponse() override;
    int serialize() override;
    // Needs "body", "zoom", "focus", "channelno" and "statue" (read in that
    // order); a document that does not parse is refused after an "Error in"
    // line on standard output. "id" is optional; an element without text
    // leaves its field.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    float _zoom;         // "zoom"
    float _focus;        // "focus"
    int32 _channel;      // "channelno"
    int32 _statue;       // "statue": the status of the lens
};

class FERRIN_API CFLCUFocuseControlRequest : public CFLMessageRequest {
public:
    CFLCUFocuseControlRequest();
    ~CFLCUFocuseControlRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];    // "id"
    int32 _focuseControl;  // "focuseControl": the focus control code
    float _zoom;           // "zoom"
    float _focus;          // "focus"
    int32 _channel;        // "channelno"
    int32 _type;           // "type": the kind of control
};

// The head alone: no content type of its own, Content-Length 0 in a new
// object; a body the host supplies travels untouched and is not read.
class FERRIN_API CFLCUFocuseControlResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUFocuseControlResponse();
    ~CFLCUFocuseControlResponse() override;
};

#endif
