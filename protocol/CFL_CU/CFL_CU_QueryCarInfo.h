// "cuQueryCarInfo": the holder information that belongs to a card id.
//
//   request   URL-form   cameraid=<card id>&QueryType=..      (no "&" at the end)
//   answer    TinyXML    <body> name, gender, department, mobile, phone, remark,
//                        url, identification, addr, position </body>, content type 1
//
// The request's pairs go behind whatever text the host left in the body; a
// repeated serialize() replaces its own pairs. Its reader takes pairs of at
// most 511 characters, key and value trimmed; a key that does not come leaves
// its field. The answer's reader needs the first seven elements (those read
// before a missing one keep their new values) and takes the last three when
// they come; an element without text keeps its field.
#ifndef CFL_CU_QUERYCARINFO_H
#define CFL_CU_QUERYCARINFO_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUQueryCarInfoRequest : public CFLMessageRequest {
public:
    // Empty id, type 0; method POST.
    CFLCUQueryCarInfoRequest();
    ~CFLCUQueryCarInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _carId[64];   // "cameraid": the card id
    int32 _queryType;  // "QueryType", "%u" on the wire
};

class FERRIN_API CFLCUQueryCarInfoResponse : public CFLMessageResponse {
public:
    CFLCUQueryCarInfoResponse();
    ~CFLCUQueryCarInfoResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a body that is no
    // XML, lacks "body" or a required element; -2 for a body below 8192
    // bytes that has not fully arrived. The received bytes are read also
    // when the frame announces a large body.
    int deserialize(char* data, int len) override;

    char _name[64];             // "name"
    int32 _gender;              // "gender", "%u" on the wire
    char _department[64];       // "department"
    char _mobile[64];           // "mobile"
    char _phone[64];            // "phone"
    char _remark[1024];         // "remark"
    char _photoUrl[1024];       // "url"
    char m_identification[64];  // "identification", optional
    char m_addr[128];           // "addr", optional
    char m_position[128];       // "position", optional
};

#endif
