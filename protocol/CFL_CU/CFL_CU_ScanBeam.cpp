#include "protocol/CFL_CU/CFL_CU_ScanBeam.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The one pair of both requests; the width follows the member.
struct BeamPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("beamId", &M::beamId);
    }
};

// The band answer's pairs in front of the raw "data".
struct BandPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("beamId", &M::beamId);
        f("returnStatus", &M::returnStatus);
    }
};

template <class M>
void initBeamRequest(M& m, uint32 operation) {
    cfl::clearFields<BeamPair>(m);
    m._operation = operation;
    m.method = HTTP_METHOD_POST;
}

template <class M>
int writeBeam(M& m) {
    cfl::UrlHelperWriter w(m);
    return cfl::writeFields<BeamPair>(w, m);
}

template <class M>
int readBeam(M& m, char* data, int len) {
    cfl::UrlHelperReader r(m);
    return cfl::readFields<BeamPair>(r, m).read(data, len, cfl::Shape::Plain);
}

}  // namespace

// ---- GetScanBeamBandInfo ----

CFLGetScanBeamBandInfoRequest::CFLGetScanBeamBandInfoRequest() {
    initBeamRequest(*this, CFL_GET_SCAN_BEAM_BAND_INFO);
}
CFLGetScanBeamBandInfoRequest::~CFLGetScanBeamBandInfoRequest() {}
int CFLGetScanBeamBandInfoRequest::serialize() { return writeBeam(*this); }
int CFLGetScanBeamBandInfoRequest::deserialize(char* data, int len) { return readBeam(*this, data, len); }

CFLGetScanBeamBandInfoResponse::CFLGetScanBeamBandInfoResponse() : CFLHeadResponse(CFL_GET_SCAN_BEAM_BAND_INFO) {
    cfl::clearFields<BandPairs>(*this);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLGetScanBeamBandInfoResponse::~CFLGetScanBeamBandInfoResponse() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

void CFLGetScanBeamBandInfoResponse::setXMLdata(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLGetScanBeamBandInfoResponse::encode() {
    return cfl::encodeTextTail<BandPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

// Every pair trimmed; the length is that of the XML text received (the
// body has no length pair), so it never exceeds the text held.
int CFLGetScanBeamBandInfoResponse::decode(char* data, int len) {
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<BandPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("data")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(data, len);
}

// ---- NotifyScanBeamChange ----

CFLNotifyScanBeamChangeRequest::CFLNotifyScanBeamChangeRequest() {
    initBeamRequest(*this, CFL_NOTIFY_SCAN_BEAM_CHANGE);
}
CFLNotifyScanBeamChangeRequest::~CFLNotifyScanBeamChangeRequest() {}
int CFLNotifyScanBeamChangeRequest::serialize() { return writeBeam(*this); }
int CFLNotifyScanBeamChangeRequest::deserialize(char* data, int len) { return readBeam(*this, data, len); }

CFLNotifyScanBeamChangeResponse::CFLNotifyScanBeamChangeResponse() : CFLHeadResponse(CFL_NOTIFY_SCAN_BEAM_CHANGE) {}
CFLNotifyScanBeamChangeResponse::~CFLNotifyScanBeamChangeResponse() {}

CFL_REQUEST_FACTORY(CFLGetScanBeamBandInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetScanBeamBandInfoResponse)
CFL_REQUEST_FACTORY(CFLNotifyScanBeamChangeRequest)
CFL_RESPONSE_FACTORY(CFLNotifyScanBeamChangeResponse)
