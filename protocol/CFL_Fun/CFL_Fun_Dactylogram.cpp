/*
 * Ties the four fingerprint messages to the shared codecs through field lists. Each list names the
 * wire keys and the members behind them, and the constructor, serialize() and deserialize() of a
 * message all use the same list, so writer and reader cannot drift apart. Requests go through the
 * URL-form functions and answers through the TinyXML ones.
 */
#include "protocol/CFL_Fun/CFL_Fun_Dactylogram.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct GetPairs {
    // The line counts key, "=", value, "&" and the closing NUL: "rid" leaves 384 - 4 - 1 - 1 = 378
    // characters, while "did", as the last pair without "&", leaves 379.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("rid", &M::m_rid);
        f("did", &M::m_did);
    }
};

struct CheckPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The longer key costs two characters against "rid": 384 - 6 - 1 - 1 = 376.
        f("envID", &M::m_envID);
        f("str", &M::m_str);
    }
};

// The answers' one element each; optional on reading, and read from the
// inline body also when the head announces a large body.
struct GetAnswer {
    static constexpr auto kKnobs =
        cfl::tinyXml().presence(cfl::Presence::Optional).shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("str", &M::m_str);
    }
};

struct CheckAnswer {
    static constexpr auto kKnobs =
        cfl::tinyXml().presence(cfl::Presence::Optional).shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is signed but its text is unsigned, so -1 travels as "4294967295" and comes
        // back as -1.
        f("state", &M::m_state);
    }
};

// List is given by the caller and Msg deduced from the argument; the codec's result, with its -1
// and -2, passes through unchanged.
template <class List, class Msg>
int readAnswer(Msg& m, char* data, int len) {
    return cfl::readTinyXml<List>(m, data, len);
}

}  // namespace

// ---- GetDactylogram ----

CFLGetDactylogramRequest::CFLGetDactylogramRequest() { cfl::initRequest<GetPairs>(*this, CFL_GET_DACTYLOGRAM); }
CFLGetDactylogramRequest::~CFLGetDactylogramRequest() {}

int CFLGetDactylogramRequest::serialize() { return cfl::writeForm<GetPairs>(*this); }

// A message object reused for a second body keeps the earlier value of a key that is missing
// there.
int CFLGetDactylogramRequest::deserialize(char* data, int len) { return cfl::readForm<GetPairs>(*this, data, len); }

CFLGetDactylogramResponse::CFLGetDactylogramResponse() { cfl::initResponse<GetAnswer>(*this, CFL_GET_DACTYLOGRAM); }
CFLGetDactylogramResponse::~CFLGetDactylogramResponse() {}

int CFLGetDactylogramResponse::serialize() { return cfl::writeTinyXml<GetAnswer>(*this); }

int CFLGetDactylogramResponse::deserialize(char* data, int len) { return readAnswer<GetAnswer>(*this, data, len); }

// ---- CheckDactylogram ----

CFLCheckDactylogramRequest::CFLCheckDactylogramRequest() { cfl::initRequest<CheckPairs>(*this, CFL_CHECK_DACTYLOGRAM); }
CFLCheckDactylogramRequest::~CFLCheckDactylogramRequest() {}

int CFLCheckDactylogramRequest::serialize() { return cfl::writeForm<CheckPairs>(*this); }

int CFLCheckDactylogramRequest::deserialize(char* data, int len) { return cfl::readForm<CheckPairs>(*this, data, len); }

CFLCheckDactylogramResponse::CFLCheckDactylogramResponse() {
    cfl::initResponse<CheckAnswer>(*this, CFL_CHECK_DACTYLOGRAM);
}
CFLCheckDactylogramResponse::~CFLCheckDactylogramResponse() {}

int CFLCheckDactylogramResponse::serialize() { return cfl::writeTinyXml<CheckAnswer>(*this); }

int CFLCheckDactylogramResponse::deserialize(char* data, int len) { return readAnswer<CheckAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLGetDactylogramRequest)
CFL_RESPONSE_FACTORY(CFLGetDactylogramResponse)
CFL_REQUEST_FACTORY(CFLCheckDactylogramRequest)
CFL_RESPONSE_FACTORY(CFLCheckDactylogramResponse)
