// Access rights of cards at doors: "cuSetDoorAuth" gives a card a rights
// entry at a door, "cuGetDoorAuth" asks for a card's entries at a door and
// "cuDelDoorAuth" removes a card's rights at a door.
//
//   set request     URL-form  doorID=..&cardID=..&tgID=..&status=..
//   get, delete     URL-form  doorID=..&cardID=..
//   get answer      large message: the entries inside "Params" as
//                     <DAList><DAInfo><tgId/><tgName/><subName/><weekDay/>
//                     <BT/><ET/><HS/></DAInfo>...</DAList>
//   set, delete     TinyXML   "useless" (the salt, required on reading)
//   answers
//
// The requests put their pairs, each formatted in a 192-byte line, behind any
// text the host left in the body (serializing again gives the same frame);
// numbers travel as "%u" (a negative int as its unsigned 32-bit value) and
// read back to the same value. Their readers take each pair through a
// 128-byte buffer (127 characters kept), trim keys and values, and leave the
// fields whose keys do not come; an empty pair ("&&") makes the rest of the
// body one last pair.
#ifndef CFL_CU_DOORAUTH_H
#define CFL_CU_DOORAUTH_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSetDoorAuthRequest : public CFLMessageRequest {
public:
    CFLCUSetDoorAuthRequest();
    ~CFLCUSetDoorAuthRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _doorId[64];      // "doorID"
    char _cardId[64];      // "cardID"
    int32 _tgId;           // "tgID"
    int32 _holidayStatus;  // "status"
};

class FERRIN_API CFLCUSetDoorAuthResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetDoorAuthResponse();
    ~CFLCUSetDoorAuthResponse() override;
};

// As CFLCUSetDoorAuthRequest, with the two texts alone.
class FERRIN_API CFLCUGetDoorAuthRequest : public CFLMessageRequest {
public:
    CFLCUGetDoorAuthRequest();
    ~CFLCUGetDoorAuthRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _doorId[64];  // "doorID"
    char _cardId[64];  // "cardID"
};

// The entries of a card at a door. The sender fills _daList and calls
// encode(); the receiver calls decode() on the envelope (CFL_LargeMessage.h).
class FERRIN_API CFLCUGetDoorAuthResponse : public CFLLargeMessageResponse {
public:
    // One rights entry; the constructor zeroes every field.
    struct DoorAuthInfo {
        DoorAuthInfo();
        int32 _tgId;           // "tgId"
        char _tgName[128];     // "tgName"
        char _subName[128];    // "subName"
        int32 _weekDay;        // "weekDay"
        char _beginTime[64];   // "BT"
        char _endTime[64];     // "ET"
        int32 _holidayStatus;  // "HS"
    };

    CFLCUGetDoorAuthResponse();
    ~CFLCUGetDoorAuthResponse() override;

    // Writes "DAList" with one "DAInfo" per entry, in list order (an empty
    // "DAList" for none).
    int encode_params(CTCXml& xml) override;
    // Appends the entries of "DAList" to _daList, texts cut to their fields
    // (none for a "DAList" without "DAInfo"). 0; -1 once the entries would
    // pass 64 MiB; throws as CTCXml does for a missing "DAList" or value
    // (decode() gives -2), the entries read before kept.
    int decode_params(CTCXml& xml) override;

    std::list<DoorAuthInfo> _daList;
};

// As CFLCUGetDoorAuthRequest.
class FERRIN_API CFLCUDelDoorAuthRequest : public CFLMessageRequest {
public:
    CFLCUDelDoorAuthRequest();
    ~CFLCUDelDoorAuthRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _doorId[64];  // "doorID"
    char _cardId[64];  // "cardID"
};

class FERRIN_API CFLCUDelDoorAuthResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDelDoorAuthResponse();
    ~CFLCUDelDoorAuthResponse() override;
};

#endif
