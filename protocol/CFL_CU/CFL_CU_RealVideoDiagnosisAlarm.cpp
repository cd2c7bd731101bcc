/*
 * Carries a diagnosis alarm along two separate paths: serialize() and deserialize() handle the
 * head, while encode() and decode() handle the XML document. A sender calls encode(), attaches the
 * buffer from GetEncodeBuf() and GetEncodeBufLen() as the large body, and then calls serialize(),
 * whose Content-Length depends on that body. The same row tables serve encoding and decoding, so
 * attribute names stay in step.
 */
#include "protocol/CFL_CU/CFL_CU_RealVideoDiagnosisAlarm.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_DiagnosisRows.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

typedef CFLCURealVideoDiagnosisAlarmRequest Alarm;

// The alarm's own attributes, ahead of the record's.
const cfl::CtcRow<Alarm> kAlarmRows[] = {
    cfl::ctcAttr("devId", &Alarm::_devId),
    cfl::ctcAttr("occurTime", &Alarm::_occurTime),
};

}  // namespace

CFLCURealVideoDiagnosisAlarmRequest::CFLCURealVideoDiagnosisAlarmRequest() : _occurTime(0), _diagnosisInfo() {
    memset(_devId, 0, sizeof _devId);
    // NoFields lists no members, so this constructor clears its own ones by hand; a new plain
    // member needs its own initialiser.
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_REAL_VIDEO_DIAG_ALARM);
    // The destructor hands _data to freeBuffers(), so the pointer must be set even if encode() is
    // never called.
    cfl::noBuffers(_data, _dataLen);
}
CFLCURealVideoDiagnosisAlarmRequest::~CFLCURealVideoDiagnosisAlarmRequest() { cfl::freeBuffers(_data, _dataLen); }

int CFLCURealVideoDiagnosisAlarmRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCURealVideoDiagnosisAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int32 CFLCURealVideoDiagnosisAlarmRequest::encode() {
    // WithNul makes the length count the terminator: a document of 200 characters gives _dataLen
    // 201.
    return cfl::ctcEncode(
        _data, _dataLen,
        [this](CTCXml& doc) {
            return cfl::ctcNew(doc, "DiagnosisInfo", [this](CTCXml& d) {
                // "devId" comes from this request and "deviceID" from the diagnosis record; they
                // are separate attributes of one element and need not agree.
                cfl::ctcWriteRows(d, *this, kAlarmRows);
                cfl::ctcWriteRows(d, _diagnosisInfo, diagnosis::kRecordRows);
                diagnosis::writeResults(d, _diagnosisInfo);
                return 0;
            });
        },
        cfl::TextLen::WithNul);
}

int32 CFLCURealVideoDiagnosisAlarmRequest::decode(char* text, int32 size) {
    return cfl::ctcLoad(
        text, size,
        [this](CTCXml& doc) {
            // Required turns a document without the "DiagnosisInfo" root into a failure instead of
            // an alarm with no data.
            return cfl::ctcLevel(doc, "DiagnosisInfo", cfl::Presence::Required, [this](CTCXml& d) {
                cfl::ctcReadRows(d, *this, kAlarmRows);
                cfl::ctcReadRows(d, _diagnosisInfo, diagnosis::kRecordRows);
                // The budget is local, so each decode() starts with a full allowance and earlier
                // calls do not count against it.
                cfl::RecordBudget budget;
                // Decoding a document of 2 results into an object that holds 3 leaves 5; use a
                // fresh object, or clear the results first, to get one alarm's results alone.
                return diagnosis::readResults(d, _diagnosisInfo, budget);
            });
        },
        cfl::kCtcDecodeFailed, 1);
}

// Hands out the owned buffer without copying; the destructor frees it, so the pointer must not
// outlive the request.
char* CFLCURealVideoDiagnosisAlarmRequest::GetEncodeBuf() { return _data; }
uint32 CFLCURealVideoDiagnosisAlarmRequest::GetEncodeBufLen() { return _dataLen; }

CFLCURealVideoDiagnosisAlarmResponse::CFLCURealVideoDiagnosisAlarmResponse()
    : CFLSaltRequiredResponse(CFL_CU_REAL_VIDEO_DIAG_ALARM) {}
CFLCURealVideoDiagnosisAlarmResponse::~CFLCURealVideoDiagnosisAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCURealVideoDiagnosisAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCURealVideoDiagnosisAlarmResponse)
