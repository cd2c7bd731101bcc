#include "protocol/CFL_CU/CFL_CU_PathPlan.h"

#include <string.h>

#include <memory>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The keys of one point: its two prefix codes and its two coordinates.
struct PointKeys {
    const char* logi;
    const char* lati;
    const char* longitude;
    const char* latitude;
    bool endsBody;  // the body ends with this list: its last latitude goes without "&"
};
const PointKeys kStartKeys = {"stLogi", "stLati", "stLongitude", "stLatitude", false};
const PointKeys kPassKeys = {"passLogi", "passLati", "passLongitude", "passLatitude", false};
const PointKeys kNoPassKeys = {"nopassLogi", "nopassLati", "nopassLongitude", "nopassLatitude", true};

// The 53 pairs in wire order: a point stands for its four pairs, a list of
// points for the four pairs of each entry in index order.
struct PathPlanPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("phoneNum", &M::_szPhoneNum);
        f("msgTime", &M::_stMsgTime);
        f("msgType", &M::_szMsgType);
        f("smsContext", &M::_szSmsContext);
        f(kStartKeys, &M::_stLogiLati);
        f("flag", &M::_uFlag);
        f("navigationType", &M::_szNavigationType);
        f("address", &M::_szAddress);
        f("navigationMode", &M::_szNavigationMode);
        f(kPassKeys, &M::_stPassLogiLati);
        f(kNoPassKeys, &M::_stNoPassLogiLati);
    }
};

// A prefix character's code, sign-extended to 32 bits whatever the sign of
// char, so that the text is the same on every platform.
uint32 prefixCode(char c) { return (uint32)(int32)(signed char)c; }

struct PathPlanWriter {
    cfl::UrlFormWriter& w;

    template <class T>
    void operator()(const char* key, const T& v) {
        cfl::putField(w, key, v);
    }
    void operator()(const PointKeys& k, const DevLongitudeLatitude& p, bool lastPoint = false) {
        w.u32(k.logi, prefixCode(p.chPreLogi)).u32(k.lati, prefixCode(p.chPreLati)).f64(k.longitude, p.dbLongitude);
        if (lastPoint) w.last();
        w.f64(k.latitude, p.dbLatitude);
    }
    template <size_t N>
    void operator()(const PointKeys& k, const DevLongitudeLatitude (&list)[N]) {
        for (size_t i = 0; i < N; ++i) (*this)(k, list[i], k.endsBody && i + 1 == N);
    }
};

struct PathPlanReader {
    cfl::UrlFormReader& r;

    template <class T>
    void operator()(const char* key, T& v) {
        r.val(key, v);
    }
    void operator()(const PointKeys& k, DevLongitudeLatitude& p) {
        r.val(k.logi, p.chPreLogi)
            .val(k.lati, p.chPreLati)
            .val(k.longitude, p.dbLongitude)
            .val(k.latitude, p.dbLatitude);
    }
    // A list: its four keys fill the entry at a running index, which starts
    // at 0 in every body and which only the latitude moves on; keys past the
    // last entry are ignored. (Not UrlFormReader::list: its counters would
    // move each key on its own.)
    template <size_t N>
    void operator()(const PointKeys& k, DevLongitudeLatitude (&list)[N]) {
        auto next = std::make_shared<size_t>(0);
        auto at = [&list, next]() -> DevLongitudeLatitude* { return *next < N ? &list[*next] : nullptr; };
        r.on(k.logi, [at](const char* v) {
            if (DevLongitudeLatitude* p = at()) cfl::convertValue(v, p->chPreLogi);
        });
        r.on(k.lati, [at](const char* v) {
            if (DevLongitudeLatitude* p = at()) cfl::convertValue(v, p->chPreLati);
        });
        r.on(k.longitude, [at](const char* v) {
            if (DevLongitudeLatitude* p = at()) cfl::convertValue(v, p->dbLongitude);
        });
        r.on(k.latitude, [at, next](const char* v) {
            if (DevLongitudeLatitude* p = at()) {
                cfl::convertValue(v, p->dbLatitude);
                ++*next;
            }
        });
    }
};

}  // namespace

// Hand-written: a point is four pairs, and a list of points fills one running index, which no list entry carries.
CFLCUModifyPathPlanRequest::CFLCUModifyPathPlanRequest() {
    cfl::eachField<PathPlanPairs>(*this, [](const auto&, auto& v) { memset(&v, 0, sizeof v); });
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_MODIFY_PATH_PLAN);
}
CFLCUModifyPathPlanRequest::~CFLCUModifyPathPlanRequest() {}

int CFLCUModifyPathPlanRequest::serialize() {
    cfl::UrlFormWriter w(*this, cfl::kInlineBody);
    w.appendToBody();
    cfl::eachField<PathPlanPairs>(*this, PathPlanWriter{w});
    return w.finish();
}

int CFLCUModifyPathPlanRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, PathPlanPairs::kKnobs.pairBufSize);
    cfl::eachField<PathPlanPairs>(*this, PathPlanReader{r});
    return r.read(data, len, cfl::Shape::Plain);
}

CFLCUModifyPathPlanResponse::CFLCUModifyPathPlanResponse() : CFLSaltRequiredResponse(CFL_CU_MODIFY_PATH_PLAN) {}
CFLCUModifyPathPlanResponse::~CFLCUModifyPathPlanResponse() {}

CFL_REQUEST_FACTORY(CFLCUModifyPathPlanRequest)
CFL_RESPONSE_FACTORY(CFLCUModifyPathPlanResponse)
