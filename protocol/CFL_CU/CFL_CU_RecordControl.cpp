/*
 * Starts and stops a channel's recording with URL-form requests and TinyXML answers, each
 * described by a table of wire names and members. The two requests need separate tables because
 * their keys differ, while both answers share one. Constructors first initialise through the table
 * and then set the defaults that are not zero, which a later read keeps for keys the body lacks.
 */
#include "protocol/CFL_CU/CFL_CU_RecordControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// The pairs in wire order (the declaration order differs).
struct StartPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1280).pairBuf(1152);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A start request for channel 3 of device "d1" with the default values travels as
        // "channelno=3&devid=d1&streamtype=1&recTime=43200".
        f("channelno", &M::_channel);
        f("devid", &M::_devId);
        // The key is all lower case here but "streamType" in the stop request, so the two tables
        // cannot be merged without changing the wire format.
        f("streamtype", &M::_streamType);
        f("recTime", &M::_recTime);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1280).pairBuf(1152);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channel);
        f("devid", &M::_devId);
        f("streamType", &M::_streamType);
    }
};

// Both answers, in writing and reading order. The time travels "%llu", as
// the unsigned value of its bits.
struct PlanElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // An answer without "id" is refused, whereas one without "curTime" is still accepted.
        f("id", &M::_planId, Presence::Required);
        // With a 64-bit time_t, -1 is written as 18446744073709551615 and reads back as -1.
        f("curTime", cfl::asUnsigned(&M::_curTime), Presence::Optional);
    }
};

}  // namespace

// ---- cuStartRecord ----

CFLCUStartRecordRequest::CFLCUStartRecordRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_RECORD);
    // Both defaults must follow initRequest(), which clears the fields named in the table and
    // would overwrite them.
    _streamType = 1;
    _recTime = 43200;
}
CFLCUStartRecordRequest::~CFLCUStartRecordRequest() {}

int CFLCUStartRecordRequest::serialize() { return cfl::writeForm<StartPairs>(*this); }

// A body without "recTime" read into a newly built request leaves _recTime at 43200; a reused
// object keeps the value of its previous message instead.
int CFLCUStartRecordRequest::deserialize(char* data, int len) { return cfl::readForm<StartPairs>(*this, data, len); }

CFLCUStartRecordResponse::CFLCUStartRecordResponse() { cfl::initResponse<PlanElements>(*this, CFL_CU_START_RECORD); }
CFLCUStartRecordResponse::~CFLCUStartRecordResponse() {}

int CFLCUStartRecordResponse::serialize() { return cfl::writeTinyXml<PlanElements>(*this); }

int CFLCUStartRecordResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<PlanElements>(*this, data, len);
}

// ---- cuStopRecord ----

CFLCUStopRecordRequest::CFLCUStopRecordRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_RECORD);
    // Stop requests have no recording time, so this is the sole default to restore after the
    // clearing.
    _streamType = 1;
}
CFLCUStopRecordRequest::~CFLCUStopRecordRequest() {}

int CFLCUStopRecordRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLCUStopRecordRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

// Shares PlanElements with the start answer, so changing that table alters both messages; only the
// command code tells them apart.
CFLCUStopRecordResponse::CFLCUStopRecordResponse() { cfl::initResponse<PlanElements>(*this, CFL_CU_STOP_RECORD); }
CFLCUStopRecordResponse::~CFLCUStopRecordResponse() {}

int CFLCUStopRecordResponse::serialize() { return cfl::writeTinyXml<PlanElements>(*this); }

int CFLCUStopRecordResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<PlanElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUStartRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUStartRecordResponse)
CFL_REQUEST_FACTORY(CFLCUStopRecordRequest)
CFL_RESPONSE_FACTORY(CFLCUStopRecordResponse)
