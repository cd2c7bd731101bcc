/*
 * Carries four diagnosis messages. The requests travel as URL-form pairs, each from a pair list
 * shared by its constructor, writer and reader. The info, count and id answers keep their record
 * lists apart from the frame: encode() turns the list into a document held in _data and _dataLen,
 * the two getters hand that buffer out, and decode() fills the list from a text the caller passes
 * in. So encode() has to run before the getters have anything to give. The stop answer has no such
 * document.
 */
#include "protocol/CFL_CU/CFL_CU_QueryDiagnosis.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DiagnosisRows.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// The pairs of each request in wire order; the work line of the writers
// (appended to the host's text) is also the pair buffer of the readers.
struct InfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
        f("count", &M::_queryCount);
        f("beginNum", &M::_beginNumber);
        f("diagType", &M::_diagnosisType);
    }
};

struct CountPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Two different ids travel here: "id" comes from _devId, as in the other requests, and
        // "diagDeviceId" from _diagDeviceID.
        f("id", &M::_devId);
        f("diagnosisId", &M::_diagnosisId);
        f("diagDeviceId", &M::_diagDeviceID);
        f("startTime", &M::_startTime);
        f("endtime", &M::_endTime);
        f("channelno", &M::_videoChannel);
        f("diagType", &M::_planName);
    }
};

// The id request and the stop request.
struct DevicePairs {
    // A pair buffer of 128 bytes holds 127 characters and the end mark, so behind "id=" at most
    // 124 are left for the id. A longer device id needs both sizes raised.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_devId);
    }
};

// The three documents: a root with "count", one element per record.
const cfl::CtcRow<_DiagnosisId> kIdRows[] = {
    cfl::ctcAttr("id", &_DiagnosisId::_diagnosisId),
    cfl::ctcAttr("planName", &_DiagnosisId::_planName),
};
// This "count" is an attribute of each item; the "count" named in document() belongs to the root.
const cfl::CtcRow<_DiagnosisCount> kCountRows[] = {
    cfl::ctcAttr("type", &_DiagnosisCount::_type),
    cfl::ctcAttr("count", &_DiagnosisCount::_count),
};

// Takes the rows as an array reference so that the compiler finds their number N; a plain pointer
// would not match.
template <class R, size_t N>
cfl::CtcList<R> document(const char* root, const char* item, const cfl::CtcRow<R> (&rows)[N]) {
    // Clear empties the target list before reading, so decoding twice into one object does not
    // pile up records. With the first item required, a document that holds no item counts as a
    // failed decode.
    return cfl::CtcList<R>(item, rows).in(root).count("count").fill(cfl::ListFill::Clear).firstItem(Presence::Required);
}

// Objects at namespace scope are initialised from top to bottom within a file, so the rows must
// stay above the lists built from them. The lists are const and hold only the description; the
// records and buffers belong to the response objects, which all share these three.
const cfl::CtcList<_DiagnosisId> kIds = document("DiagnosisIdInfo", "DiagnosisId", kIdRows);
const cfl::CtcList<_DiagnosisCount> kCounts = document("DiagnosisCountInfo", "DiagnosisCount", kCountRows);
// A record also carries nested results, which plain attribute rows cannot describe; the two
// functions write and read them and have to agree on their form.
const cfl::CtcList<_DiagnosisInfo> kRecords = document("DiagnosisInfo", "Diagnosis", diagnosis::kRecordRows)
                                                  .children(diagnosis::writeResults, diagnosis::readResults);

}  // namespace

// ---- cuQueryDiagInfo ----

CFLCUQueryDiagnosisInfoRequest::CFLCUQueryDiagnosisInfoRequest() {
    cfl::initRequest<InfoPairs>(*this, CFL_CU_QUERY_DIAG_INFO);
}
CFLCUQueryDiagnosisInfoRequest::~CFLCUQueryDiagnosisInfoRequest() {}

int CFLCUQueryDiagnosisInfoRequest::serialize() { return cfl::writeForm<InfoPairs>(*this); }

int CFLCUQueryDiagnosisInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<InfoPairs>(*this, data, len);
}

CFLCUQueryDiagnosisInfoResponse::CFLCUQueryDiagnosisInfoResponse() : CFLHeadResponse(CFL_CU_QUERY_DIAG_INFO) {
    // Puts the buffer pair into its empty state, so that the destructor can free it even if
    // encode() never ran.
    cfl::noBuffers(_data, _dataLen);
}
CFLCUQueryDiagnosisInfoResponse::~CFLCUQueryDiagnosisInfoResponse() { cfl::freeBuffers(_data, _dataLen); }

int32 CFLCUQueryDiagnosisInfoResponse::encode() {
    // WithNul makes _dataLen count the closing NUL: a text of 200 characters gives 201.
    return kRecords.encodeTo(_data, _dataLen, _diagnosisInfo, cfl::TextLen::WithNul);
}
// Reads the caller's text, not _data, so a receiver can call it without any encode(). The result
// on failure is kCtcDecodeFailed.
int32 CFLCUQueryDiagnosisInfoResponse::decode(char* text, int32 size) {
    return kRecords.decodeFrom(text, size, _diagnosisInfo, cfl::kCtcDecodeFailed, 1);
}
// Hands out the response's own buffer, not a copy: the caller must not free it or use it after the
// response is gone.
char* CFLCUQueryDiagnosisInfoResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUQueryDiagnosisInfoResponse::GetEncodeBufLen() { return _dataLen; }

// ---- cuQueryDiagCount ----

CFLCUQueryDiagnosisCountRequest::CFLCUQueryDiagnosisCountRequest() {
    cfl::initRequest<CountPairs>(*this, CFL_CU_QUERY_DIAG_COUNT);
    // Stands after initRequest, which would otherwise reset it, so a fresh request carries channel
    // -1 and not 0.
    _videoChannel = -1;
}
CFLCUQueryDiagnosisCountRequest::~CFLCUQueryDiagnosisCountRequest() {}

int CFLCUQueryDiagnosisCountRequest::serialize() { return cfl::writeForm<CountPairs>(*this); }

int CFLCUQueryDiagnosisCountRequest::deserialize(char* data, int len) {
    return cfl::readForm<CountPairs>(*this, data, len);
}

CFLCUQueryDiagnosisCountResponse::CFLCUQueryDiagnosisCountResponse() : CFLHeadResponse(CFL_CU_QUERY_DIAG_COUNT) {
    cfl::noBuffers(_data, _dataLen);
}
CFLCUQueryDiagnosisCountResponse::~CFLCUQueryDiagnosisCountResponse() { cfl::freeBuffers(_data, _dataLen); }

// Works as the info answer's encode(), but from _diagnosisCount and without nested results.
int32 CFLCUQueryDiagnosisCountResponse::encode() {
    return kCounts.encodeTo(_data, _dataLen, _diagnosisCount, cfl::TextLen::WithNul);
}
int32 CFLCUQueryDiagnosisCountResponse::decode(char* text, int32 size) {
    return kCounts.decodeFrom(text, size, _diagnosisCount, cfl::kCtcDecodeFailed, 1);
}
char* CFLCUQueryDiagnosisCountResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUQueryDiagnosisCountResponse::GetEncodeBufLen() { return _dataLen; }

// ---- cuQueryDiagId ----

CFLCUQueryDiagnosisIdRequest::CFLCUQueryDiagnosisIdRequest() {
    cfl::initRequest<DevicePairs>(*this, CFL_CU_QUERY_DIAG_ID);
}
CFLCUQueryDiagnosisIdRequest::~CFLCUQueryDiagnosisIdRequest() {}

int CFLCUQueryDiagnosisIdRequest::serialize() { return cfl::writeForm<DevicePairs>(*this); }

int CFLCUQueryDiagnosisIdRequest::deserialize(char* data, int len) {
    return cfl::readForm<DevicePairs>(*this, data, len);
}

CFLCUQueryDiagnosisIdResponse::CFLCUQueryDiagnosisIdResponse() : CFLHeadResponse(CFL_CU_QUERY_DIAG_ID) {
    cfl::noBuffers(_data, _dataLen);
}
// Ends the life of whatever GetEncodeBuf() returned, so a send that still uses the pointer has to
// finish first.
CFLCUQueryDiagnosisIdResponse::~CFLCUQueryDiagnosisIdResponse() { cfl::freeBuffers(_data, _dataLen); }

int32 CFLCUQueryDiagnosisIdResponse::encode() {
    return kIds.encodeTo(_data, _dataLen, _diagnosisId, cfl::TextLen::WithNul);
}
int32 CFLCUQueryDiagnosisIdResponse::decode(char* text, int32 size) {
    return kIds.decodeFrom(text, size, _diagnosisId, cfl::kCtcDecodeFailed, 1);
}
char* CFLCUQueryDiagnosisIdResponse::GetEncodeBuf() { return _data; }
uint32 CFLCUQueryDiagnosisIdResponse::GetEncodeBufLen() { return _dataLen; }

// ---- cuStopQueryDiagInfo ----

CFLCUStopQueryDiagnosisInfoRequest::CFLCUStopQueryDiagnosisInfoRequest() {
    // Shares its pair list with the id request, so the two bodies look alike and only the command
    // tells them apart. A pair added to DevicePairs appears in both.
    cfl::initRequest<DevicePairs>(*this, CFL_CU_STOP_QUERY_DIAG_INFO);
}
CFLCUStopQueryDiagnosisInfoRequest::~CFLCUStopQueryDiagnosisInfoRequest() {}

int CFLCUStopQueryDiagnosisInfoRequest::serialize() { return cfl::writeForm<DevicePairs>(*this); }

int CFLCUStopQueryDiagnosisInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DevicePairs>(*this, data, len);
}

CFLCUStopQueryDiagnosisInfoResponse::CFLCUStopQueryDiagnosisInfoResponse()
    : CFLSaltRequiredResponse(CFL_CU_STOP_QUERY_DIAG_INFO) {}
CFLCUStopQueryDiagnosisInfoResponse::~CFLCUStopQueryDiagnosisInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryDiagnosisIdRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDiagnosisIdResponse)
CFL_REQUEST_FACTORY(CFLCUQueryDiagnosisCountRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDiagnosisCountResponse)
CFL_REQUEST_FACTORY(CFLCUQueryDiagnosisInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDiagnosisInfoResponse)
CFL_REQUEST_FACTORY(CFLCUStopQueryDiagnosisInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUStopQueryDiagnosisInfoResponse)
