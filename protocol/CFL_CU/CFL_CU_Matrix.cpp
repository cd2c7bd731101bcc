/*
 * Matrix sessions are started, stopped, closed, controlled and played back by thin classes over
 * shared templates. The aliases bind each template to an operation code and to this unit's
 * settings, and the methods pass *this on, so behaviour is changed in the template or its
 * arguments. Start and control requests work in two steps: setTask() and encode() prepare the
 * large body, serialize() writes the head, and the receiver calls deserialize() and then decode().
 * The playback messages use their own pair table, and the stop, close and playback answers rely on
 * base classes.
 */
#include "protocol/CFL_CU/CFL_CU_Matrix.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_TwinMatrix.h"

namespace {

namespace twin = cfl::matrix;

// The client unit's knobs of the matrix twins: a "task" runs to the end of
// the start body wherever it stands, and the control decoder trims values.
constexpr twin::StartTask kStartTask = twin::StartTask::RawToEnd;
// Blanks around a control value are dropped, so "type= 2 " reads as 2; the start decoder keeps
// them in its values.
constexpr twin::ControlTrim kControlTrim = twin::ControlTrim::Both;

struct PlaybackPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // "%f" writes six decimals, so 1.5 travels as "1.500000" and a speed of 0.0000001 arrives
        // as 0.
        f("speed", &M::_speed);
        f("port", &M::_port);
        f("devid", &M::_deviceId);
    }
};

// The control request's pairs in wire order, the task behind them.
struct ControlPairs {
    // Row order is the order on the wire and differs from the order of the members: "tvWallDBId"
    // goes out before the rectangle, although it is declared after it. Moving a row changes the
    // body sent, while moving a member does not.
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
        // A C++ member pointer cannot name a member of a member, so nested() joins two of them.
        // The rectangle travels as four flat pairs.
        f("left", cfl::nested(&M::_screenPos, &screenPosition_CU::left));
        f("top", cfl::nested(&M::_screenPos, &screenPosition_CU::top));
        f("width", cfl::nested(&M::_screenPos, &screenPosition_CU::width));
        f("height", cfl::nested(&M::_screenPos, &screenPosition_CU::height));
        f("tvType", &M::_tvType);
        f("tvWallVersion", &M::_tvWallVersion);
        f("alarmLevel", &M::_alarmLevel);
        f("zoder", &M::_zoder);
        // The constructor sets this one to -1 instead of 0, so a request whose sender left it
        // alone can be told from one naming window 0.
        f("subWinNo", &M::_subWinNo);
    }
};

using Stop = twin::Stop<CFL_CU_STOP_MATRIX>;
using Close = twin::Close<CFL_CU_CLOSE_MATRIX>;
using Start = twin::Start<CFL_CU_START_MATRIX, kStartTask>;
using StartAnswer = twin::StartAnswer<CFL_CU_START_MATRIX>;
using Control = twin::Control<ControlPairs, CFL_CU_CONTROL_MATRIX, kControlTrim>;
using ControlAnswer = twin::ControlAnswer<CFL_CU_CONTROL_MATRIX>;

}  // namespace

// ---- cuStopMatrix ----

CFLCUMatrixStopRequest::CFLCUMatrixStopRequest() { Stop::init(*this); }
CFLCUMatrixStopRequest::~CFLCUMatrixStopRequest() {}
int CFLCUMatrixStopRequest::serialize() { return Stop::serialize(*this); }
int CFLCUMatrixStopRequest::deserialize(char* data, int len) { return Stop::deserialize(*this, data, len); }

CFLCUMatrixStopResponse::CFLCUMatrixStopResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_MATRIX) {}
CFLCUMatrixStopResponse::~CFLCUMatrixStopResponse() {}

// ---- cuStartMatrix ----

CFLCUMatrixStartRequest::CFLCUMatrixStartRequest() { Start::init(*this); }
// The task and the encoded body belong to the request, so pointers from getTask() and
// getEncodeBuf() end with it.
CFLCUMatrixStartRequest::~CFLCUMatrixStartRequest() { Start::destroy(*this); }
int CFLCUMatrixStartRequest::serialize() { return Start::serialize(*this); }
// Fills nothing of the task or the three pairs; those come from decode() once the large body is
// there.
int CFLCUMatrixStartRequest::deserialize(char* data, int len) { return Start::deserialize(*this, data, len); }
void CFLCUMatrixStartRequest::setTask(const char* task, unsigned int len) { Start::setTask(*this, task, len); }
int CFLCUMatrixStartRequest::encode() { return Start::encode(*this); }
// Works inside the caller's text, which must be writable. With
// "clientid=1&matrixId=m&output=3&task=a&b" the first three pairs end at their "&" and the task is
// "a&b".
int CFLCUMatrixStartRequest::decode(char* text, int len) { return Start::decode(*this, text, len); }

CFLCUMatrixStartResponse::CFLCUMatrixStartResponse() { StartAnswer::init(*this); }
CFLCUMatrixStartResponse::~CFLCUMatrixStartResponse() {}
int CFLCUMatrixStartResponse::serialize() { return StartAnswer::serialize(*this); }
int CFLCUMatrixStartResponse::deserialize(char* data, int len) { return StartAnswer::deserialize(*this, data, len); }

// ---- cuCloseMatrix ----

CFLCUMatrixCloseRequest::CFLCUMatrixCloseRequest() { Close::init(*this); }
CFLCUMatrixCloseRequest::~CFLCUMatrixCloseRequest() {}
int CFLCUMatrixCloseRequest::serialize() { return Close::serialize(*this); }
int CFLCUMatrixCloseRequest::deserialize(char* data, int len) { return Close::deserialize(*this, data, len); }

// Carries the close code for hosts that build the answer themselves; a received close answer is
// read into a CFLCUMatrixStopResponse.
CFLCUMatrixCloseResponse::CFLCUMatrixCloseResponse() : CFLSaltRequiredResponse(CFL_CU_CLOSE_MATRIX) {}
CFLCUMatrixCloseResponse::~CFLCUMatrixCloseResponse() {}

// ---- cuControlMatrix ----

CFLCUMatrixControlRequest::CFLCUMatrixControlRequest() { Control::init(*this); }
CFLCUMatrixControlRequest::~CFLCUMatrixControlRequest() { Control::destroy(*this); }
int CFLCUMatrixControlRequest::serialize() { return Control::serialize(*this); }
int CFLCUMatrixControlRequest::deserialize(char* data, int len) { return Control::deserialize(*this, data, len); }
void CFLCUMatrixControlRequest::setTask(const char* task, unsigned int len) { Control::setTask(*this, task, len); }
// Call this before serialize(): it sets Content-Length to the size of the encoded body, and the
// head should carry that value.
int CFLCUMatrixControlRequest::encode() { return Control::encode(*this); }
// The text stays unchanged here, unlike in the start request's decode(), so the caller can still
// use it afterwards.
int CFLCUMatrixControlRequest::decode(char* text, int len) { return Control::decode(*this, text, len); }

CFLCUMatrixControlResponse::CFLCUMatrixControlResponse() { ControlAnswer::init(*this); }
CFLCUMatrixControlResponse::~CFLCUMatrixControlResponse() {}
int CFLCUMatrixControlResponse::serialize() { return ControlAnswer::serialize(*this); }
int CFLCUMatrixControlResponse::deserialize(char* data, int len) {
    return ControlAnswer::deserialize(*this, data, len);
}

// ---- cfl_matrixplaypack ----

CFLCUMatrixPlaybackControlRequest::CFLCUMatrixPlaybackControlRequest() {
    // The device id has at most 63 characters, far below the 1024 bytes PlaybackPairs allows a
    // pair, so no pair of this request is cut.
    cfl::initRequest<PlaybackPairs>(*this, CFL_MATRIXPLAYPACK);
}
CFLCUMatrixPlaybackControlRequest::~CFLCUMatrixPlaybackControlRequest() {}

int CFLCUMatrixPlaybackControlRequest::serialize() { return cfl::writeForm<PlaybackPairs>(*this); }

int CFLCUMatrixPlaybackControlRequest::deserialize(char* data, int len) {
    return cfl::readForm<PlaybackPairs>(*this, data, len);
}

CFLCUMatrixPlaybackControlResponse::CFLCUMatrixPlaybackControlResponse() : CFLHeadResponse(CFL_MATRIXPLAYPACK) {}
CFLCUMatrixPlaybackControlResponse::~CFLCUMatrixPlaybackControlResponse() {}

// CFLCUMatrixCloseResponse has no entry in this list because the answer to a close request is
// created as a CFLCUMatrixStopResponse with the close code. Code that casts a created close answer
// must use that type.
CFL_REQUEST_FACTORY(CFLCUMatrixStopRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixStopResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixStartRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixStartResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixCloseRequest)
CFL_REQUEST_FACTORY(CFLCUMatrixControlRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixControlResponse)
CFL_REQUEST_FACTORY(CFLCUMatrixPlaybackControlRequest)
CFL_RESPONSE_FACTORY(CFLCUMatrixPlaybackControlResponse)
