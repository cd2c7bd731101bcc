/*
 * Carries the add and delete messages as URL-form requests and TinyXML answers. Field lists tie
 * each key to a member, and the constructors, serialize() and deserialize() hand them to the codec
 * helpers, so a new field means a change to a list and not to a method. The add answer has one
 * list for writing and another for reading, which must name the same elements. The delete answer
 * leaves its body to the salt base.
 */
#include "protocol/CFL_DMS/CFL_DMS_Client.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Both requests go behind the host's text in a line of their own and are
// read through a buffer of that size.
struct AddPairs {
    // The longest pair has to fit the line: "clientname=" takes 11 characters and _clientName at
    // most 63 more, 74 as plain text.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token);
        f("clientid", &M::_clientId);
        f("clientname", &M::_clientName);
    }
};

struct DeletePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("clientid", &M::_clientId);
    }
};

// The add answer as it is written.
struct AddAnswerElements {
    // No entry carries a Presence, since what may be missing is decided by the reading list alone.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::_ip);
        f("port", &M::_port);
        f("devip", &M::_DmzIp);
        f("devport", &M::_DmzPort);
        f("prot", &M::_prot);
        f("session", &M::_sessionId);
        f("clientid", &M::_clientId);
        f("token", &M::_token);
        f("ip2", &M::_DmzIp2);
        f("port2", &M::_DmzPort2);
        f("ip3", &M::_DmzIp3);
        f("port3", &M::_DmzPort3);
        f("ip4", &M::_DmzIp4);
        f("port4", &M::_DmzPort4);
    }
};

// ... and as it is read: "session" first.
struct AddAnswerReading {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The required elements come before the optional ones. Without "port", for example, the
        // reading fails with the session and "ip" already stored and the later members untouched,
        // so the members count only when the result is not negative.
        f("session", &M::_sessionId, Presence::Required);
        f("ip", &M::_ip, Presence::Required);
        f("port", &M::_port, Presence::Required);
        f("devip", &M::_DmzIp, Presence::Required);
        f("devport", &M::_DmzPort, Presence::Required);
        f("prot", &M::_prot, Presence::Required);
        f("clientid", &M::_clientId, Presence::Optional);
        f("token", &M::_token, Presence::Optional);
        f("ip2", &M::_DmzIp2, Presence::Optional);
        f("port2", &M::_DmzPort2, Presence::Optional);
        f("ip3", &M::_DmzIp3, Presence::Optional);
        f("port3", &M::_DmzPort3, Presence::Optional);
        f("ip4", &M::_DmzIp4, Presence::Optional);
        f("port4", &M::_DmzPort4, Presence::Optional);
    }
};

}  // namespace

// ---- dmsAddClient ----

CFLAddDMSClientRequest::CFLAddDMSClientRequest() { cfl::initRequest<AddPairs>(*this, CFL_DMS_ADD_CLIENT); }
CFLAddDMSClientRequest::~CFLAddDMSClientRequest() {}

int CFLAddDMSClientRequest::serialize() { return cfl::writeForm<AddPairs>(*this); }

int CFLAddDMSClientRequest::deserialize(char* data, int len) { return cfl::readForm<AddPairs>(*this, data, len); }

// The list names all fourteen data members, so each starts out empty or zero; a member added to
// the class has to join it.
CFLAddDMSClientResponse::CFLAddDMSClientResponse() { cfl::initResponse<AddAnswerElements>(*this, CFL_DMS_ADD_CLIENT); }
CFLAddDMSClientResponse::~CFLAddDMSClientResponse() {}

int CFLAddDMSClientResponse::serialize() { return cfl::writeTinyXml<AddAnswerElements>(*this); }

// Needs the reading list: AddAnswerElements has another order and none of the Required marks.
int CFLAddDMSClientResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<AddAnswerReading>(*this, data, len);
}

// ---- dmsDeleteClient ----

CFLDeleteDMSClientRequest::CFLDeleteDMSClientRequest() { cfl::initRequest<DeletePairs>(*this, CFL_DMS_DELETE_CLIENT); }
CFLDeleteDMSClientRequest::~CFLDeleteDMSClientRequest() {}

int CFLDeleteDMSClientRequest::serialize() { return cfl::writeForm<DeletePairs>(*this); }

int CFLDeleteDMSClientRequest::deserialize(char* data, int len) { return cfl::readForm<DeletePairs>(*this, data, len); }

CFLDeleteDMSClientResponse::CFLDeleteDMSClientResponse() : CFLSaltRequiredResponse(CFL_DMS_DELETE_CLIENT) {}
CFLDeleteDMSClientResponse::~CFLDeleteDMSClientResponse() {}

CFL_REQUEST_FACTORY(CFLAddDMSClientRequest)
CFL_RESPONSE_FACTORY(CFLAddDMSClientResponse)
CFL_REQUEST_FACTORY(CFLDeleteDMSClientRequest)
CFL_RESPONSE_FACTORY(CFLDeleteDMSClientResponse)
