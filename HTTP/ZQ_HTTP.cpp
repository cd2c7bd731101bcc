#include "HTTP/ZQ_HTTP.h"

#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>

#include "HTTP/ZQString.h"
#include "HTTP/detail/FrameStart.h"
#include "QB_API/QB_OS.h"
#include "Utils/WordHash.h"

namespace {

// What parseCommon reads of one header line.
const int kHeaderLineSize = 256;
const int kHeaderPartSize = 128;
// The longest head fromStream reads, terminator included.
const int kHeadSize = 2048;
// Bodies of this size or more travel behind the head, not in _buffer.
const int kLargeBody = 8192;
// Rows of the header table.
const int kHeaderRows = 52;
// contentLength after a head whose "Content-Length" is not a plain decimal:
// such a frame is refused, as its end cannot be known.
const int kUnreadableLength = -1;

struct MethodRow {
    int code;
    const char* verb;
    const char* version;
};

const MethodRow kMethods[] = {
    {HTTP_METHOD_GET, "GET", "HTTP/1.1"},
    {HTTP_METHOD_PUT, "PUT", "HTTP/1.1"},
    {HTTP_METHOD_POST, "POST", "HTTP/1.1"},
    {HTTP_METHOD_OPTIONS, "OPTIONS", "RTSP/1.0"},
    {HTTP_METHOD_INVITE, "INVITE", "SIP/2.0"},
    {HTTP_METHOD_ACK, "ACK", "SIP/2.0"},
    {HTTP_METHOD_BYE, "BYE", "SIP/2.0"},
    {HTTP_METHOD_INFO, "INFO", "SIP/2.0"},
    {HTTP_METHOD_REGISTER, "REGISTER", "SIP/2.0"},
    {HTTP_METHOD_DESCRIBE, "DESCRIBE", "RTSP/1.0"},
    {HTTP_METHOD_ANNOUNCE, "ANNOUNCE", "RTSP/1.0"},
    {HTTP_METHOD_SETUP, "SETUP", "RTSP/1.0"},
    {HTTP_METHOD_PLAY, "PLAY", "RTSP/1.0"},
    {HTTP_METHOD_PAUSE, "PAUSE", "RTSP/1.0"},
    {HTTP_METHOD_TEARDOWN, "TEARDOWN", "RTSP/1.0"},
    {HTTP_METHOD_GET_PARAMETER, "GET_PARAMETER", "RTSP/1.0"},
    {HTTP_METHOD_SET_PARAMETER, "SET_PARAMETER", "RTSP/1.0"},
    {HTTP_METHOD_REDIRECT, "REDIRECT", "RTSP/1.0"},
    {HTTP_METHOD_RECORD, "RECORD", "RTSP/1.0"},
};

const MethodRow* findMethod(int code) {
    for (const MethodRow& m : kMethods)
        if (m.code == code) return &m;
    return nullptr;
}

// Verbs the request parser recognises at the start of the first line, in
// the order it tests them ("GET_PARAMETER" before "GET"). REGISTER is
// recognised anywhere in the line and is tested at its place in the order.
struct VerbTest {
    const char* verb;
    int method;
    int protocol;  // 0: unchanged
};

const VerbTest kVerbs[] = {
    {"POST", HTTP_METHOD_POST, 0},
    {"GET_PARAMETER", HTTP_METHOD_GET_PARAMETER, PROTOCOL_RTSP},
    {"GET", HTTP_METHOD_GET, 0},
    {"PUT", HTTP_METHOD_PUT, 0},
    {"DELETE", HTTP_METHOD_OTHER, 0},
    {"CONNECT", HTTP_METHOD_OTHER, 0},
    {"TRACE", HTTP_METHOD_OTHER, 0},
    {"INVITE", HTTP_METHOD_INVITE, PROTOCOL_SIP},
    {"ACK", HTTP_METHOD_ACK, PROTOCOL_SIP},
    {"BYE", HTTP_METHOD_BYE, PROTOCOL_SIP},
    {"INFO", HTTP_METHOD_INFO, PROTOCOL_SIP},
    {"REGISTER", HTTP_METHOD_REGISTER, PROTOCOL_SIP},
    {"OPTIONS", HTTP_METHOD_OPTIONS, PROTOCOL_RTSP},
    {"DESCRIBE", HTTP_METHOD_DESCRIBE, PROTOCOL_RTSP},
    {"ANNOUNCE", HTTP_METHOD_ANNOUNCE, PROTOCOL_RTSP},
    {"SETUP", HTTP_METHOD_SETUP, PROTOCOL_RTSP},
    {"PLAY", HTTP_METHOD_PLAY, PROTOCOL_RTSP},
    {"PAUSE", HTTP_METHOD_PAUSE, PROTOCOL_RTSP},
    {"TEARDOWN", HTTP_METHOD_TEARDOWN, PROTOCOL_RTSP},
    {"SET_PARAMETER", HTTP_METHOD_SET_PARAMETER, PROTOCOL_RTSP},
    {"REDIRECT", HTTP_METHOD_REDIRECT, PROTOCOL_RTSP},
    {"RECORD", HTTP_METHOD_RECORD, PROTOCOL_RTSP},
};

bool startsWith(const char* text, const char* prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

// The verb test that matches the first line, or null.
const VerbTest* matchVerb(const char* line) {
    for (const VerbTest& v : kVerbs) {
        bool anywhere = v.method == HTTP_METHOD_REGISTER;
        if (anywhere ? strstr(line, v.verb) != nullptr : startsWith(line, v.verb)) return &v;
    }
    return nullptr;
}

bool hasLineBreak(const char* text, size_t len) {
    return memchr(text, '\r', len) != nullptr || memchr(text, '\n', len) != nullptr;
}

// Whether the len bytes at text hold a blank, a control character below it
// or DEL. Eight bytes at a time: a byte below 0x21 and a byte equal to 0x7F
// are found with the usual word tests (exact for bytes below 0x80; bytes
// from 0x80 up never match).
bool hasBlankOrControl(const char* text, size_t len) {
    const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= len; i += 8) {
        uint64_t x;
        memcpy(&x, text + i, 8);
        uint64_t below = (x - ones * 0x21) & ~x & highs;
        uint64_t del = x ^ (ones * 0x7F);
        del = (del - ones) & ~del & highs;
        if ((below | del) != 0) return true;
    }
    for (; i < len; ++i)
        if ((unsigned char)text[i] <= ' ' || text[i] == 0x7F) return true;
    return false;
}

// Decimal text of v ("%d") into out, which holds at least 12 characters.
// Returns the length; no terminator.
size_t formatInt(int v, char* out) {
    char digits[12];
    size_t n = 0;
    unsigned int u = v < 0 ? 0u - (unsigned int)v : (unsigned int)v;
    do {
        digits[n++] = (char)('0' + u % 10);
        u /= 10;
    } while (u != 0);
    size_t len = 0;
    if (v < 0) out[len++] = '-';
    while (n > 0) out[len++] = digits[--n];
    return len;
}

// Appends whole lines to the text in a frame buffer, never past it and never
// a part of a line; the text stays terminated.
class FrameWriter {
public:
    struct Piece {
        const char* text;
        size_t len;
    };

    FrameWriter(char* buf, size_t cap) : buf_(buf), cap_(cap), pos_(strnlen(buf, cap)) {}

    // Whether len characters and a terminator fit behind the text.
    bool fits(size_t len) const { return pos_ < cap_ && len < cap_ - pos_; }
    // false, with nothing written, when the pieces and a terminator do not
    // fit.
    bool append(std::initializer_list<Piece> pieces) {
        size_t len = 0;
        for (const Piece& p : pieces) len += p.len;
        if (!fits(len)) return false;
        for (const Piece& p : pieces) {
            memcpy(buf_ + pos_, p.text, p.len);
            pos_ += p.len;
        }
        buf_[pos_] = 0;
        return true;
    }
    // "<name>: <value>\r\n".
    bool header(const char* name, size_t nameLen, const char* value, size_t valueLen) {
        if (!fits(nameLen + valueLen + 4)) return false;
        char* p = buf_ + pos_;
        memcpy(p, name, nameLen);
        p += nameLen;
        *p++ = ':';
        *p++ = ' ';
        memcpy(p, value, valueLen);
        p += valueLen;
        *p++ = '\r';
        *p++ = '\n';
        *p = 0;
        pos_ = (size_t)(p - buf_);
        return true;
    }

private:
    char* buf_;
    size_t cap_;
    size_t pos_;
};

// The head's length in the text of the first len bytes of data (a NUL ends
// the text), or -1 when no "\r\n\r\n" ends it within the first kHeadSize - 1
// characters or the text starts with it.
int headLength(const char* data, int len) {
    if (len >= 4 && memcmp(data, "\r\n\r\n", 4) == 0) return -1;
    size_t text = len < kHeadSize - 1 ? (size_t)len : (size_t)(kHeadSize - 1);
    const char* end = data + text;
    for (const char* p = data + 1; end - p >= 4;) {
        const char* cr = (const char*)memchr(p, '\r', (size_t)(end - p) - 3);
        if (cr == nullptr) return -1;
        if (cr[1] == '\n' && cr[2] == '\r' && cr[3] == '\n') {
            size_t head = (size_t)(cr - data) + 4;
            // A NUL before the end of the terminator ends the text first.
            return memchr(data, 0, head) == nullptr ? (int)head : -1;
        }
        p = cr + 1;
    }
    return -1;
}

// ---- reading the head: spans of the head text --------------------------------

bool isTrimmed(char c) { return c == '\t' || c == ' ' || c == '\r' || c == '\n' || c == 8 || c == 12; }

// A part of a text, not terminated.
struct Span {
    const char* p;
    size_t n;
};

// s without the characters String::trim removes at both ends.
Span trimmed(Span s) {
    while (s.n > 0 && isTrimmed(*s.p)) {
        ++s.p;
        --s.n;
    }
    while (s.n > 0 && isTrimmed(s.p[s.n - 1])) --s.n;
    return s;
}

Span cut(Span s, size_t most) { return Span{s.p, s.n < most ? s.n : most}; }

// The first "\r\n" in [p, end), or null.
const char* findCrlf(const char* p, const char* end) {
    while (p < end) {
        const char* cr = (const char*)memchr(p, '\r', (size_t)(end - p));
        if (cr == nullptr || cr + 1 >= end) return nullptr;
        if (cr[1] == '\n') return cr;
        p = cr + 1;
    }
    return nullptr;
}

// The word String::readWord(text, sep) takes: up to the first sep or the
// first "\r\n", whichever comes first when both are there; else up to a
// "\r\n" that is not at the start; else the whole text.
Span wordAt(const char* text, const char* end, char sep) {
    const char* a = (const char*)memchr(text, sep, (size_t)(end - text));
    const char* b = findCrlf(text, end);
    size_t n = (size_t)(end - text);
    if (a != nullptr && b != nullptr)
        n = (size_t)((a < b ? a : b) - text);
    else if (b != nullptr && b > text)
        n = (size_t)(b - text);
    return Span{text, n};
}

// The word String::readWord(text, " ", 2) takes: the word after the first
// blank, or the first word when there is no blank.
Span secondWord(const char* text, const char* end) {
    const char* blank = (const char*)memchr(text, ' ', (size_t)(end - text));
    return wordAt(blank != nullptr ? blank + 1 : text, end, ' ');
}

// The first line as the head readers see it: String::readWord(head, "\r")
// cut to 255 characters and trimmed, copied into line[256].
void firstLine(const char* head, const char* end, char (&line)[256]) {
    Span s = trimmed(cut(wordAt(head, end, '\r'), sizeof(line) - 1));
    memcpy(line, s.p, s.n);
    line[s.n] = 0;
}

// Copies s into a field of size bytes, cut to size - 1, terminated (what
// QB_OS::strncpy does with a text of s.n characters).
void copyField(char* field, size_t size, Span s) {
    s = cut(s, size - 1);
    memcpy(field, s.p, s.n);
    field[s.n] = 0;
}

template <size_t N>
void copyField(char (&field)[N], Span s) {
    copyField(field, N, s);
}

// String::str2int of the span.
int positional(Span s) {
    uint32_t value = 0;
    for (size_t i = 0; i < s.n; ++i) value = value * 10u + (uint32_t)((int)s.p[i] - '0');
    return (int)value;
}

// A length a peer announces: true, with value set, for one or more decimal
// digits and nothing else; a value above INT_MAX reads as INT_MAX, so a
// length too large for the field is taken as too large, never as its low
// bits. False (value untouched) for any other text: a sign, a blank inside,
// another character, nothing at all.
bool plainLength(Span s, int& value) {
    if (s.n == 0) return false;
    int64_t v = 0;
    for (size_t i = 0; i < s.n; ++i) {
        unsigned d = (unsigned)(unsigned char)s.p[i] - '0';
        if (d > 9) return false;
        if (v <= INT_MAX) v = v * 10 + d;  // once above, it stays above
    }
    value = v > INT_MAX ? INT_MAX : (int)v;
    return true;
}

bool equalsText(Span s, const char* text) { return strlen(text) == s.n && memcmp(s.p, text, s.n) == 0; }

char foldCase(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

// Size of the header index: a power of two, well above the 52 names.
const unsigned kIndexSize = 256;

// The eight bytes at p with their capitals made small, as foldCase() makes
// each byte (the capitals are found in all eight at once).
uint64_t foldedWord(const char* p) {
    const uint64_t ones = 0x0101010101010101ull;
    const uint64_t high = 0x8080808080808080ull;
    uint64_t w;
    memcpy(&w, p, sizeof w);
    uint64_t low = w & ~high;
    uint64_t fromA = low + (0x80 - 'A') * ones;      // high bit: at least 'A'
    uint64_t pastZ = low + (0x80 - 'Z' - 1) * ones;  // high bit: above 'Z'
    uint64_t capitals = fromA & ~pastZ & ~w & high;  // and below 0x80
    return w | capitals >> 2;                        // 0x80 >> 2 is the case bit
}

// Whether the len bytes at a and b are the same in either case: eight at a
// time (the last word ends at the last byte), a shorter text byte by byte.
bool sameFolded(const char* a, const char* b, size_t len) {
    if (len < 8) {
        for (size_t i = 0; i < len; ++i)
            if (foldCase(a[i]) != foldCase(b[i])) return false;
        return true;
    }
    for (size_t i = 0; i + 8 < len; i += 8)
        if (foldedWord(a + i) != foldedWord(b + i)) return false;
    return foldedWord(a + len - 8) == foldedWord(b + len - 8);
}

// Hash of a header name in either case: its bytes folded, eight at a time
// (Utils/WordHash.h).
unsigned nameHash(const char* name, size_t len) {
    return (unsigned)(wordhash::hash(name, len, foldedWord, foldCase) >> 32) & (kIndexSize - 1);
}

}  // namespace

// ---- the header table ---------------------------------------------------------

struct HTTPCommon::HeaderRow {
    enum Kind { kText, kNumber, kContentType };
    enum When { kAlways, kPositive, kNotEmpty };
    // How a number is read: positionally (String::str2int); as a length,
    // where a plain decimal is clamped to INT_MAX and other text is read
    // positionally; or as the body's length, where only a plain decimal is
    // taken and other text refuses the head.
    enum Read { kPositional, kLength, kBodyLength };
    struct Field {
        char* text;
        size_t size;
        int* number;
    };

    const char* name;
    size_t nameLen;
    Kind kind;
    When when;
    Field (*field)(HTTPCommon&);
    Read read;
};

#define HTTP_TEXT(name, member)                                               \
    {                                                                         \
        name, sizeof(name) - 1, HeaderRow::kText, HeaderRow::kNotEmpty,       \
            [](HTTPCommon& r) {                                               \
                return HeaderRow::Field{r.member, sizeof(r.member), nullptr}; \
            },                                                                \
            HeaderRow::kPositional                                            \
    }
#define HTTP_NUMBER(name, member, when, read)                        \
    {                                                                \
        name, sizeof(name) - 1, HeaderRow::kNumber, HeaderRow::when, \
            [](HTTPCommon& r) {                                      \
                return HeaderRow::Field{nullptr, 0, &r.member};      \
            },                                                       \
            HeaderRow::read                                          \
    }

// The 52 headers in the order the writer writes them; the parser stores a
// header of the same name (in any case) into the same field.
const HTTPCommon::HeaderRow HTTPCommon::s_headerRows[] = {
    HTTP_NUMBER("Content-Length", contentLength, kAlways, kBodyLength),
    {"Content-Type", sizeof("Content-Type") - 1, HeaderRow::kContentType, HeaderRow::kAlways,
     [](HTTPCommon& r) {
         return HeaderRow::Field{r.contentTypeString, sizeof(r.contentTypeString), &r.contentType};
     },
     HeaderRow::kPositional},
    HTTP_NUMBER("Content-Compress-TYPE", contentCompressType, kPositive, kPositional),
    HTTP_NUMBER("Content-BeforeCompress-Length", contentBefCompressLength, kPositive, kLength),
    HTTP_NUMBER("Content-BeforeBase64-Length", contentBefBase64Length, kPositive, kLength),
    HTTP_TEXT("From", from),
    HTTP_TEXT("To", to),
    HTTP_TEXT("Call-ID", callID),
    HTTP_TEXT("Contact", contact),
    HTTP_TEXT("CSeq", cseq),
    HTTP_NUMBER("Max-Forwards", maxForwards, kPositive, kPositional),
    HTTP_TEXT("Date", date),
    HTTP_TEXT("X-Client-Address", xClientAddress),
    HTTP_TEXT("X-Transaction-ID", xTransactionID),
    HTTP_TEXT("Via", via),
    HTTP_TEXT("Server", server),
    HTTP_TEXT("Set-Cookie", setCookie),
    HTTP_TEXT("Cookie", cookie),
    HTTP_TEXT("Host", host),
    HTTP_TEXT("Accept", accept),
    HTTP_TEXT("User-Agent", userAgent),
    HTTP_TEXT("Accept-Encoding", acceptEncoding),
    HTTP_TEXT("Accept-Language", acceptLanguage),
    HTTP_TEXT("Allow", allow),
    HTTP_TEXT("Conference", conference),
    HTTP_TEXT("Connection", connection),
    HTTP_TEXT("Content-Base", contentBase),
    HTTP_TEXT("Content-Encoding", contentEncoding),
    HTTP_TEXT("Content-Language", contentLanguage),
    HTTP_TEXT("Range", range),
    HTTP_TEXT("RTP-Info", rtpInfo),
    HTTP_TEXT("Session", session),
    HTTP_TEXT("Timestamp", timestamp),
    HTTP_TEXT("Transport", transport),
    HTTP_TEXT("WWW-Authenticate", wwwAuthenticate),
    HTTP_TEXT("Scale", scale),
    HTTP_TEXT("Speed", speed),
    HTTP_TEXT("Unsupported", unsupport),
    HTTP_TEXT("Last-Modified", lastModified),
    HTTP_TEXT("Location", location),
    HTTP_TEXT("LocationEx", locationEx),
    HTTP_TEXT("Vary", vary),
    HTTP_TEXT("Expires", expires),
    HTTP_NUMBER("Bandwidth", bandwidth, kPositive, kPositional),
    HTTP_NUMBER("Blocksize", blockSize, kPositive, kPositional),
    HTTP_TEXT("Cache-Control", _x_Cache_Control),
    HTTP_TEXT("x-Accept-Retransmit", _x_Accept_Retransmit),
    HTTP_TEXT("x-Accept-Dynamic-Rate", _x_Accept_Dynamic_Rate),
    HTTP_TEXT("x-Dynamic-Rate", _x_Dynamic_Rate),
    HTTP_TEXT("Public", rtsp_public),
    HTTP_NUMBER("Token", rtsp_token, kPositive, kPositional),
    HTTP_TEXT("Require", rtsp_require),
};

#undef HTTP_TEXT
#undef HTTP_NUMBER

const int HTTPCommon::s_headerCount = (int)(sizeof(s_headerRows) / sizeof(s_headerRows[0]));


// ---- the record ---------------------------------------------------------------

HTTPCommon::HTTPCommon() : _reqOrRep(0) {
    _Boundary[0] = 0;
    reset();
}

HTTPCommon::~HTTPCommon() {}

int HTTPCommon::parseLine(char* /*line*/) { return 0; }
int HTTPCommon::packetLine() { return 0; }

void HTTPCommon::reset() {
    // The fields from method to _body lie one after the other in their
    // order of declaration: one clear covers them all, then the ones that do
    // not start at zero are set. _buffer behind them is only made empty: the
    // writer clears what lies behind each frame it writes, and a record that
    // is only read never needs its 9 KiB cleared. _bodyLen and what follows
    // lie behind.
    char* first = reinterpret_cast<char*>(&method);
    memset(first, 0, (size_t)(reinterpret_cast<char*>(_body) + sizeof(_body) - first));
    _buffer[0] = 0;
    method = -1;
    maxForwards = -1;
    contentType = -1;
    contentLength = 0;
    bandwidth = -1;
    blockSize = -1;
    rtsp_token = 0;
    contentCompressType = 0;
    contentBefCompressLength = 0;
    contentBefBase64Length = 0;
    _bodyLen = 0;
    _buffLen = 0;
    _protocol = PROTOCOL_HTTP;
}

void HTTPCommon::setBoundary(const char* boundary) {
    if (boundary == nullptr)
        _Boundary[0] = 0;
    else
        QB_OS::strncpy(_Boundary, boundary, sizeof(_Boundary));
}

int HTTPCommon::setBody(const char* body, int len) {
    if (body == nullptr || len < 0 || len > (int)sizeof(_body)) return -1;
    memcpy(_body, body, (size_t)len);
    _bodyLen = len;
    return 0;
}

int HTTPCommon::appendContent(char* data, int len) {
    if (data == nullptr || len < 0 || len > (int)sizeof(_body) - _bodyLen) return -1;
    memcpy(_body + _bodyLen, data, (size_t)len);
    _bodyLen += len;
    return _bodyLen;
}

// ---- the writer ---------------------------------------------------------------

char* HTTPCommon::toStream() { return encode(false); }

char* HTTPCommon::toStream(int& len) {
    char* result = encode(true);
    len = _buffLen;
    return result;
}

char* HTTPCommon::encode(bool copyHeldBody) {
    // Every byte behind the frame is zero when this returns. What lies
    // behind the new frame before is known after a frame this writer wrote:
    // zeros behind its _buffLen bytes (behind its head when its body was not
    // copied). Without one (a new or reset record, whose buffer is only
    // empty, or one whose last frame was refused) the whole rest is cleared.
    // The head is written as a terminated text over it.
    size_t used = sizeof(_buffer);
    if (_buffLen > 0) used = (size_t)_buffLen <= sizeof(_buffer) ? (size_t)_buffLen : strnlen(_buffer, sizeof(_buffer));
    _buffer[0] = 0;
    _buffLen = 0;
    if (contentLength == 0) contentLength = (int)strnlen(_body, sizeof(_body));

    bool ok = contentLength >= 0;
    if (ok && copyHeldBody && contentLength < kLargeBody) ok = contentLength == _bodyLen;
    if (ok) ok = packetHead() == 0;
    size_t head = strnlen(_buffer, sizeof(_buffer));
    // The blank line ending the head, with room for the terminator.
    if (ok) ok = head + 2 < sizeof(_buffer);
    if (ok) {
        memcpy(_buffer + head, "\r\n", 2);
        head += 2;
        if (contentLength < kLargeBody)
            ok = (size_t)contentLength <= sizeof(_buffer) - head;
        else
            ok = contentLength <= INT_MAX - (int)head;
    }
    if (!ok) {
        memset(_buffer, 0, sizeof(_buffer));
        return nullptr;
    }
    size_t end = head;
    if (contentLength < kLargeBody) {
        memcpy(_buffer + head, _body, (size_t)contentLength);
        end += (size_t)contentLength;
    }
    if (used > end) memset(_buffer + end, 0, used - end);
    _buffLen = (int)head + contentLength;
    return _buffer;
}

int HTTPCommon::packetFirstLine(const char* line, int len) {
    if (line == nullptr || len < 0) return -1;
    FrameWriter w(_buffer, sizeof(_buffer));
    // The room is checked for len characters; the line ends at a NUL before.
    if (!w.fits((size_t)len)) return -1;
    return w.append({{line, strnlen(line, (size_t)len)}}) ? 0 : -1;
}

// Where the field of each row lies in a record: the byte offset from the
// record's own address, which is the same in every record of every kind, so
// the writer finds the fields without a call per row.
struct HTTPCommon::FieldMap {
    struct Entry {
        uint32_t offset;
        uint16_t size;  // 0 for a number
        uint8_t kind;   // HeaderRow::Kind
        bool positive;  // a number written only when above 0
    };
    Entry entry[kHeaderRows];
    static_assert(sizeof(s_headerRows) / sizeof(s_headerRows[0]) == kHeaderRows, "one entry per row");

    explicit FieldMap(HTTPCommon& r) {
        const char* base = reinterpret_cast<const char*>(&r);
        for (int i = 0; i < s_headerCount; ++i) {
            const HeaderRow& row = s_headerRows[i];
            HeaderRow::Field f = row.field(r);
            const char* at = f.text != nullptr ? f.text : reinterpret_cast<const char*>(f.number);
            entry[i].offset = (uint32_t)(at - base);
            entry[i].size = (uint16_t)(f.text != nullptr ? f.size : 0);
            entry[i].kind = (uint8_t)row.kind;
            entry[i].positive = row.when == HeaderRow::kPositive;
        }
    }
};

int HTTPCommon::packetCommon() {
    static const char kContentType[] = "Content-Type";
    static const FieldMap map(*this);
    char* base = reinterpret_cast<char*>(this);
    FrameWriter w(_buffer, sizeof(_buffer));
    for (int i = 0; i < s_headerCount; ++i) {
        const FieldMap::Entry& e = map.entry[i];
        char* field = base + e.offset;
        if (e.kind == HeaderRow::kText) {
            if (field[0] == 0) continue;
            size_t len = strnlen(field, e.size);
            if (hasLineBreak(field, len)) return -1;
            if (!w.header(s_headerRows[i].name, s_headerRows[i].nameLen, field, len)) return -1;
        } else if (e.kind == HeaderRow::kNumber) {
            int value;
            memcpy(&value, field, sizeof value);
            if (e.positive && value <= 0) continue;
            char digits[12];
            if (!w.header(s_headerRows[i].name, s_headerRows[i].nameLen, digits, formatInt(value, digits))) return -1;
        } else {
            // "Content-Type": codes 1 to 7 write their text, 8 its text and
            // the boundary; another code writes contentTypeString, a
            // negative one only when it is not empty.
            const char* text = contentTypeText(contentType);
            size_t typeLen = strnlen(contentTypeString, sizeof(contentTypeString));
            if (contentType == CONTENT_TYPE_MULTIPART) {
                size_t boundaryLen = strnlen(_Boundary, sizeof(_Boundary));
                if (hasLineBreak(_Boundary, boundaryLen)) return -1;
                if (!w.append({{kContentType, sizeof(kContentType) - 1},
                               {": ", 2},
                               {text, strlen(text)},
                               {_Boundary, boundaryLen},
                               {"\r\n", 2}}))
                    return -1;
            } else if (text != nullptr) {
                if (!w.header(kContentType, sizeof(kContentType) - 1, text, strlen(text))) return -1;
            } else if (contentType >= 0 || typeLen > 0) {
                if (hasLineBreak(contentTypeString, typeLen)) return -1;
                if (!w.header(kContentType, sizeof(kContentType) - 1, contentTypeString, typeLen)) return -1;
            }
        }
    }
    return packetLine() < 0 ? -1 : 0;
}

// ---- the parser ---------------------------------------------------------------

int HTTPCommon::fromStream(char* data, int len) {
    if (data == nullptr) return -100;
    if (len < 0) return -1;
    int pos = headLength(data, len);
    if (pos < 0) return -100;
    char head[kHeadSize];
    memcpy(head, data, (size_t)pos);
    head[pos] = 0;
    if (parseHead(head) != 0 || contentLength < 0) return -1;
    int n = len - pos < contentLength ? len - pos : contentLength;
    if (n > (int)sizeof(_body)) n = (int)sizeof(_body);
    takeBody(data + pos, (size_t)n);
    return pos + n;
}

int HTTPCommon::fromStream(char* data) {
    if (data == nullptr) return -100;
    size_t text = strlen(data);
    int pos = headLength(data, text < (size_t)INT_MAX ? (int)text : INT_MAX);
    if (pos < 0) return -100;
    char head[kHeadSize];
    memcpy(head, data, (size_t)pos);
    head[pos] = 0;
    int result = parseHead(head);
    if (result != 0) return result;
    if (contentLength < 0) return -1;
    size_t n = text - (size_t)pos;
    if (n > (size_t)contentLength) n = (size_t)contentLength;
    if (n > sizeof(_body)) n = sizeof(_body);
    takeBody(data + pos, n);
    return 0;
}

// The n (at most 8192) bytes at data become the body, not terminated. What
// the body held before is cleared behind them, as far as it reached (its
// _bodyLen, or its text when that is longer), so that the record reads as a
// new one would: a shorter body still reads as a terminated text, and a
// frame without body leaves it empty.
void HTTPCommon::takeBody(const char* data, size_t n) {
    size_t held = strnlen(_body, sizeof(_body));
    if (_bodyLen > 0 && (size_t)_bodyLen > held)
        held = (size_t)_bodyLen <= sizeof(_body) ? (size_t)_bodyLen : sizeof(_body);
    memcpy(_body, data, n);
    if (held > n) memset(_body + n, 0, held - n);
    _bodyLen = (int)n;
}

// The header names, hashed by nameHash() with linear probing.
struct HTTPCommon::HeaderIndex {
    signed char slot[kIndexSize];

    HeaderIndex() {
        memset(slot, -1, sizeof(slot));
        for (int i = 0; i < s_headerCount; ++i) {
            const HeaderRow& row = s_headerRows[i];
            unsigned h = nameHash(row.name, row.nameLen);
            while (slot[h] >= 0) h = (h + 1) & (kIndexSize - 1);
            slot[h] = (signed char)i;
        }
    }
};

const HTTPCommon::HeaderRow* HTTPCommon::findHeader(const char* name, size_t len) {
    static const HeaderIndex index;
    for (unsigned h = nameHash(name, len);; h = (h + 1) & (kIndexSize - 1)) {
        int i = index.slot[h];
        if (i < 0) return nullptr;
        const HeaderRow& row = s_headerRows[i];
        if (row.nameLen == len && sameFolded(name, row.name, len)) return &row;
    }
}

// One header line, cut to len (at most kHeaderLineSize - 1) of its wholeLen
// characters: trimmed, split at its first ":" into a name and a value of at
// most kHeaderPartSize - 1 characters each, both trimmed. A name of the
// table stores the value into its field; any other line goes whole to
// parseLine(). The body's length is judged on the whole value, uncut: false
// when it is not a plain decimal (the field is then left as it is).
bool HTTPCommon::readHeaderLine(const char* text, size_t len, size_t wholeLen) {
    Span line = trimmed(Span{text, len});
    const char* colon = (const char*)memchr(line.p, ':', line.n);
    const HeaderRow* row = nullptr;
    Span value{nullptr, 0};
    if (colon != nullptr) {
        Span name = trimmed(cut(Span{line.p, (size_t)(colon - line.p)}, kHeaderPartSize - 1));
        if (name.n > 0) row = findHeader(name.p, name.n);
        value = trimmed(cut(Span{colon + 1, (size_t)(line.p + line.n - (colon + 1))}, kHeaderPartSize - 1));
    }
    if (row == nullptr) {
        char copy[kHeaderLineSize];
        copyField(copy, line);
        parseLine(copy);
        return true;
    }
    if (row->kind == HeaderRow::kContentType) {
        contentType = -1;
        for (int code = CONTENT_TYPE_XML; code <= CONTENT_TYPE_MULTIPART; ++code)
            if (equalsText(value, contentTypeText(code))) contentType = code;
        copyField(contentTypeString, value);
        return true;
    }
    HeaderRow::Field f = row->field(*this);
    if (row->kind == HeaderRow::kText) {
        copyField(f.text, f.size, value);
        return true;
    }
    if (row->read == HeaderRow::kBodyLength) {
        Span whole = trimmed(Span{colon + 1, (size_t)(text + wholeLen - (colon + 1))});
        return plainLength(whole, *f.number);
    }
    if (row->read == HeaderRow::kPositional || !plainLength(value, *f.number)) *f.number = positional(value);
    return true;
}

int HTTPCommon::parseCommon(const char* head) {
    if (head != nullptr) parseHeaders(head, head + strlen(head));
    return 0;
}

// Every "\r\n" of the head text [head, limit) up to the first "\r\n\r\n"
// starts a header line, which runs to the next CR. The first line of the
// head is never a header.
//
// The fields that describe the body (its length, its type, compression and
// the lengths before compression and Base64) belong to each head: they
// start as in a new record (0; type -1 with an empty text), which is what a
// head without them means (the writer leaves out those that are 0 or
// unset), so that a record read again never takes them from the frame
// before. A body length that is not a plain decimal, in any of the head's
// "Content-Length" lines, leaves contentLength at kUnreadableLength.
void HTTPCommon::parseHeaders(const char* head, const char* limit) {
    contentLength = 0;
    contentType = -1;
    contentTypeString[0] = 0;
    contentCompressType = 0;
    contentBefCompressLength = 0;
    contentBefBase64Length = 0;
    bool lengthRead = true;
    const char* p = findCrlf(head, limit);
    // Each "\r\n" is met in turn, so the first one followed by another is
    // the end of the head.
    while (p != nullptr && !(limit - p >= 4 && p[2] == '\r' && p[3] == '\n')) {
        const char* line = p + 2;
        const char* cr = (const char*)memchr(line, '\r', (size_t)(limit - line));
        size_t n = (size_t)((cr != nullptr ? cr : limit) - line);
        if (!readHeaderLine(line, n < (size_t)kHeaderLineSize - 1 ? n : (size_t)kHeaderLineSize - 1, n))
            lengthRead = false;
        if (cr == nullptr) break;
        p = limit - cr >= 2 && cr[1] == '\n' ? cr : findCrlf(cr + 1, limit);
    }
    if (!lengthRead) contentLength = kUnreadableLength;
}

// ---- the two kinds --------------------------------------------------------------

HTTPRequest::HTTPRequest() { _reqOrRep = 1; }
HTTPRequest::~HTTPRequest() {}

int HTTPRequest::parseHead(const char* head) {
    if (head == nullptr) return -101;
    const char* end = head + strlen(head);
    char line[256];
    firstLine(head, end, line);
    const VerbTest* verb = matchVerb(line);
    if (verb == nullptr) {
        method = HTTP_METHOD_UNKNOWN;
        return -101;
    }
    method = verb->method;
    if (verb->protocol != 0) _protocol = verb->protocol;
    copyField(url, secondWord(head, end));
    parseHeaders(head, end);
    return 0;
}

int HTTPRequest::packetHead() {
    const MethodRow* m = findMethod(method);
    if (m != nullptr) {
        size_t len = strnlen(url, sizeof(url));
        // A blank or a control character (CR, LF, tab, DEL, ...) would break the first line.
        if (hasBlankOrControl(url, len)) return -1;
        FrameWriter w(_buffer, sizeof(_buffer));
        if (!w.append({{m->verb, strlen(m->verb)},
                       {" ", 1},
                       {url, len},
                       {" ", 1},
                       {m->version, strlen(m->version)},
                       {"\r\n", 2}}))
            return -1;
    }
    return packetCommon();
}

HTTPResponse::HTTPResponse() : result(200) {
    _reqOrRep = 2;
    QB_OS::snprintf(message, sizeof(message), "%s", "OK");
}

HTTPResponse::~HTTPResponse() {}

int HTTPResponse::parseHead(const char* head) {
    if (head == nullptr) return 0;
    const char* end = head + strlen(head);
    char line[256];
    firstLine(head, end, line);
    if (startsWith(line, "HTTP"))
        _protocol = PROTOCOL_HTTP;
    else if (startsWith(line, "SIP"))
        _protocol = PROTOCOL_SIP;
    else if (startsWith(line, "RTSP"))
        _protocol = PROTOCOL_RTSP;

    char code[64];
    copyField(code, secondWord(head, end));
    result = String::str2int(code);

    // The reason text: after the status line's second blank, else the whole
    // status line, up to the first CR.
    const char* cr = (const char*)memchr(head, '\r', (size_t)(end - head));
    size_t lineLen = (size_t)((cr != nullptr ? cr : end) - head);
    const char* blank = (const char*)memchr(head, ' ', lineLen);
    if (blank != nullptr) blank = (const char*)memchr(blank + 1, ' ', lineLen - (size_t)(blank + 1 - head));
    const char* text = blank != nullptr ? blank + 1 : head;
    copyField(message, Span{text, lineLen - (size_t)(text - head)});

    parseHeaders(head, end);
    return 0;
}

int HTTPResponse::packetHead() {
    const char* version = nullptr;
    if (_protocol == PROTOCOL_HTTP) version = "HTTP/1.1";
    if (_protocol == PROTOCOL_SIP) version = "SIP/2.0";
    if (_protocol == PROTOCOL_RTSP) version = "RTSP/1.0";
    if (version != nullptr) {
        size_t len = strnlen(message, sizeof(message));
        if (hasLineBreak(message, len)) return -1;
        char digits[12];
        size_t n = formatInt(result, digits);
        FrameWriter w(_buffer, sizeof(_buffer));
        if (!w.append({{version, strlen(version)}, {" ", 1}, {digits, n}, {" ", 1}, {message, len}, {"\r\n", 2}}))
            return -1;
    }
    return packetCommon();
}

// ---- the factory ------------------------------------------------------------------

namespace {

// A new record for the kind of the first line among the first len bytes of
// data, or null.
HTTPCommon* makeRecord(const char* data, size_t len) {
    char line[256];
    size_t n = strnlen(data, len < sizeof(line) - 1 ? len : sizeof(line) - 1);
    memcpy(line, data, n);
    line[n] = 0;
    line[strcspn(line, "\r")] = 0;
    String::trim(line);
    for (const VerbTest& v : kVerbs)
        if (startsWith(line, v.verb)) return new HTTPRequest();
    if (startsWith(line, "HTTP") || startsWith(line, "SIP") || startsWith(line, "RTSP")) return new HTTPResponse();
    return nullptr;
}

}  // namespace

HTTPCommon* HTTPFactory::createPDUFromStream(char* data) {
    if (data == nullptr) return nullptr;
    HTTPCommon* record = makeRecord(data, strlen(data));
    if (record != nullptr && record->fromStream(data) != 0) {
        delete record;
        record = nullptr;
    }
    return record;
}

HTTPCommon* HTTPFactory::createPDUFromStream(char* data, int len, int& readlen, int wholeBody) {
    if (data == nullptr || len <= 0) return nullptr;
    HTTPCommon* record = makeRecord(data, (size_t)len);
    if (record == nullptr) return nullptr;
    readlen = record->fromStream(data, len);
    if (readlen < 0 || (wholeBody == 1 && record->getBodyLen() < record->contentLength)) {
        delete record;
        record = nullptr;
    }
    return record;
}

// ---- where frames begin -----------------------------------------------------------

namespace {

const char kStatusVersion[] = "HTTP/1.1";

// Where word of n characters ends right before blank, in the bytes from data
// on, or null.
const char* wordBefore(const char* data, const char* blank, const char* word, size_t n) {
    return (size_t)(blank - data) >= n && memcmp(blank - n, word, n) == 0 ? blank - n : nullptr;
}

// The last characters of the first words of first lines (the verbs of the
// table and the status version): a word before a blank that ends otherwise
// is none of them.
struct FirstWordEnds {
    bool is[256] = {};
    FirstWordEnds() {
        for (const VerbTest& v : kVerbs) is[(unsigned char)v.verb[strlen(v.verb) - 1]] = true;
        is[(unsigned char)kStatusVersion[sizeof(kStatusVersion) - 2]] = true;
    }
};

}  // namespace

const char* httpframe::findFrameStart(const char* data, size_t len) {
    static const FirstWordEnds ends;
    const char* end = data + len;
    const char* line = data;  // the last line start before the blank at hand
    const char* seen = data;  // where the search for line starts goes on
    // The first word of a first line ends at a blank: the words that end at
    // each blank, the longest first.
    for (const char* blank = data; (blank = (const char*)memchr(blank, ' ', (size_t)(end - blank))) != nullptr;
         ++blank) {
        if (blank == data || !ends.is[(unsigned char)blank[-1]]) continue;
        const char* lf = (const char*)memrchr(seen, '\n', (size_t)(blank - seen));
        if (lf != nullptr) line = lf + 1;
        seen = blank;
        const char* first = wordBefore(data, blank, kStatusVersion, sizeof(kStatusVersion) - 1);
        for (const VerbTest& v : kVerbs) {
            const char* at = wordBefore(data, blank, v.verb, strlen(v.verb));
            if (at != nullptr && (first == nullptr || at < first)) first = at;
        }
        if (first != nullptr && first - line < kLargeBody) return first;
    }
    return nullptr;
}

httpframe::HeadState httpframe::headState(const char* data, size_t len) {
    if (headLength(data, len < (size_t)INT_MAX ? (int)len : INT_MAX) > 0) return kHeadComplete;
    size_t text = len < (size_t)kHeadSize - 1 ? len : (size_t)kHeadSize - 1;
    bool never = text == (size_t)kHeadSize - 1 || memchr(data, 0, text) != nullptr ||
                 (len >= 4 && memcmp(data, "\r\n\r\n", 4) == 0);
    return never ? kHeadUnreadable : kHeadIncomplete;
}
