#include "protocol/CFL_CU/CFL_CU_BurnerNotify.h"

#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CU/CFL_CU_FormFields.h"
#include "protocol/CFL_Factory.h"

namespace {

// Work line of the notifications' pairs, and their readers' pair buffer.
const int kLine = 4224;

// The pairs of each notification in wire order.
template <class M, class F>
void uploadStatusFields(M& m, F&& f) {
    f("id", m._deviceId);
    f("burnerId", m._burnerId);
    f("burnerName", m._burnerName);
    f("status", m._status);
    f("totalSize", m._totalSize);
    f("sendSize", m._sendSize);
}

template <class M, class F>
void dataCheckFields(M& m, F&& f) {
    f("deviceId", m._deviceId);
    f("status", m._status);
    f("percent", m._percent);
    f("reserved", m._reserve);
}

}  // namespace

// ---- NotifyUploadFileBurnedStatus ----

CFLCUNotifyUploadFileBurnedStatusRequest::CFLCUNotifyUploadFileBurnedStatusRequest()
    : _burnerId(0), _status(0), _totalSize(0), _sendSize(0) {
    _operation = CFL_NOTIFY_UPLOAD_FILE_BURNED_STATUS;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_burnerName, 0, sizeof _burnerName);
}
CFLCUNotifyUploadFileBurnedStatusRequest::~CFLCUNotifyUploadFileBurnedStatusRequest() {}

int CFLCUNotifyUploadFileBurnedStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields(w, [this](auto&& f) { uploadStatusFields(*this, f); });
}

int CFLCUNotifyUploadFileBurnedStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields(r, [this](auto&& f) { uploadStatusFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUNotifyUploadFileBurnedStatusResponse::CFLCUNotifyUploadFileBurnedStatusResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_UPLOAD_FILE_BURNED_STATUS) {}
CFLCUNotifyUploadFileBurnedStatusResponse::~CFLCUNotifyUploadFileBurnedStatusResponse() {}

// ---- NotifyBurnerDataCheckStatus ----

CFLCUNotifyBurnerDataCheckStatusRequest::CFLCUNotifyBurnerDataCheckStatusRequest() : _percent(0) {
    _operation = CFL_NOTIFY_BURNER_DATA_CHECK_STATUS;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_status, 0, sizeof _status);
    memset(_reserve, 0, sizeof _reserve);
}
CFLCUNotifyBurnerDataCheckStatusRequest::~CFLCUNotifyBurnerDataCheckStatusRequest() {}

int CFLCUNotifyBurnerDataCheckStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields(w, [this](auto&& f) { dataCheckFields(*this, f); });
}

int CFLCUNotifyBurnerDataCheckStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields(r, [this](auto&& f) { dataCheckFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUNotifyBurnerDataCheckStatusResponse::CFLCUNotifyBurnerDataCheckStatusResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_BURNER_DATA_CHECK_STATUS) {}
CFLCUNotifyBurnerDataCheckStatusResponse::~CFLCUNotifyBurnerDataCheckStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUNotifyUploadFileBurnedStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyUploadFileBurnedStatusResponse)
CFL_REQUEST_FACTORY(CFLCUNotifyBurnerDataCheckStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyBurnerDataCheckStatusResponse)
