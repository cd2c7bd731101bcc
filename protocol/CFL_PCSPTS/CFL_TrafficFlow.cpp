/*
 * Handles two exchanges: a traffic count that is answered with the salt, and a subscription switch
 * that is answered with a result code. The count report and the subscription's answer are driven
 * by field lists, whereas the subscription request builds and splits its body itself through
 * UrlHelper. Its writer therefore has to keep its own order: URL, body, content type, then the
 * frame.
 */
#include "protocol/CFL_PCSPTS/CFL_TrafficFlow.h"

#include <string.h>

#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/MessageHelper.h"

namespace {

// The count report's pairs in wire order, "type" (the count) last; "time"
// travels as a signed decimal.
struct FlowPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelid", &M::_channelId);
        // The member has four bytes, so it holds at most three characters and the closing NUL.
        f("direct", &M::_direct);
        f("interval", &M::_interval);
        f("time", &M::_time);
        // The key "type" means the count only in this message; the subscription request uses the
        // same key for its _type. The count has 16 bits, so a received 65537 is stored as 1.
        f("type", &M::_trafficFlow);
    }
};

// Shared by the answer's constructor, writer and reader; an element added here becomes part of all
// three.
struct SubscribeAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("result", &M::_result);
    }
};

}  // namespace

CFLTrafficFlowRequest::CFLTrafficFlowRequest() { cfl::initRequest<FlowPairs>(*this, CFL_TRAFFIC_FLOW); }
CFLTrafficFlowRequest::~CFLTrafficFlowRequest() {}

int CFLTrafficFlowRequest::serialize() { return cfl::writeForm<FlowPairs>(*this); }

int CFLTrafficFlowRequest::deserialize(char* data, int len) { return cfl::readForm<FlowPairs>(*this, data, len); }

CFLTrafficFlowResponse::CFLTrafficFlowResponse() : CFLSaltRequiredResponse(CFL_TRAFFIC_FLOW) {
    // Follows the base constructor, so it overrides whatever method that one chose.
    method = HTTP_METHOD_POST;
}
CFLTrafficFlowResponse::~CFLTrafficFlowResponse() {}

// The subscription's body is written and read by hand through UrlHelper
// (its "%d" pairs and GetParamAsInt readings); the constructor clears its
// members itself.
CFLSubscribeTrafficFlowRequest::CFLSubscribeTrafficFlowRequest() : _subscribeFlag(0), _type(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_SUSCRIBE_TRAFFIC_FLOW);
}
CFLSubscribeTrafficFlowRequest::~CFLSubscribeTrafficFlowRequest() {}

int CFLSubscribeTrafficFlowRequest::serialize() {
    cfl::writeRequestUrl(*this);
    UrlHelper h;
    h.AppendParam("flag1", _subscribeFlag);
    h.AppendParam("type", _type);
    char text[cfl::kInlineBody];
    int n = h.ToStream(text, sizeof text);
    // Either failure, a text that could not be produced or a body that was not accepted, ends the
    // call before a frame is written, though the URL has been set by then.
    if (n < 0 || cfl::setInlineBody(*this, text, n) < 0) return -1;
    // Must precede writeFrame(), which is given only the message and so takes the content type
    // from it.
    contentType = CONTENT_TYPE_OCTET_STREAM;
    return cfl::writeFrame(*this);
}

int CFLSubscribeTrafficFlowRequest::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &body);
    // Zero and negative results go back to the caller unchanged, and both members keep their
    // earlier values.
    if (used <= 0) return used;
    UrlHelper h;
    h.FromStream(getBody(), getBodyLen());
    // An absent key overwrites the old value with 0, so a body without "flag1" cannot be told from
    // one with "flag1=0".
    _subscribeFlag = h.GetParamAsInt("flag1");
    _type = h.GetParamAsInt("type");
    return used;
}

CFLSubscribeTrafficFlowResponse::CFLSubscribeTrafficFlowResponse() {
    cfl::initResponse<SubscribeAnswer>(*this, CFL_SUSCRIBE_TRAFFIC_FLOW);
    method = HTTP_METHOD_POST;
}
CFLSubscribeTrafficFlowResponse::~CFLSubscribeTrafficFlowResponse() {}

int CFLSubscribeTrafficFlowResponse::serialize() { return cfl::writeTinyXml<SubscribeAnswer>(*this); }

int CFLSubscribeTrafficFlowResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SubscribeAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLTrafficFlowRequest)
CFL_RESPONSE_FACTORY(CFLTrafficFlowResponse)
CFL_REQUEST_FACTORY(CFLSubscribeTrafficFlowRequest)
CFL_RESPONSE_FACTORY(CFLSubscribeTrafficFlowResponse)
