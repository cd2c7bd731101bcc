#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"

#include <string.h>

#include <tinyxml.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

char* PacketDataToHexStr(const char* src, int srcLen, char* dst, int dstLen) {
    static const char kDigits[] = "0123456789ABCDEF";
    if (dst == nullptr || src == nullptr || srcLen < 1 || dstLen < 1) return dst;
    int n = srcLen < 511 ? srcLen : 511;
    if (n > (dstLen - 1) / 2) n = (dstLen - 1) / 2;
    for (int i = 0; i < n; ++i) {
        unsigned char b = (unsigned char)src[i];
        dst[2 * i] = kDigits[b >> 4];
        dst[2 * i + 1] = kDigits[b & 15];
    }
    dst[2 * n] = 0;
    return dst;
}

static int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c - 55) & 15;
}

int ParseHexStrToData(const char* src, int srcLen, char* dst, int dstLen) {
    if (dst == nullptr || src == nullptr || srcLen < 1) return 0;
    int n = srcLen <= 1024 ? srcLen / 2 : 256;
    if (n > dstLen) n = dstLen;
    for (int i = 0; i < n; ++i) dst[i] = (char)(hex_value(src[2 * i]) << 4 | hex_value(src[2 * i + 1]));
    return n;
}

// Decodes a received key text (cut to 1023 characters) into key/keyLen.
template <size_t N>
static void read_key(const char* text, char (&key)[N], int& keyLen) {
    char hex[1024] = {0};
    cfl::copyText(hex, text);
    keyLen = ParseHexStrToData(hex, (int)strlen(hex), key, (int)N);
}

CFLRegisterToBlsRequest::CFLRegisterToBlsRequest()
    : _svrType(0),
      _svrId(0),
      _capacity(0),
      _currSession(0),
      _devRegPort(0),
      _isCloud(0),
      _manufacturer(0),
      _isLocalDataCenter(0),
      _publicKeyLen(0) {
    _operation = CFL_REGISTER_TO_BLS;
    method = HTTP_METHOD_POST;
    _svrPath[0] = _machineSN[0] = _tcpAddr[0] = _mtsId[0] = 0;
    _mdsAddr[0] = _mdsUUID[0] = _mdsUsrName[0] = _mdsPwd[0] = 0;
    memset(_publicKey, 0, sizeof _publicKey);
}
CFLRegisterToBlsRequest::~CFLRegisterToBlsRequest() {}

int CFLRegisterToBlsRequest::serialize() {
    cfl::UrlFormWriter w(*this, 1152);
    w.u32("type", _svrType).u32("id", _svrId).u32("capability", _capacity).u32("session", _currSession);
    w.text("path", _svrPath).text("sn", _machineSN);
    if (_devRegPort > 0) w.u32("proxyPort", _devRegPort);
    if (_mtsId[0]) w.text("marryip", _mtsId);
    if (_tcpAddr[0]) w.text("tcpAddr", _tcpAddr);
    w.u32("manufacturer", _manufacturer).u32("isCloud", _isCloud);
    w.text("mdsAddr", _mdsAddr).text("mdsUUID", _mdsUUID).text("mdsUsrName", _mdsUsrName);
    w.u32("isLocalDataCenter", _isLocalDataCenter).text("mdsPwd", _mdsPwd);
    char hex[1024] = {0};
    PacketDataToHexStr(_publicKey, _publicKeyLen, hex, sizeof hex);
    return w.last().text("publicKey", hex).finish();
}

int CFLRegisterToBlsRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 2048)
        .val("type", _svrType)
        .val("id", _svrId)
        .val("capability", _capacity)
        .val("session", _currSession)
        .val("proxyPort", _devRegPort)
        .val("manufacturer", _manufacturer)
        .val("isCloud", _isCloud)
        .val("isLocalDataCenter", _isLocalDataCenter)
        .val("path", _svrPath)
        .val("sn", _machineSN)
        .val("mdsUUID", _mdsUUID)
        .val("mdsUsrName", _mdsUsrName)
        .val("mdsPwd", _mdsPwd)
        .val("tcpAddr", _tcpAddr)
        .val("mdsAddr", _mdsAddr)
        .val("marryip", _mtsId)
        .on("publicKey", [this](const char* v) { read_key(v, _publicKey, _publicKeyLen); })
        .read(data, len, cfl::Shape::Plain);
}

CFLRegisterToBlsResponse::CFLRegisterToBlsResponse() : _time(0), _expires(0), _svrId(0), _cmsKeyLen(0) {
    _operation = CFL_REGISTER_TO_BLS;
    memset(_cmsKey, 0, sizeof _cmsKey);
}
CFLRegisterToBlsResponse::~CFLRegisterToBlsResponse() {}

int CFLRegisterToBlsResponse::serialize() {
    char hex[1024] = {0};
    PacketDataToHexStr(_cmsKey, _cmsKeyLen, hex, sizeof hex);
    return cfl::TinyXmlWriter(*this)
        .u32("expires", _expires)
        .u32("time", _time)
        .u32("id", _svrId)
        .text("cmsKey", hex)
        .finish();
}

int CFLRegisterToBlsResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("expires", _expires)
        .val("time", _time)
        .val("id", _svrId, cfl::Presence::Optional)
        .element(
            "cmsKey",
            [this](const TiXmlElement* e) {
                const char* text = e ? e->GetText() : nullptr;
                if (text)
                    read_key(text, _cmsKey, _cmsKeyLen);
                else
                    _cmsKeyLen = 0;
                return 0;
            },
            cfl::Presence::Optional)
        .read(data, len);
}

CFL_REQUEST_FACTORY(CFLRegisterToBlsRequest)
CFL_RESPONSE_FACTORY(CFLRegisterToBlsResponse)
