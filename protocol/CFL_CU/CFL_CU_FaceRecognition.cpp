/*
 * Builds and reads the bodies for face detection, registration and attendance. Each message with a
 * large body owns two buffers, one for the payload and one for the encoded body: a setter fills
 * the first, encode() derives the second from it, and decode() goes the other way. The detection
 * picture passes through Base64, while the other blocks share the datablock helpers and differ
 * only in their pair list and number of cuts. The remaining two answers add nothing to their base
 * class.
 */
#include "protocol/CFL_CU/CFL_CU_FaceRecognition.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DataBlock.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The detection request's pairs in front of the picture, and how many pairs
// its decoder takes (the last one runs to the end of the body).
struct DetectPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_picHeight", &M::_picHeight);
        f("_picWidth", &M::_picWidth);
        f("picDataLen", &M::_picDataLen);
    }
};
// Counts pairs and not cuts: the four listed above plus "picData". Adding a pair to the list means
// raising this number too, or the picture would no longer be the last pair.
const int kDetectPairs = 5;

// The registration's pairs in front of its block.
struct RegPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("type", &M::_operateType);
        f("_groupId", &M::_groupId);
        f("count", &M::_dataLen);
    }
};
// One cut for each pair listed above. In _devId=a&type=1&_groupId=g&count=3&data=x&y the four cuts
// leave data=x&y whole, so the "&" inside the block survives. The list and this number must change
// together.
const int kRegCuts = 4;

// The attendance's pairs: the staff member before the channel.
struct AttendancePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("type", &M::_operateType);
        f("_staffId", &M::_staffId);
        f("_channelId", &M::_chanId);
        f("count", &M::_dataLen);
    }
};
// One more than for the registration, because the channel has a pair of its own.
const int kAttendanceCuts = 5;

}  // namespace

// ---- CU_DetectFace ----

CFLCUDetectFaceRequest::CFLCUDetectFaceRequest() : CFLHeadRequest(CFL_CU_DETECT_FACE) {
    cfl::clearFields<DetectPairs>(*this);
    // The buffers must start out as none, since the setter, encode(), decode() and the destructor
    // all work on whatever these pointers hold.
    cfl::noBuffers(_picData, _picDataLen, _encodeBuf, _encodeLen);
}

CFLCUDetectFaceRequest::~CFLCUDetectFaceRequest() { cfl::freeBuffers(_picData, _picDataLen, _encodeBuf, _encodeLen); }

void CFLCUDetectFaceRequest::setPicData(const char* data, unsigned int len) {
    // The length stored is that of the text and not of the input: 3 bytes in give 4 characters and
    // _picDataLen 4.
    cfl::setBase64(_picData, _picDataLen, data, len);
}

// Sends _picData as it stands, so it must hold Base64 text. After decode() it holds raw bytes;
// call setPicData() before encoding such a message again.
int32 CFLCUDetectFaceRequest::encode() {
    // A negative length passes the 64 MiB bound as an unsigned one: -1.
    return cfl::encodeTextTail<DetectPairs>(*this, "picData", _picData, (uint32)_picDataLen, _encodeBuf, _encodeLen);
}

int32 CFLCUDetectFaceRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(kDetectPairs);
    // The listed fields come first and the picture is added as the last pair. The decoder is also
    // told the key "picDataLen", because the picture is decoded only when that pair was present.
    return cfl::readFields<DetectPairs>(d, *this)
        .base64Payload("picData", _picData, _picDataLen, "picDataLen")
        .decode(text, len, _encodeBuf, _encodeLen);
}

CFLCUDetectFaceResponse::CFLCUDetectFaceResponse() : CFLHeadResponse(CFL_CU_DETECT_FACE) {
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUDetectFaceResponse::~CFLCUDetectFaceResponse() { cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen); }

// Only the message itself is passed, so the helpers reach the block, the encode buffer and both
// lengths through it; this is why the block messages carry the same four members.
void CFLCUDetectFaceResponse::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
int32 CFLCUDetectFaceResponse::encode() { return datablock::encode<datablock::CountPair>(*this); }
int32 CFLCUDetectFaceResponse::decode(char* text, int len) {
    // One cut suffices, as "count" is the only pair in front of the block.
    return datablock::decode<datablock::CountPair, 1>(*this, text, len);
}

// ---- CUFaceRecongnitionReg ----

CFLCUFaceCongnitionRegRequest::CFLCUFaceCongnitionRegRequest() : CFLHeadRequest(CFL_CU_FACE_RECONGNITION_REG) {
    // The pair list covers _dataLen through "count", but neither the pointers nor _encodeLen,
    // which is why noBuffers() follows.
    cfl::clearFields<RegPairs>(*this);
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUFaceCongnitionRegRequest::~CFLCUFaceCongnitionRegRequest() {
    cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}

void CFLCUFaceCongnitionRegRequest::setData(const char* data, unsigned int len) {
    datablock::setData(*this, data, len);
}
int32 CFLCUFaceCongnitionRegRequest::encode() { return datablock::encode<RegPairs>(*this); }
int32 CFLCUFaceCongnitionRegRequest::decode(char* text, int len) {
    return datablock::decode<RegPairs, kRegCuts>(*this, text, len);
}

CFLCUFaceCongnitionRegResponse::CFLCUFaceCongnitionRegResponse() : CFLHeadResponse(CFL_CU_FACE_RECONGNITION_REG) {}
CFLCUFaceCongnitionRegResponse::~CFLCUFaceCongnitionRegResponse() {}

// ---- CUFaceRecongnitionAttendance ----

CFLCUFaceCongnitionAttendanceRequest::CFLCUFaceCongnitionAttendanceRequest()
    : CFLHeadRequest(CFL_CU_FACE_RECONGNITION_ATTENDANCE) {
    cfl::clearFields<AttendancePairs>(*this);
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUFaceCongnitionAttendanceRequest::~CFLCUFaceCongnitionAttendanceRequest() {
    cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}

void CFLCUFaceCongnitionAttendanceRequest::setData(const char* data, unsigned int len) {
    datablock::setData(*this, data, len);
}
int32 CFLCUFaceCongnitionAttendanceRequest::encode() { return datablock::encode<AttendancePairs>(*this); }
int32 CFLCUFaceCongnitionAttendanceRequest::decode(char* text, int len) {
    // The number of cuts is a template argument and so must remain a compile-time constant.
    return datablock::decode<AttendancePairs, kAttendanceCuts>(*this, text, len);
}

CFLCUFaceCongnitionAttendanceResponse::CFLCUFaceCongnitionAttendanceResponse()
    : CFLHeadResponse(CFL_CU_FACE_RECONGNITION_ATTENDANCE) {}
CFLCUFaceCongnitionAttendanceResponse::~CFLCUFaceCongnitionAttendanceResponse() {}

CFL_REQUEST_FACTORY(CFLCUDetectFaceRequest)
CFL_RESPONSE_FACTORY(CFLCUDetectFaceResponse)
CFL_REQUEST_FACTORY(CFLCUFaceCongnitionRegRequest)
CFL_RESPONSE_FACTORY(CFLCUFaceCongnitionRegResponse)
CFL_REQUEST_FACTORY(CFLCUFaceCongnitionAttendanceRequest)
CFL_RESPONSE_FACTORY(CFLCUFaceCongnitionAttendanceResponse)
