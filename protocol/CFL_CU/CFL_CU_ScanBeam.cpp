/*
 * Binds the scan beam messages to the shared codecs through tables that pair a wire key with a
 * member. One table serves clearing, writing and reading, so both ends agree on the keys. The two
 * requests travel whole through serialize() and deserialize(). The band answer takes two steps:
 * encode() builds its body before the head is written, and on the other side decode() takes the
 * body after the head has been read.
 */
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
        // Both pairs must stand before "data" on the wire, because the reader takes everything
        // behind "data=" as XML text.
        f("beamId", &M::beamId);
        f("returnStatus", &M::returnStatus);
    }
};

}  // namespace

// ---- GetScanBeamBandInfo ----

CFLGetScanBeamBandInfoRequest::CFLGetScanBeamBandInfoRequest() {
    cfl::initRequest<BeamPair>(*this, CFL_GET_SCAN_BEAM_BAND_INFO);
}
CFLGetScanBeamBandInfoRequest::~CFLGetScanBeamBandInfoRequest() {}
int CFLGetScanBeamBandInfoRequest::serialize() { return cfl::writeUrlHelper<BeamPair>(*this); }
int CFLGetScanBeamBandInfoRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<BeamPair>(*this, data, len);
}

CFLGetScanBeamBandInfoResponse::CFLGetScanBeamBandInfoResponse() : CFLHeadResponse(CFL_GET_SCAN_BEAM_BAND_INFO) {
    cfl::clearFields<BandPairs>(*this);
    // The table covers only the two pairs, so the buffers need their own start values; the
    // destructor frees both pointers even if nothing was ever set.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLGetScanBeamBandInfoResponse::~CFLGetScanBeamBandInfoResponse() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

void CFLGetScanBeamBandInfoResponse::setXMLdata(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLGetScanBeamBandInfoResponse::encode() {
    // For beam "7", status 0 and the text <a/> the body is beamId=7&returnStatus=0&data=<a/>.
    return cfl::encodeTextTail<BandPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

// Every pair trimmed; the length is that of the XML text received (the
// body has no length pair), so it never exceeds the text held.
int CFLGetScanBeamBandInfoResponse::decode(char* data, int len) {
    // The 0 sets no pair count: the tail is found by its key alone, so data=<a>x&amp;y</a> stays
    // in one piece. Working on a copy lets the caller pass this message's own buffers, which are
    // replaced here.
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<BandPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("data")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(data, len);
}

// ---- NotifyScanBeamChange ----

CFLNotifyScanBeamChangeRequest::CFLNotifyScanBeamChangeRequest() {
    cfl::initRequest<BeamPair>(*this, CFL_NOTIFY_SCAN_BEAM_CHANGE);
}
CFLNotifyScanBeamChangeRequest::~CFLNotifyScanBeamChangeRequest() {}
int CFLNotifyScanBeamChangeRequest::serialize() { return cfl::writeUrlHelper<BeamPair>(*this); }
int CFLNotifyScanBeamChangeRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<BeamPair>(*this, data, len);
}

CFLNotifyScanBeamChangeResponse::CFLNotifyScanBeamChangeResponse() : CFLHeadResponse(CFL_NOTIFY_SCAN_BEAM_CHANGE) {}
CFLNotifyScanBeamChangeResponse::~CFLNotifyScanBeamChangeResponse() {}

CFL_REQUEST_FACTORY(CFLGetScanBeamBandInfoRequest)
CFL_RESPONSE_FACTORY(CFLGetScanBeamBandInfoResponse)
CFL_REQUEST_FACTORY(CFLNotifyScanBeamChangeRequest)
CFL_RESPONSE_FACTORY(CFLNotifyScanBeamChangeResponse)
