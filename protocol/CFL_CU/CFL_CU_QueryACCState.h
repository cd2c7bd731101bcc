// "cuQueryACCState": asks for the ACC state; the answer carries the state as
// the raw data of a large message, opaque to this library.
//
//   request  URL-form  "useless=<salt>" alone
//   answer   large message: an empty parameter document and the state bytes
//            as the raw data
//
// Answering: setLargeData() with the state, encode(), attach getEncodeBuf() /
// getEncodeLen() as the large body and send; the receiver calls decode() on
// the body and reads getLargeData() / getLargeDataLen().
#ifndef CFL_CU_QUERYACCSTATE_H
#define CFL_CU_QUERYACCSTATE_H

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

// The reader keeps the salt when "useless" has no value.
class FERRIN_API CFLCUQueryACCStateRequest : public CFLSaltRequest {
public:
    CFLCUQueryACCStateRequest();  // method POST
    ~CFLCUQueryACCStateRequest() override;
};

class FERRIN_API CFLCUQueryACCStateResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryACCStateResponse();  // no state data
    ~CFLCUQueryACCStateResponse() override;
};

#endif
