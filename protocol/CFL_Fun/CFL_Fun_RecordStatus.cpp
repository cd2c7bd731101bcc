/*
 * Carries the two record status operations of the function server. The device channel request is
 * driven by pair lists: two runs of pairs are joined once for writing, with the salt between them,
 * and once for reading, without it, so a pair added to a run changes both directions. The status
 * plus request and both answers pass themselves to the shared cfl::record_status functions. In the
 * status plus request, serialize() and deserialize() handle the head, while encode() and decode()
 * handle the document.
 */
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_TwinRecordStatus.h"
#include "protocol/detail/CFL_DeviceLoginPairs.h"

namespace {

namespace status = cfl::record_status;

// The pairs before and after the salt, in wire order.
struct StatusHeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("type", &M::_type);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        // The device's type, address and account pairs come from a shared list; the place of this
        // call fixes where they stand on the wire.
        cfl::DeviceLoginPairs::fields<M>(f);
        f("streamtype", &M::_streamType);
        f("prot", &M::_prot);
        f("keyframe", &M::_forceKeyFrame);
        f("url", &M::_rtspUrl);
        f("token", &M::_token);
    }
};

struct StatusTailPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("nvrIp", &M::_channelIp);
        f("channelPort", &M::_channelPort);
        f("cvrType", &M::_cvrType);
        f("_streamIds", &M::_streamIds);
    }
};

// The request as written, the salt between the two runs of pairs, and as
// read: the salt is written, not read.
struct StatusWritten {
    // The longest text among the request's own members is _rtspUrl: at most 1023 characters, so
    // with "url=" and "&" its pair takes 1028 unescaped and fits the line. Check this size and the
    // reader's pairBuf together when a member grows.
    static constexpr auto kKnobs = cfl::urlForm().line(2048);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        StatusHeadPairs::fields<M>(f);
        f("useless", &M::_salt);
        StatusTailPairs::fields<M>(f);
    }
};

// A received "useless" pair matches no entry here, so the salt is not taken from the body. The
// constructor hands this same list to initRequest.
struct StatusRead {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(2048);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        StatusHeadPairs::fields<M>(f);
        StatusTailPairs::fields<M>(f);
    }
};

}  // namespace

// ---- getRecordStatus ----

CFLGetRecordStatusRequest::CFLGetRecordStatusRequest() { cfl::initRequest<StatusRead>(*this, CFL_GET_RECORD_STATUS); }
CFLGetRecordStatusRequest::~CFLGetRecordStatusRequest() {}

int CFLGetRecordStatusRequest::serialize() { return cfl::writeForm<StatusWritten>(*this); }

int CFLGetRecordStatusRequest::deserialize(char* data, int len) { return cfl::readForm<StatusRead>(*this, data, len); }

// Both answers share one body, so the operation code is what tells them apart.
CFLGetRecordStatusResponse::CFLGetRecordStatusResponse() { status::initDays(*this, CFL_GET_RECORD_STATUS); }
CFLGetRecordStatusResponse::~CFLGetRecordStatusResponse() {}

int CFLGetRecordStatusResponse::serialize() { return status::writeDays(*this); }

int CFLGetRecordStatusResponse::deserialize(char* data, int len) { return status::readDays(*this, data, len); }

// ---- funGetRecordStatusPlus ----

CFLFunGetRecordStatusPlusRequest::CFLFunGetRecordStatusPlusRequest() {
    status::initPlus(*this, CFL_FUN_GET_RECORD_STATUS_PLUS);
}
// Releases the encoded document, which the message owns; the other classes here hold fixed arrays
// and need no such step.
CFLFunGetRecordStatusPlusRequest::~CFLFunGetRecordStatusPlusRequest() { status::freePlus(*this); }

int CFLFunGetRecordStatusPlusRequest::serialize() { return status::writePlusHead(*this); }

int CFLFunGetRecordStatusPlusRequest::deserialize(char* data, int len) {
    return status::readPlusHead(*this, data, len);
}

// Set _type, _date and _camaraIDList first: the document is a snapshot, and a later change to them
// needs another call.
int CFLFunGetRecordStatusPlusRequest::encode() { return status::encode(*this); }

int CFLFunGetRecordStatusPlusRequest::decode(char* buf, int len) { return status::decode(*this, buf, len); }

CFLFunGetRecordStatusPlusResponse::CFLFunGetRecordStatusPlusResponse() {
    status::initDays(*this, CFL_FUN_GET_RECORD_STATUS_PLUS);
}
CFLFunGetRecordStatusPlusResponse::~CFLFunGetRecordStatusPlusResponse() {}

int CFLFunGetRecordStatusPlusResponse::serialize() { return status::writeDays(*this); }

int CFLFunGetRecordStatusPlusResponse::deserialize(char* data, int len) { return status::readDays(*this, data, len); }

CFL_REQUEST_FACTORY(CFLGetRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLGetRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLFunGetRecordStatusPlusRequest)
CFL_RESPONSE_FACTORY(CFLFunGetRecordStatusPlusResponse)
