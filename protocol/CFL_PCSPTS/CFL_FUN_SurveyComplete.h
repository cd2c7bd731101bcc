// "funSurveyComplete": the completion value of a surveillance list.
#ifndef CFL_FUN_SURVEYCOMPLETE_H
#define CFL_FUN_SURVEYCOMPLETE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request: the inline URL-form body "surComplete=<n>&" (the one pair
// keeps its "&"); every serialize() rebuilds the same body.
class FERRIN_API CFLFUNSurveyCompleteRequest : public CFLMessageRequest {
public:
    CFLFUNSurveyCompleteRequest();
    ~CFLFUNSurveyCompleteRequest() override;
    int serialize() override;
    int deserialize(char* buf, int len) override;

    int _nComplete;  // "surComplete"
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFLFUNSurveyCompleteResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNSurveyCompleteResponse();
    ~CFLFUNSurveyCompleteResponse() override;
};

#endif
