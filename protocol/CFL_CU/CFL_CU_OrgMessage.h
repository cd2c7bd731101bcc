// "cuOrgMessage": the notice of a change to one organisation unit.
//
//   request  URL-form  regionOpt=..&op=..&parentId=..&id=..&name=..&type=..
//                      &encode=..&mem=..&lastencode=..&parentencode=..&coding=..
//   answer   TinyXML   "useless" (the salt), optional on reading
//
// Numbers travel as "%u" (a signed field as the unsigned value of its bits)
// and read back to the same bits. The meaning of the operation numbers is the
// hosts'.
#ifndef CFL_CU_ORGMESSAGE_H
#define CFL_CU_ORGMESSAGE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One organisation unit.
struct DB_Org_Info_Protocol_Ex {
    uint32 parentId;        // "parentId"
    uint32 id;              // "id"
    char name[64];          // "name"
    char type[32];          // "type"
    char coding[64];        // "coding", the last pair
    char encode[32];        // "encode"
    char lastencode[32];    // "lastencode"
    char parentencode[32];  // "parentencode"
    char mem[400];          // "mem"
};

class FERRIN_API CFLCUOrgMessageRequest : public CFLMessageRequest {
public:
    // pDBinfo is a new zeroed record the message owns.
    CFLCUOrgMessageRequest();
    // Deletes pDBinfo.
    ~CFLCUOrgMessageRequest() override;
    // Rebuilds the body from the fields; a null pDBinfo gives -1.
    int serialize() override;
    // A null pDBinfo gives -1. Texts keep at most their field's width less
    // one characters.
    int deserialize(char* data, int len) override;

    DB_Org_Info_Protocol_Ex* pDBinfo;  // the unit concerned, owned
    int32 _regionOpt;                  // "regionOpt"
    int32 _op;                         // "op"
};

class FERRIN_API CFLCUOrgMessageResponse : public CFLSaltResponse {
public:
    CFLCUOrgMessageResponse();
    ~CFLCUOrgMessageResponse() override;
};

#endif
