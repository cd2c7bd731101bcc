/*
 * Moves a user's block of sentences as a text that is built and read apart from the frame. The
 * sender calls setData(), then encode(), and sends the encode buffer; the receiver calls
 * deserialize() for the head and decode() for the text. Request and answer share two templates and
 * differ in their pair lists.
 */
#include "protocol/CFL_CU/CFL_CU_CommonSentence.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs before the sentences, in wire order.
struct RequestPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_userId", &M::m_userId);
        f("m_dbOperator", &M::m_dbOperator);
        f("_len", &M::_len);
    }
};
struct AnswerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_userId", &M::m_userId);
        f("_len", &M::_len);
    }
};

template <class List, class Msg>
int32 encodeSentences(Msg& m) {
    return cfl::encodeTextTail<List>(m, "_data", m._data, m._len, m._encodeBuf, m._encodeLen);
}

// A private reading: no pair limit, the sentences run to the end, _len is
// what arrived.
template <class List, class Msg>
int32 decodeSentences(Msg& m, char* text, int32 len) {
    cfl::TwoStepDecoder d(0);
    // "_len" is in the pair list too, but the announced number does not last: "_len=9&_data=a&b=c"
    // ends with _len 5 and the text "a&b=c".
    return cfl::readFields<List>(d, m)
        .payload("_data", m._data, m._len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .rawTail("_data")
        .decodeCopy(text, len);
}

}  // namespace

CFLCUCommonSentenceRequest::CFLCUCommonSentenceRequest() : CFLCUDataTailRequest(CFL_CU_COMMON_SENTENCE) {
    cfl::clearFields<RequestPairs>(*this);
}
CFLCUCommonSentenceRequest::~CFLCUCommonSentenceRequest() {}

int32 CFLCUCommonSentenceRequest::encode() { return encodeSentences<RequestPairs>(*this); }

int32 CFLCUCommonSentenceRequest::decode(char* text, int32 len) {
    return decodeSentences<RequestPairs>(*this, text, len);
}

CFLCUCommonSentenceResponse::CFLCUCommonSentenceResponse() {
    cfl::initResponse<AnswerPairs>(*this, CFL_CU_COMMON_SENTENCE);
    // The buffers are not in the pair list, so initResponse does not set them; without this line
    // the destructor would free pointers that were never set.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUCommonSentenceResponse::~CFLCUCommonSentenceResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUCommonSentenceResponse::serialize() { return cfl::writeFrame(*this); }

int CFLCUCommonSentenceResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUCommonSentenceResponse::setData(const char* data, unsigned int len) {
    // Touches _data and _len alone: a text built earlier stays in the encode buffer, so encode()
    // has to run again after this.
    cfl::setPayload(_data, _len, data, len);
}

int32 CFLCUCommonSentenceResponse::encode() { return encodeSentences<AnswerPairs>(*this); }

int32 CFLCUCommonSentenceResponse::decode(char* text, int32 len) {
    return decodeSentences<AnswerPairs>(*this, text, len);
}

CFL_REQUEST_FACTORY(CFLCUCommonSentenceRequest)
CFL_RESPONSE_FACTORY(CFLCUCommonSentenceResponse)
