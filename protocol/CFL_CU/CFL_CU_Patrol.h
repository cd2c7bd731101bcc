// Guard-patrol items of a client unit, one operation each: "cuPatrolPerson",
// "cuPatrolAddress", "cuPatrolEvent", "cuPatrolStick",
// "cuPatrolAddressGroups" and "cuPatrolCallRecord".
//
//   request   URL-form   id=..&<the item's own pairs>&opttype=..
//   answer    head only: the status line is the whole answer
//
// The requests put their pairs behind any text the host left in the body;
// serializing again gives the same frame. Every pair is written whole and
// nothing is escaped: a value holding "&" ends its pair early at the reader.
// Numbers travel as "%u" (-1 as 4294967295) and read back to the same value
// (the low 32 bits of what arrives). The reader cuts each pair to 1023
// bytes, trims key and value, and cuts texts to their width less one; keys
// that do not come leave their fields. "id" and "opttype" are passed through
// unchanged.
//
// Each request declares its own _id, which hides the header id of CFLMessage;
// the header id is not touched by these classes.
#ifndef CFL_CU_PATROL_H
#define CFL_CU_PATROL_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUPatrolPersonRequest : public CFLMessageRequest {
public:
    CFLCUPatrolPersonRequest();
    ~CFLCUPatrolPersonRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;                 // "id"
    char _personId[32];      // "personid"
    char _personName[256];   // "personname"
    char _linkPhone[256];    // "linkphone"
    char _linkAddress[256];  // "linkaddress"
    char _groupId[256];      // "groupid"
    char _remark[256];       // "remark"
    int _optType;            // "opttype"
};

class FERRIN_API CFLCUPatrolAddressRequest : public CFLMessageRequest {
public:
    CFLCUPatrolAddressRequest();
    ~CFLCUPatrolAddressRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;                 // "id"
    char _addressId[32];     // "addressid"
    char _addressName[256];  // "addressname"
    char _groupId[256];      // "groupid"
    char _remark[256];       // "remark"
    int _state;              // "state"
    int _optType;            // "opttype"
};

class FERRIN_API CFLCUPatrolEventRequest : public CFLMessageRequest {
public:
    CFLCUPatrolEventRequest();
    ~CFLCUPatrolEventRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;              // "id"
    char _eventId[32];    // "eventid"
    char _describe[256];  // "describe"
    char _remark[256];    // "remark"
    int _optType;         // "opttype"
};

class FERRIN_API CFLCUPatrolStickRequest : public CFLMessageRequest {
public:
    CFLCUPatrolStickRequest();
    ~CFLCUPatrolStickRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;                    // "id"
    char _stickId[32];          // "stickid"
    char _stickAttribute[256];  // "stickattribute"
    char _remark[256];          // "remark"
    int _stickType;             // "sticktype"
    int _optType;               // "opttype"
};

class FERRIN_API CFLCUPatrolAddressGroupsRequest : public CFLMessageRequest {
public:
    CFLCUPatrolAddressGroupsRequest();
    ~CFLCUPatrolAddressGroupsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;                // "id"
    char _groupId[256];     // "groupid"
    char _groupName[256];   // "groupname"
    char _picRootPath[64];  // "picrootpath"
    char _remark[256];      // "remark"
    int _optType;           // "opttype"
};

// A call record: the replying person's code and group travel under the
// keys "personid" and "addressid" of the person and address items.
class FERRIN_API CFLCUPatrolCallRecordRequest : public CFLMessageRequest {
public:
    CFLCUPatrolCallRecordRequest();
    ~CFLCUPatrolCallRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _id;                            // "id"
    char _callTime[20];                 // "patrolcalltime", as the sender gives it
    char _replyPersonCode[32];          // "personid"
    char _replyPersonGroup[256];        // "addressid"
    char _lowDomainUserName[256];       // "lowdomainuser"
    char _lowDomainUserGroupName[256];  // "lowdomainusergroup"
    char _capPicPath[256];              // "cappicrootpath"
    char _remark[256];                  // "remark"
    int _state;                         // "state"
    int _optType;                       // "opttype"
};

// The answers of the patrol operations (also those of CFL_CU_PatrolData.h)
// have no fields: serialize() writes the status line and the headers with
// the body the host placed (none in a new answer); deserialize() reads the
// head and ignores any body.

class FERRIN_API CFLCUPatrolPersonResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolPersonResponse();
    ~CFLCUPatrolPersonResponse() override;
};

class FERRIN_API CFLCUPatrolAddressResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolAddressResponse();
    ~CFLCUPatrolAddressResponse() override;
};

class FERRIN_API CFLCUPatrolEventResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolEventResponse();
    ~CFLCUPatrolEventResponse() override;
};

class FERRIN_API CFLCUPatrolStickResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolStickResponse();
    ~CFLCUPatrolStickResponse() override;
};

class FERRIN_API CFLCUPatrolAddressGroupsResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolAddressGroupsResponse();
    ~CFLCUPatrolAddressGroupsResponse() override;
};

class FERRIN_API CFLCUPatrolCallRecordResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolCallRecordResponse();
    ~CFLCUPatrolCallRecordResponse() override;
};

#endif
