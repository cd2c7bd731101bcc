/*
 * Turns the door-to-camera query and its answer into frames and back. Each message has one field
 * table, and its serialize() and deserialize() both hand that table to the codec, so a key changed
 * there changes for writing and reading together. The constructors name the same operation for
 * request and answer and must run before either call.
 */
#include "protocol/CFL_CU/CFL_CU_QueryDoorCamera.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pair is formatted in a line of line() bytes and read through
// the larger buffer.
struct DoorPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(512).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The value is the door's id although the key says camera; "cameraid=" and 63 characters
        // make 72, well inside the 192-byte line.
        f("cameraid", &M::_doorId);
    }
};

struct CameraElements {
    // inlineOfLarge(true) is what lets the id be read from the bytes at hand when the head
    // announces a large body.
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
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

int CFLCUQueryDoorCameraRequest::serialize() { return cfl::writeForm<DoorPairs>(*this); }

int CFLCUQueryDoorCameraRequest::deserialize(char* data, int len) { return cfl::readForm<DoorPairs>(*this, data, len); }

CFLCUQueryDoorCameraResponse::CFLCUQueryDoorCameraResponse() {
    cfl::initResponse<CameraElements>(*this, CFL_CU_QUERY_DOOR_CAMERA);
}
CFLCUQueryDoorCameraResponse::~CFLCUQueryDoorCameraResponse() {}

int CFLCUQueryDoorCameraResponse::serialize() { return cfl::writeTinyXml<CameraElements>(*this); }

int CFLCUQueryDoorCameraResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<CameraElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUQueryDoorCameraRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDoorCameraResponse)
