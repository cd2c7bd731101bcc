#include "protocol/CFL_PCSPTS/CFL_Pts_Rtp_To_Pts.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CPtsRtpToPtsReq::CPtsRtpToPtsReq() : _RemotePort(0) {
    _operation = CFL_PTS_RTP_TO_PTS;
    method = HTTP_METHOD_POST;
    _CaremaId[0] = _RemoteIp[0] = _AdditionInfo[0] = 0;
}
CPtsRtpToPtsReq::~CPtsRtpToPtsReq() {}

int CPtsRtpToPtsReq::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .text("cameraid", _CaremaId)
        .text("ip", _RemoteIp)
        .u32("port", _RemotePort)
        .last()
        .text("alias", _AdditionInfo)
        .finish();
}

int CPtsRtpToPtsReq::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128)
        .val("cameraid", _CaremaId)
        .val("ip", _RemoteIp)
        .val("port", _RemotePort)
        .val("alias", _AdditionInfo)
        .read(data, len, cfl::Shape::Plain);
}

CPtsRtpToPtsRes::CPtsRtpToPtsRes() : _Result(0) {
    _operation = CFL_PTS_RTP_TO_PTS;
    _CaremaId[0] = 0;
}
CPtsRtpToPtsRes::~CPtsRtpToPtsRes() {}

int CPtsRtpToPtsRes::serialize() {
    return cfl::TinyXmlWriter(*this).u32("result", _Result).text("cameraid", _CaremaId).finish();
}

int CPtsRtpToPtsRes::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("result", _Result).val("cameraid", _CaremaId).read(data, len);
}

CFL_REQUEST_FACTORY(CPtsRtpToPtsReq)
CFL_RESPONSE_FACTORY(CPtsRtpToPtsRes)
