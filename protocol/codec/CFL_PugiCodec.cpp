/*
 * Converts between pugixml or TinyXML trees and text, and turns number texts into 64-bit patterns.
 * On the way out, printDocument declares, builds and then prints through printText, while
 * printBody fills the frame's inline body from a stack buffer. On the way in, loadBody goes
 * through loadDocument, which checks length, blankness and nesting before pugixml parses. Failures
 * come back as false or -1, with exceptions from printing caught here.
 */
#include "protocol/codec/CFL_PugiCodec.h"

#include <tinyxml.h>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "pugixmlqrn/pugiassist.h"

namespace xml = qrn::pugi;

namespace cfl {

uint64_t integerBits(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    unsigned base = 10;
    // The prefix is looked for after the sign, so "-0x10" gives the bits of -16.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    uint64_t value = 0;
    bool over = false;
    for (;; ++p) {
        unsigned d;
        if (*p >= '0' && *p <= '9')
            d = (unsigned)(*p - '0');
        else if (base == 16 && *p >= 'a' && *p <= 'f')
            d = (unsigned)(*p - 'a' + 10);
        else if (base == 16 && *p >= 'A' && *p <= 'F')
            d = (unsigned)(*p - 'A' + 10);
        else
            break;
        // Tested before multiplying, since the product would wrap unnoticed. In decimal,
        // 1844674407370955161 followed by 5 still fits, followed by 6 it does not. Once set, over
        // stays set and value is frozen.
        if (value > (UINT64_MAX - d) / base) over = true;
        if (!over) value = value * base + d;
    }
    if (negative) {
        // Beyond the signed range a negative value saturates at its minimum.
        if (over || value > (uint64_t)1 << 63) return (uint64_t)1 << 63;
        // Unsigned subtraction wraps to the two's complement: 1 becomes UINT64_MAX, which an int32
        // member reads as -1.
        return 0 - value;
    }
    return over ? UINT64_MAX : value;
}

bool addDeclaration(xml::xml_document& doc, const char* encoding) {
    xml::xml_node decl = doc.prepend_child(xml::node_declaration);
    if (!decl) return false;
    // A declaration lacking either attribute is removed again, so a failure leaves no half-made
    // node in doc.
    if (!decl.append_attribute("version").set_value("1.0") ||
        !decl.append_attribute("encoding").set_value(encoding ? encoding : "")) {
        doc.remove_child(decl);
        return false;
    }
    return true;
}

int printBody(HTTPCommon& frame, const xml::xml_node& doc) {
    char text[kInlineBody];
    xml::xml_memory_writer writer(text, sizeof text);
    // pugixml's format_indent alone, one tab per level, encoding as given.
    doc.print(writer, "\t", 1, xml::encoding_auto, 0);
    // A cut document must not go out as a complete body.
    if (writer.m_need > writer.held()) return -1;
    return setInlineBody(frame, text, (int)writer.held());
}

int printText(const xml::xml_node& node, std::string& out, size_t maxLen, const char* indent, unsigned int flags) {
    try {
        xml::xml_string_writer writer;
        node.print(writer, indent ? indent : "", flags, xml::encoding_auto, 0);
        // The second limit keeps the size within the int returned. The swap comes last, so a
        // refusal or an exception leaves out untouched.
        if (writer.m_result.size() > maxLen || writer.m_result.size() > 0x7fffffff) return -1;
        out.swap(writer.m_result);
        return (int)out.size();
    } catch (...) {
        return -1;
    }
}

int printText(const TiXmlNode& node, std::string& out, size_t maxLen, const char* indent) {
    try {
        TiXmlPrinter printer;
        printer.SetIndent(indent ? indent : "");
        printer.SetLineBreak("\n");
        if (!node.Accept(&printer)) return -1;
        size_t n = printer.Size();
        if (n > maxLen || n > 0x7fffffff) return -1;
        // The printer owns its buffer, so the text is copied; a throw here still precedes the
        // swap.
        std::string text(printer.CStr(), n);
        out.swap(text);
        return (int)out.size();
    } catch (...) {
        return -1;
    }
}

int printDocument(std::string& out, const char* root, const std::function<bool(xml::xml_node root)>& build,
                  const char* encoding, size_t maxLen) {
    try {
        xml::xml_document doc;
        if (!addDeclaration(doc, encoding)) return -1;
        xml::xml_node r = doc.append_child(root);
        if (!r || !build(r)) return -1;
        // The length printText returns is folded to 0, as callers get only success or failure.
        return printText(doc, out, maxLen) < 0 ? -1 : 0;
    } catch (...) {
        return -1;
    }
}

bool loadDocument(xml::xml_document& doc, const char* text, int len, BlankText blank) {
    if (text == nullptr || len < 0) return false;
    // Stops at the first NUL within len: "ab", a NUL and "cd" with len 5 give n 2.
    size_t n = strnlen(text, (size_t)len);
    if (blank == BlankText::EmptyDocument) {
        size_t i = 0;
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
        // Also true for n 0, where the scan never starts.
        if (i == n) {
            doc.reset();
            return true;
        }
    }
    // pugixml does not recurse, but the cap on nesting holds in every body
    // style. A refused text leaves the document empty, as a failed load.
    if (!xmlWithinDepth(text, n)) {
        doc.reset();
        return false;
    }
    return (bool)doc.load_buffer(text, n, kPugiParseOptions, xml::encoding_utf8);
}

bool loadBody(HTTPCommon& frame, xml::xml_document& doc) {
    // Uses the default BlankText::Refuse, so a blank body gives false.
    return loadDocument(doc, frame.getBody(), frame.getBodyLen());
}

}  // namespace cfl
