/*
 * Moves SMS records in two exchanges: a query whose answer brings the records as one text payload,
 * and a request that stores a single record. The requests are URL forms driven by their pair
 * lists. The query answer works in two steps: the sender calls setData(), then encode(), and
 * attaches the encoded buffer as the large body; the receiver reads the head and passes the body
 * to decode(). Payload and encoded body are separate buffers owned by the answer.
 */
#include "protocol/CFL_CU/CFL_CU_SMS.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct QueryPairs {
    // append(true) puts the pairs behind text the host has already placed in the body instead of
    // replacing it.
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::type);
        f("begintime", &M::beginTime);
        f("endtime", &M::endTime);
        f("deviceCode", &M::deviceCode);
    }
};

struct SavePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1024).pairBuf(1024).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::msgID);
        f("userId", &M::userID);
        f("msgtype", &M::msgType);
        f("content", &M::msgContent);
        f("deviceCode", &M::deviceCode);
        f("devName", &M::deviceName);
        f("phone", &M::phone);
        // Only the low 32 bits travel: 1700000000 arrives unchanged, while 4294967301 (2^32 + 5)
        // arrives as 5.
        f("time", cfl::low32Unsigned(&M::time));
        f("IsSucceed", &M::isSucceed);
        f("IsDelivery", &M::isDelivery);
    }
};

// The pair in front of the answer's raw "data".
struct CountPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Bound to _len itself, so decoding first stores the announced count there, and the
        // payload step then lowers it to what really came.
        f("count", &M::_len);
    }
};

}  // namespace

// ---- CU_Query_SMS ---------------------------------------------------------------

CFLCUQuerySMSRequest::CFLCUQuerySMSRequest() { cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERYSMS); }
CFLCUQuerySMSRequest::~CFLCUQuerySMSRequest() {}

int CFLCUQuerySMSRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQuerySMSRequest::deserialize(char* data, int len) { return cfl::readForm<QueryPairs>(*this, data, len); }

CFLCUQuerySMSResponse::CFLCUQuerySMSResponse() : CFLHeadResponse(CFL_CU_QUERYSMS) {
    // The buffers are raw pointers that the destructor frees and that setData(), encode() and
    // decode() replace, so they must be null before any of these runs.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUQuerySMSResponse::~CFLCUQuerySMSResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLCUQuerySMSResponse::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLCUQuerySMSResponse::encode() {
    int n = 0;
    // The length goes into the local n first, so a failed encode leaves _encodeLen matching the
    // buffer still held.
    if (cfl::encodeTextTail<CountPair>(*this, "data", _data, _len, _encodeBuf, n) < 0) return -1;
    _encodeLen = (uint32)n;
    return 0;
}

// "data" runs to the end of the body, so a payload holding "&" arrives
// whole; "count" only bounds the length reported.
int CFLCUQuerySMSResponse::decode(char* buf, int len) {
    cfl::TwoStepDecoder d(0);
    // For "count=3&data=a&b=c" the payload is the whole text "a&b=c" and _len is 3; with "count=9"
    // _len is 5, the characters received. Without rawTail() the value would end at the first "&"
    // and leave just "a".
    return cfl::readFields<CountPair>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Capped)
        .rawTail("data")
        .trim(cfl::PairTrim::Both)
        .decodeCopy(buf, len);
}

// ---- CU_SaveSMS -----------------------------------------------------------------

CFLCUSaveSMSRequest::CFLCUSaveSMSRequest() { cfl::initRequest<SavePairs>(*this, CFL_CU_SAVESMS); }
CFLCUSaveSMSRequest::~CFLCUSaveSMSRequest() {}

int CFLCUSaveSMSRequest::serialize() { return cfl::writeForm<SavePairs>(*this); }

int CFLCUSaveSMSRequest::deserialize(char* data, int len) { return cfl::readForm<SavePairs>(*this, data, len); }

CFLCUSaveSMSResponse::CFLCUSaveSMSResponse() : CFLHeadResponse(CFL_CU_SAVESMS) {}
CFLCUSaveSMSResponse::~CFLCUSaveSMSResponse() {}

CFL_REQUEST_FACTORY(CFLCUQuerySMSRequest)
CFL_RESPONSE_FACTORY(CFLCUQuerySMSResponse)
CFL_REQUEST_FACTORY(CFLCUSaveSMSRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveSMSResponse)
