#include "HTTP/ZQ_HTTP.h"

#include <limits.h>
#include <string.h>

#include "HTTP/ZQString.h"
#include "QB_API/QB_OS.h"

namespace {

// A formatted line holds the longest header name, ": ", the widest field
// (1024 bytes, read at most that far) and "\r\n"; a request first line holds
// the longest verb, the url and the version. Well-formed values are
// therefore never cut.
const int kLineSize = 1100;

// What parseCommon reads of one header line.
const int kHeaderLineSize = 256;
const int kHeaderPartSize = 128;
// The longest head fromStream reads, terminator included.
const int kHeadSize = 2048;
// Bodies of this size or more travel behind the head, not in _buffer.
const int kLargeBody = 8192;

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

// Appends whole lines to the text in a frame buffer, never past it and never
// a part of a line.
class FrameWriter {
public:
    FrameWriter(char* buf, size_t cap) : buf_(buf), cap_(cap), pos_(strnlen(buf, cap)) {}

    // false, with nothing written, when the line and a terminator do not fit.
    bool append(const char* line, int len) {
        if (len < 0 || pos_ >= cap_ || (size_t)len >= cap_ - pos_) return false;
        pos_ += QB_OS::strncat(buf_ + pos_, line, cap_ - pos_);
        return true;
    }

private:
    char* buf_;
    size_t cap_;
    size_t pos_;
};

// A formatted line fits when snprintf neither failed nor cut it.
bool formatted(int n) { return n >= 0 && n < kLineSize; }

// The head's length in the text of the first len bytes of data (a NUL ends
// the text), or -1 when no "\r\n\r\n" ends it within the first kHeadSize - 1
// characters or the text starts with it.
int headLength(const char* data, int len) {
    size_t text = len < kHeadSize - 1 ? (size_t)len : (size_t)(kHeadSize - 1);
    const void* nul = memchr(data, 0, text);
    if (nul != nullptr) text = (size_t)((const char*)nul - data);
    if (text >= 4 && memcmp(data, "\r\n\r\n", 4) == 0) return -1;
    for (size_t i = 1; i + 4 <= text; ++i) {
        if (data[i] == '\r' && data[i + 1] == '\n' && data[i + 2] == '\r' && data[i + 3] == '\n')
            return (int)i + 4;
    }
    return -1;
}

}  // namespace

// ---- the header table ---------------------------------------------------------

struct HTTPCommon::HeaderRow {
    enum Kind { kText, kNumber, kContentType };
    enum When { kAlways, kPositive, kNotEmpty };
    struct Field {
        char* text;
        size_t size;
        int* number;
    };

    const char* name;
    Kind kind;
    When when;
    Field (*field)(HTTPCommon&);
};

#define HTTP_TEXT(name, member) \
    {name, HeaderRow::kText, HeaderRow::kNotEmpty, \
     [](HTTPCommon& r) { return HeaderRow::Field{r.member, sizeof(r.member), nullptr}; }}
#define HTTP_NUMBER(name, member, when) \
    {name, HeaderRow::kNumber, HeaderRow::when, \
     [](HTTPCommon& r) { return HeaderRow::Field{nullptr, 0, &r.member}; }}

// The 52 headers in the order the writer writes them; the parser stores a
// header of the same name (in any case) into the same field.
const HTTPCommon::HeaderRow HTTPCommon::s_headerRows[] = {
    HTTP_NUMBER("Content-Length", contentLength, kAlways),
    {"Content-Type", HeaderRow::kContentType, HeaderRow::kAlways,
     [](HTTPCommon& r) { return HeaderRow::Field{r.contentTypeString, sizeof(r.contentTypeString), &r.contentType}; }},
    HTTP_NUMBER("Content-Compress-TYPE", contentCompressType, kPositive),
    HTTP_NUMBER("Content-BeforeCompress-Length", contentBefCompressLength, kPositive),
    HTTP_NUMBER("Content-BeforeBase64-Length", contentBefBase64Length, kPositive),
    HTTP_TEXT("From", from),
    HTTP_TEXT("To", to),
    HTTP_TEXT("Call-ID", callID),
    HTTP_TEXT("Contact", contact),
    HTTP_TEXT("CSeq", cseq),
    HTTP_NUMBER("Max-Forwards", maxForwards, kPositive),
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
    HTTP_NUMBER("Bandwidth", bandwidth, kPositive),
    HTTP_NUMBER("Blocksize", blockSize, kPositive),
    HTTP_TEXT("Cache-Control", _x_Cache_Control),
    HTTP_TEXT("x-Accept-Retransmit", _x_Accept_Retransmit),
    HTTP_TEXT("x-Accept-Dynamic-Rate", _x_Accept_Dynamic_Rate),
    HTTP_TEXT("x-Dynamic-Rate", _x_Dynamic_Rate),
    HTTP_TEXT("Public", rtsp_public),
    HTTP_NUMBER("Token", rtsp_token, kPositive),
    HTTP_TEXT("Require", rtsp_require),
};

#undef HTTP_TEXT
#undef HTTP_NUMBER

const int HTTPCommon::s_headerCount = (int)(sizeof(s_headerRows) / sizeof(s_headerRows[0]));
static_assert(sizeof(HTTPCommon::location) + 40 <= (size_t)kLineSize, "a header line holds the widest field");
static_assert(sizeof(HTTPCommon::url) + 30 <= (size_t)kLineSize, "a first line holds the url");

// ---- the record ---------------------------------------------------------------

HTTPCommon::HTTPCommon() : _reqOrRep(0) {
    _Boundary[0] = 0;
    reset();
}

HTTPCommon::~HTTPCommon() {}

int HTTPCommon::parseLine(char* /*line*/) { return 0; }
int HTTPCommon::packetLine() { return 0; }

void HTTPCommon::reset() {
    for (int i = 0; i < s_headerCount; ++i) {
        HeaderRow::Field f = s_headerRows[i].field(*this);
        if (f.text != nullptr) memset(f.text, 0, f.size);
    }
    memset(url, 0, sizeof(url));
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
    memset(_body, 0, sizeof(_body));
    memset(_buffer, 0, sizeof(_buffer));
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
    memset(_buffer, 0, sizeof(_buffer));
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
    if (contentLength < kLargeBody) memcpy(_buffer + head, _body, (size_t)contentLength);
    _buffLen = (int)head + contentLength;
    return _buffer;
}

int HTTPCommon::packetFirstLine(const char* line, int len) {
    FrameWriter w(_buffer, sizeof(_buffer));
    return w.append(line, len) ? 0 : -1;
}

int HTTPCommon::packetContentType(char* line, int lineSize) {
    const char* text = contentTypeText(contentType);
    size_t typeLen = strnlen(contentTypeString, sizeof(contentTypeString));
    if (contentType == CONTENT_TYPE_MULTIPART) {
        size_t boundaryLen = strnlen(_Boundary, sizeof(_Boundary));
        if (hasLineBreak(_Boundary, boundaryLen)) return -1;
        return QB_OS::snprintf(line, (size_t)lineSize, "%s: %s%.*s\r\n", "Content-Type", text, (int)boundaryLen,
                               _Boundary);
    }
    if (text != nullptr) return QB_OS::snprintf(line, (size_t)lineSize, "%s: %s\r\n", "Content-Type", text);
    if (contentType < 0 && typeLen == 0) return 0;
    if (hasLineBreak(contentTypeString, typeLen)) return -1;
    return QB_OS::snprintf(line, (size_t)lineSize, "%s: %.*s\r\n", "Content-Type", (int)typeLen, contentTypeString);
}

int HTTPCommon::packetCommon() {
    FrameWriter w(_buffer, sizeof(_buffer));
    char line[kLineSize];
    for (int i = 0; i < s_headerCount; ++i) {
        const HeaderRow& row = s_headerRows[i];
        HeaderRow::Field f = row.field(*this);
        int n = 0;
        if (row.kind == HeaderRow::kContentType) {
            n = packetContentType(line, (int)sizeof(line));
            if (n == 0) continue;
        } else if (row.kind == HeaderRow::kNumber) {
            if (row.when == HeaderRow::kPositive && *f.number <= 0) continue;
            n = QB_OS::snprintf(line, sizeof(line), "%s: %d\r\n", row.name, *f.number);
        } else {
            size_t len = strnlen(f.text, f.size);
            if (len == 0) continue;
            if (hasLineBreak(f.text, len)) return -1;
            n = QB_OS::snprintf(line, sizeof(line), "%s: %.*s\r\n", row.name, (int)len, f.text);
        }
        if (!formatted(n) || !w.append(line, n)) return -1;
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
    if (parseHead(head) != 0) return -1;
    if (contentLength <= 0) return pos;
    int n = len - pos < contentLength ? len - pos : contentLength;
    if (n > (int)sizeof(_body)) n = (int)sizeof(_body);
    memcpy(_body, data + pos, (size_t)n);
    _bodyLen = n;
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
    if (contentLength > 0) {
        size_t n = text - (size_t)pos;
        if (n > (size_t)contentLength) n = (size_t)contentLength;
        if (n > sizeof(_body)) n = sizeof(_body);
        memcpy(_body, data + pos, n);
        _bodyLen = (int)n;
    }
    return 0;
}

int HTTPCommon::parseCommon(const char* head) {
    if (head == nullptr) return 0;
    const char* terminator = strstr(head, "\r\n\r\n");
    const char* end = terminator != nullptr ? terminator : head + strlen(head);
    const char* pos = head;
    for (;;) {
        const char* p = strstr(pos, "\r\n");
        if (p == nullptr || p == end) break;
        pos = p + 2;

        char line[kHeaderLineSize];
        size_t n = strcspn(pos, "\r");
        QB_OS::strncpy(line, sizeof(line), pos, n);
        String::trim(line);
        char name[kHeaderPartSize] = "";
        char value[kHeaderPartSize] = "";
        String::readName(line, ":", name, sizeof(name));
        String::readValue(line, ":", value, sizeof(value));
        String::trim(name);
        String::trim(value);

        const HeaderRow* row = nullptr;
        for (int i = 0; i < s_headerCount && row == nullptr && name[0] != 0; ++i) {
            // The first letter in either case sorts out most rows cheaply.
            const char* rowName = s_headerRows[i].name;
            if ((name[0] | 0x20) == (rowName[0] | 0x20) && QB_OS::stricmp(name, rowName) == 0) row = &s_headerRows[i];
        }
        if (row == nullptr) {
            parseLine(line);
            continue;
        }
        HeaderRow::Field f = row->field(*this);
        if (row->kind == HeaderRow::kContentType) {
            contentType = -1;
            for (int code = CONTENT_TYPE_XML; code <= CONTENT_TYPE_MULTIPART; ++code)
                if (strcmp(value, contentTypeText(code)) == 0) contentType = code;
            QB_OS::strncpy(contentTypeString, value, sizeof(contentTypeString));
        } else if (row->kind == HeaderRow::kNumber) {
            *f.number = String::str2int(value);
        } else {
            QB_OS::strncpy(f.text, value, f.size);
        }
    }
    return 0;
}

// ---- the two kinds --------------------------------------------------------------

HTTPRequest::HTTPRequest() { _reqOrRep = 1; }
HTTPRequest::~HTTPRequest() {}

int HTTPRequest::parseHead(const char* head) {
    if (head == nullptr) return -101;
    char line[256];
    line[0] = 0;
    String::readWord(head, "\r", line, sizeof(line));
    String::trim(line);
    const VerbTest* verb = matchVerb(line);
    if (verb == nullptr) {
        method = HTTP_METHOD_UNKNOWN;
        return -101;
    }
    method = verb->method;
    if (verb->protocol != 0) _protocol = verb->protocol;
    String::readWord(head, " ", 2, url, sizeof(url));
    parseCommon(head);
    return 0;
}

int HTTPRequest::packetHead() {
    const MethodRow* m = findMethod(method);
    if (m != nullptr) {
        size_t len = strnlen(url, sizeof(url));
        // A blank or a control character (CR, LF, tab, DEL, ...) would break the first line.
        for (size_t i = 0; i < len; ++i)
            if ((unsigned char)url[i] <= ' ' || url[i] == 0x7F) return -1;
        char line[kLineSize];
        int n = QB_OS::snprintf(line, sizeof(line), "%s %.*s %s\r\n", m->verb, (int)len, url, m->version);
        if (!formatted(n) || packetFirstLine(line, n) != 0) return -1;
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
    char line[256];
    line[0] = 0;
    String::readWord(head, "\r", line, sizeof(line));
    String::trim(line);
    if (startsWith(line, "HTTP"))
        _protocol = PROTOCOL_HTTP;
    else if (startsWith(line, "SIP"))
        _protocol = PROTOCOL_SIP;
    else if (startsWith(line, "RTSP"))
        _protocol = PROTOCOL_RTSP;

    char code[64] = "";
    String::readWord(head, " ", 2, code, sizeof(code));
    result = String::str2int(code);

    // The reason text: after the status line's second blank, else the whole
    // status line, up to the first CR.
    size_t lineLen = strcspn(head, "\r");
    const char* blank = (const char*)memchr(head, ' ', lineLen);
    if (blank != nullptr) blank = (const char*)memchr(blank + 1, ' ', lineLen - (size_t)(blank + 1 - head));
    const char* text = blank != nullptr ? blank + 1 : head;
    QB_OS::strncpy(message, sizeof(message), text, lineLen - (size_t)(text - head));

    parseCommon(head);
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
        char line[256];
        int n = QB_OS::snprintf(line, sizeof(line), "%s %d %.*s\r\n", version, result, (int)len, message);
        if (n < 0 || n >= (int)sizeof(line) || packetFirstLine(line, n) != 0) return -1;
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
