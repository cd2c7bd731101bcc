#include "protocol/CFL_DMS/CFL_DMS_Client.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Writer line and reader pair buffer of both requests.
const int kClientLine = 128;

struct AddPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("token", m._token);
        f("clientid", m._clientId);
        f("clientname", m._clientName);
    }
};

struct DeletePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("session", m._sessionId);
        f("clientid", m._clientId);
    }
};

// The add answer as it is written.
struct AddAnswerElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("ip", m._ip);
        f("port", m._port);
        f("devip", m._DmzIp);
        f("devport", m._DmzPort);
        f("prot", m._prot);
        f("session", m._sessionId);
        f("clientid", m._clientId);
        f("token", m._token);
        f("ip2", m._DmzIp2);
        f("port2", m._DmzPort2);
        f("ip3", m._DmzIp3);
        f("port3", m._DmzPort3);
        f("ip4", m._DmzIp4);
        f("port4", m._DmzPort4);
    }
};

// ... and as it is read: "session" first.
struct AddAnswerReading {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("session", m._sessionId, Presence::Required);
        f("ip", m._ip, Presence::Required);
        f("port", m._port, Presence::Required);
        f("devip", m._DmzIp, Presence::Required);
        f("devport", m._DmzPort, Presence::Required);
        f("prot", m._prot, Presence::Required);
        f("clientid", m._clientId, Presence::Optional);
        f("token", m._token, Presence::Optional);
        f("ip2", m._DmzIp2, Presence::Optional);
        f("port2", m._DmzPort2, Presence::Optional);
        f("ip3", m._DmzIp3, Presence::Optional);
        f("port3", m._DmzPort3, Presence::Optional);
        f("ip4", m._DmzIp4, Presence::Optional);
        f("port4", m._DmzPort4, Presence::Optional);
    }
};

}  // namespace

// ---- dmsAddClient ----

CFLAddDMSClientRequest::CFLAddDMSClientRequest() { cfl::initRequest<AddPairs>(*this, CFL_DMS_ADD_CLIENT); }
CFLAddDMSClientRequest::~CFLAddDMSClientRequest() {}

int CFLAddDMSClientRequest::serialize() { return cfl::appendFields<AddPairs>(*this, kClientLine); }

int CFLAddDMSClientRequest::deserialize(char* data, int len) {
    return cfl::readForm<AddPairs>(*this, kClientLine, data, len);
}

CFLAddDMSClientResponse::CFLAddDMSClientResponse() {
    cfl::clearFields<AddAnswerElements>(*this);
    _operation = CFL_DMS_ADD_CLIENT;
}
CFLAddDMSClientResponse::~CFLAddDMSClientResponse() {}

int CFLAddDMSClientResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<AddAnswerElements>(w, *this);
}

int CFLAddDMSClientResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<AddAnswerReading>(r, *this).read(data, len);
}

// ---- dmsDeleteClient ----

CFLDeleteDMSClientRequest::CFLDeleteDMSClientRequest() { cfl::initRequest<DeletePairs>(*this, CFL_DMS_DELETE_CLIENT); }
CFLDeleteDMSClientRequest::~CFLDeleteDMSClientRequest() {}

int CFLDeleteDMSClientRequest::serialize() { return cfl::appendFields<DeletePairs>(*this, kClientLine); }

int CFLDeleteDMSClientRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeletePairs>(*this, kClientLine, data, len);
}

CFLDeleteDMSClientResponse::CFLDeleteDMSClientResponse() : CFLSaltRequiredResponse(CFL_DMS_DELETE_CLIENT) {}
CFLDeleteDMSClientResponse::~CFLDeleteDMSClientResponse() {}

CFL_REQUEST_FACTORY(CFLAddDMSClientRequest)
CFL_RESPONSE_FACTORY(CFLAddDMSClientResponse)
CFL_REQUEST_FACTORY(CFLDeleteDMSClientRequest)
CFL_RESPONSE_FACTORY(CFLDeleteDMSClientResponse)
