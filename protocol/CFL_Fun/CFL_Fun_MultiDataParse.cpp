#include "protocol/CFL_Fun/CFL_Fun_MultiDataParse.h"

#include <stdint.h>
#include <string.h>

#include <new>
#include "protocol/codec/CFL_CodecCommon.h"
namespace {

const char kTypeLine[] = "Content-Type: ";
const int kTypeLineLen = (int)sizeof(kTypeLine) - 1;

// The part's "Content-Type: " line within len bytes: the offset just behind
// its "\r\n", or -1 (no such line, or no line end within len). The value is
// copied into type (size bytes) when it has fewer than size - 1 characters;
// otherwise type is left alone.
int typeLine(const char* part, int len, char* type, int size) {
    int at = cfl::findBytes(part, len, kTypeLine, kTypeLineLen);
    if (at < 0) return -1;
    int value = at + kTypeLineLen;
    int end = cfl::findBytes(part + value, len - value, "\r\n", 2);
    if (end < 0) return -1;
    if (type != nullptr && size > 0 && end + 1 < size) {
        memcpy(type, part + value, (size_t)end);
        type[end] = 0;
    }
    return value + end + 2;
}

// The bytes a reader holds from p on (its unread bytes run from data for
// total bytes), or -1 when p lies outside them.
int bytesFrom(const char* data, int total, const char* p) {
    if (data == nullptr || p == nullptr || total < 0) return -1;
    uintptr_t from = (uintptr_t)data, at = (uintptr_t)p;
    if (at < from || at - from > (uintptr_t)total) return -1;
    return total - (int)(at - from);
}

void initReader(bool& end, char (&boundary)[64], int32& total, char*& at, char* data, int len, const char* text) {
    end = false;
    cfl::copyText(boundary, text != nullptr ? text : "");
    at = data;
    total = data != nullptr && len > 0 ? len : 0;
}

int boundaryLength(const char (&boundary)[64]) { return (int)strnlen(boundary, sizeof boundary); }

// A part record as a refused part leaves it: the fields are filled only
// when the part is taken.
template <class Record>
int takePart(Record* record, const char* type, const char* payload, int n, int bufferSize) {
    char* buf = new (std::nothrow) char[(size_t)bufferSize]();
    if (buf == nullptr) return -1;
    memcpy(buf, payload, (size_t)n);
    cfl::copyText(record->dataType, type);
    record->dateLen = n + 1;
    record->databuf = buf;
    return 0;
}

}  // namespace

int newBlockCalc(int n) {
    const int kBlock = 512;
    if (n < 1 || n > 14 * kBlock) return n;
    return (n + kBlock - 1) / kBlock * kBlock;
}

// ---- CMultiDataParse -----------------------------------------------------------

CMultiDataParse::CMultiDataParse() : _bIsEnd(false), _boundry(), _totalLen(0), _data(nullptr) {}

CMultiDataParse::CMultiDataParse(char* data, int len, char* boundary) {
    initReader(_bIsEnd, _boundry, _totalLen, _data, data, len, boundary);
}

int CMultiDataParse::getBoundryPos(char* data, int len) {
    int l = boundaryLength(_boundry);
    if (data == nullptr || len < 0) len = 0;
    // An empty boundary would match everywhere and never move the reader.
    if (l + 1 >= len || l == 0) {
        _bIsEnd = true;
        return -1;
    }
    // The match must leave two bytes behind it for the closing "--".
    int pos = cfl::findBytes(data, len - 2, _boundry, l);
    if (pos < 0) return -1;
    if (data[pos + l] == '-' && data[pos + l + 1] == '-') _bIsEnd = true;
    return pos;
}

int CMultiDataParse::parsePackType(char* part, char* type, int size) {
    int len = bytesFrom(_data, _totalLen, part);
    return len < 0 ? -1 : typeLine(part, len, type, size);
}

int CMultiDataParse::parsePackType(char* part, int len, char* type, int size) {
    if (part == nullptr || len < 0) return -1;
    return typeLine(part, len, type, size);
}

int CMultiDataParse::getOnePack(StuBinaryData* record) {
    if (record == nullptr) return -1;
    if (getBoundryPos(_data, _totalLen) != 0) return -2;
    int l = boundaryLength(_boundry);
    char* part = _data + l;
    int k = getBoundryPos(part, _totalLen - l);
    if (k < 0) return -3;
    // The type line must lie whole in front of the next delimiter.
    char type[sizeof record->dataType] = {};
    int t = typeLine(part, k, type, (int)sizeof type);
    if (t < 0) return -4;
    if (takePart(record, type, part + t, k - t, k - t + 1) < 0) return -1;
    _data += l + k;
    _totalLen -= l + k;
    return 0;
}

// ---- CMultiDataParseStandard ---------------------------------------------------

CMultiDataParseStandard::CMultiDataParseStandard() : _bIsEnd(false), _boundry(), _totalLen(0), _data(nullptr) {}

CMultiDataParseStandard::CMultiDataParseStandard(char* data, int len, char* boundary) {
    initReader(_bIsEnd, _boundry, _totalLen, _data, data, len, boundary);
}

int CMultiDataParseStandard::getBoundryPos(char* data, int len) {
    int l = boundaryLength(_boundry);
    if (data == nullptr || len < 0) len = 0;
    if (l + 4 >= len || l == 0) {
        _bIsEnd = true;
        return -1;
    }
    char delimiter[2 + sizeof _boundry] = {'-', '-'};
    memcpy(delimiter + 2, _boundry, (size_t)l);
    // The match must leave two bytes behind it.
    return cfl::findBytes(data, len - 2, delimiter, l + 2);
}

int CMultiDataParseStandard::getBoundaryHeadEnd(char* part, int len) {
    if (part == nullptr || len < 0) return -1;
    int at = cfl::findBytes(part, len, "\r\n\r\n", 4);
    return at >= 0 && at + 4 < len ? at + 4 : -1;
}

int CMultiDataParseStandard::parsePackType(char* part, char* type, int size) {
    int len = bytesFrom(_data, _totalLen, part);
    return len < 0 ? -1 : typeLine(part, len, type, size);
}

int CMultiDataParseStandard::parsePackType(char* part, int len, char* type, int size) {
    if (part == nullptr || len < 0) return -1;
    return typeLine(part, len, type, size);
}

int CMultiDataParseStandard::getOnePack(StuBinaryDataStandard* record) {
    if (record == nullptr) return -1;
    if (getBoundryPos(_data, _totalLen) != 0) return -1;
    int n = boundaryLength(_boundry) + 2;
    char* part = _data + n;
    int k = getBoundryPos(part, _totalLen - n);
    if (k < 0) return -1;
    // The type line and the head's empty line must lie in front of the next
    // delimiter (a payload may be empty: the empty line then ends at it).
    char type[sizeof record->dataType] = {};
    if (typeLine(part, k, type, (int)sizeof type) < 0) return -1;
    int blank = cfl::findBytes(part, k, "\r\n\r\n", 4);
    if (blank < 0) return -1;
    int e = blank + 4;
    if (takePart(record, type, part + e, k - e, newBlockCalc(k - e + 1)) < 0) return -1;
    _data += n + k;
    _totalLen -= n + k;
    return 0;
}
