/*
 * One field list, SignPairs, drives construction, writing and reading of the request, so the three
 * cannot disagree on the key; the answer's salt handling is inherited.
 */
#include "protocol/CFL_CU/CFL_CU_AddSign.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct SignPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The key keeps its leading underscore on the wire. A full id of 63 characters gives 10 +
        // 63 = 73 characters with "_deviceId=", inside the 128-byte pair buffer.
        f("_deviceId", &M::_deviceId);
    }
};

}  // namespace

CFLCUAddSignRequest::CFLCUAddSignRequest() { cfl::initRequest<SignPairs>(*this, CFL_CU_ADD_SIGN); }
CFLCUAddSignRequest::~CFLCUAddSignRequest() {}

int CFLCUAddSignRequest::serialize() { return cfl::writeForm<SignPairs>(*this); }

int CFLCUAddSignRequest::deserialize(char* data, int len) { return cfl::readForm<SignPairs>(*this, data, len); }

CFLCUAddSignResponse::CFLCUAddSignResponse() : CFLSaltRequiredResponse(CFL_CU_ADD_SIGN) {}
CFLCUAddSignResponse::~CFLCUAddSignResponse() {}

CFL_REQUEST_FACTORY(CFLCUAddSignRequest)
CFL_RESPONSE_FACTORY(CFLCUAddSignResponse)
