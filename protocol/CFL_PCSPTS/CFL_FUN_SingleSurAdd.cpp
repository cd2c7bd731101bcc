#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurAdd.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"

CFLFUNSingleSurAddRequest::CFLFUNSingleSurAddRequest() {
    _operation = CFL_FUN_SINGLE_SURADD;
    method = HTTP_METHOD_POST;
    cfl::eachSingleSurField(*this, [](const char*, auto& field) { memset(&field, 0, sizeof field); });
    _oriUrl[0] = 0;
}
CFLFUNSingleSurAddRequest::~CFLFUNSingleSurAddRequest() {}

int CFLFUNSingleSurAddRequest::serialize() { return cfl::writeSingleSur(*this); }

int CFLFUNSingleSurAddRequest::deserialize(char* buf, int len) { return cfl::readSingleSur(*this, buf, len); }

CFLFUNSingleSurAddResponse::CFLFUNSingleSurAddResponse() : CFLSaltRequiredResponse(CFL_FUN_SINGLE_SURADD) {}
CFLFUNSingleSurAddResponse::~CFLFUNSingleSurAddResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSingleSurAddRequest)
CFL_RESPONSE_FACTORY(CFLFUNSingleSurAddResponse)
