/*
 * Runs a face search in three exchanges: start it with a data block, ask for results page by page,
 * and stop it. The start request and the page answer carry blocks, so they own a payload and an
 * encode buffer and work through encode() and decode(). The start answer, the page request and the
 * stop request are small URL forms handled in serialize() and deserialize() from one pair list
 * each. The stop answer has nothing beyond its base class.
 */
#include "protocol/CFL_CU/CFL_CU_FindFace.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DataBlock.h"
#include "protocol/CFL_CU/detail/CFL_CU_SearchPairs.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using searchpairs::kLine;

// The start request's pairs in front of its block ("count" second), and how
// many "&" its decoder cuts.
struct StartPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        // Its place in the list fixes its place on the wire only; the length still describes the
        // block that follows the last pair.
        f("count", &M::_dataLen);
        f("faceType", &M::_faceType);
        f("chnId", &M::_chnId);
    }
};
// Equals the number of pairs above: after _devId, count, faceType and chnId have been cut off, the
// rest of the body is the block, with any "&" in it kept. A fifth pair would need a fifth cut.
const int kStartCuts = 4;

// The sequence first, the stranger flag last; the uint32 sequence travels
// as its unsigned decimal.
struct StartAnswerPairs {
    // One constant sizes both the line a pair is formatted in and the buffer it is read through,
    // so the two limits move together.
    static constexpr auto kKnobs = cfl::urlForm().line(searchpairs::kLine).pairBuf(searchpairs::kLine);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_querySequence", &M::_querySequence);
        f("_totalCount", &M::_totalCount);
        f("_isStranger", &M::_isStranger);
    }
};

}  // namespace

// ---- CU_StartFindFace ----

CFLCUStartFindFaceRequest::CFLCUStartFindFaceRequest() : CFLHeadRequest(CFL_CU_START_FIND_FACE) {
    cfl::clearFields<StartPairs>(*this);
    // Leaves the message without buffers, so that destroying it before any setData() or decode()
    // has nothing to free.
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
CFLCUStartFindFaceRequest::~CFLCUStartFindFaceRequest() { cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen); }

void CFLCUStartFindFaceRequest::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
// Works from the block set before, so setData() comes first; the result lies in the encode buffer
// and not in the frame.
int32 CFLCUStartFindFaceRequest::encode() { return datablock::encode<StartPairs>(*this); }
int32 CFLCUStartFindFaceRequest::decode(char* text, int len) {
    return datablock::decode<StartPairs, kStartCuts>(*this, text, len);
}

CFLCUStartFindFaceReponese::CFLCUStartFindFaceReponese() {
    cfl::initResponse<StartAnswerPairs>(*this, CFL_CU_START_FIND_FACE);
}
CFLCUStartFindFaceReponese::~CFLCUStartFindFaceReponese() {}

// Writes from the same list that deserialize() reads, so a pair added to StartAnswerPairs needs no
// change in either method.
int CFLCUStartFindFaceReponese::serialize() { return cfl::appendFields<StartAnswerPairs>(*this); }

int CFLCUStartFindFaceReponese::deserialize(char* data, int len) {
    return cfl::readForm<StartAnswerPairs>(*this, data, len);
}

// ---- CU_DoFindFace ----

CFLCUDoFindFaceRequest::CFLCUDoFindFaceRequest() { cfl::initRequest<searchpairs::Page>(*this, CFL_CU_DO_FIND_FACE); }
CFLCUDoFindFaceRequest::~CFLCUDoFindFaceRequest() {}

// The pairs come from the shared search header and not from this class; a change to that list
// alters the wire form of every message using it.
int CFLCUDoFindFaceRequest::serialize() { return cfl::appendFields<searchpairs::Page>(*this); }

int CFLCUDoFindFaceRequest::deserialize(char* data, int len) {
    return cfl::readForm<searchpairs::Page>(*this, data, len);
}

CFLCUDoFindFaceResponse::CFLCUDoFindFaceResponse() : CFLHeadResponse(CFL_CU_DO_FIND_FACE) {
    cfl::noBuffers(_encodeBuf, _encodeLen, _data, _dataLen);
}
// Both buffers belong to the message, so pointers taken from it must not be used after this.
CFLCUDoFindFaceResponse::~CFLCUDoFindFaceResponse() { cfl::freeBuffers(_encodeBuf, _encodeLen, _data, _dataLen); }

void CFLCUDoFindFaceResponse::setData(const char* data, unsigned int len) { datablock::setData(*this, data, len); }
int32 CFLCUDoFindFaceResponse::encode() { return datablock::encode<datablock::CountPair>(*this); }
int32 CFLCUDoFindFaceResponse::decode(char* text, int len) {
    // The answer has the same form as the face detection answer: one pair, one cut, then the block
    // to the end of the body.
    return datablock::decode<datablock::CountPair, 1>(*this, text, len);
}

// ---- CU_StopFindFace ----

CFLCUStopFindFaceRequest::CFLCUStopFindFaceRequest() {
    // The list given here must be the one used in serialize() and deserialize() below, so that
    // each field sent has been initialised.
    cfl::initRequest<searchpairs::Stop>(*this, CFL_CU_STOP_FIND_FACE);
}
CFLCUStopFindFaceRequest::~CFLCUStopFindFaceRequest() {}

int CFLCUStopFindFaceRequest::serialize() { return cfl::appendFields<searchpairs::Stop>(*this); }

int CFLCUStopFindFaceRequest::deserialize(char* data, int len) {
    return cfl::readForm<searchpairs::Stop>(*this, data, len);
}

CFLCUStopFindFaceResponse::CFLCUStopFindFaceResponse() : CFLHeadResponse(CFL_CU_STOP_FIND_FACE) {}
CFLCUStopFindFaceResponse::~CFLCUStopFindFaceResponse() {}

CFL_REQUEST_FACTORY(CFLCUStartFindFaceRequest)
CFL_RESPONSE_FACTORY(CFLCUStartFindFaceReponese)
CFL_REQUEST_FACTORY(CFLCUDoFindFaceRequest)
CFL_RESPONSE_FACTORY(CFLCUDoFindFaceResponse)
CFL_REQUEST_FACTORY(CFLCUStopFindFaceRequest)
CFL_RESPONSE_FACTORY(CFLCUStopFindFaceResponse)
