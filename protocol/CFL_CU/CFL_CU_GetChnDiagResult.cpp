/*
 * Serves the query for a channel's diagnosis results in three steps: ask for the count, fetch the
 * rows, stop the query. The requests and the count answer are URL pairs, written and read from one
 * list each, partly taken from the shared vqdquery lists. The rows take another path: encode() and
 * decode() convert between _infoVec and an XML list document, separately from the frame's head.
 */
#include "protocol/CFL_CU/CFL_CU_GetChnDiagResult.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_VqdQueryPairs.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

// Only the count request uses this list, as it is the one that names the camera and the date
// range; the data and stop requests use shared lists instead.
struct CameraPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraId", &M::_cameraId);
        f("beginDate", cfl::low32Signed(&M::_beginDate));
        f("endDate", cfl::low32Signed(&M::_endDate));
    }
};

using Result = CFLCUGetChnDiagResultDataResponse::DB_VqdChnDiagResult;
// One row ties an attribute name to a member, and both encode() and decode() use this table, so a
// new member needs just one row. The names are wire text: a spelling such as "constract" has to
// stay, or the other side no longer finds the value.
const cfl::PugiAttr<Result> kResultRows[] = {
    cfl::low32SignedAttr("diagTime", &Result::diagTime),
    {"loss", &Result::loss},
    {"highbright", &Result::highbright},
    {"lowbright", &Result::lowbright},
    {"clarify", &Result::clarify},
    {"constract", &Result::constract},
    {"color", &Result::color},
};
// Built from kResultRows, so it must stay below that table: objects at namespace scope in one
// source file are initialized in the order of their definitions.
const cfl::PugiList<Result> kResults("ChnResult", kResultRows);
const cfl::ListDocument kResultDocument{"VqdChnDiagResult"};

}  // namespace

CFLCUGetChnDiagResultCountRequest::CFLCUGetChnDiagResultCountRequest() {
    cfl::initRequest<CameraPairs>(*this, CFL_CU_GET_CHN_DIAG_RESULT_COUNT);
}
CFLCUGetChnDiagResultCountRequest::~CFLCUGetChnDiagResultCountRequest() {}

int CFLCUGetChnDiagResultCountRequest::serialize() { return cfl::writeUrlHelper<CameraPairs>(*this); }

int CFLCUGetChnDiagResultCountRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CameraPairs>(*this, data, len);
}

CFLCUGetChnDiagResultCountResponse::CFLCUGetChnDiagResultCountResponse() {
    // The count answer is made of URL pairs like the requests, not XML like the rows. CountPairs
    // is a shared list, so this class must keep the member names the list refers to.
    cfl::initResponse<vqdquery::CountPairs>(*this, CFL_CU_GET_CHN_DIAG_RESULT_COUNT);
}
CFLCUGetChnDiagResultCountResponse::~CFLCUGetChnDiagResultCountResponse() {}

int CFLCUGetChnDiagResultCountResponse::serialize() { return cfl::writeUrlHelper<vqdquery::CountPairs>(*this); }

int CFLCUGetChnDiagResultCountResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::CountPairs>(*this, data, len);
}

CFLCUGetChnDiagResultDataRequest::CFLCUGetChnDiagResultDataRequest() {
    // The data request has its own list, PagePairs; a change to that shared list reaches the
    // constructor, the writer and the reader here at once.
    cfl::initRequest<vqdquery::PagePairs>(*this, CFL_CU_GET_CHN_DIAG_RESULT_DATA);
}
CFLCUGetChnDiagResultDataRequest::~CFLCUGetChnDiagResultDataRequest() {}

int CFLCUGetChnDiagResultDataRequest::serialize() { return cfl::writeUrlHelper<vqdquery::PagePairs>(*this); }

int CFLCUGetChnDiagResultDataRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::PagePairs>(*this, data, len);
}

// The base class receives only the command. Rows are converted when encode() or decode() is
// called, not by constructing the answer.
CFLCUGetChnDiagResultDataResponse::CFLCUGetChnDiagResultDataResponse()
    : CFLHeadResponse(CFL_CU_GET_CHN_DIAG_RESULT_DATA) {}
CFLCUGetChnDiagResultDataResponse::~CFLCUGetChnDiagResultDataResponse() {}

// Writes the rows of _infoVec as text into _encodeBuf and returns the writer's result. Fill
// _infoVec first; rows added later need another call.
int CFLCUGetChnDiagResultDataResponse::encode() {
    return cfl::writeListDocument(_encodeBuf, kResultDocument, kResults, _infoVec);
}

// Measures the text with cappedTextLength and leaves the parsing to the overload below. A caller
// that already knows the length can use that one directly.
int CFLCUGetChnDiagResultDataResponse::decode(const char* text) { return decode(text, cfl::cappedTextLength(text)); }

int CFLCUGetChnDiagResultDataResponse::decode(const char* text, int len) {
    // Uses the same document, row table and vector as encode(), so what one writes the other can
    // read.
    return cfl::readListDocument(text, len, kResultDocument, kResults, _infoVec);
}

CFLCUStopGetChnDiagResultRequest::CFLCUStopGetChnDiagResultRequest() {
    cfl::initRequest<vqdquery::StopPairs>(*this, CFL_CU_STOP_GET_CHN_DIAG_RESULT);
}
CFLCUStopGetChnDiagResultRequest::~CFLCUStopGetChnDiagResultRequest() {}

// The stop request carries the StopPairs list alone, and its answer below has no list at all, just
// the command given to the head base class.
int CFLCUStopGetChnDiagResultRequest::serialize() { return cfl::writeUrlHelper<vqdquery::StopPairs>(*this); }

int CFLCUStopGetChnDiagResultRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::StopPairs>(*this, data, len);
}

CFLCUStopGetChnDiagResultResponse::CFLCUStopGetChnDiagResultResponse()
    : CFLHeadResponse(CFL_CU_STOP_GET_CHN_DIAG_RESULT) {}
CFLCUStopGetChnDiagResultResponse::~CFLCUStopGetChnDiagResultResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetChnDiagResultCountRequest)
CFL_RESPONSE_FACTORY(CFLCUGetChnDiagResultCountResponse)
CFL_REQUEST_FACTORY(CFLCUGetChnDiagResultDataRequest)
CFL_RESPONSE_FACTORY(CFLCUGetChnDiagResultDataResponse)
CFL_REQUEST_FACTORY(CFLCUStopGetChnDiagResultRequest)
CFL_RESPONSE_FACTORY(CFLCUStopGetChnDiagResultResponse)
