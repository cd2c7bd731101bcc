#include "protocol/CFL_CU/CFL_CU_AddSign.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's work line, and its reader's smaller pair buffer.
const int kRequestLine = 4224;
const int kRequestPairBuf = 128;

struct SignPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
    }
};

}  // namespace

CFLCUAddSignRequest::CFLCUAddSignRequest() { cfl::initRequest<SignPairs>(*this, CFL_CU_ADD_SIGN); }
CFLCUAddSignRequest::~CFLCUAddSignRequest() {}

int CFLCUAddSignRequest::serialize() { return cfl::writeForm<SignPairs>(*this, kRequestLine); }

int CFLCUAddSignRequest::deserialize(char* data, int len) {
    return cfl::readForm<SignPairs>(*this, kRequestPairBuf, data, len);
}

CFLCUAddSignResponse::CFLCUAddSignResponse() : CFLSaltRequiredResponse(CFL_CU_ADD_SIGN) {}
CFLCUAddSignResponse::~CFLCUAddSignResponse() {}

CFL_REQUEST_FACTORY(CFLCUAddSignRequest)
CFL_RESPONSE_FACTORY(CFLCUAddSignResponse)
