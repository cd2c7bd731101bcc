#include "protocol/CFL_DMS/CFL_DMS_TrafficConfig.h"

#include <type_traits>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

template <class Base>
CFLOptionBodyMessage<Base>::CFLOptionBodyMessage(uint32 operation) : m_impl(new MessageOptionBody) {
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value)
        cfl::initRequest<cfl::NoFields>(*this, operation);
    else
        cfl::initResponse<cfl::NoFields>(*this, operation);
}
template <class Base>
CFLOptionBodyMessage<Base>::~CFLOptionBodyMessage() {
    delete m_impl;
}

template <class Base>
int CFLOptionBodyMessage<Base>::serialize() {
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value) cfl::writeRequestUrl(*this);
    if (cfl::writeOptionBody(*this, *m_impl) < 0) return -1;
    this->contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(*this);
}

template <class Base>
int CFLOptionBodyMessage<Base>::deserialize(char* buf, int len) {
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value)
        return cfl::readOptionFrame(*this, *m_impl, buf, len, cfl::Shape::Plain);
    else
        return cfl::readOptionFrame(*this, *m_impl, buf, len, cfl::Shape::Large2, true);
}

template <class Base>
int CFLOptionBodyMessage<Base>::SetOption(char* name) {
    m_impl->SetOption(name);
    return 0;
}
template <class Base>
char* CFLOptionBodyMessage<Base>::GetOption() {
    return const_cast<char*>(m_impl->GetOption());
}
template <class Base>
int CFLOptionBodyMessage<Base>::SetParam(char* name, char* value) {
    m_impl->SetParam(name, value);
    return 0;
}
template <class Base>
char* CFLOptionBodyMessage<Base>::GetParam(char* name) {
    return const_cast<char*>(m_impl->GetParam(name));
}

template class CFLOptionBodyMessage<CFLMessageRequest>;
template class CFLOptionBodyMessage<CFLMessageResponse>;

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
