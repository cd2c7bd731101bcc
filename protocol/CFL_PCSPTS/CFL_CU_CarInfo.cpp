#include "protocol/CFL_PCSPTS/CFL_CU_CarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The request's pairs, "streamtype" last; "msg1" may follow it (only when
// there is text to carry).
struct CarInfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        f("type", &M::_type);
        f("streamtype", &M::_subStream);
    }
};

// Every pair of the request, "msg1" too: the reader takes it wherever it
// stands.
struct CarInfoAllPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(CarInfoPairs::kKnobs.pairBufSize);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        CarInfoPairs::fields<M>(f);
        f("msg1", &M::_extraData);
    }
};

// The answer's elements in the writer's order, each required; the reader
// takes them in an order of its own (the numbers first, then the texts).
struct CarInfoElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::_ip);
        f("port", &M::_port);
        f("rate", &M::_rate);
        f("type", &M::_type);
        f("stum", &M::_stun);
        f("protocol", &M::_proto);
        f("stumport", &M::_stunPort);
        f("model", &M::_model);
        f("manufacturer", &M::_manufacturer);
        f("session", &M::_sessionId);
        f("token", &M::_token);
        f("url", &M::_rtspUrl);
        f("username", &M::_userName);
        f("password", &M::_password);
    }
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 0, 11, 12, 13});
};

}  // namespace

CFLCUCarInfoRequest::CFLCUCarInfoRequest() { cfl::initRequest<CarInfoAllPairs>(*this, CFL_CU_START_CAR_INFO); }
CFLCUCarInfoRequest::~CFLCUCarInfoRequest() {}

// Hand-written: "msg1" goes behind the last pair, and only when it holds text.
int CFLCUCarInfoRequest::serialize() {
    cfl::UrlFormWriter w(*this, CarInfoPairs::kKnobs.lineSize);
    cfl::putFields<CarInfoPairs>(w, *this);
    if (_extraData[0]) w.text("msg1", _extraData);
    return w.finish();
}

int CFLCUCarInfoRequest::deserialize(char* data, int len) { return cfl::readForm<CarInfoAllPairs>(*this, data, len); }

CFLCUCarInfoResponse::CFLCUCarInfoResponse() { cfl::initResponse<CarInfoElements>(*this, CFL_CU_START_CAR_INFO); }
CFLCUCarInfoResponse::~CFLCUCarInfoResponse() {}

int CFLCUCarInfoResponse::serialize() { return cfl::writeTinyXml<CarInfoElements>(*this); }

int CFLCUCarInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<CarInfoElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUCarInfoResponse)
