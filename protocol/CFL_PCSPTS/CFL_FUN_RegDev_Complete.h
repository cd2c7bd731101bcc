// "funRegDevComplete": reports that the registration of devices is complete.
#ifndef CFL_FUN_REGDEV_COMPLETE_H
#define CFL_FUN_REGDEV_COMPLETE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request: the inline URL-form body "complete=<n>&" (ending in "&");
// every serialize() rebuilds the same body (0). Reading returns the bytes
// used, or -1 for a frame that does not parse or a short body.
class FERRIN_API CFLFUNRegDevCompleteRequest : public CFLMessageRequest {
public:
    CFLFUNRegDevCompleteRequest();
    ~CFLFUNRegDevCompleteRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _nComplete;  // "complete"
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFLFUNRegDevCompleteResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNRegDevCompleteResponse();
    ~CFLFUNRegDevCompleteResponse() override;
};

#endif
