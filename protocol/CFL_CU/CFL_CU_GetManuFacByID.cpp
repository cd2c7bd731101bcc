#include "protocol/CFL_CU/CFL_CU_GetManuFacByID.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line and pair buffer of the request.
const int kLine = 128;

struct ManuFacPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
    }
};

struct ManuFacElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("model", &M::_model);
        f("devid", &M::_deviceId);
    }
};

}  // namespace

CFLCUGetManuFacByIDRequest::CFLCUGetManuFacByIDRequest() {
    cfl::initRequest<ManuFacPairs>(*this, CFL_CU_GET_MANU_FAC_BY_ID);
    _unit = UNIT_OP_CLIENT;
}
CFLCUGetManuFacByIDRequest::~CFLCUGetManuFacByIDRequest() {}

int CFLCUGetManuFacByIDRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<ManuFacPairs>(w, *this, cfl::LastPair::WithAmp);
}

int CFLCUGetManuFacByIDRequest::deserialize(char* data, int len) {
    return cfl::readForm<ManuFacPairs>(*this, kLine, data, len);
}

CFLCUGetManuFacByIDResponse::CFLCUGetManuFacByIDResponse() {
    cfl::clearFields<ManuFacElements>(*this);
    _operation = CFL_CU_GET_MANU_FAC_BY_ID;
}
CFLCUGetManuFacByIDResponse::~CFLCUGetManuFacByIDResponse() {}

int CFLCUGetManuFacByIDResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<ManuFacElements>(w, *this);
}

int CFLCUGetManuFacByIDResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<ManuFacElements>(r, *this, cfl::Presence::Optional).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUGetManuFacByIDRequest)
CFL_RESPONSE_FACTORY(CFLCUGetManuFacByIDResponse)
