/*
 * Converts five picture storage commands to and from URL-form bodies: three manage the storage
 * plan of a device channel, two handle records of stored pictures. Each request has one pair list,
 * which its constructor, serialize() and deserialize() all hand to the shared codec, so a changed
 * key or order takes effect in both directions at once. The lists differ mainly in how the last
 * pair ends: without "&", with "&", or raw to the end of the body. The answers need no list, as a
 * shared base reads and writes the salt.
 */
#include "protocol/CFL_Fun/CFL_Fun_PicStorage.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct PlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // M is bound only when the codec is called with a request, so a misspelt member shows up
        // as a compile error at that call and not here.
        f("id", &M::_devId);
        f("channelno", &M::_chnNum);
        // The key and the member have different names; the key is what the other side sees, so the
        // member can be renamed without changing the wire.
        f("bPause", &M::_iStop);
    }
};

struct UpdatePlanPairs {
    // WithAmp puts "&" behind the last pair too, so a body closes as in "endtime=200&". Dropping
    // it would change the bytes sent and their Content-Length.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_szDevId);
        f("channelno", &M::_chnNum);
        f("planId", &M::_uPlanID);
        f("enable", &M::_iEnable);
        f("type", &M::_iType);
        // The array has 14 bytes, which leaves 13 characters and the closing NUL.
        f("weekday", &M::_szWeekday);
        // Both times are 64-bit members, so values above 4294967295 survive a round trip.
        f("startTime", &M::_ullStarttime);
        f("endtime", &M::_ullEndtime);
    }
};

struct DeletePlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // For device "A1", channel 2 and plan 9 the body is "id=A1&channelno=2&planId=9&".
        f("id", &M::_szDevId);
        f("channelno", &M::_chnNum);
        f("planId", &M::_uPlanID);
    }
};

// The file path is written raw as the last pair: it runs to the end of the
// body.
struct PicInfoPairs {
    // RawToEnd applies to whichever pair is listed last, so the order of the calls below matters
    // beyond mere layout.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("time", &M::_time);
        f("id", &M::_devId);
        f("channelno", &M::_channelId);
        f("type", &M::_alarmType);
        f("size", &M::_fileSize);
        // Must stay last: a pair added behind it would be read back as part of the path. In return
        // the path may contain "&", so "/a&b.jpg" comes back whole.
        f("filePath", &M::_filePath);
    }
};

struct DeletePicInfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // These keys also occur in the update plan list, but here the members are 32 bits wide, so
        // the range of a time depends on the request.
        f("startTime", &M::_startTime);
        f("endtime", &M::_endTime);
    }
};

}  // namespace

// ---- funPicStoragePlan ----

CFLPlanStorageRequest::CFLPlanStorageRequest() { cfl::initRequest<PlanPairs>(*this, CFL_FUN_PIC_STORAGE_PLAN); }
CFLPlanStorageRequest::~CFLPlanStorageRequest() {}

// The writer uses the list given to the constructor; passing a different one would send keys that
// deserialize() does not look for.
int CFLPlanStorageRequest::serialize() { return cfl::writeForm<PlanPairs>(*this); }

int CFLPlanStorageRequest::deserialize(char* data, int len) { return cfl::readForm<PlanPairs>(*this, data, len); }

CFLPlanStorageResponse::CFLPlanStorageResponse() : CFLSaltRequiredResponse(CFL_FUN_PIC_STORAGE_PLAN) {}
CFLPlanStorageResponse::~CFLPlanStorageResponse() {}

// ---- funUpdateStoragePlan ----

CFLUpdatePlanStorageRequest::CFLUpdatePlanStorageRequest() {
    cfl::initRequest<UpdatePlanPairs>(*this, CFL_FUN_UPDATE_STORAGE_PLAN);
}
CFLUpdatePlanStorageRequest::~CFLUpdatePlanStorageRequest() {}

int CFLUpdatePlanStorageRequest::serialize() { return cfl::writeForm<UpdatePlanPairs>(*this); }

int CFLUpdatePlanStorageRequest::deserialize(char* data, int len) {
    return cfl::readForm<UpdatePlanPairs>(*this, data, len);
}

CFLUpdatePlanStorageResponse::CFLUpdatePlanStorageResponse() : CFLSaltRequiredResponse(CFL_FUN_UPDATE_STORAGE_PLAN) {}
CFLUpdatePlanStorageResponse::~CFLUpdatePlanStorageResponse() {}

// ---- funDeleteStoragePlan ----

CFLDeletePlanStorageRequest::CFLDeletePlanStorageRequest() {
    cfl::initRequest<DeletePlanPairs>(*this, CFL_FUN_DELETE_STORAGE_PLAN);
}
CFLDeletePlanStorageRequest::~CFLDeletePlanStorageRequest() {}

int CFLDeletePlanStorageRequest::serialize() { return cfl::writeForm<DeletePlanPairs>(*this); }

int CFLDeletePlanStorageRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePlanPairs>(*this, data, len);
}

CFLDeletePlanStorageResponse::CFLDeletePlanStorageResponse() : CFLSaltRequiredResponse(CFL_FUN_DELETE_STORAGE_PLAN) {}
CFLDeletePlanStorageResponse::~CFLDeletePlanStorageResponse() {}

// ---- funPicInfo ----

CFLFunSavePicInfoRequest::CFLFunSavePicInfoRequest() { cfl::initRequest<PicInfoPairs>(*this, CFL_FUN_PIC_INFO); }
CFLFunSavePicInfoRequest::~CFLFunSavePicInfoRequest() {}

int CFLFunSavePicInfoRequest::serialize() { return cfl::writeForm<PicInfoPairs>(*this); }

// A key missing from the body leaves its member alone, so reading into a used object can mix old
// and new values; a fresh object avoids that.
int CFLFunSavePicInfoRequest::deserialize(char* data, int len) { return cfl::readForm<PicInfoPairs>(*this, data, len); }

CFLFunSavePicInfoResponse::CFLFunSavePicInfoResponse() : CFLSaltRequiredResponse(CFL_FUN_PIC_INFO) {}
CFLFunSavePicInfoResponse::~CFLFunSavePicInfoResponse() {}

// ---- funDeletePicInfo ----

CFLFunDeletePicInfoRequest::CFLFunDeletePicInfoRequest() {
    cfl::initRequest<DeletePicInfoPairs>(*this, CFL_FUN_DELETE_PIC_INFO);
}
CFLFunDeletePicInfoRequest::~CFLFunDeletePicInfoRequest() {}

int CFLFunDeletePicInfoRequest::serialize() { return cfl::writeForm<DeletePicInfoPairs>(*this); }

int CFLFunDeletePicInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePicInfoPairs>(*this, data, len);
}

CFLFunDeletePicInfoResponse::CFLFunDeletePicInfoResponse() : CFLSaltRequiredResponse(CFL_FUN_DELETE_PIC_INFO) {}
CFLFunDeletePicInfoResponse::~CFLFunDeletePicInfoResponse() {}

// Five commands with a request and an answer each make ten lines; both halves have to be listed.
CFL_REQUEST_FACTORY(CFLPlanStorageRequest)
CFL_RESPONSE_FACTORY(CFLPlanStorageResponse)
CFL_REQUEST_FACTORY(CFLUpdatePlanStorageRequest)
CFL_RESPONSE_FACTORY(CFLUpdatePlanStorageResponse)
CFL_REQUEST_FACTORY(CFLDeletePlanStorageRequest)
CFL_RESPONSE_FACTORY(CFLDeletePlanStorageResponse)
CFL_REQUEST_FACTORY(CFLFunSavePicInfoRequest)
CFL_RESPONSE_FACTORY(CFLFunSavePicInfoResponse)
CFL_REQUEST_FACTORY(CFLFunDeletePicInfoRequest)
CFL_RESPONSE_FACTORY(CFLFunDeletePicInfoResponse)
