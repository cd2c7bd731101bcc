#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"

#include <string.h>

#include <new>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"

CFLNotifyPtsListRequest::CFLNotifyPtsListRequest() : _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = CFL_FUN_NOTIFY_PTS_LIST;
    method = HTTP_METHOD_POST;
}

CFLNotifyPtsListRequest::~CFLNotifyPtsListRequest() {
    delete[] _data;
    delete[] _encodeBuf;
}

int CFLNotifyPtsListRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, 5); }

int CFLNotifyPtsListRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

int CFLNotifyPtsListRequest::setData(const char* data, uint32 len) { return cfl::setPayload(_data, _len, data, len); }

int CFLNotifyPtsListRequest::encode() {
    if (_data == nullptr && _len != 0) return -1;
    if (_len > (uint32)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder enc(1024);
    enc.pairs().u32("size", _len);
    // The document is text: it ends at its first NUL.
    int n = _data ? (int)strnlen(_data, _len) : 0;
    if (enc.raw("xml", _data, n) < 0) return -1;
    return enc.finish(_encodeBuf, _encodeLen);
}

int CFLNotifyPtsListRequest::decode(char* buf, int len) {
    if (buf == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    char* data = new (std::nothrow) char[(size_t)len + 1]();
    if (data == nullptr) return -1;
    uint32 size = _len;
    size_t dataLen = 0;
    try {
        cfl::walkPairs(
            buf, len, 0,
            [&](const char* key, const char* value) {
                if (strcmp(key, "size") == 0) {
                    cfl::convertValue(value, size);
                } else if (strcmp(key, "xml") == 0) {
                    dataLen = strnlen(value, (size_t)len);
                    memcpy(data, value, dataLen);
                }
            },
            cfl::PairTrim::Both, "xml");
    } catch (const std::bad_alloc&) {
        delete[] data;
        return -1;
    }
    delete[] _data;
    _data = data;
    _len = size > dataLen ? (uint32)dataLen : size;
    return 0;
}

CFLNotifyPtsListResponse::CFLNotifyPtsListResponse() : _Result(0) { _operation = CFL_FUN_NOTIFY_PTS_LIST; }
CFLNotifyPtsListResponse::~CFLNotifyPtsListResponse() {}

int CFLNotifyPtsListResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("result", (uint32)_Result).finish(); }

int CFLNotifyPtsListResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("result", _Result).read(data, len);
}

CFL_REQUEST_FACTORY(CFLNotifyPtsListRequest)
CFL_RESPONSE_FACTORY(CFLNotifyPtsListResponse)
