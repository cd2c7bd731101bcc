#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_MatrixFields.h"

namespace {

using cfl::PayloadLen;
using cfl::RawCopy;
using StopPairs = cfl::MatrixStopPairs;
using ClosePairs = cfl::MatrixClosePairs;
using StartPairs = cfl::MatrixStartPairs;

// Pair lines of the URL-form writers (no pair of these bodies reaches its
// line) and pair buffers of their readers.
const int kStopCloseLine = 128;
const int kStopCloseBuf = 256;
const int kPlaybackLine = 1024;
const int kPlaybackBuf = 1024;
// The start body: three pairs, then all the rest.
const int kStartPairs = 4;
// How much an answer's "id" keeps.
const size_t kEncodeIdChars = 127;

struct PlaybackPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("speed", &M::_speed);
        f("port", &M::_port);
        f("devid", &M::_deviceId);
    }
};

struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("matrixId", &M::_matrixId);
        f("type", &M::_controlType);
        f("tvIndex", &M::_tvIndex);
        f("screenId", &M::_screenId);
        f("subTvIndex", &M::_subTvIndex);
        f("splitNum", &M::_splitNum);
        f("tvWallDBId", &M::_tvWallDBId);
        f("left", cfl::nested(&M::_screenPos, &screenPosition_CU::left));
        f("top", cfl::nested(&M::_screenPos, &screenPosition_CU::top));
        f("width", cfl::nested(&M::_screenPos, &screenPosition_CU::width));
        f("height", cfl::nested(&M::_screenPos, &screenPosition_CU::height));
        f("tvType", &M::_tvType);
        f("tvWallVersion", &M::_tvWallVersion);
        f("alarmLevel", &M::_alarmLevel);
        f("zoder", &M::_zoder);
        f("subWinNo", &M::_subWinNo);
    }
};

template <class List, class Msg>
int encodeTask(Msg& m) {
    return cfl::encodeTextTail<List>(m, "task", m._data, m._len, m._encodeBuf, m._encodeLen);
}

}  // namespace

// ---- cuStopMatrix ----

CFLCUMatrixStopRequest::CFLCUMatrixStopRequest() {
    cfl::clearFields<StopPairs>(*this);
    _operation = CFL_CU_STOP_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLCUMatrixStopRequest::~CFLCUMatrixStopRequest() {}

int CFLCUMatrixStopRequest::serialize() { return cfl::writeForm<StopPairs>(*this, kStopCloseLine); }

int CFLCUMatrixStopRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopPairs>(*this, kStopCloseBuf, data, len);
}

CFLCUMatrixStopResponse::CFLCUMatrixStopResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_MATRIX) {}
CFLCUMatrixStopResponse::~CFLCUMatrixStopResponse() {}

// ---- cuStartMatrix ----

CFLCUMatrixStartRequest::CFLCUMatrixStartRequest() {
    cfl::clearFields<StartPairs>(*this);
    cfl::clearTwoStepBuffers(*this);
    _operation = CFL_CU_START_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLCUMatrixStartRequest::~CFLCUMatrixStartRequest() { cfl::freeTwoStepBuffers(*this); }

int CFLCUMatrixStartRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUMatrixStartRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUMatrixStartRequest::setTask(const char* task, unsigned int len) { cfl::setPayload(_data, _len, task, len); }

int CFLCUMatrixStartRequest::encode() { return encodeTask<StartPairs>(*this); }

// The task is the writer's raw last value: it runs to the end also when a
// peer sends fewer pairs in front of it.
int CFLCUMatrixStartRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(kStartPairs);
    return cfl::readFields<StartPairs>(d, *this)
        .payload("task", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .rawTail("task")
        .decodeInPlace(text, len);
}

CFLCUMatrixStartResponse::CFLCUMatrixStartResponse() : _sessionId(0) { _operation = CFL_CU_START_MATRIX; }
CFLCUMatrixStartResponse::~CFLCUMatrixStartResponse() {}

int CFLCUMatrixStartResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("session", _sessionId).finish(); }

int CFLCUMatrixStartResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("session", _sessionId).read(data, len);
}

// ---- cuCloseMatrix ----

CFLCUMatrixCloseRequest::CFLCUMatrixCloseRequest() {
    cfl::clearFields<ClosePairs>(*this);
    _operation = CFL_CU_CLOSE_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLCUMatrixCloseRequest::~CFLCUMatrixCloseRequest() {}

int CFLCUMatrixCloseRequest::serialize() { return cfl::writeForm<ClosePairs>(*this, kStopCloseLine); }

int CFLCUMatrixCloseRequest::deserialize(char* data, int len) {
    return cfl::readForm<ClosePairs>(*this, kStopCloseBuf, data, len);
}

CFLCUMatrixCloseResponse::CFLCUMatrixCloseResponse() : CFLSaltRequiredResponse(CFL_CU_CLOSE_MATRIX) {}
CFLCUMatrixCloseResponse::~CFLCUMatrixCloseResponse() {}

// ---- cuControlMatrix ----

CFLCUMatrixControlRequest::CFLCUMatrixControlRequest() {
    cfl::clearFields<ControlPairs>(*this);
    cfl::clearTwoStepBuffers(*this);
    _subWinNo = -1;
    _operation = CFL_CU_CONTROL_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLCUMatrixControlRequest::~CFLCUMatrixControlRequest() { cfl::freeTwoStepBuffers(*this); }

int CFLCUMatrixControlRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUMatrixControlRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUMatrixControlRequest::setTask(const char* task, unsigned int len) {
    cfl::setPayload(_data, _len, task, len);
}

int CFLCUMatrixControlRequest::encode() {
    int r = encodeTask<ControlPairs>(*this);
    if (r == 0) contentLength = _encodeLen;
    return r;
}

// Every pair ends at its "&" but the task, the writer's raw last value.
int CFLCUMatrixControlRequest::decode(char* text, int len) {
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<ControlPairs>(d, *this)
        .payload("task", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .rawTail("task")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(text, len);
}

CFLCUMatrixControlResponse::CFLCUMatrixControlResponse() : _sessionId(0) { _operation = CFL_CU_CONTROL_MATRIX; }
CFLCUMatrixControlResponse::~CFLCUMatrixControlResponse() {}

int CFLCUMatrixControlResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("session", _sessionId).text("id", _EncodeID).finish();
}

int CFLCUMatrixControlResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("session", _sessionId)
        .valOr("id", _EncodeID, "", kEncodeIdChars)
        .read(data, len);
}

// ---- cfl_matrixplaypack ----

CFLCUMatrixPlaybackControlRequest::CFLCUMatrixPlaybackControlRequest() {
    cfl::clearFields<PlaybackPairs>(*this);
    _operation = CFL_MATRIXPLAYPACK;
    method = HTTP_METHOD_POST;
}
CFLCUMatrixPlaybackControlRequest::~CFLCUMatrixPlaybackControlRequest() {}

int CFLCUMatrixPlaybackControlRequest::serialize() { return cfl::writeForm<PlaybackPairs>(*this, kPlaybackLine); }

int CFLCUMatrixPlaybackControlRequest::deserialize(char* data, int len) {
    return cfl::readForm<PlaybackPairs>(*this, kPlaybackBuf, data, len);
}

CFLCUMatrixPlaybackControlResponse::CFLCUMatrixPlaybackControlResponse() : CFLHeadResponse(CFL_MATRIXPLAYPACK) {}
CFLCUMatrixPlaybackControlResponse::~CFLCUMatrixPlaybackControlResponse() {}

CFL_REQUEST_FACTORY(CFLCUMatrixStopRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixStopResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixStartRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixStartResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixCloseRequest)
CFL_REQUEST_FACTORY(CFLCUMatrixControlRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixControlResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixPlaybackControlRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixPlaybackControlResponse)
