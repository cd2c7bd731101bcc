/*
 * Maps two burner notifications to and from URL-form bodies. Each pair list is the single
 * description of its message: the constructor initialises the listed members, serialize() writes
 * them in list order and deserialize() matches them by key. The answers add only their command to
 * the salt base class, which does their reading and writing.
 */
#include "protocol/CFL_CU/CFL_CU_BurnerNotify.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs of each notification in wire order.
struct UploadStatusPairs {
    // Both buffers exceed the longest pair: "burnerName=" with 255 characters takes 266.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The order of these calls is the order on the wire. The device travels as "id" here but
        // as "deviceId" in the data check, so the two lists are not interchangeable.
        f("id", &M::_deviceId);
        f("burnerId", &M::_burnerId);
        // A name "A&B" is written unescaped and reads back as "A", since the "&" ends the pair.
        f("burnerName", &M::_burnerName);
        f("status", &M::_status);
        f("totalSize", &M::_totalSize);
        f("sendSize", &M::_sendSize);
    }
};

struct DataCheckPairs {
    // The longest pair here is "reserved=" with 1023 characters, 1032 in all, well within the
    // buffers.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("status", &M::_status);
        // Signed in the class but unsigned on the wire: -1 travels as 4294967295.
        f("percent", &M::_percent);
        // Kept last, since an "&" in this free text then cannot push a later pair out of place.
        f("reserved", &M::_reserve);
    }
};

}  // namespace

// ---- NotifyUploadFileBurnedStatus ----

CFLCUNotifyUploadFileBurnedStatusRequest::CFLCUNotifyUploadFileBurnedStatusRequest() {
    // The list given here must be the one used by serialize() and deserialize(); a member missing
    // from it is neither initialised nor sent.
    cfl::initRequest<UploadStatusPairs>(*this, CFL_NOTIFY_UPLOAD_FILE_BURNED_STATUS);
}
CFLCUNotifyUploadFileBurnedStatusRequest::~CFLCUNotifyUploadFileBurnedStatusRequest() {}

int CFLCUNotifyUploadFileBurnedStatusRequest::serialize() { return cfl::writeForm<UploadStatusPairs>(*this); }

int CFLCUNotifyUploadFileBurnedStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<UploadStatusPairs>(*this, data, len);
}

CFLCUNotifyUploadFileBurnedStatusResponse::CFLCUNotifyUploadFileBurnedStatusResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_UPLOAD_FILE_BURNED_STATUS) {}
CFLCUNotifyUploadFileBurnedStatusResponse::~CFLCUNotifyUploadFileBurnedStatusResponse() {}

// ---- NotifyBurnerDataCheckStatus ----

CFLCUNotifyBurnerDataCheckStatusRequest::CFLCUNotifyBurnerDataCheckStatusRequest() {
    cfl::initRequest<DataCheckPairs>(*this, CFL_NOTIFY_BURNER_DATA_CHECK_STATUS);
}
CFLCUNotifyBurnerDataCheckStatusRequest::~CFLCUNotifyBurnerDataCheckStatusRequest() {}

int CFLCUNotifyBurnerDataCheckStatusRequest::serialize() { return cfl::writeForm<DataCheckPairs>(*this); }

int CFLCUNotifyBurnerDataCheckStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<DataCheckPairs>(*this, data, len);
}

CFLCUNotifyBurnerDataCheckStatusResponse::CFLCUNotifyBurnerDataCheckStatusResponse()
    : CFLSaltRequiredResponse(CFL_NOTIFY_BURNER_DATA_CHECK_STATUS) {}
CFLCUNotifyBurnerDataCheckStatusResponse::~CFLCUNotifyBurnerDataCheckStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUNotifyUploadFileBurnedStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyUploadFileBurnedStatusResponse)
CFL_REQUEST_FACTORY(CFLCUNotifyBurnerDataCheckStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyBurnerDataCheckStatusResponse)
