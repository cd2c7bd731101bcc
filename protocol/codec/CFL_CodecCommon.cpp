#include "protocol/codec/CFL_CodecCommon.h"

#include <string.h>

namespace cfl {

// ---- bounded search -------------------------------------------------------------

int findBytes(const char* data, int len, const char* what, int whatLen) {
    if (data == nullptr || what == nullptr || len < 0 || whatLen < 0) return -1;
    if (whatLen == 0) return 0;
    const void* at = memmem(data, (size_t)len, what, (size_t)whatLen);
    return at ? (int)((const char*)at - data) : -1;
}

// ---- text ---------------------------------------------------------------------

void copyText(char* dst, int width, const char* src, int srcLen) {
    if (dst == nullptr || width < 1) return;
    size_t n = 0;
    if (src != nullptr) {
        int limit = width - 1;
        if (srcLen >= 0 && srcLen < limit) limit = srcLen;
        n = strnlen(src, (size_t)limit);
    }
    copyTextOfLength(dst, width, src, n);
}

void copySalt(char (&salt)[4], const char* value) { copyText(salt, value); }

// ---- nesting of received documents ----------------------------------------------

namespace {

// Where the scan goes on after the first occurrence of the n bytes of mark
// at or behind i: just past it, or len when there is none.
size_t pastMark(const char* text, size_t len, size_t i, const char* mark, size_t n) {
    if (i >= len) return len;
    const void* at = memmem(text + i, len - i, mark, n);
    return at ? (size_t)((const char*)at - text) + n : len;
}

bool startsWith(const char* text, size_t len, size_t i, const char* what, size_t n) {
    return len - i >= n && memcmp(text + i, what, n) == 0;
}

}  // namespace

bool xmlWithinDepth(const char* text, size_t len) {
    if (text == nullptr) return true;
    int depth = 0;
    size_t i = 0;
    while (i < len) {
        const void* lt = memchr(text + i, '<', len - i);
        if (lt == nullptr) break;
        i = (size_t)((const char*)lt - text) + 1;
        if (startsWith(text, len, i, "!--", 3)) {
            i = pastMark(text, len, i + 3, "-->", 3);
            continue;
        }
        if (startsWith(text, len, i, "![CDATA[", 8)) {
            i = pastMark(text, len, i + 8, "]]>", 3);
            continue;
        }
        unsigned char c = i < len ? (unsigned char)text[i] : 0;
        // What TinyXML takes for the start of an element name; pugixml also
        // takes ':', for which TinyXML reads no element and skips to the
        // first '>' (so no quoted value is skipped there).
        bool element = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x7F;
        if (!element && c != ':') {
            // An end tag, "<?...>", "<!...>" or a '<' that starts nothing.
            if (c == '/' && depth > 0) --depth;
            i = pastMark(text, len, i, ">", 1);
            continue;
        }
        char quote = 0;
        char last = 0;
        bool closed = false;
        for (; i < len && !closed; ++i) {
            char ch = text[i];
            if (quote != 0) {
                if (ch == quote) quote = 0;
            } else if (element && (ch == '"' || ch == '\'')) {
                quote = ch;
            } else if (ch == '>') {
                closed = true;
                continue;
            }
            last = ch;
        }
        if (closed && last == '/') continue;  // "<a/>"
        if (++depth > kMaxDocumentDepth) return false;
    }
    return true;
}

bool jsonWithinDepth(const char* text, size_t len) {
    if (text == nullptr) return true;
    int depth = 0;
    size_t i = 0;
    while (i < len) {
        char c = text[i++];
        if (c == '"') {
            while (i < len && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '/' && i < len && text[i] == '*') {
            i = pastMark(text, len, i + 1, "*/", 2);
        } else if (c == '/' && i < len && text[i] == '/') {
            while (i < len && text[i] != '\n' && text[i] != '\r') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDocumentDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace cfl
