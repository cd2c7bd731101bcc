#include "protocol/CFL_CU/CFL_CU_GetDiagReport.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_VqdQueryPairs.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

using Entry = CFLCUGetDiagReportDataResponse::DB_DiagReportInfo;
const cfl::PugiAttr<Entry> kEntryRows[] = {
    {"item", &Entry::item},
    {"cameraId", &Entry::cameraId},
};
const cfl::PugiList<Entry> kEntries("DiagInfo", kEntryRows);
const cfl::ListDocument kReportDocument{"DiagReportInfo"};

}  // namespace

CFLCUGetDiagReportCountRequest::CFLCUGetDiagReportCountRequest() {
    cfl::initRequest<vqdquery::OrgPairs>(*this, CFL_CU_GET_DIAG_REPORT_COUNT);
}
CFLCUGetDiagReportCountRequest::~CFLCUGetDiagReportCountRequest() {}

int CFLCUGetDiagReportCountRequest::serialize() { return cfl::writeUrlHelper<vqdquery::OrgPairs>(*this); }

int CFLCUGetDiagReportCountRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::OrgPairs>(*this, data, len);
}

CFLCUGetDiagReportCountResponse::CFLCUGetDiagReportCountResponse() {
    cfl::initResponse<vqdquery::CountPairs>(*this, CFL_CU_GET_DIAG_REPORT_COUNT);
}
CFLCUGetDiagReportCountResponse::~CFLCUGetDiagReportCountResponse() {}

int CFLCUGetDiagReportCountResponse::serialize() { return cfl::writeUrlHelper<vqdquery::CountPairs>(*this); }

int CFLCUGetDiagReportCountResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::CountPairs>(*this, data, len);
}

CFLCUGetDiagReportDataRequest::CFLCUGetDiagReportDataRequest() {
    cfl::initRequest<vqdquery::PagePairs>(*this, CFL_CU_GET_DIAG_REPORT_DATA);
}
CFLCUGetDiagReportDataRequest::~CFLCUGetDiagReportDataRequest() {}

int CFLCUGetDiagReportDataRequest::serialize() { return cfl::writeUrlHelper<vqdquery::PagePairs>(*this); }

int CFLCUGetDiagReportDataRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::PagePairs>(*this, data, len);
}

CFLCUGetDiagReportDataResponse::CFLCUGetDiagReportDataResponse() : CFLHeadResponse(CFL_CU_GET_DIAG_REPORT_DATA) {}
CFLCUGetDiagReportDataResponse::~CFLCUGetDiagReportDataResponse() {}

int CFLCUGetDiagReportDataResponse::encode() {
    return cfl::writeListDocument(_encodeBuf, kReportDocument, kEntries, _infoVec);
}

int CFLCUGetDiagReportDataResponse::decode(const char* text) { return decode(text, cfl::cappedTextLength(text)); }

int CFLCUGetDiagReportDataResponse::decode(const char* text, int len) {
    return cfl::readListDocument(text, len, kReportDocument, kEntries, _infoVec);
}

CFLCUStopGetDiagReportRequest::CFLCUStopGetDiagReportRequest() {
    cfl::initRequest<vqdquery::StopPairs>(*this, CFL_CU_STOP_GET_DIAG_REPORT);
}
CFLCUStopGetDiagReportRequest::~CFLCUStopGetDiagReportRequest() {}

int CFLCUStopGetDiagReportRequest::serialize() { return cfl::writeUrlHelper<vqdquery::StopPairs>(*this); }

int CFLCUStopGetDiagReportRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<vqdquery::StopPairs>(*this, data, len);
}

CFLCUStopGetDiagReportResponse::CFLCUStopGetDiagReportResponse() : CFLHeadResponse(CFL_CU_STOP_GET_DIAG_REPORT) {}
CFLCUStopGetDiagReportResponse::~CFLCUStopGetDiagReportResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDiagReportCountRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDiagReportCountResponse)
CFL_REQUEST_FACTORY(CFLCUGetDiagReportDataRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDiagReportDataResponse)
CFL_REQUEST_FACTORY(CFLCUStopGetDiagReportRequest)
CFL_RESPONSE_FACTORY(CFLCUStopGetDiagReportResponse)
