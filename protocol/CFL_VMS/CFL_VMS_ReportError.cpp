#include "protocol/CFL_VMS/CFL_VMS_ReportError.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct ErrorPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("data", m._data);
        f("deviceId", m._deviceId);
        f("errorCode", m._errorCode);
        f("operatorType", m._operatorType);
        f("screenId", m._screenId);
        f("tvWallId", m._tvWallId);
        f("windowId", m._windowId);
    }
};

}  // namespace

CFLVMSReportErrorRequest::CFLVMSReportErrorRequest() { cfl::initRequest<ErrorPairs>(*this, CFL_VMS_REPORT_ERROR); }
CFLVMSReportErrorRequest::~CFLVMSReportErrorRequest() {}

int CFLVMSReportErrorRequest::serialize() { return cfl::writeUrlHelper<ErrorPairs>(*this); }

int CFLVMSReportErrorRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ErrorPairs>(*this, data, len, cfl::Shape::Large1, true);
}

CFLVMSReportErrorResponse::CFLVMSReportErrorResponse() : CFLHeadResponse(CFL_VMS_REPORT_ERROR) {}
CFLVMSReportErrorResponse::~CFLVMSReportErrorResponse() {}

CFL_REQUEST_FACTORY(CFLVMSReportErrorRequest)
CFL_RESPONSE_FACTORY(CFLVMSReportErrorResponse)
