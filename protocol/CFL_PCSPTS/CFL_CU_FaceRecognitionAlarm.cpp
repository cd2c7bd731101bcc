#include "protocol/CFL_PCSPTS/CFL_CU_FaceRecognitionAlarm.h"

#include <string.h>

#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in front of the raw JSON text ("jsonData", the last value), in
// wire order, each with its "&".
struct FaceAlarmPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::m_deviceId);
        f("ptsIp", &M::m_ptsIp);
        f("ptsIpy", &M::m_ptsIpy);
        f("picPort", &M::m_picPort);
        f("picPorty", &M::m_picPorty);
        f("type", &M::m_type);
        f("channelno", &M::m_channel);
        f("status", &M::m_status);
        f("jsonLen", &M::m_jsonLen);
    }
};

}  // namespace

CFLCUFaceRecognitionAlarmRequest::CFLCUFaceRecognitionAlarmRequest() {
    cfl::initRequest<FaceAlarmPairs>(*this, CFL_CU_FACERECOGNITION_ALARM);
    cfl::noBuffers(m_encodeBuf, m_encodeLen, m_jsonData, m_jsonLen);
}

CFLCUFaceRecognitionAlarmRequest::~CFLCUFaceRecognitionAlarmRequest() {
    cfl::freeBuffers(m_encodeBuf, m_encodeLen, m_jsonData, m_jsonLen);
}

int CFLCUFaceRecognitionAlarmRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLCUFaceRecognitionAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUFaceRecognitionAlarmRequest::setJsonData(const char* data, unsigned int len) {
    // The copy is made before the old text goes, so data may point into it.
    cfl::Staged copy = data ? cfl::stageCopy(data, len) : nullptr;
    uint32 held = copy ? len : 0;
    cfl::commitBuffer(m_jsonData, m_jsonLen, std::move(copy), held);
}

int CFLCUFaceRecognitionAlarmRequest::encode() {
    if (m_jsonData == nullptr && m_jsonLen != 0) return -1;
    // The JSON text is carried whole, however long the pairs before it are.
    size_t json = m_jsonData ? strlen(m_jsonData) : 0;
    if (json > (size_t)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder enc(1024);
    cfl::putLeadingPairs<FaceAlarmPairs>(enc.pairs(), *this);
    if (enc.raw("jsonData", m_jsonData, (int)json) < 0) return -1;
    return enc.finish(m_encodeBuf, m_encodeLen);
}

// Read by hand: the JSON text runs to the end of the body into a buffer of
// the body's size, its length kept to the text received, which no list
// entry reads.
int CFLCUFaceRecognitionAlarmRequest::decode(char* data, int len) {
    if (data == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    cfl::Staged json = cfl::stageZeroed((size_t)len + 1);
    if (json == nullptr) return -1;
    if (cfl::keepCopy(data, len, m_encodeBuf, m_encodeLen) < 0) return -1;
    m_encodeLen = len + 1;
    cfl::commitBuffer(m_jsonData, m_jsonLen, std::move(json), 0);
    cfl::UrlFormReader r(*this, 0);
    r.trim(cfl::PairTrim::KeyOnly).rawTail("jsonData");
    cfl::readFields<FaceAlarmPairs>(r, *this)
        .on("jsonData", [this, len](const char* v) { cfl::copyText(m_jsonData, len + 1, v); })
        .readBody(m_encodeBuf, len);
    cfl::capToReceived(m_jsonLen, strlen(m_jsonData));
    return 0;
}

CFLCUFaceRecognitionAlarmResponse::CFLCUFaceRecognitionAlarmResponse()
    : CFLSaltRequiredResponse(CFL_CU_FACERECOGNITION_ALARM) {}
CFLCUFaceRecognitionAlarmResponse::~CFLCUFaceRecognitionAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUFaceRecognitionAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUFaceRecognitionAlarmResponse)
