/*
 * Carries a camera operation from a client as a URL-form body; the answer is read and written by
 * its base class. One pair list serves the constructor, serialize() and deserialize(), so the two
 * directions cannot drift apart. A field missing from that list would be neither cleared nor sent.
 */
#include "protocol/CFL_CU/CFL_CU_CameraOperation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order (the declaration order differs).
struct OperationPairs {
    // The longest pair, "cameraid=" with 63 characters, takes 72, so a full text field fits both
    // the 256-byte line and the 128-byte pair buffer.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("operation", &M::_clientOperation);
        f("id", &M::_deviceId);
        f("cameraid", &M::_cameraId);
        f("channelno", &M::_channelId);
        f("type", &M::_value);
        f("step", &M::_step);
        f("extend", &M::_extend);
        f("stop", &M::_stop);
        f("sn", &M::_sn);
    }
};

}  // namespace

CFLCUCameraOperationRequest::CFLCUCameraOperationRequest() {
    cfl::initRequest<OperationPairs>(*this, CFL_CU_CAMERA_OPERATION);
}
CFLCUCameraOperationRequest::~CFLCUCameraOperationRequest() {}

int CFLCUCameraOperationRequest::serialize() { return cfl::writeForm<OperationPairs>(*this); }

int CFLCUCameraOperationRequest::deserialize(char* data, int len) {
    return cfl::readForm<OperationPairs>(*this, data, len);
}

CFLCUCameraOperationResponse::CFLCUCameraOperationResponse() : CFLClientNameResponse(CFL_CU_CAMERA_OPERATION) {}
CFLCUCameraOperationResponse::~CFLCUCameraOperationResponse() {}

CFL_REQUEST_FACTORY(CFLCUCameraOperationRequest)
CFL_RESPONSE_FACTORY(CFLCUCameraOperationResponse)
