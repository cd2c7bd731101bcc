/*
 * Builds and reads four user commands in three ways. Short requests are URL forms driven by a pair
 * table; the notification and query payloads are large bodies, with a few pairs in front of one
 * text tail; the online-user list is XML inside a large message. For a large body the sender fills
 * the fields, calls setData() and then encode(), and attaches the result, while the receiver reads
 * the head first and then calls decode() where the class has one. encode() and decode() share
 * _encodeBuf, so either one replaces what the other left there.
 */
#include "protocol/CFL_CU/CFL_CU_UserNotify.h"

#include "CTCXml.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// ---- UserNotifyMsg ----

// The pairs in front of the "xml" text.
struct NotifyMessagePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_msgType);
        // Counts the bytes given to setData(), not the text written: a payload of 5 bytes with a
        // NUL at its third place goes out as size=5 with only 2 characters behind "xml=".
        f("size", &M::_len);
    }
};

// ---- CUNotifyInformation ----

// The pairs in front of the Base64 "data". A decode reads "length" only as
// the switch of the Base64 text: the payload's decoded count replaces it.
struct NotifyInformationPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A 16-bit member in a 32-bit pair: -1 is sent as 4294967295, and reading keeps the low 16
        // bits, so 65535 also arrives as -1.
        f("type", &M::_code);
        f("count", &M::_count);
        f("length", &M::_dataLen);
    }
};
// The three pairs and "data", which is all the rest when it comes fourth.
const int kNotifyInformationPairs = 4;

// ---- CU_NotifyAll ----

struct NotifyAllPairs {
    // The longest pair is "m_userName=" with 31 characters and its "&", 43 in all, so the 128-byte
    // line and pair buffer cut none of the pairs.
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_userName", &M::m_userName);
        f("m_ip", &M::m_ip);
        f("m_roomName", &M::m_roomName);
        f("m_roomId", &M::m_roomId);
        f("m_firstTimeAsk", &M::m_firstTimeAsk);
        f("m_status", &M::m_status);
    }
};

// "status" goes out signed and is read back unsigned, which keeps its bits.
const cfl::CtcRow<UserLoginInfo_t> kOnlineUserRows[] = {
    cfl::ctcValue("userName", &UserLoginInfo_t::_userName),
    cfl::ctcValue("ip", &UserLoginInfo_t::_ip),
    cfl::ctcValue("roomName", &UserLoginInfo_t::_roomName),
    cfl::ctcValue("roomId", &UserLoginInfo_t::_roomId),
    cfl::ctcValue("status", &UserLoginInfo_t::_status).readUnsigned(),
};
// Serves encode_params() and decode_params() alike, so a row added to the table above changes both
// the writer and the reader.
const cfl::CtcList<UserLoginInfo_t> kOnlineUsers =
    cfl::CtcList<UserLoginInfo_t>("OnlineUserInfo", kOnlineUserRows).in("OnlineUserList");

// ---- KELTCUQueryInformation ----

struct QueryPairs {
    // Room for 1023 characters and a NUL; a full "orgCode" pair takes 8 + 255 = 263. No line size
    // is set, as serialize() writes the pairs whole.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
        f("subType", &M::_subType);
        f("orgCode", &M::_coding);
    }
};

// The answer's pairs in front of "data".
struct QueryAnswerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_count);
        f("length", &M::_len);
    }
};
// "count", "length" and "data", which is all the rest when it comes third.
const int kQueryAnswerPairs = 3;

}  // namespace

// ---- UserNotifyMsg ----------------------------------------------------------------

CFLCUNotifyMessageRequest::CFLCUNotifyMessageRequest() : CFLHeadRequest(CFL_CU_NOTIFY_MESSAGE) {
    _msgType = -1;
    // The pointers must be null and the lengths 0 before setData() or encode() replaces a buffer
    // or the destructor frees one.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUNotifyMessageRequest::~CFLCUNotifyMessageRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// Touches the payload alone. A body encoded earlier keeps the old text until encode() is called
// again.
void CFLCUNotifyMessageRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLCUNotifyMessageRequest::encode() {
    // With _msgType 3 and the payload "hi" the body is type=3&size=2&xml=hi.
    return cfl::encodeTextTail<NotifyMessagePairs>(*this, "xml", _data, _len, _encodeBuf, _encodeLen);
}

CFLCUNotifyMessageResponse::CFLCUNotifyMessageResponse() : CFLHeadResponse(CFL_CU_NOTIFY_MESSAGE) {}
CFLCUNotifyMessageResponse::~CFLCUNotifyMessageResponse() {}

// ---- CUNotifyInformation ------------------------------------------------------------

CFLCUNotifyInformationRequest::CFLCUNotifyInformationRequest() : CFLHeadRequest(CFL_CU_NOTIFY_INFORMATION) {
    _count = 0;
    _code = 0;
    cfl::noBuffers(_data, _dataLen, _encodeBuf, _encodeLen);
}
CFLCUNotifyInformationRequest::~CFLCUNotifyInformationRequest() {
    cfl::freeBuffers(_data, _dataLen, _encodeBuf, _encodeLen);
}

void CFLCUNotifyInformationRequest::setData(const char* data, unsigned int len) {
    // _dataLen becomes the length of the Base64 text, not of the input: 3 bytes give 4, and 4
    // bytes give 8.
    cfl::setBase64(_data, _dataLen, data, len);
}

int CFLCUNotifyInformationRequest::encode() {
    // Sends _data as it stands and does no Base64 step of its own. After a decode() the member
    // holds plain bytes, so setData() has to come first if the message is to be sent on.
    return cfl::encodeTextTail<NotifyInformationPairs>(*this, "data", _data, _dataLen, _encodeBuf, _encodeLen);
}

int CFLCUNotifyInformationRequest::decode(char* buf, int len) {
    // The limit counts the tail as well; a pair added to the table must raise it by one, or "data"
    // is no longer split off.
    cfl::TwoStepDecoder d(kNotifyInformationPairs);
    return cfl::readFields<NotifyInformationPairs>(d, *this)
        .base64Payload("data", _data, _dataLen, "length")
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLCUNotifyInformationResponse::CFLCUNotifyInformationResponse() : CFLHeadResponse(CFL_CU_NOTIFY_INFORMATION) {}
CFLCUNotifyInformationResponse::~CFLCUNotifyInformationResponse() {}

// ---- CU_NotifyAll -----------------------------------------------------------------------

CFLCUNotifyAllRequest::CFLCUNotifyAllRequest() { cfl::initRequest<NotifyAllPairs>(*this, CFL_CU_NOTIFY_ALL); }
CFLCUNotifyAllRequest::~CFLCUNotifyAllRequest() {}

int CFLCUNotifyAllRequest::serialize() { return cfl::writeForm<NotifyAllPairs>(*this); }

int CFLCUNotifyAllRequest::deserialize(char* data, int len) { return cfl::readForm<NotifyAllPairs>(*this, data, len); }

// The empty table fits because the users travel as XML, through encode_params() and
// decode_params().
CFLCUNotifyAllResponse::CFLCUNotifyAllResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_CU_NOTIFY_ALL); }
CFLCUNotifyAllResponse::~CFLCUNotifyAllResponse() {}

int CFLCUNotifyAllResponse::serialize() { return CFLLargeMessageResponse::serialize(); }

int CFLCUNotifyAllResponse::deserialize(char* data, int len) { return CFLLargeMessageResponse::deserialize(data, len); }

int CFLCUNotifyAllResponse::encode_params(CTCXml& doc) {
    kOnlineUsers.write(doc, m_onlineUserList);
    return 0;
}

// Records are appended: reading 2 users into a list that holds 3 leaves 5. Clear the list before
// using the object for another answer.
int CFLCUNotifyAllResponse::decode_params(CTCXml& doc) { return kOnlineUsers.read(doc, m_onlineUserList); }

// ---- KELTCUQueryInformation -----------------------------------------------------------

CFLCUQueryInformationRequest::CFLCUQueryInformationRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_INFORMATION);
}
CFLCUQueryInformationRequest::~CFLCUQueryInformationRequest() {}

// Appends where the other form request replaces its body, so a second call on the same object adds
// the pairs once more behind the first ones.
int CFLCUQueryInformationRequest::serialize() { return cfl::appendFields<QueryPairs>(*this); }

int CFLCUQueryInformationRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, data, len);
}

CFLCUQueryInformationResponse::CFLCUQueryInformationResponse() : CFLHeadResponse(CFL_CU_QUERY_INFORMATION) {
    _count = 0;
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLCUQueryInformationResponse::~CFLCUQueryInformationResponse() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

void CFLCUQueryInformationResponse::setData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _len, data, len);
}

int CFLCUQueryInformationResponse::encode() {
    return cfl::encodeTextTail<QueryAnswerPairs>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLCUQueryInformationResponse::decode(char* buf, int len) {
    // Stopping at three parts keeps an "&" inside the text: data=a&b arrives whole when it comes
    // third.
    cfl::TwoStepDecoder d(kQueryAnswerPairs);
    return cfl::readFields<QueryAnswerPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Capped)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

// Lists the request and the response class of each command; a new message class needs its own line
// here.
CFL_REQUEST_FACTORY(CFLCUNotifyMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyMessageResponse)
CFL_REQUEST_FACTORY(CFLCUNotifyInformationRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyInformationResponse)
CFL_REQUEST_FACTORY(CFLCUNotifyAllRequest)
CFL_RESPONSE_FACTORY(CFLCUNotifyAllResponse)
CFL_REQUEST_FACTORY(CFLCUQueryInformationRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryInformationResponse)
