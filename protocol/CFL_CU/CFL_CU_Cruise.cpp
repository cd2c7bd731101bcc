#include "protocol/CFL_CU/CFL_CU_Cruise.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The line and pair buffer of the bodies that carry a cruise definition: the
// longest save body (about 7400 characters) fits the inline body, and no
// pair that another follows is cut.
const int kXmlLine = 7296;

// The pairs of each body in wire order.
struct LoadPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(512).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
        f("cameraid", &M::_cameraId);
        f("CruiseId", &M::m_cruiseId);
    }
};

struct SavePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(kXmlLine).pairBuf(kXmlLine).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
        f("xml", &M::_xml);
        f("cameraid", &M::_cameraId);
        f("CruiseId", &M::m_cruiseId);
        f("isCruiseEmpty", &M::m_isCruiseEmpty);
    }
};

struct XmlPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("xml", &M::_xml);
    }
};

}  // namespace

// ---- cuLoadCruise ----

CFLCULoadCruiseRequest::CFLCULoadCruiseRequest() { cfl::initRequest<LoadPairs>(*this, CFL_CU_LOAD_CRUISE); }
CFLCULoadCruiseRequest::~CFLCULoadCruiseRequest() {}

int CFLCULoadCruiseRequest::serialize() { return cfl::writeForm<LoadPairs>(*this); }

int CFLCULoadCruiseRequest::deserialize(char* data, int len) { return cfl::readForm<LoadPairs>(*this, data, len); }

CFLCULoadCruiseResponse::CFLCULoadCruiseResponse() { cfl::initResponse<XmlPair>(*this, CFL_CU_LOAD_CRUISE); }
CFLCULoadCruiseResponse::~CFLCULoadCruiseResponse() {}

// Hand-written: the content type is kept as set, and "xml" reaches the body's end past the pair buffer.
int CFLCULoadCruiseResponse::serialize() {
    cfl::UrlFormWriter w(*this, kXmlLine, cfl::PairCut::LastOnly);
    return cfl::putFields<XmlPair>(w, *this).finish(cfl::kKeepContentType);
}

int CFLCULoadCruiseResponse::deserialize(char* data, int len) {
    // The definition is the body's last value, written raw: an "&" or "="
    // inside it belongs to it.
    cfl::UrlFormReader r(*this, kXmlLine);
    return cfl::readFields<XmlPair>(r, *this).rawTail("xml").read(data, len, cfl::Shape::Plain);
}

// ---- cuSaveCruise ----

CFLCUSaveCruiseRequest::CFLCUSaveCruiseRequest() { cfl::initRequest<SavePairs>(*this, CFL_CU_SAVE_CRUISE); }
CFLCUSaveCruiseRequest::~CFLCUSaveCruiseRequest() {}

int CFLCUSaveCruiseRequest::serialize() { return cfl::writeForm<SavePairs>(*this); }

int CFLCUSaveCruiseRequest::deserialize(char* data, int len) { return cfl::readForm<SavePairs>(*this, data, len); }

CFLCUSaveCruiseResponse::CFLCUSaveCruiseResponse() : CFLSaltRequiredResponse(CFL_CU_SAVE_CRUISE) {}
CFLCUSaveCruiseResponse::~CFLCUSaveCruiseResponse() {}

CFL_REQUEST_FACTORY(CFLCULoadCruiseRequest)
CFL_RESPONSE_FACTORY(CFLCULoadCruiseResponse)
CFL_REQUEST_FACTORY(CFLCUSaveCruiseRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveCruiseResponse)
