/*
 * Sends the same surveillance record as the add request, under its own message type. Its members
 * must keep the names the shared pair list points to, since that list is compiled against this
 * class as well and drives all three steps.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurMod.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"

CFLFUNSingleSurModRequest::CFLFUNSingleSurModRequest() {
    cfl::initRequest<cfl::SingleSurPairs>(*this, CFL_FUN_SINGLE_SURMOD);
}
CFLFUNSingleSurModRequest::~CFLFUNSingleSurModRequest() {}

int CFLFUNSingleSurModRequest::serialize() { return cfl::writeForm<cfl::SingleSurPairs>(*this); }

int CFLFUNSingleSurModRequest::deserialize(char* buf, int len) {
    return cfl::readForm<cfl::SingleSurPairs>(*this, buf, len);
}

CFLFUNSingleSurModResponse::CFLFUNSingleSurModResponse() : CFLSaltRequiredResponse(CFL_FUN_SINGLE_SURMOD) {}
CFLFUNSingleSurModResponse::~CFLFUNSingleSurModResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSingleSurModRequest)
CFL_RESPONSE_FACTORY(CFLFUNSingleSurModResponse)
