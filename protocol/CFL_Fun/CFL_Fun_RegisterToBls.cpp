/*
 * Writes and reads the registration of a server unit and its answer. The plain members go through
 * one field list per message, used for initialising, writing and reading alike. The binary keys
 * are handled beside the lists: on the way out PacketDataToHexStr turns the key bytes into text
 * that follows the listed fields, and on the way in read_key turns the text back into bytes and a
 * length. Text and bytes are tied together by the 1024-byte text buffers used on both sides.
 */
#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"

#include <string.h>

#include <tinyxml.h>
#include "protocol/CFL_Fun/detail/CFL_Fun_HexKey.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

// Two upper-case digits are written per byte, high half first: the byte 0x4F becomes "4F". Input
// that does not fit is cut at a whole byte, never between its two digits.
char* PacketDataToHexStr(const char* src, int srcLen, char* dst, int dstLen) {
    static const char kDigits[] = "0123456789ABCDEF";
    // With nothing to convert, dst is left untouched, not even terminated. The callers here start
    // from a zeroed buffer, so an empty key gives an empty text.
    if (dst == nullptr || src == nullptr || srcLen < 1 || dstLen < 1) return dst;
    int n = srcLen < 511 ? srcLen : 511;
    // One byte of dst is kept for the NUL: a dstLen of 1024 allows 511 bytes, that is 1022 digits
    // and the terminator at index 1022.
    if (n > (dstLen - 1) / 2) n = (dstLen - 1) / 2;
    for (int i = 0; i < n; ++i) {
        // The unsigned type matters: a negative char would shift to a negative index into kDigits.
        unsigned char b = (unsigned char)src[i];
        dst[2 * i] = kDigits[b >> 4];
        dst[2 * i + 1] = kDigits[b & 15];
    }
    dst[2 * n] = 0;
    return dst;
}

static int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Takes both cases of a letter: 'A' is 65 and gives 10, 'a' is 97 and gives 42, whose low four
    // bits are 10 again. Other characters are not refused but still yield some value from 0 to 15.
    return (c - 55) & 15;
}

int ParseHexStrToData(const char* src, int srcLen, char* dst, int dstLen) {
    if (dst == nullptr || src == nullptr || srcLen < 1) return 0;
    // An odd last digit is dropped: 5 characters give 2 bytes. Text from read_key has at most 1023
    // characters, so it takes the first branch and gives at most 511 bytes.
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
    // The length comes from the decoded text, not from a field of its own. Bytes of key past the
    // new length keep their old values, so use keyLen as the bound.
    keyLen = ParseHexStrToData(hex, (int)strlen(hex), key, (int)N);
}

namespace {

using cfl::Presence;

// The writer's pair line and the reader's pair buffer.
const int kRegisterLine = 1152;
const int kRegisterPairBuf = 2048;

// In wire order; the key ("publicKey", hexadecimal) follows as the last
// pair. "proxyPort", "marryip" and "tcpAddr" are written only when set.
struct RegisterPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_svrType);
        f("id", &M::_svrId);
        f("capability", &M::_capacity);
        f("session", &M::_currSession);
        f("path", &M::_svrPath);
        f("sn", &M::_machineSN);
        f("proxyPort", cfl::ifPositive(&M::_devRegPort));
        f("marryip", cfl::ifNotEmpty(&M::_mtsId));
        f("tcpAddr", cfl::ifNotEmpty(&M::_tcpAddr));
        f("manufacturer", &M::_manufacturer);
        f("isCloud", &M::_isCloud);
        f("mdsAddr", &M::_mdsAddr);
        f("mdsUUID", &M::_mdsUUID);
        f("mdsUsrName", &M::_mdsUsrName);
        f("isLocalDataCenter", &M::_isLocalDataCenter);
        f("mdsPwd", &M::_mdsPwd);
    }
};

// In document order; the key ("cmsKey", hexadecimal) follows as the last
// element.
struct RegisterAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("expires", &M::_expires, Presence::Required);
        f("time", &M::_time, Presence::Required);
        f("id", &M::_svrId, Presence::Optional);
    }
};

}  // namespace

CFLRegisterToBlsRequest::CFLRegisterToBlsRequest() {
    cfl::initRequest<RegisterPairs>(*this, CFL_REGISTER_TO_BLS);
    // The key members are in no field list, so they are cleared here by hand.
    _publicKeyLen = 0;
    memset(_publicKey, 0, sizeof _publicKey);
}
CFLRegisterToBlsRequest::~CFLRegisterToBlsRequest() {}

// Written and read by hand: the key travels as the hexadecimal text of a
// binary member and its length, which no list entry carries.
int CFLRegisterToBlsRequest::serialize() {
    char hex[1024] = {0};
    PacketDataToHexStr(_publicKey, _publicKeyLen, hex, sizeof hex);
    cfl::UrlFormWriter w(*this, kRegisterLine);
    // The listed pairs keep their final "&" because the key pair still follows. That pair needs at
    // most 1032 characters, 10 for "publicKey=" and 1022 digits, and so fits the 1152-byte line.
    return cfl::putFields<RegisterPairs>(w, *this, cfl::LastPair::WithAmp).last().text("publicKey", hex).finish();
}

int CFLRegisterToBlsRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kRegisterPairBuf);
    return cfl::readFields<RegisterPairs>(r, *this)
        .on("publicKey", [this](const char* v) { read_key(v, _publicKey, _publicKeyLen); })
        .read(data, len, cfl::Shape::Plain);
}

CFLRegisterToBlsResponse::CFLRegisterToBlsResponse() {
    cfl::initResponse<RegisterAnswer>(*this, CFL_REGISTER_TO_BLS);
    _cmsKeyLen = 0;
    memset(_cmsKey, 0, sizeof _cmsKey);
}
CFLRegisterToBlsResponse::~CFLRegisterToBlsResponse() {}

// Written and read by hand: the key, as in the request.
int CFLRegisterToBlsResponse::serialize() {
    char hex[1024] = {0};
    PacketDataToHexStr(_cmsKey, _cmsKeyLen, hex, sizeof hex);
    cfl::TinyXmlWriter w(*this);
    return cfl::putElements<RegisterAnswer>(w, *this).text("cmsKey", hex).finish();
}

int CFLRegisterToBlsResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<RegisterAnswer>(r, *this)
        .element(
            "cmsKey",
            [this](const TiXmlElement* e) {
                const char* text = e ? e->GetText() : nullptr;
                // A missing element and one without text both end with length 0, and 0 is returned
                // either way. The old bytes stay in _cmsKey, so _cmsKeyLen decides whether there
                // is a key.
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
