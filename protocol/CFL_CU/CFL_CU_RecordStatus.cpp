/*
 * Serves three record-status exchanges: one channel's days, the days for a list of cameras, and
 * whether a camera is recording. The first and last requests and the recording answer use the
 * tables below, while both days answers and the camera-list request forward to the shared
 * record_status helpers. For the camera list, encode() must build the document before the host can
 * attach it, because serialize() writes only the head.
 */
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

// The pairs in wire order (the declaration order differs); each request's
// pair line is also the pair buffer of its reader.
struct StatusPairs {
    // The longest pair, "id=" with 63 characters and "&", takes 67 characters and fits the 128
    // bytes. WithAmp keeps the "&" after the last pair too, which the other request's table does
    // not ask for.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("type", &M::_type);
        // The key really is "data" although the member is _date; spelling it like the member would
        // change the wire format. The member holds 9 characters and a NUL.
        f("data", &M::_date);
        f("bBackupRecord", &M::_bBackupRecord);
    }
};

struct QueryPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // This "id" is a number, unlike the "id" of StatusPairs, which is a device's text.
        f("id", &M::_id);
        f("cameraid", &M::_cameraId);
    }
};

struct RecordingElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // No Presence is given, so both elements are required. They are stored in this order: when
        // "begintime" is missing, _recording may already hold the new value although the read
        // fails.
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

int CFLCUGetRecordStatusRequest::serialize() { return cfl::writeForm<StatusPairs>(*this); }

int CFLCUGetRecordStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<StatusPairs>(*this, data, len);
}

// Initialised, written and read by the same helpers as the plus answer; a change to the days
// format belongs in those helpers and reaches both messages.
CFLCUGetRecordStatusResponse::CFLCUGetRecordStatusResponse() { status::initDays(*this, CFL_CU_GET_RECORD_STATUS); }
CFLCUGetRecordStatusResponse::~CFLCUGetRecordStatusResponse() {}

int CFLCUGetRecordStatusResponse::serialize() { return status::writeDays(*this); }

int CFLCUGetRecordStatusResponse::deserialize(char* data, int len) { return status::readDays(*this, data, len); }

// ---- cuGetRecordStatusPlus ----

CFLCUGetRecordStatusPlusRequest::CFLCUGetRecordStatusPlusRequest() {
    // Also prepares the buffer that the destructor releases, so it must run before anything else
    // touches the request.
    status::initPlus(*this, CFL_CU_GET_RECORD_STATUS_PLUS);
}
// Frees the encoded document, so a host that still uses _encodebuf as a body must keep the request
// alive until it is done.
CFLCUGetRecordStatusPlusRequest::~CFLCUGetRecordStatusPlusRequest() { status::freePlus(*this); }

int CFLCUGetRecordStatusPlusRequest::serialize() { return status::writePlusHead(*this); }

int CFLCUGetRecordStatusPlusRequest::deserialize(char* data, int len) { return status::readPlusHead(*this, data, len); }

// _encodelen leaves out the NUL: a document of 80 characters gives 80, so code that copies the
// buffer as a C string must add one byte.
int CFLCUGetRecordStatusPlusRequest::encode() { return status::encode(*this); }

int CFLCUGetRecordStatusPlusRequest::decode(char* buf, int len) { return status::decode(*this, buf, len); }

CFLCUGetRecordStatusPlusResponse::CFLCUGetRecordStatusPlusResponse() {
    // Only the command code differs from the constructor of the plain days answer.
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

int CFLCUQueryRecordStatusRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryRecordStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, data, len);
}

CFLCUQueryRecordStatusResponse::CFLCUQueryRecordStatusResponse() {
    cfl::initResponse<RecordingElements>(*this, CFL_QUERY_RECORD_STATUS);
}
CFLCUQueryRecordStatusResponse::~CFLCUQueryRecordStatusResponse() {}

int CFLCUQueryRecordStatusResponse::serialize() { return cfl::writeTinyXml<RecordingElements>(*this); }

int CFLCUQueryRecordStatusResponse::deserialize(char* data, int len) {
    // Check the result before using the fields, since a failed read can leave one of them new and
    // the other old.
    return cfl::readTinyXml<RecordingElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLCUGetRecordStatusPlusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetRecordStatusPlusResponse)
CFL_REQUEST_FACTORY(CFLCUQueryRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordStatusResponse)
