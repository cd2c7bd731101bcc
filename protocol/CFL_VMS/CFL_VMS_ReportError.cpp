/*
 * Reports a video-wall error as a URL-form request and answers it with a frame head that carries
 * no fields. ErrorPairs drives the request both ways, so a key changed there changes writing and
 * reading together.
 */
#include "protocol/CFL_VMS/CFL_VMS_ReportError.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct ErrorPairs {
    // Large1 sets how the frame is read, and inlineOfLarge(true) lets the reader take pairs from
    // the inline part even when Content-Length is 8192 or more.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("data", &M::_data);
        f("deviceId", &M::_deviceId);
        f("errorCode", &M::_errorCode);
        f("operatorType", &M::_operatorType);
        f("screenId", &M::_screenId);
        f("tvWallId", &M::_tvWallId);
        f("windowId", &M::_windowId);
    }
};

}  // namespace

CFLVMSReportErrorRequest::CFLVMSReportErrorRequest() { cfl::initRequest<ErrorPairs>(*this, CFL_VMS_REPORT_ERROR); }
CFLVMSReportErrorRequest::~CFLVMSReportErrorRequest() {}

int CFLVMSReportErrorRequest::serialize() { return cfl::writeUrlHelper<ErrorPairs>(*this); }

int CFLVMSReportErrorRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ErrorPairs>(*this, data, len);
}

// The answer carries the same operation code as the request.
CFLVMSReportErrorResponse::CFLVMSReportErrorResponse() : CFLHeadResponse(CFL_VMS_REPORT_ERROR) {}
CFLVMSReportErrorResponse::~CFLVMSReportErrorResponse() {}

CFL_REQUEST_FACTORY(CFLVMSReportErrorRequest)
CFL_RESPONSE_FACTORY(CFLVMSReportErrorResponse)
