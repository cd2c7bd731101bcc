#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"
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
using TaskInfoPairs = cfl::TVWallTaskInfoPairs;

// Pair line of the URL-form writers.
const int kPairLine = 128;
// Pair buffers of the URL-form readers.
const int kStopCloseBuf = 256;
const int kTaskInfoBuf = 128;
// The start body: three pairs, then all the rest.
const int kStartPairs = 4;
// The configuration body: "count", then all the rest.
const int kConfigPairs = 2;

struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("matrixId", &M::_matrixId);
        f("type", &M::_controlType);
        f("tvIndex", &M::_tvIndex);
        f("subTvIndex", &M::_subTvIndex);
        f("splitNum", &M::_splitNum);
        f("left", cfl::nested(&M::_screenPos, &screenPosition_Fun::left));
        f("top", cfl::nested(&M::_screenPos, &screenPosition_Fun::top));
        f("width", cfl::nested(&M::_screenPos, &screenPosition_Fun::width));
        f("height", cfl::nested(&M::_screenPos, &screenPosition_Fun::height));
        f("tvType", &M::_tvType);
        f("screenId", &M::_screenId);
        f("tvWallDBId", &M::_tvWallDBId);
        f("alarmLevel", &M::_alarmLevel);
        f("zoder", &M::_zoder);
        f("subWinNo", &M::_subWinNo);
    }
};

// The pair in front of the raw "data" of the two data messages.
struct CountPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_len);
    }
};

// The leading pairs of List, then key with the held text (up to its first
// NUL) raw and last, into the message's encode buffer.
template <class List, class Msg>
int encodeWithText(Msg& m, const char* key) {
    return cfl::encodeTextTail<List>(m, key, m._data, m._len, m._encodeBuf, m._encodeLen);
}

}  // namespace

// ---- stopMatrix ----

CFLMatrixStopRequest::CFLMatrixStopRequest() {
    cfl::clearFields<StopPairs>(*this);
    _operation = CFL_STOP_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLMatrixStopRequest::~CFLMatrixStopRequest() {}

int CFLMatrixStopRequest::serialize() { return cfl::writeForm<StopPairs>(*this, kPairLine); }

int CFLMatrixStopRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopPairs>(*this, kStopCloseBuf, data, len);
}

CFLMatrixStopResponse::CFLMatrixStopResponse() : CFLSaltRequiredResponse(CFL_STOP_MATRIX) {}
CFLMatrixStopResponse::~CFLMatrixStopResponse() {}

// ---- startMatrix ----

CFLMatrixStartRequest::CFLMatrixStartRequest() {
    cfl::clearFields<StartPairs>(*this);
    cfl::clearTwoStepBuffers(*this);
    _operation = CFL_START_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLMatrixStartRequest::~CFLMatrixStartRequest() { cfl::freeTwoStepBuffers(*this); }

int CFLMatrixStartRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLMatrixStartRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLMatrixStartRequest::setTask(const char* task, unsigned int len) { cfl::setPayload(_data, _len, task, len); }

int CFLMatrixStartRequest::encode() { return encodeWithText<StartPairs>(*this, "task"); }

int CFLMatrixStartRequest::decode(char* buf, int len) {
    cfl::TwoStepDecoder d(kStartPairs);
    return cfl::readFields<StartPairs>(d, *this)
        .payload("task", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .decodeInPlace(buf, len);
}

CFLMatrixStartResponse::CFLMatrixStartResponse() : _sessionId(0) { _operation = CFL_START_MATRIX; }
CFLMatrixStartResponse::~CFLMatrixStartResponse() {}

int CFLMatrixStartResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("session", _sessionId).finish(); }

int CFLMatrixStartResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("session", _sessionId).read(data, len);
}

// ---- closeMatrix ----

CFLMatrixCloseRequest::CFLMatrixCloseRequest() {
    cfl::clearFields<ClosePairs>(*this);
    _operation = CFL_CLOSE_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLMatrixCloseRequest::~CFLMatrixCloseRequest() {}

int CFLMatrixCloseRequest::serialize() { return cfl::writeForm<ClosePairs>(*this, kPairLine); }

int CFLMatrixCloseRequest::deserialize(char* data, int len) {
    return cfl::readForm<ClosePairs>(*this, kStopCloseBuf, data, len);
}

CFLMatrixCloseResponse::CFLMatrixCloseResponse() : CFLSaltRequiredResponse(CFL_CLOSE_MATRIX) {}
CFLMatrixCloseResponse::~CFLMatrixCloseResponse() {}

// ---- controlMatrix ----

CFLMatrixControlRequest::CFLMatrixControlRequest() {
    cfl::clearFields<ControlPairs>(*this);
    cfl::clearTwoStepBuffers(*this);
    _subWinNo = -1;
    _operation = CFL_CONTROL_MATRIX;
    method = HTTP_METHOD_POST;
}
CFLMatrixControlRequest::~CFLMatrixControlRequest() { cfl::freeTwoStepBuffers(*this); }

int CFLMatrixControlRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLMatrixControlRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLMatrixControlRequest::setTask(const char* task, unsigned int len) { cfl::setPayload(_data, _len, task, len); }

int CFLMatrixControlRequest::encode() {
    int r = encodeWithText<ControlPairs>(*this, "task");
    if (r == 0) contentLength = _encodeLen;
    return r;
}

int CFLMatrixControlRequest::decode(char* buf, int len) {
    // The task is the writer's raw last value: it runs to the end.
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<ControlPairs>(d, *this)
        .payload("task", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .rawTail("task")
        .decodeCopy(buf, len);
}

CFLMatrixControlResponse::CFLMatrixControlResponse() : _sessionId(0) { _operation = CFL_CONTROL_MATRIX; }
CFLMatrixControlResponse::~CFLMatrixControlResponse() {}

int CFLMatrixControlResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("session", _sessionId).text("id", _EncodeID).finish();
}

int CFLMatrixControlResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("session", _sessionId).valOr("id", _EncodeID, "", 127).read(data, len);
}

// ---- getTVWallConfigInfoVMS ----

CFLFunGetTVWallConfigRequest::CFLFunGetTVWallConfigRequest() {
    cfl::clearTwoStepBuffers(*this);
    _operation = CFL_GET_TV_WALL_CONFIG_INFO_VMS;
    method = HTTP_METHOD_POST;
}
CFLFunGetTVWallConfigRequest::~CFLFunGetTVWallConfigRequest() { cfl::freeTwoStepBuffers(*this); }

int CFLFunGetTVWallConfigRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLFunGetTVWallConfigRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLFunGetTVWallConfigRequest::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLFunGetTVWallConfigRequest::encode() { return encodeWithText<CountPair>(*this, "data"); }

int CFLFunGetTVWallConfigRequest::decode(char* buf, int len) {
    // "data" takes every byte behind its "="; "count" only bounds the length.
    cfl::TwoStepDecoder d(kConfigPairs);
    return cfl::readFields<CountPair>(d, *this)
        .payload("data", _data, _len, RawCopy::AllBytes)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLFunGetTVWallConfigResponse::CFLFunGetTVWallConfigResponse()
    : CFLSaltRequiredResponse(CFL_GET_TV_WALL_CONFIG_INFO_VMS) {}
CFLFunGetTVWallConfigResponse::~CFLFunGetTVWallConfigResponse() {}

// ---- gettvwalltaskinfocms ----

CFLFunGetTVWallTaskInfoRequest::CFLFunGetTVWallTaskInfoRequest() {
    cfl::clearFields<TaskInfoPairs>(*this);
    _operation = CFL_GETTVWALLTASKINFOCMS;
    method = HTTP_METHOD_POST;
}
CFLFunGetTVWallTaskInfoRequest::~CFLFunGetTVWallTaskInfoRequest() {}

int CFLFunGetTVWallTaskInfoRequest::serialize() { return cfl::writeForm<TaskInfoPairs>(*this, kPairLine); }

int CFLFunGetTVWallTaskInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<TaskInfoPairs>(*this, kTaskInfoBuf, data, len);
}

CFLFunGetTVWallTaskInfoResponse::CFLFunGetTVWallTaskInfoResponse() {
    cfl::clearTwoStepBuffers(*this);
    _operation = CFL_GETTVWALLTASKINFOCMS;
}
CFLFunGetTVWallTaskInfoResponse::~CFLFunGetTVWallTaskInfoResponse() { cfl::freeTwoStepBuffers(*this); }

int CFLFunGetTVWallTaskInfoResponse::serialize() { return cfl::writeHead(*this); }

int CFLFunGetTVWallTaskInfoResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLFunGetTVWallTaskInfoResponse::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLFunGetTVWallTaskInfoResponse::encode() { return encodeWithText<CountPair>(*this, "data"); }

int CFLFunGetTVWallTaskInfoResponse::decode(char* buf, int len) {
    // The data is the writer's raw last value: it runs to the end, and its
    // length is what it holds ("count" is not needed).
    return cfl::TwoStepDecoder(0)
        .payload("data", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .rawTail("data")
        .decodeCopy(buf, len);
}

CFL_REQUEST_FACTORY(CFLMatrixStopRequest)
CFL_RESPONSE_FACTORY(CFLMatrixStopResponse)
CFL_REQUEST_FACTORY(CFLMatrixStartRequest)
CFL_RESPONSE_FACTORY(CFLMatrixStartResponse)
CFL_REQUEST_FACTORY(CFLMatrixCloseRequest)
CFL_RESPONSE_FACTORY(CFLMatrixCloseResponse)
CFL_REQUEST_FACTORY(CFLMatrixControlRequest)
CFL_RESPONSE_FACTORY(CFLMatrixControlResponse)
CFL_REQUEST_FACTORY(CFLFunGetTVWallConfigRequest)
CFL_RESPONSE_FACTORY(CFLFunGetTVWallConfigResponse)
CFL_REQUEST_FACTORY(CFLFunGetTVWallTaskInfoRequest)
CFL_RESPONSE_FACTORY(CFLFunGetTVWallTaskInfoResponse)
