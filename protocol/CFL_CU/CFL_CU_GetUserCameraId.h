// "CU_GetUserCameraId": the camera ids of users of a domain.
//
//   request   UrlHelper  _flag=..&_userId=..&_domainId=..
//   answer    the head alone, read in the large-2 shape, body untouched
//
// "_flag" travels as a signed decimal. The answer's data is a body the
// answering host puts into the frame (or attaches as the large body); its
// layout is the hosts' own.
#ifndef CFL_CU_GETUSERCAMERAID_H
#define CFL_CU_GETUSERCAMERAID_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCU_GetUserCameraIdRequest : public CFLMessageRequest {
public:
    // _flag 0, both texts empty; method POST.
    CFLCU_GetUserCameraIdRequest();
    ~CFLCU_GetUserCameraIdRequest() override;
    int serialize() override;
    // Every field is assigned: a key that does not come gives 0 or an empty
    // text.
    int deserialize(char* data, int len) override;

    int32 _flag;          // "_flag"
    char _userId[3072];   // "_userId": the user or users asked about, one text
    char _domainId[512];  // "_domainId"
};

class FERRIN_API CFLCU_GetUserCameraIdResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCU_GetUserCameraIdResponse();
    ~CFLCU_GetUserCameraIdResponse() override;
};

#endif
