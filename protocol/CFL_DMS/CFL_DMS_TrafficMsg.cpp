#include "protocol/CFL_DMS/CFL_DMS_TrafficMsg.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs before the traffic payload, in wire order ("%u" both).
struct TrafficPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
        f("count", &M::_len);
    }
};

// The head of the two device-management requests with a URL: content type
// 1 ("text/xml").
int writeXmlHead(CFLMessageRequest& req) { return cfl::writeHead(req, cfl::UrlKind::Plain, CONTENT_TYPE_XML); }

// The pairs, then key, "=" and the payload text, in a buffer of at least the
// payload's length + 1024 bytes; a buffer of that size above 64 MiB is
// refused (-1, the old body kept).
template <class Msg>
int32 encodePayload(Msg& m, const char* key, const std::function<void(cfl::PairFormatter&)>& pairs) {
    if ((int64)m._len + 1024 > cfl::kMaxPeerAllocation) return -1;
    return cfl::encodeTextTail(pairs, key, m._data, m._len, m._encodeBuf, m._encodeLen);
}

}  // namespace

// ---- traffic message ------------------------------------------------------------

CFLTrafficMsgRequest::CFLTrafficMsgRequest() {
    cfl::initRequest<TrafficPairs>(*this, CFL_TRAFFIC_MSG);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
    _type = -1;
}
CFLTrafficMsgRequest::~CFLTrafficMsgRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLTrafficMsgRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::None, cfl::kKeepContentType, cfl::HeadBody::Keep);
}

int CFLTrafficMsgRequest::deserialize(char* data, int len) {
    if (data == nullptr) return -1;
    int r = cfl::readHead(*this, data, len, cfl::Shape::Large2);
    return r == -1 ? -2 : r;
}

void CFLTrafficMsgRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLTrafficMsgRequest::encode() {
    return encodePayload(*this, "data",
                         [this](cfl::PairFormatter& p) { cfl::putLeadingPairs<TrafficPairs>(p, *this); });
}

int32 CFLTrafficMsgRequest::decode(char* buf, int len) {
    cfl::TwoStepDecoder d(0);
    return cfl::readFields<TrafficPairs>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .rawTail("data")
        .decodeCopy(buf, len);
}

CFLTrafficMsgResponse::CFLTrafficMsgResponse() : CFLHeadResponse(CFL_TRAFFIC_MSG) {}
CFLTrafficMsgResponse::~CFLTrafficMsgResponse() {}

// ---- batch device properties ------------------------------------------------------

CFLBatchSetDevPropRequest::CFLBatchSetDevPropRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_BATCH_SET_DEV_PROP);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}
CFLBatchSetDevPropRequest::~CFLBatchSetDevPropRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLBatchSetDevPropRequest::serialize() { return writeXmlHead(*this); }

int CFLBatchSetDevPropRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLBatchSetDevPropRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLBatchSetDevPropRequest::encode() {
    return encodePayload(*this, "xmlInfo", [](cfl::PairFormatter&) {});
}

CFLBatchSetDevPropResponse::CFLBatchSetDevPropResponse() : CFLHeadResponse(CFL_BATCH_SET_DEV_PROP) {}
CFLBatchSetDevPropResponse::~CFLBatchSetDevPropResponse() {}

// ---- flow state -------------------------------------------------------------------

CFLFlowStateRequest::CFLFlowStateRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_FLOW_STATE); }
CFLFlowStateRequest::~CFLFlowStateRequest() {}

int CFLFlowStateRequest::serialize() { return writeXmlHead(*this); }

int CFLFlowStateRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLFlowStateResponse::CFLFlowStateResponse() : CFLHeadResponse(CFL_FLOW_STATE) {}
CFLFlowStateResponse::~CFLFlowStateResponse() {}

CFL_REQUEST_FACTORY(CFLTrafficMsgRequest)
CFL_RESPONSE_FACTORY(CFLTrafficMsgResponse)
CFL_REQUEST_FACTORY(CFLBatchSetDevPropRequest)
CFL_RESPONSE_FACTORY(CFLBatchSetDevPropResponse)
CFL_REQUEST_FACTORY(CFLFlowStateRequest)
CFL_RESPONSE_FACTORY(CFLFlowStateResponse)
