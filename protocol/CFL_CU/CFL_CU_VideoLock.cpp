#include "protocol/CFL_CU/CFL_CU_VideoLock.h"

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"
#include "protocol/CFL_FormFields.h"

namespace {

// The pairs in wire order; the notice adds its message.
struct LockPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("cameraId", m.cameraId);
        f("opratorType", m.opratorType);
    }
};

struct NoticePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        LockPairs::each(m, f);
        f("strMsg", m.strMsg);
    }
};

template <class List, class M>
int writePairs(M& m) {
    cfl::UrlHelperWriter w(m);
    return cfl::writeFields<List>(w, m);
}

template <class List, class M>
int readPairs(M& m, char* data, int len) {
    cfl::UrlHelperReader r(m);
    return cfl::readFields<List>(r, m).read(data, len, cfl::Shape::Plain);
}

}  // namespace

// ---- CU_VideoLock ----

CFLCU_VideoLockRequest::CFLCU_VideoLockRequest() {
    cfl::clearFields<LockPairs>(*this);
    _operation = CFL_CU_VIDEOLOCK;
    method = HTTP_METHOD_POST;
}
CFLCU_VideoLockRequest::~CFLCU_VideoLockRequest() {}

int CFLCU_VideoLockRequest::serialize() { return writePairs<LockPairs>(*this); }

int CFLCU_VideoLockRequest::deserialize(char* data, int len) { return readPairs<LockPairs>(*this, data, len); }

CFLCU_VideoLockResponse::CFLCU_VideoLockResponse() : CFLHeadResponse(CFL_CU_VIDEOLOCK) {}
CFLCU_VideoLockResponse::~CFLCU_VideoLockResponse() {}

// ---- CU_VideoLockNotify ----

CFLVideoLockNotifyRequest::CFLVideoLockNotifyRequest() {
    cfl::clearFields<NoticePairs>(*this);
    _operation = CFL_VIDEOLOCKNOTIFY;
    method = HTTP_METHOD_POST;
}
CFLVideoLockNotifyRequest::~CFLVideoLockNotifyRequest() {}

int CFLVideoLockNotifyRequest::serialize() { return writePairs<NoticePairs>(*this); }

int CFLVideoLockNotifyRequest::deserialize(char* data, int len) { return readPairs<NoticePairs>(*this, data, len); }

CFLVideoLockNotifyResponse::CFLVideoLockNotifyResponse() : CFLHeadResponse(CFL_VIDEOLOCKNOTIFY) {}
CFLVideoLockNotifyResponse::~CFLVideoLockNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLCU_VideoLockRequest)
CFL_RESPONSE_FACTORY(CFLCU_VideoLockResponse)
CFL_REQUEST_FACTORY(CFLVideoLockNotifyRequest)
CFL_RESPONSE_FACTORY(CFLVideoLockNotifyResponse)
