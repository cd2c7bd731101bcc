/*
 * Writes and reads the messages that open, page through and close a people-count query. Each
 * request's constructor, serialize() and deserialize() are instantiated with one pair table, so
 * both directions agree on keys and order. The session number ties the three exchanges together,
 * but nothing here carries it over: the caller copies _querySession from the start answer into the
 * fetch and stop requests. Fetched records take their own path, through encode() and decode(),
 * because that answer's frame is the head alone.
 */
#include "protocol/CFL_CU/CFL_CU_QueryPersonCount.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs of each request in wire order; the work line of the writers is
// also the pair buffer of the readers.
struct StartPairs {
    // The longest plain pairs fit easily: "id=" with a 63-character device id is 66 characters,
    // "granularity=" with a ten-digit number 22. Widening _devId means checking it against both
    // sizes.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("channelno", &M::_channel);
        f("startTime", &M::_startTime);
        // The key is all lower case, unlike "startTime"; respelling it changes what is written and
        // what is recognized at once.
        f("endtime", &M::_endTime);
        f("granularity", &M::_granularity);
        f("planId", &M::_planId);
    }
};

struct FetchPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("querySession", &M::_querySession);
        // The key and the field name differ here: _fileIndex is where the requested run begins,
        // and _queryCount below is its length, not the total that "count" means in the start
        // answer.
        f("beginNum", &M::_fileIndex);
        f("count", &M::_queryCount);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("querySession", &M::_querySession);
    }
};

struct StartElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_totalCount);
        f("querySession", &M::_querySession);
    }
};

// The people-count document.
const cfl::CtcRow<_PersonInfo> kPersonRows[] = {
    cfl::ctcAttr("channel", &_PersonInfo::_channelID),
    cfl::ctcAttr("ruleName", &_PersonInfo::_ruleName),
    cfl::ctcAttr("startTime", &_PersonInfo::_startTime),
    cfl::ctcAttr("endTime", &_PersonInfo::_endTime),
    cfl::ctcAttr("enteredSubTotal", &_PersonInfo::_enteredSubTotal),
    cfl::ctcAttr("exitedSubtotal", &_PersonInfo::_exitedSubtotal),
    cfl::ctcAttr("avgInside", &_PersonInfo::_avgInside),
    cfl::ctcAttr("maxInside", &_PersonInfo::_maxInside),
};
// One description serves both encode() and decode(), so a changed row alters both. Clear makes a
// decode replace the records of an earlier one; without it, reusing a message object would mix two
// runs.
const cfl::CtcList<_PersonInfo> kPersons = cfl::CtcList<_PersonInfo>("Person", kPersonRows)
                                               .in("PersonInfo")
                                               .count("count")
                                               .fill(cfl::ListFill::Clear)
                                               .firstItem(cfl::Presence::Required);

}  // namespace

// ---- cuStartQPersonCount ----

CFLCUStartQueryPersonCountRequest::CFLCUStartQueryPersonCountRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_Q_PERSON_COUNT);
    // Set after initRequest, which works on the same fields, so a new message sends "planId=1"
    // unless the caller changes it.
    _planId = 1;
}
CFLCUStartQueryPersonCountRequest::~CFLCUStartQueryPersonCountRequest() {}

int CFLCUStartQueryPersonCountRequest::serialize() { return cfl::writeForm<StartPairs>(*this); }

int CFLCUStartQueryPersonCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<StartPairs>(*this, data, len);
}

CFLCUStartQueryPersonCountResponse::CFLCUStartQueryPersonCountResponse() {
    cfl::initResponse<StartElements>(*this, CFL_CU_START_Q_PERSON_COUNT);
}
CFLCUStartQueryPersonCountResponse::~CFLCUStartQueryPersonCountResponse() {}

int CFLCUStartQueryPersonCountResponse::serialize() { return cfl::writeTinyXml<StartElements>(*this); }

int CFLCUStartQueryPersonCountResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartElements>(*this, data, len);
}

// ---- cuQPersonCount ----

CFLCUQueryPersonCountRequest::CFLCUQueryPersonCountRequest() {
    cfl::initRequest<FetchPairs>(*this, CFL_CU_Q_PERSON_COUNT);
}
CFLCUQueryPersonCountRequest::~CFLCUQueryPersonCountRequest() {}

int CFLCUQueryPersonCountRequest::serialize() { return cfl::writeForm<FetchPairs>(*this); }

int CFLCUQueryPersonCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<FetchPairs>(*this, data, len);
}

CFLCUQueryPersonCountResponse::CFLCUQueryPersonCountResponse() : CFLHeadResponse(CFL_CU_Q_PERSON_COUNT) {
    // _data is a raw pointer without an initializer, so this must run before encode() or the
    // destructor hands it to the buffer helpers.
    cfl::noBuffers(_data, _dataLen);
}
CFLCUQueryPersonCountResponse::~CFLCUQueryPersonCountResponse() { cfl::freeBuffers(_data, _dataLen); }

int32 CFLCUQueryPersonCountResponse::encode() {
    // The terminator is counted: a text of 200 characters gives a _dataLen of 201.
    return kPersons.encodeTo(_data, _dataLen, _personInfos, cfl::TextLen::WithNul);
}
int32 CFLCUQueryPersonCountResponse::decode(char* buf, int bufLen) {
    // Fills _personInfos only; _data is not passed, so a document encoded earlier stays available.
    return kPersons.decodeFrom(buf, bufLen, _personInfos, cfl::kCtcDecodeFailed, 1);
}
// Hands out the owned pointer, not a copy: the caller must not free it, and it ends with this
// object too.
char* CFLCUQueryPersonCountResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUQueryPersonCountResponse::GetEncodeBufLen() { return _dataLen; }

// ---- cuStopQPersonCount ----

CFLCUStopQueryPersonCountRequest::CFLCUStopQueryPersonCountRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_Q_PERSON_COUNT);
}
CFLCUStopQueryPersonCountRequest::~CFLCUStopQueryPersonCountRequest() {}

int CFLCUStopQueryPersonCountRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLCUStopQueryPersonCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopPairs>(*this, data, len);
}

// Needs no field table: the base class handles the salt, and only the operation code is supplied
// here.
CFLCUStopQueryPersonCountResponse::CFLCUStopQueryPersonCountResponse()
    : CFLSaltRequiredResponse(CFL_CU_STOP_Q_PERSON_COUNT) {}
CFLCUStopQueryPersonCountResponse::~CFLCUStopQueryPersonCountResponse() {}

CFL_REQUEST_FACTORY(CFLCUStartQueryPersonCountRequest)
CFL_RESPONSE_FACTORY(CFLCUStartQueryPersonCountResponse)
CFL_REQUEST_FACTORY(CFLCUQueryPersonCountRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryPersonCountResponse)
CFL_REQUEST_FACTORY(CFLCUStopQueryPersonCountRequest)
CFL_RESPONSE_FACTORY(CFLCUStopQueryPersonCountResponse)
