#include "protocol/CFL_PCSPTS/CFL_TrafficFlow.h"

#include <string.h>

#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/MessageHelper.h"

namespace {

// Work line of the count report's pairs; also its reader's pair buffer.
const int kFlowLine = 4224;

}  // namespace

CFLTrafficFlowRequest::CFLTrafficFlowRequest() : _interval(0), _trafficFlow(0), _time(0) {
    _operation = CFL_TRAFFIC_FLOW;
    method = HTTP_METHOD_POST;
    memset(_channelId, 0, sizeof _channelId);
    memset(_direct, 0, sizeof _direct);
}
CFLTrafficFlowRequest::~CFLTrafficFlowRequest() {}

int CFLTrafficFlowRequest::serialize() {
    return cfl::UrlFormWriter(*this, kFlowLine)
        .text("channelid", _channelId)
        .text("direct", _direct)
        .u32("interval", _interval)
        .i64("time", _time)
        .last()
        .u32("type", _trafficFlow)
        .finish();
}

int CFLTrafficFlowRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kFlowLine)
        .val("channelid", _channelId)
        .val("direct", _direct)
        .val("interval", _interval)
        .val("time", _time)
        .val("type", _trafficFlow)
        .read(data, len, cfl::Shape::Plain);
}

CFLTrafficFlowResponse::CFLTrafficFlowResponse() : CFLSaltRequiredResponse(CFL_TRAFFIC_FLOW) {
    method = HTTP_METHOD_POST;
}
CFLTrafficFlowResponse::~CFLTrafficFlowResponse() {}

CFLSubscribeTrafficFlowRequest::CFLSubscribeTrafficFlowRequest() : _subscribeFlag(0), _type(0) {
    _operation = CFL_SUSCRIBE_TRAFFIC_FLOW;
    method = HTTP_METHOD_POST;
}
CFLSubscribeTrafficFlowRequest::~CFLSubscribeTrafficFlowRequest() {}

int CFLSubscribeTrafficFlowRequest::serialize() {
    cfl::writeRequestUrl(*this);
    UrlHelper h;
    h.AppendParam("flag1", _subscribeFlag);
    h.AppendParam("type", _type);
    char text[cfl::kInlineBody];
    int n = h.ToStream(text, sizeof text);
    if (n < 0 || cfl::setInlineBody(*this, text, n) < 0) return -1;
    contentType = 5;
    return cfl::writeFrame(*this);
}

int CFLSubscribeTrafficFlowRequest::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &body);
    if (used <= 0) return used;
    UrlHelper h;
    h.FromStream(getBody(), getBodyLen());
    _subscribeFlag = h.GetParamAsInt("flag1");
    _type = h.GetParamAsInt("type");
    return used;
}

CFLSubscribeTrafficFlowResponse::CFLSubscribeTrafficFlowResponse() : _result(0) {
    _operation = CFL_SUSCRIBE_TRAFFIC_FLOW;
    method = HTTP_METHOD_POST;
}
CFLSubscribeTrafficFlowResponse::~CFLSubscribeTrafficFlowResponse() {}

int CFLSubscribeTrafficFlowResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("result", (uint32)_result).finish();
}

int CFLSubscribeTrafficFlowResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("result", _result).read(data, len);
}

CFL_REQUEST_FACTORY(CFLTrafficFlowRequest)
CFL_RESPONSE_FACTORY(CFLTrafficFlowResponse)
CFL_REQUEST_FACTORY(CFLSubscribeTrafficFlowRequest)
CFL_RESPONSE_FACTORY(CFLSubscribeTrafficFlowResponse)
