#include "protocol/CFL_CU/CFL_CU_QueryACCState.h"

#include "protocol/detail/CFL_Factory.h"

CFLCUQueryACCStateRequest::CFLCUQueryACCStateRequest() : CFLSaltRequest(CFL_CU_QUERY_ACC_STATE) {}
CFLCUQueryACCStateRequest::~CFLCUQueryACCStateRequest() {}

CFLCUQueryACCStateResponse::CFLCUQueryACCStateResponse() { _operation = CFL_CU_QUERY_ACC_STATE; }
CFLCUQueryACCStateResponse::~CFLCUQueryACCStateResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryACCStateRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryACCStateResponse)
