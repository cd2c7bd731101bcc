#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurMod.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"

CFLFUNSingleSurModRequest::CFLFUNSingleSurModRequest() {
    _operation = CFL_FUN_SINGLE_SURMOD;
    method = HTTP_METHOD_POST;
    cfl::eachSingleSurField(*this, [](const char*, auto& field) { memset(&field, 0, sizeof field); });
    _oriUrl[0] = 0;
}
CFLFUNSingleSurModRequest::~CFLFUNSingleSurModRequest() {}

int CFLFUNSingleSurModRequest::serialize() { return cfl::writeSingleSur(*this); }

int CFLFUNSingleSurModRequest::deserialize(char* buf, int len) { return cfl::readSingleSur(*this, buf, len); }

CFLFUNSingleSurModResponse::CFLFUNSingleSurModResponse() : CFLSaltRequiredResponse(CFL_FUN_SINGLE_SURMOD) {}
CFLFUNSingleSurModResponse::~CFLFUNSingleSurModResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSingleSurModRequest)
CFL_RESPONSE_FACTORY(CFLFUNSingleSurModResponse)
