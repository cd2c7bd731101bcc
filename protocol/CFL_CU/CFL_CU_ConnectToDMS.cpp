/*
 * Implements two exchanges: a client connects to a device-management server and receives a
 * session, and a query returns the id and address of the server for a device. Requests are
 * URL-form bodies, answers XML documents. Four lists name the fields in wire order, and each
 * message hands its own list to its constructor, writer and reader. The exchanges share no state
 * here, so a caller that uses both carries the values across itself.
 */
#include "protocol/CFL_CU/CFL_CU_ConnectToDMS.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs and elements in wire order (and reading order).
struct ConnectPairs {
    // The longest pair, "clientname=" with 63 characters, takes 74 and fits the 128-byte line; a
    // larger name field must keep its pair within 127 or these numbers have to grow.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("extend", &M::_extend);
        f("sendDevStatus", &M::_sendDevStatus);
        f("clientname", &M::_clientName);
        f("token", &M::_token);
    }
};

struct ConnectElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // An element without text leaves _sessionId, so an answer object that is read twice can
        // keep the session of the earlier document.
        f("session", &M::_sessionId);
    }
};

struct DevDmsPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(192);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("devid", &M::_device);
        f("reserved", &M::_reserved);
    }
};

struct DevDmsElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The list order is also the reading order: with these two swapped, a failed read could
        // leave _dmsAddr set instead of _dmsId.
        f("dmsId", &M::_dmsId);
        f("dmsAddr", &M::_dmsAddr);
    }
};

}  // namespace

// ---- cuConnectToDMS ----

CFLCUConnectToDMSRequest::CFLCUConnectToDMSRequest() { cfl::initRequest<ConnectPairs>(*this, CFL_CU_CONNECT_TO_DMS); }
CFLCUConnectToDMSRequest::~CFLCUConnectToDMSRequest() {}

int CFLCUConnectToDMSRequest::serialize() { return cfl::writeForm<ConnectPairs>(*this); }

int CFLCUConnectToDMSRequest::deserialize(char* data, int len) { return cfl::readForm<ConnectPairs>(*this, data, len); }

CFLCUConnectToDMSResponse::CFLCUConnectToDMSResponse() {
    cfl::initResponse<ConnectElements>(*this, CFL_CU_CONNECT_TO_DMS);
}
CFLCUConnectToDMSResponse::~CFLCUConnectToDMSResponse() {}

int CFLCUConnectToDMSResponse::serialize() { return cfl::writeTinyXml<ConnectElements>(*this); }

int CFLCUConnectToDMSResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ConnectElements>(*this, data, len);
}

// ---- cuGetDevDms ----

CFLCUGetDevDmsRequest::CFLCUGetDevDmsRequest() { cfl::initRequest<DevDmsPairs>(*this, CFL_CU_GET_DEV_DMS); }
CFLCUGetDevDmsRequest::~CFLCUGetDevDmsRequest() {}

int CFLCUGetDevDmsRequest::serialize() { return cfl::writeForm<DevDmsPairs>(*this); }

int CFLCUGetDevDmsRequest::deserialize(char* data, int len) { return cfl::readForm<DevDmsPairs>(*this, data, len); }

CFLCUGetDevDmsResponse::CFLCUGetDevDmsResponse() { cfl::initResponse<DevDmsElements>(*this, CFL_CU_GET_DEV_DMS); }
CFLCUGetDevDmsResponse::~CFLCUGetDevDmsResponse() {}

int CFLCUGetDevDmsResponse::serialize() { return cfl::writeTinyXml<DevDmsElements>(*this); }

int CFLCUGetDevDmsResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<DevDmsElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUConnectToDMSRequest)
CFL_RESPONSE_FACTORY(CFLCUConnectToDMSResponse)
CFL_REQUEST_FACTORY(CFLCUGetDevDmsRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDevDmsResponse)
