/*
 * Sends a device id as a URL form and brings the model back as a small XML document. Each
 * direction has one table pairing wire names with members, and that same table drives both the
 * writer and the reader of its message, so the two sides cannot drift apart.
 */
#include "protocol/CFL_CU/CFL_CU_GetManuFacByID.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's one pair keeps its "&".
struct ManuFacPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The request names the device "id" on the wire, while the answer below names the same
        // member "devid".
        f("id", &M::_deviceId);
    }
};

struct ManuFacElements {
    // Because both elements are optional, a response object that is read twice can still hold the
    // model of the earlier answer.
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("model", &M::_model);
        f("devid", &M::_deviceId);
    }
};

}  // namespace

CFLCUGetManuFacByIDRequest::CFLCUGetManuFacByIDRequest() {
    // _unit is assigned after initRequest, so its value stands whatever the initialiser left
    // there.
    cfl::initRequest<ManuFacPairs>(*this, CFL_CU_GET_MANU_FAC_BY_ID);
    _unit = UNIT_OP_CLIENT;
}
CFLCUGetManuFacByIDRequest::~CFLCUGetManuFacByIDRequest() {}

int CFLCUGetManuFacByIDRequest::serialize() { return cfl::writeForm<ManuFacPairs>(*this); }

int CFLCUGetManuFacByIDRequest::deserialize(char* data, int len) {
    return cfl::readForm<ManuFacPairs>(*this, data, len);
}

CFLCUGetManuFacByIDResponse::CFLCUGetManuFacByIDResponse() {
    cfl::initResponse<ManuFacElements>(*this, CFL_CU_GET_MANU_FAC_BY_ID);
}
CFLCUGetManuFacByIDResponse::~CFLCUGetManuFacByIDResponse() {}

int CFLCUGetManuFacByIDResponse::serialize() { return cfl::writeTinyXml<ManuFacElements>(*this); }

int CFLCUGetManuFacByIDResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ManuFacElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetManuFacByIDRequest)
CFL_RESPONSE_FACTORY(CFLCUGetManuFacByIDResponse)
