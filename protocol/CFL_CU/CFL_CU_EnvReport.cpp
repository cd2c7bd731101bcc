/*
 * Reports one environment data item in a URL-form request and gets a bare salt back. One pair list
 * drives construction, writing and reading of the request; reading then adds a step that ties the
 * stated length to the text that arrived.
 */
#include "protocol/CFL_CU/CFL_CU_EnvReport.h"

#include <string.h>

#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

// The pairs in wire order; "time" goes out as "%lld", the data text last.
struct ReportPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_envId);
        f("devtype", &M::_devType);
        f("subType", &M::_subType);
        f("dataType", &M::_dataType);
        f("length", &M::_dataLen);
        f("time", &M::_time);
        f("message", &M::_data);
    }
};

}  // namespace

CFLCUEnvReportRequest::CFLCUEnvReportRequest() { cfl::initRequest<ReportPairs>(*this, CFL_CU_ENV_REPORT); }
CFLCUEnvReportRequest::~CFLCUEnvReportRequest() {}

int CFLCUEnvReportRequest::serialize() { return cfl::writeForm<ReportPairs>(*this); }

int CFLCUEnvReportRequest::deserialize(char* data, int len) {
    int used = cfl::readForm<ReportPairs>(*this, data, len);
    // Needs the text already in place, so it follows readForm(), and it is skipped when no frame
    // was taken. With length=50 and message=hello, _dataLen ends as 5; a sender's length is thus
    // never taken beyond the text held. The byte count of the frame is returned untouched.
    if (used > 0) cfl::capToReceived(_dataLen, strnlen(_data, sizeof _data));
    return used;
}

CFLCUEnvReportResponse::CFLCUEnvReportResponse() : CFLSaltRequiredResponse(CFL_CU_ENV_REPORT) {}
CFLCUEnvReportResponse::~CFLCUEnvReportResponse() {}

CFL_REQUEST_FACTORY(CFLCUEnvReportRequest)
CFL_RESPONSE_FACTORY(CFLCUEnvReportResponse)
