/*
 * Binds the client messages and notices to their wire forms. Three requests are written and read
 * as URL-form pairs, and two of the answers as TinyXML elements, each driven by a field list that
 * its constructor, serialize() and deserialize() share. The general message builds its request
 * list on top of its answer list, so those two change together. The remaining classes only pass
 * their command to a base class that does the reading and writing.
 */
#include "protocol/CFL_CU/CFL_CU_FunMessage.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// ---- cuFunMessage ----

// The request's pairs in wire order: the second text goes before the first.
struct FunMessagePairs {
    // a full text and its key
    static constexpr auto kKnobs = cfl::urlForm().line(3200).pairBuf(3200);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::_code);
        // The field is 8 bits wide, so a larger number is reduced on reading: "fromtype=300"
        // leaves 44, which is 300 - 256.
        f("fromtype", &M::_fromType);
        f("totype", &M::_toType);
        f("param1", &M::_param1);
        f("param2", &M::_param2);
        // A full text here gives "msg2=", 3071 characters and "&", 3077 in all, which fits the
        // 3200-byte line. Raise the line and the pair buffer along with the size of the text
        // arrays.
        f("msg2", &M::_strMsg2);
        f("msg1", &M::_strMsg1);
    }
};

// The answer's elements, all optional: "msg1" comes first here.
struct FunMessageElements {
    // This sets the presence for the whole list, which is why the calls below carry no presence
    // argument. A "body" without children is read successfully and changes no field.
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::_code);
        f("msg1", &M::_strMsg1);
        f("msg2", &M::_strMsg2);
    }
};

// ---- CU_GeneralMessage ----

// The fields the request and its answer share, in wire order.
struct GeneralElements {
    // These knobs serve the XML answer only. The request list calls fields() of this struct but
    // does not inherit from it, and so brings its own knobs.
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The leading underscores are part of the wire keys; renaming a member must not change the
        // quoted text.
        f("_iParam1", &M::_iParam1);
        f("_iParam2", &M::_iParam2);
        f("_strMsg1", &M::_strMsg1);
        f("_strMsg2", &M::_strMsg2);
    }
};
// The request adds the subtype as its last pair.
struct GeneralPairs {
    // With append(true) writeForm puts the pairs behind text the host left in the body. The
    // longest text pair, "_strMsg2=" with 127 characters and "&", is 137 characters and fits the
    // 256-byte line.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(1152).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // M is passed on explicitly so that the shared list points at the request's members, not
        // the answer's. f goes in as an lvalue because it is called once more below.
        GeneralElements::fields<M>(f);
        f("_subType", &M::_subType);
    }
};

// ---- cuOptNotify ----

// Wire order differs from the declared order; the description is "msg1".
struct OptNotifyPairs {
    // Reading is bounded although writing is not: the texts have no fixed size, but a pair of 2000
    // characters is written whole and comes back with at most 1023.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(1024);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::userID);
        f("time", &M::time);
        // Some keys differ from their members: "type" is optType here, and "msg1" below is
        // optDesc.
        f("type", &M::optType);
        f("channelid", &M::channelID);
        f("ip", &M::userIP);
        f("msg1", &M::optDesc);
    }
};

}  // namespace

// ---- cuFunMessage ---------------------------------------------------------------

CFLCUMessageRequest::CFLCUMessageRequest() { cfl::initRequest<FunMessagePairs>(*this, CFL_CU_FUN_MESSAGE); }
CFLCUMessageRequest::~CFLCUMessageRequest() {}

// Text already in the body stays ahead of the pairs, and a second call gives the same frame rather
// than a second set of pairs.
int CFLCUMessageRequest::serialize() { return cfl::appendFields<FunMessagePairs>(*this); }

int CFLCUMessageRequest::deserialize(char* data, int len) { return cfl::readForm<FunMessagePairs>(*this, data, len); }

CFLCUMessageResponse::CFLCUMessageResponse() { cfl::initResponse<FunMessageElements>(*this, CFL_CU_FUN_MESSAGE); }
CFLCUMessageResponse::~CFLCUMessageResponse() {}

int CFLCUMessageResponse::serialize() { return cfl::writeTinyXml<FunMessageElements>(*this); }

int CFLCUMessageResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<FunMessageElements>(*this, data, len);
}

// ---- CU_GeneralMessage ------------------------------------------------------------

CFLCUGeneralMessageRequest::CFLCUGeneralMessageRequest() {
    cfl::initRequest<GeneralPairs>(*this, CFL_CU_FUN_GEN_MESSAGE);
}
CFLCUGeneralMessageRequest::~CFLCUGeneralMessageRequest() {}

int CFLCUGeneralMessageRequest::serialize() { return cfl::writeForm<GeneralPairs>(*this); }

int CFLCUGeneralMessageRequest::deserialize(char* data, int len) {
    return cfl::readForm<GeneralPairs>(*this, data, len);
}

CFLCUGeneralMessageResponse::CFLCUGeneralMessageResponse() {
    // The answer needs GeneralElements, not GeneralPairs: it has no _subType member, so the
    // request's list would not compile for it.
    cfl::initResponse<GeneralElements>(*this, CFL_CU_FUN_GEN_MESSAGE);
}
CFLCUGeneralMessageResponse::~CFLCUGeneralMessageResponse() {}

int CFLCUGeneralMessageResponse::serialize() { return cfl::writeTinyXml<GeneralElements>(*this); }

int CFLCUGeneralMessageResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<GeneralElements>(*this, data, len);
}

// ---- cuOptNotify --------------------------------------------------------------------

CFLCUOptNotifyRequest::CFLCUOptNotifyRequest() { cfl::initRequest<OptNotifyPairs>(*this, CFL_CU_OPT_NOTIFY); }
CFLCUOptNotifyRequest::~CFLCUOptNotifyRequest() {}

// Each pair is written whole; a body past the inline body's 8191 characters
// is refused rather than cut.
int CFLCUOptNotifyRequest::serialize() { return cfl::appendFields<OptNotifyPairs>(*this); }

int CFLCUOptNotifyRequest::deserialize(char* data, int len) { return cfl::readForm<OptNotifyPairs>(*this, data, len); }

// No list is needed, since the base class handles the salt, the one element of this answer; only
// the command is given here.
CFLCUOptNotifyResponse::CFLCUOptNotifyResponse() : CFLSaltRequiredResponse(CFL_CU_OPT_NOTIFY) {}
CFLCUOptNotifyResponse::~CFLCUOptNotifyResponse() {}

// ---- notify -------------------------------------------------------------------------

CFLNotifyRequest::CFLNotifyRequest() : CFLHeadRequest(CFL_NOTIFY) {}
CFLNotifyRequest::~CFLNotifyRequest() {}

CFLNotifyResponse::CFLNotifyResponse() : CFLSaltRequiredResponse(CFL_NOTIFY) {}
CFLNotifyResponse::~CFLNotifyResponse() {}

// Each message class above has its own factory line; a new message needs one for its request and
// one for its answer.
CFL_REQUEST_FACTORY(CFLCUMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUMessageResponse)
CFL_REQUEST_FACTORY(CFLCUGeneralMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUGeneralMessageResponse)
CFL_REQUEST_FACTORY(CFLCUOptNotifyRequest)
CFL_RESPONSE_FACTORY(CFLCUOptNotifyResponse)
CFL_REQUEST_FACTORY(CFLNotifyRequest)
CFL_RESPONSE_FACTORY(CFLNotifyResponse)
