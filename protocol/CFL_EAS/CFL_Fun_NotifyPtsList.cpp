#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLNotifyPtsListRequest::CFLNotifyPtsListRequest() {
    _operation = CFL_FUN_NOTIFY_PTS_LIST;
    method = HTTP_METHOD_POST;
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

CFLNotifyPtsListResponse::CFLNotifyPtsListResponse() : _Result(0) { _operation = CFL_FUN_NOTIFY_PTS_LIST; }
CFLNotifyPtsListResponse::~CFLNotifyPtsListResponse() {}

int CFLNotifyPtsListResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("result", (uint32)_Result).finish(); }

int CFLNotifyPtsListResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("result", _Result).read(data, len);
}

CFL_REQUEST_FACTORY(CFLNotifyPtsListRequest)
CFL_RESPONSE_FACTORY(CFLNotifyPtsListResponse)
