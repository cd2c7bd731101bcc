// "funPtsWorkNotify": carries one work value to a PTS.
//
//   request    URL-form   workNotify=<value>&   (the one pair keeps its "&")
//   response   TinyXML    the salt ("useless") only
#ifndef CFL_FUN_PTSWORKNOTIFY_H
#define CFL_FUN_PTSWORKNOTIFY_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLFUNPtsWorkNotifyRequest : public CFLMessageRequest {
public:
    // Work value 0, method POST.
    CFLFUNPtsWorkNotifyRequest();
    ~CFLFUNPtsWorkNotifyRequest() override;
    int serialize() override;
    // An absent key leaves _nWork as it was.
    int deserialize(char* data, int len) override;

    int _nWork;  // "workNotify"
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLFUNPtsWorkNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNPtsWorkNotifyResponse();
    ~CFLFUNPtsWorkNotifyResponse() override;
};

#endif
