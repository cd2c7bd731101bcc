#include "protocol/CFL_DMS/CFL_DMS_TrafficConfig.h"

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/CFL_Factory.h"
#include "protocol/CFL_XmlHelperCodec.h"

namespace {

// The option body as the frame's inline body, content type 1, then the
// frame.
int writeOptionFrame(HTTPCommon& frame, MessageOptionBody& body) {
    if (cfl::writeOptionBody(frame, body) < 0) return -1;
    frame.contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(frame);
}

}  // namespace

// ---- request side ----

CFLOptionBodyRequest::CFLOptionBodyRequest(uint32 operation) : m_impl(new MessageOptionBody) {
    _operation = operation;
    method = HTTP_METHOD_POST;
}
CFLOptionBodyRequest::~CFLOptionBodyRequest() { delete m_impl; }

int CFLOptionBodyRequest::serialize() {
    cfl::writeRequestUrl(*this);
    return writeOptionFrame(*this, *m_impl);
}

int CFLOptionBodyRequest::deserialize(char* buf, int len) {
    return cfl::readOptionFrame(*this, *m_impl, buf, len, cfl::Shape::Plain);
}

int CFLOptionBodyRequest::SetOption(char* name) {
    m_impl->SetOption(name);
    return 0;
}
char* CFLOptionBodyRequest::GetOption() { return const_cast<char*>(m_impl->GetOption()); }
int CFLOptionBodyRequest::SetParam(char* name, char* value) {
    m_impl->SetParam(name, value);
    return 0;
}
char* CFLOptionBodyRequest::GetParam(char* name) { return const_cast<char*>(m_impl->GetParam(name)); }

// ---- response side ----

CFLOptionBodyResponse::CFLOptionBodyResponse(uint32 operation) : m_impl(new MessageOptionBody) {
    _operation = operation;
}
CFLOptionBodyResponse::~CFLOptionBodyResponse() { delete m_impl; }

int CFLOptionBodyResponse::serialize() { return writeOptionFrame(*this, *m_impl); }

int CFLOptionBodyResponse::deserialize(char* buf, int len) {
    return cfl::readOptionFrame(*this, *m_impl, buf, len, cfl::Shape::Large2, true);
}

int CFLOptionBodyResponse::SetOption(char* name) {
    m_impl->SetOption(name);
    return 0;
}
char* CFLOptionBodyResponse::GetOption() { return const_cast<char*>(m_impl->GetOption()); }
int CFLOptionBodyResponse::SetParam(char* name, char* value) {
    m_impl->SetParam(name, value);
    return 0;
}
char* CFLOptionBodyResponse::GetParam(char* name) { return const_cast<char*>(m_impl->GetParam(name)); }

// ---- the two operations ----

CFLTrafficConfigRequest::CFLTrafficConfigRequest() : CFLOptionBodyRequest(CFL_TRAFFIC_CONFIG) {}
CFLTrafficConfigRequest::~CFLTrafficConfigRequest() {}
CFLTrafficConfigResponse::CFLTrafficConfigResponse() : CFLOptionBodyResponse(CFL_TRAFFIC_CONFIG) {}
CFLTrafficConfigResponse::~CFLTrafficConfigResponse() {}

CFLCarWifiStateRequest::CFLCarWifiStateRequest() : CFLOptionBodyRequest(CFL_CAR_WIFI_STATE) {}
CFLCarWifiStateRequest::~CFLCarWifiStateRequest() {}
CFLCarWifiStateResponse::CFLCarWifiStateResponse() : CFLOptionBodyResponse(CFL_CAR_WIFI_STATE) {}
CFLCarWifiStateResponse::~CFLCarWifiStateResponse() {}

CFL_REQUEST_FACTORY(CFLTrafficConfigRequest)
CFL_RESPONSE_FACTORY(CFLTrafficConfigResponse)
CFL_REQUEST_FACTORY(CFLCarWifiStateRequest)
CFL_RESPONSE_FACTORY(CFLCarWifiStateResponse)
