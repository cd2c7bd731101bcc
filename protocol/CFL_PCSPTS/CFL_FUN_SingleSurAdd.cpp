/*
 * Writes and reads one surveillance entry as a URL-form body. The pair list is not defined here
 * but shared with the modify request, so changing a key or its order there changes both messages;
 * the message type tells them apart.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurAdd.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"

CFLFUNSingleSurAddRequest::CFLFUNSingleSurAddRequest() {
    cfl::initRequest<cfl::SingleSurPairs>(*this, CFL_FUN_SINGLE_SURADD);
}
CFLFUNSingleSurAddRequest::~CFLFUNSingleSurAddRequest() {}

int CFLFUNSingleSurAddRequest::serialize() { return cfl::writeForm<cfl::SingleSurPairs>(*this); }

int CFLFUNSingleSurAddRequest::deserialize(char* buf, int len) {
    return cfl::readForm<cfl::SingleSurPairs>(*this, buf, len);
}

CFLFUNSingleSurAddResponse::CFLFUNSingleSurAddResponse() : CFLSaltRequiredResponse(CFL_FUN_SINGLE_SURADD) {}
CFLFUNSingleSurAddResponse::~CFLFUNSingleSurAddResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSingleSurAddRequest)
CFL_RESPONSE_FACTORY(CFLFUNSingleSurAddResponse)
