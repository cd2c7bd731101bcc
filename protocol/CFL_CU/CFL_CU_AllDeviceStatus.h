// "AllDeviceStatus": every device of a map with an on/off flag.
//
//   request   XML document, root "body", one "flag" element per entry in
//             ascending id order, its text "<id>=true" or "<id>=false";
//             declaration first, one tab per level, content type 5
//   answer    the head alone
#ifndef CFL_CU_ALLDEVICESTATUS_H
#define CFL_CU_ALLDEVICESTATUS_H

#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Device id to flag, ids ordered byte by byte.
typedef std::map<std::string, bool> AlldevStatusMap;

class FERRIN_API CFLAllDeviceStatusRequest : public CFLMessageRequest {
public:
    CFLAllDeviceStatusRequest();
    ~CFLAllDeviceStatusRequest() override;
    int serialize() override;
    // Each "flag" text, in document order, is split at its first "=": the id
    // before it (the whole text when there is none; at most 255 characters),
    // the flag true only for exactly "true" after it (the whole text again
    // when there is no "="). An id already in the map keeps its flag: the
    // first "flag" of an id wins, and the map is not emptied first. A body
    // that does not parse adds nothing and still reads as success.
    int deserialize(char* data, int len) override;

    AlldevStatusMap dmMap;
};

class FERRIN_API CFLAllDeviceStatusResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLAllDeviceStatusResponse();
    ~CFLAllDeviceStatusResponse() override;
};

#endif
