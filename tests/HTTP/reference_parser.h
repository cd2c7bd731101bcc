// A slow, literal reading of the frame parser's rules, built only from the
// String helpers: the first parser of the codec, kept as the yardstick for
// the one in the library. ReferenceRecord<HTTPRequest> and
// ReferenceRecord<HTTPResponse> can read a frame either way (the library's
// fromStream/parseHead, or refFromStream/refParseHead here), record every
// line handed to parseLine(), and compare their whole state with another
// record: every field byte for byte (bytes behind a terminator included),
// the protected ones, the body and the parseLine() calls.
#ifndef TESTS_HTTP_REFERENCE_PARSER_H
#define TESTS_HTTP_REFERENCE_PARSER_H

#include <limits.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "HTTP/HttpProtocol.h"
#include "HTTP/ZQString.h"
#include "HTTP/ZQ_HTTP.h"
#include "QB_API/QB_OS.h"

namespace refparse {

// The header names in the writer's order; the reference looks them up one
// after the other.
struct Name {
    const char* name;
    // Decides how refParseCommon stores the value: kText goes through text(row), kNumber through
    // number(row), and kContentType is handled in place. Both accessors end in a default branch,
    // so a row given the wrong kind lands in rtsp_token or rtsp_require without any error.
    enum Kind { kText, kNumber, kContentType } kind;
};

// A row's position is its identity. number() and text() switch on it, and refParseCommon tests for
// rows 0, 3 and 4 directly. For example Max-Forwards is row 10, Bandwidth 43 and Require 51, so a
// name inserted in the middle shifts each later case label.
inline const Name* names(int& count) {
    static const Name rows[] = {
        {"Content-Length", Name::kNumber},
        {"Content-Type", Name::kContentType},
        {"Content-Compress-TYPE", Name::kNumber},
        {"Content-BeforeCompress-Length", Name::kNumber},
        {"Content-BeforeBase64-Length", Name::kNumber},
        {"From", Name::kText},
        {"To", Name::kText},
        {"Call-ID", Name::kText},
        {"Contact", Name::kText},
        {"CSeq", Name::kText},
        {"Max-Forwards", Name::kNumber},
        {"Date", Name::kText},
        {"X-Client-Address", Name::kText},
        {"X-Transaction-ID", Name::kText},
        {"Via", Name::kText},
        {"Server", Name::kText},
        {"Set-Cookie", Name::kText},
        {"Cookie", Name::kText},
        {"Host", Name::kText},
        {"Accept", Name::kText},
        {"User-Agent", Name::kText},
        {"Accept-Encoding", Name::kText},
        {"Accept-Language", Name::kText},
        {"Allow", Name::kText},
        {"Conference", Name::kText},
        {"Connection", Name::kText},
        {"Content-Base", Name::kText},
        {"Content-Encoding", Name::kText},
        {"Content-Language", Name::kText},
        {"Range", Name::kText},
        {"RTP-Info", Name::kText},
        {"Session", Name::kText},
        {"Timestamp", Name::kText},
        {"Transport", Name::kText},
        {"WWW-Authenticate", Name::kText},
        {"Scale", Name::kText},
        {"Speed", Name::kText},
        {"Unsupported", Name::kText},
        {"Last-Modified", Name::kText},
        {"Location", Name::kText},
        {"LocationEx", Name::kText},
        {"Vary", Name::kText},
        {"Expires", Name::kText},
        {"Bandwidth", Name::kNumber},
        {"Blocksize", Name::kNumber},
        {"Cache-Control", Name::kText},
        {"x-Accept-Retransmit", Name::kText},
        {"x-Accept-Dynamic-Rate", Name::kText},
        {"x-Dynamic-Rate", Name::kText},
        {"Public", Name::kText},
        {"Token", Name::kNumber},
        {"Require", Name::kText},
    };
    count = (int)(sizeof rows / sizeof rows[0]);
    return rows;
}

// One request verb with the values requestHead() copies into the record when the first line
// matches it.
struct Verb {
    const char* verb;
    int method;
    int protocol;  // 0: unchanged
};

inline const Verb* verbs(int& count) {
    static const Verb rows[] = {
        {"POST", 2, 0},      {"GET_PARAMETER", 28, 3}, {"GET", 0, 0},     {"PUT", 1, 0},       {"DELETE", 9, 0},
        {"CONNECT", 9, 0},   {"TRACE", 9, 0},          {"INVITE", 11, 2}, {"ACK", 12, 2},      {"BYE", 13, 2},
        {"INFO", 14, 2},     {"REGISTER", 15, 2},      {"OPTIONS", 5, 3}, {"DESCRIBE", 22, 3}, {"ANNOUNCE", 23, 3},
        {"SETUP", 24, 3},    {"PLAY", 25, 3},          {"PAUSE", 26, 3},  {"TEARDOWN", 27, 3}, {"SET_PARAMETER", 29, 3},
        {"REDIRECT", 30, 3}, {"RECORD", 31, 3},
    };
    count = (int)(sizeof rows / sizeof rows[0]);
    return rows;
}

// Case-sensitive and without a word boundary: "POSTX" starts with "POST". A text shorter than the
// prefix fails at its terminator, so nothing behind it is read.
inline bool startsWith(const char* text, const char* prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

template <class Base>
class ReferenceRecord : public Base {
public:
    // Selects the head reader in refParseHead() with an ordinary conditional, so both readers must
    // compile for either Base. That is why responseHead() has a second overload for requests.
    static const bool kResponse = std::is_same<Base, HTTPResponse>::value;

    // Grows over the record's whole life. After two reads it holds the calls of both, so two
    // records compare equal only after the same sequence of reads.
    std::vector<std::string> lines;  // every line parseLine() received

    // Copies the text, because refParseCommon passes a local buffer that the next header line
    // overwrites.
    int parseLine(char* line) override {
        lines.push_back(line);
        return 0;
    }

    // fromStream(data, len), the rules read one by one.
    int refFromStream(char* data, int len) {
        // The null test comes before the length test, so a null pointer with a negative length
        // gives -100 rather than -1.
        if (data == nullptr) return -100;
        if (len < 0) return -1;
        // A found head is 5 to 2047 characters long, so it fits into head together with the
        // terminator added below.
        int pos = headLength(data, len);
        if (pos < 0) return -100;
        char head[2048];
        memcpy(head, data, (size_t)pos);
        head[pos] = 0;
        // Each refusal of the head becomes -1 here, while refFromStreamText hands the -101 of an
        // unknown verb through unchanged.
        if (refParseHead(head) != 0) return -1;
        // Returns before takeBody(), so a refused length leaves the old body and its length as
        // they were.
        if (this->contentLength < 0) return -1;
        // The body is the smallest of what arrived, what was announced and what fits. With 40
        // bytes behind the head and Content-Length 100, n is 40. With 5 announced and 13 present
        // it is 5, and the other 8 are not counted in the return value.
        int n = len - pos < this->contentLength ? len - pos : this->contentLength;
        if (n > (int)sizeof(this->_body)) n = (int)sizeof(this->_body);
        takeBody(data + pos, (size_t)n);
        return pos + n;
    }

    // fromStream(data) over a terminated text.
    int refFromStreamText(char* data) {
        if (data == nullptr) return -100;
        size_t text = strlen(data);
        // headLength() takes an int, so a longer text is clamped first. This loses nothing, since
        // no more than 2047 characters of it are looked at.
        int pos = headLength(data, text < (size_t)INT_MAX ? (int)text : INT_MAX);
        if (pos < 0) return -100;
        char head[2048];
        memcpy(head, data, (size_t)pos);
        head[pos] = 0;
        int result = refParseHead(head);
        if (result != 0) return result;
        if (this->contentLength < 0) return -1;
        size_t n = text - (size_t)pos;
        // The cast is valid because a negative contentLength has already returned. As a size_t it
        // would become a huge number and lift the limit.
        if (n > (size_t)this->contentLength) n = (size_t)this->contentLength;
        if (n > sizeof(this->_body)) n = sizeof(this->_body);
        takeBody(data + pos, n);
        return 0;
    }

    // The body becomes the n bytes; what the body held before (its length,
    // or its text when longer) is zeroed behind them.
    void takeBody(const char* from, size_t n) {
        // Bounded, because a body that fills the whole array has no terminator.
        size_t held = strnlen(this->_body, sizeof(this->_body));
        // The text length falls short when the body holds NUL bytes: for the three bytes a, NUL, b
        // it is 1 while _bodyLen is 3. Taking the larger one clears the byte behind the NUL too.
        if (this->_bodyLen > 0 && (size_t)this->_bodyLen > held) held = (size_t)this->_bodyLen;
        if (held > sizeof(this->_body)) held = sizeof(this->_body);
        // Relies on n being at most the size of _body; both callers cut it before the call.
        memcpy(this->_body, from, n);
        for (size_t i = n; i < held; ++i) this->_body[i] = 0;
        this->_bodyLen = (int)n;
    }

    // A length: only digits, and at least one; its value clamped to INT_MAX.
    static bool digitsOnly(const char* text, int& value) {
        // An empty text would pass the loop without a single step and read as 0, so it is refused
        // here.
        if (text[0] == 0) return false;
        long long v = 0;
        for (const char* p = text; *p != 0; ++p) {
            if (*p < '0' || *p > '9') return false;
            v = v * 10 + (*p - '0');
            // Pinning v just above INT_MAX keeps the next v * 10 + 9 within long long however many
            // digits follow. The loop goes on after that, so a non-digit further back still
            // refuses the text. On refusal value keeps what it held.
            if (v > INT_MAX) v = (long long)INT_MAX + 1;
        }
        value = v > INT_MAX ? INT_MAX : (int)v;
        return true;
    }

    // Gives 0 or -101. Only requestHead() refuses a head by its return value; a bad Content-Length
    // shows as contentLength -1, which the callers test themselves.
    int refParseHead(const char* head) { return kResponse ? responseHead(head) : requestHead(head); }

    // Reads the header lines behind the first line. Each round finds the CRLF that ends the
    // current line and starts behind it, so the request or status line is skipped without special
    // handling.
    int refParseCommon(const char* head) {
        if (head == nullptr) return 0;
        const char* terminator = strstr(head, "\r\n\r\n");
        const char* end = terminator != nullptr ? terminator : head + strlen(head);
        const char* pos = head;
        int count = 0;
        const Name* rows = names(count);
        // The body's own fields start at 0 in every head.
        this->contentLength = 0;
        // -1 stands for a type without a code, as 0 to the other fields stands for a value that
        // was not sent.
        this->contentType = -1;
        this->contentTypeString[0] = 0;
        this->contentCompressType = 0;
        this->contentBefCompressLength = 0;
        this->contentBefBase64Length = 0;
        // Kept apart from contentLength because a later valid line would overwrite the mark: "-1"
        // followed by "5" must still refuse the head.
        bool badLength = false;
        for (;;) {
            const char* p = strstr(pos, "\r\n");
            // The CRLF at end is the first half of the blank line, so the scan stops before any
            // body text. Without a terminator end is the closing NUL, and the loop stops when no
            // further CRLF is found.
            if (p == nullptr || p == end) break;
            pos = p + 2;

            char line[256];
            // Cuts at the first CR even when no LF follows. The next round searches for a full
            // CRLF, so text between a lone CR and that CRLF is skipped.
            size_t n = strcspn(pos, "\r");
            QB_OS::strncpy(line, sizeof(line), pos, n);
            String::trim(line);
            char name[128] = "";
            char value[128] = "";
            String::readName(line, ":", name, sizeof(name));
            String::readValue(line, ":", value, sizeof(value));
            String::trim(name);
            String::trim(value);

            // Stays -1 for an empty name as well, so a line such as ": empty name" goes to
            // parseLine() instead of being looked up.
            int row = -1;
            for (int i = 0; i < count && row < 0 && name[0] != 0; ++i)
                if (QB_OS::stricmp(name, rows[i].name) == 0) row = i;
            if (row < 0) {
                parseLine(line);
                continue;
            }
            if (rows[row].kind == Name::kContentType) {
                // Reset for each Content-Type line, so a repeated header with an unknown value
                // does not keep the code of the earlier one. The comparison below needs the exact
                // case and the whole value: "Text/XML" stays -1, though its text is stored.
                this->contentType = -1;
                for (int code = 1; code <= 8; ++code)
                    if (strcmp(value, contentTypeText(code)) == 0) this->contentType = code;
                QB_OS::strncpy(this->contentTypeString, value, sizeof(this->contentTypeString));
            } else if (row == 0) {
                // Content-Length: the whole value behind the first ":" up to
                // the CR, trimmed, must be digits.
                std::string whole(pos, strcspn(pos, "\r"));
                // Taken from the raw head because value holds at most 127 characters. "5", 300
                // blanks and an "x" would be cut there to a valid 5.
                whole = whole.substr(whole.find(':') + 1);
                // Trims inside the string's buffer without changing its size, so the result must
                // be read through c_str() up to the terminator.
                String::trim(&whole[0]);
                if (!digitsOnly(whole.c_str(), this->contentLength)) badLength = true;
            } else if (row == 3 || row == 4) {
                // Plain digits are clamped to INT_MAX. Other text falls back to positional digits:
                // "1a" is 1 * 10 + ('a' - '0') = 10 + 49 = 59. The remaining number rows use
                // str2int() directly.
                if (!digitsOnly(value, *number(row))) *number(row) = String::str2int(value);
            } else if (rows[row].kind == Name::kNumber) {
                *number(row) = String::str2int(value);
            } else {
                size_t size = 0;
                char* field = text(row, size);
                // Limited by the field's own size, which differs between headers. A repeated
                // header overwrites the earlier value.
                QB_OS::strncpy(field, value, size);
            }
        }
        // Set after the last line, so one bad Content-Length refuses the head wherever it stands
        // among the others.
        if (badLength) this->contentLength = -1;
        return 0;
    }

    // Whether every piece of state equals that of other; what differs is
    // appended to why.
    bool sameAs(ReferenceRecord& other, std::string& why) {
        why.clear();
        int count = 0;
        const Name* rows = names(count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].kind == Name::kNumber) {
                // The Content-Type row matches neither branch; its code and text are compared
                // further down.
                if (*number(i) != *other.number(i)) why += std::string(" ") + rows[i].name;
            } else if (rows[i].kind == Name::kText) {
                size_t size = 0, otherSize = 0;
                const char* mine = text(i, size);
                const char* theirs = other.text(i, otherSize);
                // Compares the full array, so leftovers of an earlier, longer value count as a
                // difference even when both texts read the same.
                if (memcmp(mine, theirs, size) != 0) why += std::string(" ") + rows[i].name;
            }
        }
        same(why, "method", this->method, other.method);
        same(why, "contentType", this->contentType, other.contentType);
        same(why, "bodyLen", this->_bodyLen, other._bodyLen);
        same(why, "buffLen", this->_buffLen, other._buffLen);
        same(why, "protocol", this->_protocol, other._protocol);
        sameBytes(why, "contentTypeString", this->contentTypeString, other.contentTypeString);
        sameBytes(why, "url", this->url, other.url);
        sameBytes(why, "body", this->_body, other._body);
        sameBytes(why, "boundary", this->_Boundary, other._Boundary);
        sameFirstLine(why, other);
        if (lines != other.lines) why += " parseLine calls";
        return why.empty();
    }

private:
    template <class T>
    static void same(std::string& why, const char* what, const T& a, const T& b) {
        if (!(a == b)) why += std::string(" ") + what;
    }
    // N is deduced from both arrays, so the comparison covers the declared size. A pointer
    // argument would not compile, which prevents comparing just the size of a pointer.
    template <size_t N>
    static void sameBytes(std::string& why, const char* what, const char (&a)[N], const char (&b)[N]) {
        if (memcmp(a, b, N) != 0) why += std::string(" ") + what;
    }

    // Exists only when R has a result member; otherwise the return type fails to form and the
    // overload drops out. The argument 0 is an int, so this one is preferred over the long version
    // whenever both are possible.
    template <class R>
    static auto firstLineOf(R& r, int) -> decltype(r.result, std::string()) {
        // The string is built with the array's size, so the bytes behind the terminator of message
        // take part too.
        return std::to_string(r.result) + "|" + std::string(r.message, sizeof r.message);
    }
    // Chosen for requests. Both sides then give an empty string, and the status line counts as
    // equal.
    template <class R>
    static std::string firstLineOf(R&, long) {
        return std::string();
    }
    void sameFirstLine(std::string& why, ReferenceRecord& other) {
        if (firstLineOf(*this, 0) != firstLineOf(other, 0)) why += " status line";
    }

    // Returns a pointer so that the parser can store through it and sameAs() can read through it.
    // Valid for the kNumber rows of names().
    int* number(int row) {
        switch (row) {
            case 0:
                return &this->contentLength;
            case 2:
                return &this->contentCompressType;
            case 3:
                return &this->contentBefCompressLength;
            case 4:
                return &this->contentBefBase64Length;
            case 10:
                return &this->maxForwards;
            case 43:
                return &this->bandwidth;
            case 44:
                return &this->blockSize;
            default:
                return &this->rtsp_token;  // 50
        }
    }

// A macro because sizeof needs the member itself; behind a char* the array size would be lost. It
// ends in a return, so the cases of text() do not fall through.
#define REF_FIELD(member)        \
    size = sizeof(this->member); \
    return this->member
    // Valid for the kText rows of names(). size receives the capacity of the field, terminator
    // included, not the length of its text.
    char* text(int row, size_t& size) {
        switch (row) {
            case 5:
                REF_FIELD(from);
            case 6:
                REF_FIELD(to);
            case 7:
                REF_FIELD(callID);
            case 8:
                REF_FIELD(contact);
            case 9:
                REF_FIELD(cseq);
            case 11:
                REF_FIELD(date);
            case 12:
                REF_FIELD(xClientAddress);
            case 13:
                REF_FIELD(xTransactionID);
            case 14:
                REF_FIELD(via);
            case 15:
                REF_FIELD(server);
            case 16:
                REF_FIELD(setCookie);
            case 17:
                REF_FIELD(cookie);
            case 18:
                REF_FIELD(host);
            case 19:
                REF_FIELD(accept);
            case 20:
                REF_FIELD(userAgent);
            case 21:
                REF_FIELD(acceptEncoding);
            case 22:
                REF_FIELD(acceptLanguage);
            case 23:
                REF_FIELD(allow);
            case 24:
                REF_FIELD(conference);
            case 25:
                REF_FIELD(connection);
            case 26:
                REF_FIELD(contentBase);
            case 27:
                REF_FIELD(contentEncoding);
            case 28:
                REF_FIELD(contentLanguage);
            case 29:
                REF_FIELD(range);
            case 30:
                REF_FIELD(rtpInfo);
            case 31:
                REF_FIELD(session);
            case 32:
                REF_FIELD(timestamp);
            case 33:
                REF_FIELD(transport);
            case 34:
                REF_FIELD(wwwAuthenticate);
            case 35:
                REF_FIELD(scale);
            case 36:
                REF_FIELD(speed);
            case 37:
                REF_FIELD(unsupport);
            case 38:
                REF_FIELD(lastModified);
            case 39:
                REF_FIELD(location);
            case 40:
                REF_FIELD(locationEx);
            case 41:
                REF_FIELD(vary);
            case 42:
                REF_FIELD(expires);
            case 45:
                REF_FIELD(_x_Cache_Control);
            case 46:
                REF_FIELD(_x_Accept_Retransmit);
            case 47:
                REF_FIELD(_x_Accept_Dynamic_Rate);
            case 48:
                REF_FIELD(_x_Dynamic_Rate);
            case 49:
                REF_FIELD(rtsp_public);
            default:
                REF_FIELD(rtsp_require);  // 51
        }
    }
#undef REF_FIELD

    // The head's length among the first len bytes (a NUL ends the text), or
    // -1 without a "\r\n\r\n" within 2047 characters or at the very start.
    static int headLength(const char* data, int len) {
        // The limit of 2047 leaves one byte of the callers' 2048-byte buffers for the terminator.
        // len must not be negative, which both callers ensure.
        size_t text = len < 2047 ? (size_t)len : 2047;
        const void* nul = memchr(data, 0, text);
        if (nul != nullptr) text = (size_t)((const char*)nul - data);
        if (text >= 4 && memcmp(data, "\r\n\r\n", 4) == 0) return -1;
        // i + 4 <= text keeps data[i + 3] inside the given bytes. In "HTTP/1.1 200 OK\r\n\r\n" the
        // match is at 15, so the head is 19 characters long, terminator included.
        for (size_t i = 1; i + 4 <= text; ++i) {
            if (data[i] == '\r' && data[i + 1] == '\n' && data[i + 2] == '\r' && data[i + 3] == '\n') return (int)i + 4;
        }
        return -1;
    }

    // Finds the verb first and reads the URL and headers only when one matches, so an unknown verb
    // changes nothing but method.
    int requestHead(const char* head) {
        if (head == nullptr) return -101;
        char line[256];
        line[0] = 0;
        String::readWord(head, "\r", line, sizeof(line));
        // Lets a verb match behind leading blanks. The URL below is read from head itself, not
        // from this trimmed copy.
        String::trim(line);
        int count = 0;
        const Verb* rows = verbs(count);
        const Verb* verb = nullptr;
        for (int i = 0; i < count && verb == nullptr; ++i) {
            bool anywhere = rows[i].method == 15;
            if (anywhere ? strstr(line, rows[i].verb) != nullptr : startsWith(line, rows[i].verb)) verb = &rows[i];
        }
        if (verb == nullptr) {
            this->method = 7;
            return -101;
        }
        this->method = verb->method;
        // A verb without a protocol of its own keeps the record's value: a POST read into a record
        // that last held an INVITE leaves 2 there.
        if (verb->protocol != 0) this->_protocol = verb->protocol;
        String::readWord(head, " ", 2, this->url, sizeof(this->url));
        refParseCommon(head);
        return 0;
    }

    // The default argument R = Base makes this a template of its own, so for requests the overload
    // is dropped before its use of result and message has to compile.
    template <class R = Base>
    int responseHead(const char* head, typename std::enable_if<std::is_same<R, HTTPResponse>::value>::type* = nullptr) {
        if (head == nullptr) return 0;
        char line[256];
        line[0] = 0;
        String::readWord(head, "\r", line, sizeof(line));
        String::trim(line);
        // No final else: a line such as "ICY 200 OK" keeps the protocol the record had and is
        // still read.
        if (startsWith(line, "HTTP"))
            this->_protocol = 1;
        else if (startsWith(line, "SIP"))
            this->_protocol = 2;
        else if (startsWith(line, "RTSP"))
            this->_protocol = 3;

        char code[64] = "";
        String::readWord(head, " ", 2, code, sizeof(code));
        // Positional digits again: "2x0" gives 2 * 100 + 72 * 10 + 0 = 920 instead of an error.
        this->result = String::str2int(code);

        size_t lineLen = strcspn(head, "\r");
        const char* blank = (const char*)memchr(head, ' ', lineLen);
        // Looks for the second blank within the rest of the line, never in the headers. In
        // "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, so the message starts at 13 and is
        // 22 - 13 = 9 characters long. Without a second blank the whole line becomes the message.
        if (blank != nullptr) blank = (const char*)memchr(blank + 1, ' ', lineLen - (size_t)(blank + 1 - head));
        const char* text = blank != nullptr ? blank + 1 : head;
        QB_OS::strncpy(this->message, sizeof(this->message), text, lineLen - (size_t)(text - head));

        refParseCommon(head);
        return 0;
    }
    // Needed so that refParseHead() compiles for requests; there kResponse is false and the call
    // is not reached.
    template <class R = Base>
    int responseHead(const char*, typename std::enable_if<!std::is_same<R, HTTPResponse>::value>::type* = nullptr) {
        return 0;
    }
};

typedef ReferenceRecord<HTTPRequest> RefRequest;
typedef ReferenceRecord<HTTPResponse> RefResponse;

}  // namespace refparse

#endif
