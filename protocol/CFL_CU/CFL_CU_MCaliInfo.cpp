/*
 * Calibration files are saved, loaded by name and announced here, and each exchange frames its
 * text differently. A save works in two steps: setData() and encode() build the body in a buffer
 * the request owns, while serialize() writes the head alone; the receiver likewise calls
 * deserialize() for the head and decode() for the large body. The load and notice requests carry a
 * file name inline, and the answers take their behaviour from shared base classes.
 */
#include "protocol/CFL_CU/CFL_CU_MCaliInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The save body's pairs in front of the raw "data".
struct SavePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("filename", &M::_filename);
        // The count is read into _len, then held to what arrived: "count=10" before four bytes of
        // content cannot leave _len at 10.
        f("count", &M::_len);
    }
};
// The two pairs and the content: the first two end at their "&".
const int kSavePairs = 3;

// The load request's pair, the file name written raw: its reader takes all
// the rest of the body as the name.
struct FilenamePair {
    // The name may contain separators: "filename=a&b=c" reads as "a&b=c". No line size is set
    // because the writer appends the pair whole: 9 characters of key and "=" plus at most 255 of
    // name.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(512).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("filename", &M::_filename);
    }
};

struct NoticePair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // This key has a leading underscore, unlike "filename" in the save and load requests;
        // peers match it literally, so the two cannot be merged.
        f("_filename", &M::_filename);
    }
};

}  // namespace

// ---- SaveMCaliInfo ----

CFLSaveMCaliInfoRequest::CFLSaveMCaliInfoRequest() {
    cfl::initRequest<SavePairs>(*this, CFL_SAVE_M_CALI_INFO);
    // The buffers are not in SavePairs, so they get their starting state here; the destructor
    // later frees what they hold.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLSaveMCaliInfoRequest::~CFLSaveMCaliInfoRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLSaveMCaliInfoRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLSaveMCaliInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLSaveMCaliInfoRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

// A failed call leaves the earlier body in place, so check the result before sending
// getEncodeBuf(), or an old file may go out.
int CFLSaveMCaliInfoRequest::encode() {
    return cfl::encodeTextTail<SavePairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLSaveMCaliInfoRequest::decode(char* data, int len) {
    // The pair limit protects separators inside the content: "filename=a&count=3&data=x&y" splits
    // at the first two "&" and keeps "x&y" as data. Naming "data" as the raw tail gives it the
    // rest of the body even when it comes earlier.
    cfl::TwoStepDecoder d(kSavePairs);
    return cfl::readFields<SavePairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .rawTail("data")
        .decodeInPlace(data, len);
}

CFLSaveMCaliInfoResponse::CFLSaveMCaliInfoResponse() : CFLSaltRequiredResponse(CFL_SAVE_M_CALI_INFO) {}
CFLSaveMCaliInfoResponse::~CFLSaveMCaliInfoResponse() {}

// ---- LoadMCaliInfo ----

CFLLoadMCaliInfoRequest::CFLLoadMCaliInfoRequest() { cfl::initRequest<FilenamePair>(*this, CFL_LOAD_M_CALI_INFO); }
CFLLoadMCaliInfoRequest::~CFLLoadMCaliInfoRequest() {}

// The one pair (at most 264 characters) is always written whole.
int CFLLoadMCaliInfoRequest::serialize() { return cfl::appendFields<FilenamePair>(*this); }

int CFLLoadMCaliInfoRequest::deserialize(char* data, int len) { return cfl::readForm<FilenamePair>(*this, data, len); }

CFLLoadMCaliInfoResponse::CFLLoadMCaliInfoResponse() : CFLSizeXmlResponse(CFL_LOAD_M_CALI_INFO) {}
CFLLoadMCaliInfoResponse::~CFLLoadMCaliInfoResponse() {}

// ---- MCaliInfoNotify ----

CFLMCaliInfoNotifyRequest::CFLMCaliInfoNotifyRequest() { cfl::initRequest<NoticePair>(*this, CFL_M_CALI_INFO_NOTIFY); }
CFLMCaliInfoNotifyRequest::~CFLMCaliInfoNotifyRequest() {}

// The body is replaced here, whereas the load request appends its pair to text already there.
int CFLMCaliInfoNotifyRequest::serialize() { return cfl::writeUrlHelper<NoticePair>(*this); }

int CFLMCaliInfoNotifyRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<NoticePair>(*this, data, len);
}

CFLMCaliInfoNotifyResponse::CFLMCaliInfoNotifyResponse() : CFLHeadResponse(CFL_M_CALI_INFO_NOTIFY) {}
CFLMCaliInfoNotifyResponse::~CFLMCaliInfoNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLSaveMCaliInfoRequest)
CFL_RESPONSE_FACTORY(CFLSaveMCaliInfoResponse)
CFL_REQUEST_FACTORY(CFLLoadMCaliInfoRequest)
CFL_RESPONSE_FACTORY(CFLLoadMCaliInfoResponse)
CFL_REQUEST_FACTORY(CFLMCaliInfoNotifyRequest)
CFL_RESPONSE_FACTORY(CFLMCaliInfoNotifyResponse)
