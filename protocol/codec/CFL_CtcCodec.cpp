/*
 * Runs caller-supplied callbacks over a CTCXml document and turns whatever they throw into integer
 * results. Writing goes from ctcSave through ctcEncodeBody to ctcWriteInline; reading goes from
 * ctcReadInline to ctcLoad. Both directions create the document inside ctcCatch, so a throw ends
 * that document's life as well. The level helpers move its cursor and must leave each element they
 * entered before the caller continues.
 */
#include "protocol/codec/CFL_CtcCodec.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include "HTTP/ZQ_HTTP.h"

namespace cfl {

namespace {

// Prints line with text in place of its "%s" (no printf: the line is data).
void printLine(const char* line, const char* text) {
    if (line == nullptr) return;
    // Only the first "%s" is replaced; any later one is printed as it stands.
    const char* mark = strstr(line, "%s");
    if (mark == nullptr) {
        fputs(line, stdout);
    } else {
        fwrite(line, 1, (size_t)(mark - line), stdout);
        fputs(text ? text : "", stdout);
        fputs(mark + 2, stdout);
    }
    fflush(stdout);
}

}  // namespace

int ctcCatch(const CtcErrorStyle& style, const std::function<int()>& fn) {
    try {
        return fn();
    } catch (const std::string& e) {
        printLine(style.textLine, e.c_str());
        return style.textResult;
    } catch (...) {
        printLine(style.otherLine, nullptr);
        return style.otherResult;
    }
}

int ctcSave(std::string& text, const std::function<int(CTCXml& doc)>& build, const CtcErrorStyle& style) {
    return ctcCatch(style, [&]() {
        CTCXml doc;
        doc.newFile("1.0", "UTF-8", "");
        int r = build(doc);
        // A positive result of build counts as success and becomes 0.
        if (r < 0) return r;
        std::string out;
        doc.saveString(out, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
        // Swapping last keeps the caller's text intact if building or printing throws.
        text.swap(out);
        return 0;
    });
}

int ctcEncodeBody(HTTPCommon& frame, const std::function<int(CTCXml& doc)>& build, const CtcErrorStyle& style) {
    std::string text;
    int r = ctcSave(text, build, style);
    if (r < 0) return r;
    if (text.size() > (size_t)kInlineBody - 1) return -1;
    return setInlineBody(frame, text.data(), (int)text.size());
}

int ctcLoad(const char* text, int len, const std::function<int(CTCXml& doc)>& read, const CtcErrorStyle& style,
            int minLen) {
    // Refused before ctcCatch, so the result is -1 in every style and nothing is printed.
    if (!ctcAccepts(text, len, minLen)) return -1;
    return ctcCatch(style, [&]() {
        // With len 50 and a NUL at offset 10, n is 10 for both the depth check and the parser.
        size_t n = strnlen(text, (size_t)len);
        // A text nested deeper than the cap fails as a text CTCXml cannot
        // parse (its parser, pugixml's, does not recurse; the cap holds in
        // every body style).
        if (!xmlWithinDepth(text, n)) throw std::string("CTCXml: parse error: nested too deep");
        CTCXml doc;
        doc.loadString(std::string(text, n));
        return read(doc);
    });
}

bool ctcAccepts(const char* text, int len, int minLen) {
    return text != nullptr && len >= 0 && len >= minLen && len <= kMaxPeerAllocation;
}

int ctcWriteInline(HTTPCommon& frame, int contentType, const std::function<int(CTCXml& doc)>& build,
                   const CtcErrorStyle& style) {
    // Flattens a style's -2 or -3 to -1, and leaves the content type unset on failure.
    if (ctcEncodeBody(frame, build, style) < 0) return -1;
    setContentType(frame, contentType);
    return writeFrame(frame);
}

int ctcReadInline(HTTPCommon& frame, char* data, int len, Shape shape, const std::function<int(CTCXml& doc)>& read,
                  const CtcErrorStyle& style) {
    bool inlineBody = false;
    int used = parseFrame(frame, data, len, shape, &inlineBody);
    // A body not held inline still returns used, without read having run.
    if (used < 0 || !inlineBody) return used;
    return ctcLoad(frame.getBody(), frame.getBodyLen(), read, style) < 0 ? -1 : used;
}

int ctcNew(CTCXml& doc, const char* name, const std::function<int(CTCXml& doc)>& fn) {
    doc.new_enter(name);
    int r = fn(doc);
    // Reached for a negative r too, but skipped when fn throws.
    doc.leave();
    return r;
}

int ctcLevel(CTCXml& doc, const char* name, Presence presence, const std::function<int(CTCXml& doc)>& fn) {
    if (presence == Presence::Optional && !doc.hasChild(name)) return 0;
    doc.enter(name);
    int r = fn(doc);
    doc.leave();
    return r;
}

int ctcEach(CTCXml& doc, const char* item, const std::function<int(CTCXml& doc)>& fn, Presence first) {
    if (first == Presence::Optional && !doc.hasChild(item)) return 0;
    doc.enter(item);
    int r = 0;
    do {
        r = fn(doc);
    } while (r >= 0 && doc.next(item));
    doc.leave();
    return r < 0 ? r : 0;
}

}  // namespace cfl
