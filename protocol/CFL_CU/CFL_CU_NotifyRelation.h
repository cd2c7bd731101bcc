// "CU_NotifyRelation": the relations between users and a domain changed.
//
//   request   UrlHelper  _flag=..&_userId=..&_domainId=..
//   answer    the head alone, read in the large-2 shape, body untouched
//
// "_flag" travels as a signed decimal. The request's reader assigns every
// field: a key that does not come gives 0 or an empty text.
#ifndef CFL_CU_NOTIFYRELATION_H
#define CFL_CU_NOTIFYRELATION_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCU_NotifyRelationRequest : public CFLMessageRequest {
public:
    // _flag 0, both texts all zero bytes; method POST.
    CFLCU_NotifyRelationRequest();
    ~CFLCU_NotifyRelationRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _flag;          // "_flag"
    char _userId[3072];   // "_userId": the user or users concerned, one text
    char _domainId[512];  // "_domainId"
};

class FERRIN_API CFLCU_NotifyRelationResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCU_NotifyRelationResponse();
    ~CFLCU_NotifyRelationResponse() override;
};

#endif
