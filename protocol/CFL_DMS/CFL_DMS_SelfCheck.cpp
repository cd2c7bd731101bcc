#include "protocol/CFL_DMS/CFL_DMS_SelfCheck.h"

#include <string.h>

#include <string>

#include "protocol/CFLPublicFun.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/MessageHelper.h"

CFLDMSDevSelfCheckNotifyRequest::CFLDMSDevSelfCheckNotifyRequest() : CFLHeadRequest(CFL_DEV_SELF_CHECK_NOTIFY) {
    deviceId[0] = 0;
}
CFLDMSDevSelfCheckNotifyRequest::~CFLDMSDevSelfCheckNotifyRequest() {}

int CFLDMSDevSelfCheckNotifyRequest::encode() {
    try {
        UrlHelper u;
        u.AppendParam("deviceId", cfl::fieldText(deviceId));
        u.AppendParam("devinfo", qrn::Json::StyledWriter().write(devinfo));
        qrn::DStr text = u.GetURL();
        // The "&" behind the last pair goes.
        if (text.length() > 0) text.erase(text.length() - 1, 1);
        _encodeBuf = text;
    } catch (...) {
        return -1;
    }
    return 0;
}

const char* CFLDMSDevSelfCheckNotifyRequest::getEncodeBuf() { return _encodeBuf.c_str(); }
int CFLDMSDevSelfCheckNotifyRequest::getEncodeLen() { return _encodeBuf.length(); }

// Read by hand: "devinfo" is a JSON document parsed from the pair's text,
// which no list entry reads.
int CFLDMSDevSelfCheckNotifyRequest::decode(const char* buf, int len) {
    if (buf == nullptr || len < 0) return -1;
    std::string json;
    try {
        if (cfl::UrlHelperReader(*this).val("deviceId", deviceId).val("devinfo", json).readBody(buf, len) < 0)
            return -1;
        // The parser ProtocolUnCompress uses for a plain body (comments
        // kept); a document only replaces devinfo once it has parsed.
        qrn::Json::Value doc;
        if (json.empty() || ProtocolUnCompress(doc, json.data(), (int)json.size(), 0, 0, 0) != 0) return -1;
        devinfo.swap(doc);
    } catch (...) {
        return -1;
    }
    return 0;
}

CFLDMSDevSelfCheckNotifyResponse::CFLDMSDevSelfCheckNotifyResponse() : CFLHeadResponse(CFL_DEV_SELF_CHECK_NOTIFY) {}
CFLDMSDevSelfCheckNotifyResponse::~CFLDMSDevSelfCheckNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLDMSDevSelfCheckNotifyRequest)
CFL_RESPONSE_FACTORY(CFLDMSDevSelfCheckNotifyResponse)
