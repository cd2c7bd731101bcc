/*
 * Builds and reads four function-server messages whose bodies take different routes. Channel
 * rights, redirection and the server-list request are URL forms driven by field structs. The
 * server-list answer and the device-state request handle only the head in their frame, and their
 * content passes through separate encode() or decode() calls. The device-state request owns two
 * buffers, the plain data and the encoded body: a sender calls setData(), then encode(), and
 * attaches the result, while a receiver calls deserialize(), then decode().
 */
#include "protocol/CFL_Fun/CFL_Fun_ChnRightRedirect.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/detail/CFL_ServerListCodec.h"
#include "protocol/detail/CFL_DeviceLoginPairs.h"

namespace {

using cfl::Presence;

struct ChnRightPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_unitType);
        f("unitId", &M::_unitSeq);
        f("channelno", &M::_chnSeq);
        f("id", &M::_deviceId);
        f("userId", &M::_userID);
    }
};

// The answer's elements as written, and in the order they are read.
struct ChnRightAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("time", &M::_validTime);
        f("level", &M::_level);
        f("statusRight", &M::_rights);
        f("useless", &M::_salt);
    }
};
// Reading has its own struct because its order and its required element differ from writing. A new
// element belongs in both: listed in ChnRightAnswer alone, it would be sent but never read.
struct ChnRightAnswerRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("statusRight", &M::_rights, Presence::Required);
        f("time", &M::_validTime, Presence::Optional);
        f("level", &M::_level, Presence::Optional);
        f("useless", &M::_salt, Presence::Optional);
    }
};

struct RedirectPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(320);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        // Adds the shared device login pairs between "cameraid" and "streamtype"; the place of
        // this call is part of the wire order.
        cfl::DeviceLoginPairs::fields<M>(f);
        f("streamtype", &M::_streamType);
        f("regid", &M::_registerId);
        f("ip", &M::_redirectIP);
        f("proxyPort", &M::_redirectPort);
    }
};

struct ServerListPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
    }
};

// The element names of the server-list document by unit type.
const struct {
    int type;
    const char* name;
} kServerKinds[] = {
    {3, "CMS"}, {4, "DMS"}, {11, "PES"}, {12, "PCS"}, {13, "PTS"}, {15, "ASC"}, {16, "ADS"}, {21, "ADP"}, {103, "MGW"},
};

// Searches the table from the front: 13 gives "PTS", while 14 is not listed and gives null, which
// the caller must check. The names are string literals, so the pointer stays valid for the whole
// run.
const char* serverKind(int type) {
    for (const auto& k : kServerKinds)
        if (k.type == type) return k.name;
    return nullptr;
}

// The pair in front of the device-state data, and the split: "count", then
// all the rest.
struct CountPair {
    // The same member is the count on the wire and the length of the data held, so reading this
    // pair overwrites _len before the data's real size is taken into account.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_len);
    }
};
// Two parts at most keep any later "&" inside the data: "count=5&data=a&b=c" splits into "count=5"
// and "data=a&b=c", which yields the five characters "a&b=c".
const int kDevStatePairs = 2;

}  // namespace

// ---- getChnRight ----

CFLGetChnRightRequest::CFLGetChnRightRequest() { cfl::initRequest<ChnRightPairs>(*this, CFL_GET_CHN_RIGHT); }
CFLGetChnRightRequest::~CFLGetChnRightRequest() {}

int CFLGetChnRightRequest::serialize() { return cfl::writeForm<ChnRightPairs>(*this); }

int CFLGetChnRightRequest::deserialize(char* data, int len) { return cfl::readForm<ChnRightPairs>(*this, data, len); }

// Either answer struct would name the same four members; the reading one is used here, and only
// serialize() uses the other.
CFLGetChnRightResponse::CFLGetChnRightResponse() { cfl::initResponse<ChnRightAnswerRead>(*this, CFL_GET_CHN_RIGHT); }
CFLGetChnRightResponse::~CFLGetChnRightResponse() {}

int CFLGetChnRightResponse::serialize() { return cfl::writeTinyXml<ChnRightAnswer>(*this); }

int CFLGetChnRightResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ChnRightAnswerRead>(*this, data, len);
}

// ---- redirect ----

CFLRedirectRequest::CFLRedirectRequest() { cfl::initRequest<RedirectPairs>(*this, CFL_REDIRECT); }
CFLRedirectRequest::~CFLRedirectRequest() {}

int CFLRedirectRequest::serialize() { return cfl::writeForm<RedirectPairs>(*this); }

int CFLRedirectRequest::deserialize(char* data, int len) { return cfl::readForm<RedirectPairs>(*this, data, len); }

CFLRedirectResponse::CFLRedirectResponse() : CFLSaltRequiredResponse(CFL_REDIRECT) {}
CFLRedirectResponse::~CFLRedirectResponse() {}

// ---- GetRedirectServerList ----

CFLFunGetServerListRequest::CFLFunGetServerListRequest() {
    cfl::initRequest<ServerListPairs>(*this, CFL_GET_REDIRECT_SERVER_LIST);
}
CFLFunGetServerListRequest::~CFLFunGetServerListRequest() {}

int CFLFunGetServerListRequest::serialize() { return cfl::writeForm<ServerListPairs>(*this); }

int CFLFunGetServerListRequest::deserialize(char* data, int len) {
    return cfl::readForm<ServerListPairs>(*this, data, len);
}

CFLFunGetServerListResponse::CFLFunGetServerListResponse() : CFLHeadResponse(CFL_GET_REDIRECT_SERVER_LIST) {}
CFLFunGetServerListResponse::~CFLFunGetServerListResponse() {}

int CFLFunGetServerListResponse::decode(const char* buf, int len, int type) {
    const char* kind = serverKind(type);
    // All arguments are checked before anything is read, so a refused call leaves _serverMap as it
    // was.
    if (buf == nullptr || len < 0 || kind == nullptr) return -1;
    // The lambda runs once per server found and stores it straight into _serverMap, with no
    // temporary map in between. The budget is passed by reference, so the size limit counts over
    // the whole document and not per server.
    return cfl::readServerList(buf, len, kind, cfl::ServerListDoc::Ctc,
                               [this](const cfl::ListedServer& s, cfl::RecordBudget& budget) {
                                   return cfl::addServer(*this, _serverMap, s, budget);
                               });
}

// ---- funGetDevStat ----

CFLGetDevStateRequest::CFLGetDevStateRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_FUN_GET_DEV_STAT);
    // NoFields covers none of these four members, so they must be set here. Otherwise the
    // destructor, or the first setData(), would work on indeterminate pointers.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
// Releases both the data and the encoded body, so pointers from getData() and getEncodeBuf() end
// with the object.
CFLGetDevStateRequest::~CFLGetDevStateRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

// Does not call encode(). The caller has to encode and attach the body first, because the head
// states the attached body's length.
int CFLGetDevStateRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None, cfl::kKeepContentType); }

// Leaves _data and _len alone; they change only when decode() is given the body.
int CFLGetDevStateRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Does not touch the encoded body, so call encode() again after changing the data, or the old text
// would be sent.
void CFLGetDevStateRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLGetDevStateRequest::encode() {
    // The data goes out as text: the five bytes "ab", NUL, "cd" become "count=5&data=ab", and
    // decode() then arrives at length 2, the smaller of 5 and the 2 bytes copied.
    return cfl::encodeTextTail<CountPair>(*this, "data", _data, _len, _encodeBuf, _encodeLen);
}

int CFLGetDevStateRequest::decode(char* buf, int len) {
    // The decoder is told the limit of two parts up front. The chain below first names the targets
    // for "count" and "data", and decodeInPlace() comes last because it does the reading. It
    // writes NULs into buf, so the caller must pass writable memory and not expect the text to be
    // intact afterwards.
    cfl::TwoStepDecoder d(kDevStatePairs);
    return cfl::readFields<CountPair>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decodeInPlace(buf, len);
}

CFLGetDevStateResponse::CFLGetDevStateResponse() : CFLSaltRequiredResponse(CFL_FUN_GET_DEV_STAT) {}
CFLGetDevStateResponse::~CFLGetDevStateResponse() {}

// Every message class of the four exchanges is listed once, the request before its response.
CFL_REQUEST_FACTORY(CFLGetChnRightRequest)
CFL_RESPONSE_FACTORY(CFLGetChnRightResponse)
CFL_REQUEST_FACTORY(CFLRedirectRequest)
CFL_RESPONSE_FACTORY(CFLRedirectResponse)
CFL_REQUEST_FACTORY(CFLFunGetServerListRequest)
CFL_RESPONSE_FACTORY(CFLFunGetServerListResponse)
CFL_REQUEST_FACTORY(CFLGetDevStateRequest)
CFL_RESPONSE_FACTORY(CFLGetDevStateResponse)
