#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_TwinRecordStatus.h"

namespace {

namespace status = cfl::record_status;
using cfl::Presence;

// Pair lines of the request writers, which are also the pair buffers of
// their readers.
const int kStatusLine = 128;
const int kQueryLine = 1024;

// The pairs in wire order (the declaration order differs).
struct StatusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("type", &M::_type);
        f("data", &M::_date);
        f("bBackupRecord", &M::_bBackupRecord);
    }
};

struct QueryPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_id);
        f("cameraid", &M::_cameraId);
    }
};

struct RecordingElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("recordingStatus", &M::_recording);
        f("begintime", &M::_beginTime);
    }
};

}  // namespace

// ---- cuGetRecordStatus ----

CFLCUGetRecordStatusRequest::CFLCUGetRecordStatusRequest() {
    cfl::initRequest<StatusPairs>(*this, CFL_CU_GET_RECORD_STATUS);
}
CFLCUGetRecordStatusRequest::~CFLCUGetRecordStatusRequest() {}

int CFLCUGetRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStatusLine);
    return cfl::writeFields<StatusPairs>(w, *this, cfl::LastPair::WithAmp);
}

int CFLCUGetRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStatusLine);
    return cfl::readFields<StatusPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetRecordStatusResponse::CFLCUGetRecordStatusResponse() { status::initDays(*this, CFL_CU_GET_RECORD_STATUS); }
CFLCUGetRecordStatusResponse::~CFLCUGetRecordStatusResponse() {}

int CFLCUGetRecordStatusResponse::serialize() { return status::writeDays(*this); }

int CFLCUGetRecordStatusResponse::deserialize(char* data, int len) { return status::readDays(*this, data, len); }

// ---- cuGetRecordStatusPlus ----

CFLCUGetRecordStatusPlusRequest::CFLCUGetRecordStatusPlusRequest() {
    status::initPlus(*this, CFL_CU_GET_RECORD_STATUS_PLUS);
}
CFLCUGetRecordStatusPlusRequest::~CFLCUGetRecordStatusPlusRequest() { status::freePlus(*this); }

int CFLCUGetRecordStatusPlusRequest::serialize() { return status::writePlusHead(*this); }

int CFLCUGetRecordStatusPlusRequest::deserialize(char* data, int len) {
    return status::readPlusHead(*this, data, len);
}

int CFLCUGetRecordStatusPlusRequest::encode() { return status::encode(*this); }

int CFLCUGetRecordStatusPlusRequest::decode(char* buf, int len) { return status::decode(*this, buf, len); }

CFLCUGetRecordStatusPlusResponse::CFLCUGetRecordStatusPlusResponse() {
    status::initDays(*this, CFL_CU_GET_RECORD_STATUS_PLUS);
}
CFLCUGetRecordStatusPlusResponse::~CFLCUGetRecordStatusPlusResponse() {}

int CFLCUGetRecordStatusPlusResponse::serialize() { return status::writeDays(*this); }

int CFLCUGetRecordStatusPlusResponse::deserialize(char* data, int len) { return status::readDays(*this, data, len); }

// ---- cfl_queryRecordStatus ----

CFLCUQueryRecordStatusRequest::CFLCUQueryRecordStatusRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_QUERY_RECORD_STATUS);
}
CFLCUQueryRecordStatusRequest::~CFLCUQueryRecordStatusRequest() {}

int CFLCUQueryRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kQueryLine);
    return cfl::writeFields<QueryPairs>(w, *this);
}

int CFLCUQueryRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kQueryLine);
    return cfl::readFields<QueryPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUQueryRecordStatusResponse::CFLCUQueryRecordStatusResponse() {
    cfl::clearFields<RecordingElements>(*this);
    _operation = CFL_QUERY_RECORD_STATUS;
}
CFLCUQueryRecordStatusResponse::~CFLCUQueryRecordStatusResponse() {}

int CFLCUQueryRecordStatusResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<RecordingElements>(w, *this);
}

int CFLCUQueryRecordStatusResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<RecordingElements>(r, *this).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLCUGetRecordStatusPlusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusPlusResponse)
CFL_REQUEST_FACTORY(CFLCUQueryRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordStatusResponse)
