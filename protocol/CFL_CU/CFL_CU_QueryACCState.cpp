/*
 * Sets up the cuQueryACCState exchange: the constructors pass on the command id, the answer
 * declares no parameter fields, and the base classes do the encoding and decoding.
 */
#include "protocol/CFL_CU/CFL_CU_QueryACCState.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLCUQueryACCStateRequest::CFLCUQueryACCStateRequest() : CFLSaltRequest(CFL_CU_QUERY_ACC_STATE) {}
CFLCUQueryACCStateRequest::~CFLCUQueryACCStateRequest() {}

CFLCUQueryACCStateResponse::CFLCUQueryACCStateResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_QUERY_ACC_STATE);
}
CFLCUQueryACCStateResponse::~CFLCUQueryACCStateResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryACCStateRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryACCStateResponse)
