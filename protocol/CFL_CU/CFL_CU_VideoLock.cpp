/*
 * Carries the video lock command and the lock notice as UrlHelper pairs, with one field list per
 * request used for initialising, writing and reading alike. The notice's list extends the lock's,
 * so a change to LockPairs alters both bodies. The two answers have no fields here and leave their
 * handling to CFLHeadResponse, which gets only the operation's constant.
 */
#include "protocol/CFL_CU/CFL_CU_VideoLock.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order; the notice adds its message.
struct LockPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraId", &M::cameraId);
        // The enum travels as its number: cmd_lock_all is written as "opratorType=4". The misspelt
        // key is part of the wire format and must stay.
        f("opratorType", &M::opratorType);
    }
};

// Values are not escaped, so a message "a&b" comes back as "a".
struct NoticePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        LockPairs::fields<M>(f);
        f("strMsg", &M::strMsg);
    }
};

}  // namespace

// ---- CU_VideoLock ----

CFLCU_VideoLockRequest::CFLCU_VideoLockRequest() { cfl::initRequest<LockPairs>(*this, CFL_CU_VIDEOLOCK); }
CFLCU_VideoLockRequest::~CFLCU_VideoLockRequest() {}

int CFLCU_VideoLockRequest::serialize() { return cfl::writeUrlHelper<LockPairs>(*this); }

int CFLCU_VideoLockRequest::deserialize(char* data, int len) { return cfl::readUrlHelper<LockPairs>(*this, data, len); }

CFLCU_VideoLockResponse::CFLCU_VideoLockResponse() : CFLHeadResponse(CFL_CU_VIDEOLOCK) {}
CFLCU_VideoLockResponse::~CFLCU_VideoLockResponse() {}

// ---- CU_VideoLockNotify ----

CFLVideoLockNotifyRequest::CFLVideoLockNotifyRequest() { cfl::initRequest<NoticePairs>(*this, CFL_VIDEOLOCKNOTIFY); }
CFLVideoLockNotifyRequest::~CFLVideoLockNotifyRequest() {}

int CFLVideoLockNotifyRequest::serialize() { return cfl::writeUrlHelper<NoticePairs>(*this); }

int CFLVideoLockNotifyRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<NoticePairs>(*this, data, len);
}

CFLVideoLockNotifyResponse::CFLVideoLockNotifyResponse() : CFLHeadResponse(CFL_VIDEOLOCKNOTIFY) {}
CFLVideoLockNotifyResponse::~CFLVideoLockNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLCU_VideoLockRequest)
CFL_RESPONSE_FACTORY(CFLCU_VideoLockResponse)
CFL_REQUEST_FACTORY(CFLVideoLockNotifyRequest)
CFL_RESPONSE_FACTORY(CFLVideoLockNotifyResponse)
