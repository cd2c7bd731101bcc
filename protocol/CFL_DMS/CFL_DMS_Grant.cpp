/*
 * Implements four exchanges: granting a client, cancelling a grant, checking one, and sending a
 * tracker an object with its rectangle. Requests travel as URL-form pairs and answers as TinyXML.
 * The field lists at the top fix the keys and their order, and the methods only pass a list to the
 * codec helpers for construction, writing and reading. The grant request alone is written with
 * appendFields(); the cancel and tracker answers take their body from the salt base.
 */
#include "protocol/CFL_DMS/CFL_DMS_Grant.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedGrantPairs.h"
namespace {

using cfl::Presence;

// The grant's pairs (cfl::GrantPairs) go behind the host's text, each
// formatted whole, and are read through a buffer that holds the longest.
// The other requests go behind the host's text in a line of their own and
// are read through a buffer of that size.
struct GrantPairs : cfl::GrantPairs {
    // Only the reader needs a bound here, as no line() limits the writing; kGrantPairLine must
    // stay at least as long as the longest pair. Within this file the plain name GrantPairs means
    // this struct with its knobs, not the base in cfl.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(cfl::kGrantPairLine);
};

struct GrantAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The session is stored before the salt is looked for, so an answer without "useless"
        // fails with _sessionId already changed. Go by the result before using it.
        f("session", &M::_sessionId, Presence::Required);
        f("useless", &M::_salt, Presence::Required);
    }
};

struct CancelPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("clientid", &M::_clientId);
        // The key and the member differ in name; the key is what both ends must agree on, so
        // renaming the member must leave it alone.
        f("cameraid", &M::_dvrId);
    }
};

struct CheckPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Keys have a meaning only within their own message: "id" is the user here and the device
        // in the tracker request.
        f("id", &M::_userId);
        f("session", &M::_userSession);
    }
};

struct CheckAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The sole element in both directions: this answer carries no "useless", and a body
        // without "right" is refused.
        f("right", &M::_right, Presence::Required);
    }
};

struct TrackerPairs {
    // Both sizes are changed together: with line() raised alone, the writer could send a pair too
    // long for the reader's buffer.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("object", &M::_objectId);
        // Nothing in this file compares or clamps the edges, so a caller that needs left below
        // right has to see to it.
        f("left", &M::_left);
        f("top", &M::_top);
        f("right", &M::_right);
        f("bottom", &M::_bottom);
    }
};

}  // namespace

// ---- dmsGrantClient ----

CFLGrantClientRequest::CFLGrantClientRequest() { cfl::initRequest<GrantPairs>(*this, CFL_DMS_GRANT_CLIENT); }
CFLGrantClientRequest::~CFLGrantClientRequest() {}

// Each pair is formatted whole instead of passing through a line of fixed size, which is why this
// request does not use writeForm() as the other three do.
int CFLGrantClientRequest::serialize() { return cfl::appendFields<GrantPairs>(*this); }

int CFLGrantClientRequest::deserialize(char* data, int len) { return cfl::readForm<GrantPairs>(*this, data, len); }

CFLGrantClientResponse::CFLGrantClientResponse() {
    cfl::initResponse<GrantAnswerElements>(*this, CFL_DMS_GRANT_CLIENT);
}
CFLGrantClientResponse::~CFLGrantClientResponse() {}

int CFLGrantClientResponse::serialize() { return cfl::writeTinyXml<GrantAnswerElements>(*this); }

int CFLGrantClientResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<GrantAnswerElements>(*this, data, len);
}

// ---- dmsCancelGrant ----

CFLCancelGrantRequest::CFLCancelGrantRequest() { cfl::initRequest<CancelPairs>(*this, CFL_DMS_CANCEL_GRANT); }
CFLCancelGrantRequest::~CFLCancelGrantRequest() {}

int CFLCancelGrantRequest::serialize() { return cfl::writeForm<CancelPairs>(*this); }

int CFLCancelGrantRequest::deserialize(char* data, int len) { return cfl::readForm<CancelPairs>(*this, data, len); }

CFLCancelGrantResponse::CFLCancelGrantResponse() : CFLSaltRequiredResponse(CFL_DMS_CANCEL_GRANT) {}
CFLCancelGrantResponse::~CFLCancelGrantResponse() {}

// ---- checkGrant ----

CFLCheckGrantRequest::CFLCheckGrantRequest() { cfl::initRequest<CheckPairs>(*this, CFL_SERVER_CHECK_GRANT); }
CFLCheckGrantRequest::~CFLCheckGrantRequest() {}

int CFLCheckGrantRequest::serialize() { return cfl::writeForm<CheckPairs>(*this); }

int CFLCheckGrantRequest::deserialize(char* data, int len) { return cfl::readForm<CheckPairs>(*this, data, len); }

CFLCheckGrantResponse::CFLCheckGrantResponse() {
    cfl::initResponse<CheckAnswerElements>(*this, CFL_SERVER_CHECK_GRANT);
}
CFLCheckGrantResponse::~CFLCheckGrantResponse() {}

int CFLCheckGrantResponse::serialize() { return cfl::writeTinyXml<CheckAnswerElements>(*this); }

int CFLCheckGrantResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<CheckAnswerElements>(*this, data, len);
}

// ---- cuTracker ----

CFLCUConIntelliTraclerRequest::CFLCUConIntelliTraclerRequest() {
    cfl::initRequest<TrackerPairs>(*this, CFL_CU_CON_INTELLI_TRACKER);
}
CFLCUConIntelliTraclerRequest::~CFLCUConIntelliTraclerRequest() {}

int CFLCUConIntelliTraclerRequest::serialize() { return cfl::writeForm<TrackerPairs>(*this); }

int CFLCUConIntelliTraclerRequest::deserialize(char* data, int len) {
    return cfl::readForm<TrackerPairs>(*this, data, len);
}

// Repeats the operation code of the request by hand; the two must stay equal to belong to one
// exchange.
CFLCUConIntelliTraclerResponse::CFLCUConIntelliTraclerResponse()
    : CFLSaltRequiredResponse(CFL_CU_CON_INTELLI_TRACKER) {}
CFLCUConIntelliTraclerResponse::~CFLCUConIntelliTraclerResponse() {}

CFL_REQUEST_FACTORY(CFLGrantClientRequest)
CFL_RESPONSE_FACTORY(CFLGrantClientResponse)
CFL_REQUEST_FACTORY(CFLCancelGrantRequest)
CFL_RESPONSE_FACTORY(CFLCancelGrantResponse)
CFL_REQUEST_FACTORY(CFLCheckGrantRequest)
CFL_RESPONSE_FACTORY(CFLCheckGrantResponse)
CFL_REQUEST_FACTORY(CFLCUConIntelliTraclerRequest)
CFL_RESPONSE_FACTORY(CFLCUConIntelliTraclerResponse)
