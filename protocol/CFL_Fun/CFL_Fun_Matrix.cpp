/*
 * Binds the matrix and TV wall messages to their wire forms. Start, stop, close and control
 * forward to twin templates chosen by command code and knobs, while the two TV wall messages are
 * put together from field lists and codec helpers. Small messages travel whole through serialize
 * and deserialize. Those with a task or data send only a head that way: the sender fills the
 * fields, calls the setter and then encode(), and the receiver hands the body to decode(). Their
 * heap buffers are cleared in the constructor and freed in the destructor.
 */
#include "protocol/CFL_Fun/CFL_Fun_Matrix.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/detail/CFL_TwinMatrix.h"

namespace {

namespace twin = cfl::matrix;

using cfl::PayloadLen;
using cfl::RawCopy;

// The function server's knobs of the matrix twins: the start body is read
// strictly by place, and the control decoder keeps values as sent.
constexpr twin::StartTask kStartTask = twin::StartTask::ByPlace;
constexpr twin::ControlTrim kControlTrim = twin::ControlTrim::KeyOnly;

// The task-info request's pairs, in a line and a pair buffer of 128 bytes.
struct TaskInfoPairs : cfl::TVWallTaskInfoPairs {
    // The pairs come from the base; only the sizes are set here, for writing and reading alike.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
};
// The configuration body: "count", then all the rest.
const int kConfigPairs = 2;

// The control request's pairs in wire order, the task behind them.
struct ControlPairs {
    // M stays open so that the list names members without depending on the message class. The
    // order of the calls is the order on the wire.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The quoted keys are wire text and must stay letter for letter, whatever the members are
        // called.
        f("clientid", &M::_clientId);
        f("matrixId", &M::_matrixId);
        f("type", &M::_controlType);
        f("tvIndex", &M::_tvIndex);
        f("subTvIndex", &M::_subTvIndex);
        f("splitNum", &M::_splitNum);
        // The four floats lie inside _screenPos, so nested() joins two member pointers; on the
        // wire they are flat pairs like the others.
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
        // This binds the wire's count to the same _len that setData() fills, so decoding a config
        // body overwrites the old length first.
        f("count", &M::_len);
    }
};

// "count", then "data" with the held text (up to its first NUL) raw and
// last, into the message's encode buffer.
template <class Msg>
int encodeData(Msg& m) {
    // The data goes last because it is not escaped, and an "&" in it would otherwise look like a
    // new pair. Text "abc" with _len 3 gives count=3&data=abc. The count is _len even when a NUL
    // cuts the text short: five bytes "ab", NUL, "cd" give count=5&data=ab.
    return cfl::encodeTextTail<CountPair>(m, "data", m._data, m._len, m._encodeBuf, m._encodeLen);
}

using Stop = twin::Stop<CFL_STOP_MATRIX>;
using Close = twin::Close<CFL_CLOSE_MATRIX>;
using Start = twin::Start<CFL_START_MATRIX, kStartTask>;
using StartAnswer = twin::StartAnswer<CFL_START_MATRIX>;
using Control = twin::Control<ControlPairs, CFL_CONTROL_MATRIX, kControlTrim>;
using ControlAnswer = twin::ControlAnswer<CFL_CONTROL_MATRIX>;

}  // namespace

// ---- stopMatrix ----

CFLMatrixStopRequest::CFLMatrixStopRequest() { Stop::init(*this); }
// Nothing to free: the members are two numbers and a fixed array.
CFLMatrixStopRequest::~CFLMatrixStopRequest() {}
int CFLMatrixStopRequest::serialize() { return Stop::serialize(*this); }
int CFLMatrixStopRequest::deserialize(char* data, int len) { return Stop::deserialize(*this, data, len); }

// No twin is needed, since the base does the reading and writing once it has the command code.
CFLMatrixStopResponse::CFLMatrixStopResponse() : CFLSaltRequiredResponse(CFL_STOP_MATRIX) {}
CFLMatrixStopResponse::~CFLMatrixStopResponse() {}

// ---- startMatrix ----

CFLMatrixStartRequest::CFLMatrixStartRequest() { Start::init(*this); }
// Unlike stop and close, this request owns two heap buffers.
CFLMatrixStartRequest::~CFLMatrixStartRequest() { Start::destroy(*this); }
int CFLMatrixStartRequest::serialize() { return Start::serialize(*this); }
int CFLMatrixStartRequest::deserialize(char* data, int len) { return Start::deserialize(*this, data, len); }
// Use this rather than assigning _data, because the destructor frees that pointer and _len must
// match it.
void CFLMatrixStartRequest::setTask(const char* task, unsigned int len) { Start::setTask(*this, task, len); }
// The result is a snapshot: call it again after changing a field or the task.
int CFLMatrixStartRequest::encode() { return Start::encode(*this); }
// For clientid=1&matrixId=m&output=..&task=a&b=2 the first three "&" split the body and the task
// becomes "a&b=2".
int CFLMatrixStartRequest::decode(char* buf, int len) { return Start::decode(*this, buf, len); }

CFLMatrixStartResponse::CFLMatrixStartResponse() { StartAnswer::init(*this); }
CFLMatrixStartResponse::~CFLMatrixStartResponse() {}
int CFLMatrixStartResponse::serialize() { return StartAnswer::serialize(*this); }
int CFLMatrixStartResponse::deserialize(char* data, int len) { return StartAnswer::deserialize(*this, data, len); }

// ---- closeMatrix ----

CFLMatrixCloseRequest::CFLMatrixCloseRequest() { Close::init(*this); }
CFLMatrixCloseRequest::~CFLMatrixCloseRequest() {}
int CFLMatrixCloseRequest::serialize() { return Close::serialize(*this); }
int CFLMatrixCloseRequest::deserialize(char* data, int len) { return Close::deserialize(*this, data, len); }

CFLMatrixCloseResponse::CFLMatrixCloseResponse() : CFLSaltRequiredResponse(CFL_CLOSE_MATRIX) {}
CFLMatrixCloseResponse::~CFLMatrixCloseResponse() {}

// ---- controlMatrix ----

CFLMatrixControlRequest::CFLMatrixControlRequest() { Control::init(*this); }
CFLMatrixControlRequest::~CFLMatrixControlRequest() { Control::destroy(*this); }
int CFLMatrixControlRequest::serialize() { return Control::serialize(*this); }
int CFLMatrixControlRequest::deserialize(char* data, int len) { return Control::deserialize(*this, data, len); }
void CFLMatrixControlRequest::setTask(const char* task, unsigned int len) { Control::setTask(*this, task, len); }
// Call this before serialize(), because it sets the Content-Length that belongs in the head.
int CFLMatrixControlRequest::encode() { return Control::encode(*this); }
// With keys alone trimmed, " matrixId = m1" is found as matrixId and stores " m1", its leading
// space kept.
int CFLMatrixControlRequest::decode(char* buf, int len) { return Control::decode(*this, buf, len); }

CFLMatrixControlResponse::CFLMatrixControlResponse() { ControlAnswer::init(*this); }
CFLMatrixControlResponse::~CFLMatrixControlResponse() {}
int CFLMatrixControlResponse::serialize() { return ControlAnswer::serialize(*this); }
int CFLMatrixControlResponse::deserialize(char* data, int len) { return ControlAnswer::deserialize(*this, data, len); }

// ---- getTVWallConfigInfoVMS ----

CFLFunGetTVWallConfigRequest::CFLFunGetTVWallConfigRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_GET_TV_WALL_CONFIG_INFO_VMS);
    // The buffer members are in no field list, so they are cleared here; setData(), encode() and
    // the destructor treat whatever they hold as owned memory.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLFunGetTVWallConfigRequest::~CFLFunGetTVWallConfigRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLFunGetTVWallConfigRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLFunGetTVWallConfigRequest::deserialize(char* data, int len) {
    // Only the head is taken in here; the body must go to decode() separately.
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLFunGetTVWallConfigRequest::setData(const char* data, unsigned int len) {
    // Only the data and its length change, so a body encoded earlier is stale until encode() runs
    // again.
    cfl::setPayload(_data, _len, data, len);
}

int CFLFunGetTVWallConfigRequest::encode() { return encodeData(*this); }

int CFLFunGetTVWallConfigRequest::decode(char* buf, int len) {
    // "data" takes every byte behind its "="; "count" only bounds the length.
    cfl::TwoStepDecoder d(kConfigPairs);
    // The count is read into _len first and then limits the payload: count=2&data=abcd leaves
    // length 2, count=9&data=abcd leaves 4. With two pairs at most, count=3&data=a&b yields "a&b".
    return cfl::readFields<CountPair>(d, *this)
        .payload("data", _data, _len, RawCopy::AllBytes)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

// The data travels in the request; this answer has no field beyond those of its base.
CFLFunGetTVWallConfigResponse::CFLFunGetTVWallConfigResponse()
    : CFLSaltRequiredResponse(CFL_GET_TV_WALL_CONFIG_INFO_VMS) {}
CFLFunGetTVWallConfigResponse::~CFLFunGetTVWallConfigResponse() {}

// ---- gettvwalltaskinfocms ----

CFLFunGetTVWallTaskInfoRequest::CFLFunGetTVWallTaskInfoRequest() {
    // The same list sets the start values, writes and reads, so a pair changed in it changes all
    // three.
    cfl::initRequest<TaskInfoPairs>(*this, CFL_GETTVWALLTASKINFOCMS);
}
CFLFunGetTVWallTaskInfoRequest::~CFLFunGetTVWallTaskInfoRequest() {}

int CFLFunGetTVWallTaskInfoRequest::serialize() { return cfl::writeForm<TaskInfoPairs>(*this); }

int CFLFunGetTVWallTaskInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<TaskInfoPairs>(*this, data, len);
}

CFLFunGetTVWallTaskInfoResponse::CFLFunGetTVWallTaskInfoResponse() {
    // The roles are reversed from the config exchange: here the request is a short form and the
    // answer owns the data.
    cfl::initResponse<cfl::NoFields>(*this, CFL_GETTVWALLTASKINFOCMS);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLFunGetTVWallTaskInfoResponse::~CFLFunGetTVWallTaskInfoResponse() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

int CFLFunGetTVWallTaskInfoResponse::serialize() { return cfl::writeHead(*this); }

int CFLFunGetTVWallTaskInfoResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLFunGetTVWallTaskInfoResponse::setData(const char* data, unsigned int len) {
    // The bytes are copied, so the caller keeps its own buffer and may free it afterwards.
    cfl::setPayload(_data, _len, data, len);
}

int CFLFunGetTVWallTaskInfoResponse::encode() { return encodeData(*this); }

// Unlike the config decoder, this one ignores the count: count=9&data=a&b gives "a&b" and length
// 3. The encode buffer is not passed in, so a body encoded earlier survives.
int CFLFunGetTVWallTaskInfoResponse::decode(char* buf, int len) {
    // The data is the writer's raw last value: it runs to the end, and its
    // length is what it holds ("count" is not needed).
    return cfl::TwoStepDecoder(0)
        .payload("data", _data, _len, RawCopy::Text, PayloadLen::Copied)
        .rawTail("data")
        .decodeCopy(buf, len);
}

// Each of the six requests and six responses defined above has its entry here; a new message class
// needs one too.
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
