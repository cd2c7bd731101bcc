#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

struct ResultElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("result", &M::_Result);
    }
};

}  // namespace

CFLNotifyPtsListRequest::CFLNotifyPtsListRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_FUN_NOTIFY_PTS_LIST);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLNotifyPtsListRequest::~CFLNotifyPtsListRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLNotifyPtsListRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLNotifyPtsListRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

int CFLNotifyPtsListRequest::setData(const char* data, uint32 len) { return cfl::setPayload(_data, _len, data, len); }

int CFLNotifyPtsListRequest::encode() { return cfl::encodeSizeXml(_data, _len, _encodeBuf, _encodeLen); }

int CFLNotifyPtsListRequest::decode(char* buf, int len) { return cfl::decodeSizeXml(buf, len, _data, _len); }

CFLNotifyPtsListResponse::CFLNotifyPtsListResponse() {
    cfl::initResponse<ResultElement>(*this, CFL_FUN_NOTIFY_PTS_LIST);
}
CFLNotifyPtsListResponse::~CFLNotifyPtsListResponse() {}

int CFLNotifyPtsListResponse::serialize() { return cfl::writeTinyXml<ResultElement>(*this); }

int CFLNotifyPtsListResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ResultElement>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLNotifyPtsListRequest)
CFL_RESPONSE_FACTORY(CFLNotifyPtsListResponse)
