#include "protocol/CFL_CU/CFL_CU_QueryDoorCamera.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pair is formatted in a line of this size and read through
// the larger buffer.
const int kPairLine = 192;
const int kPairBuffer = 512;

struct DoorPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_doorId);
    }
};

struct CameraElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
    }
};

}  // namespace

CFLCUQueryDoorCameraRequest::CFLCUQueryDoorCameraRequest() {
    cfl::initRequest<DoorPairs>(*this, CFL_CU_QUERY_DOOR_CAMERA);
}
CFLCUQueryDoorCameraRequest::~CFLCUQueryDoorCameraRequest() {}

int CFLCUQueryDoorCameraRequest::serialize() { return cfl::appendFields<DoorPairs>(*this, kPairLine); }

int CFLCUQueryDoorCameraRequest::deserialize(char* data, int len) {
    return cfl::readForm<DoorPairs>(*this, kPairBuffer, data, len);
}

CFLCUQueryDoorCameraResponse::CFLCUQueryDoorCameraResponse() {
    cfl::clearFields<CameraElements>(*this);
    _operation = CFL_CU_QUERY_DOOR_CAMERA;
}
CFLCUQueryDoorCameraResponse::~CFLCUQueryDoorCameraResponse() {}

int CFLCUQueryDoorCameraResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<CameraElements>(w, *this);
}

int CFLCUQueryDoorCameraResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<CameraElements>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUQueryDoorCameraRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDoorCameraResponse)
