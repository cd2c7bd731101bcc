/*
 * Moves pugixml trees into and out of a message frame's inline body. On the way out,
 * addDeclaration heads the finished tree and printBody turns it into text for the frame. On the
 * way in, loadBody hands the frame's body pointer and length to loadDocument, which parses them.
 */
#include "protocol/CFL_PugiCodec.h"

#include "HTTP/ZQ_HTTP.h"
#include "pugixmlqrn/pugiassist.h"

namespace xml = qrn::pugi;

namespace cfl {

bool addDeclaration(xml::xml_document& doc, const char* encoding) {
    xml::xml_node decl = doc.prepend_child(xml::node_declaration);
    if (!decl) return false;
    if (!decl.append_attribute("version").set_value("1.0") ||
        !decl.append_attribute("encoding").set_value(encoding ? encoding : "")) {
        doc.remove_child(decl);
        return false;
    }
    return true;
}

int printBody(HTTPCommon& frame, const xml::xml_node& doc) {
    // Printing into a local buffer first keeps the frame untouched when the size check below
    // refuses the text.
    char text[kInlineBody];
    xml::xml_memory_writer writer(text, sizeof text);
    // pugixml's format_indent alone, one tab per level, encoding as given.
    doc.print(writer, "\t", 1, xml::encoding_auto, 0);
    // A cut document must not go out as a complete body.
    if (writer.m_need > writer.held()) return -1;
    return setInlineBody(frame, text, (int)writer.held());
}

bool loadDocument(xml::xml_document& doc, const char* text, int len) {
    if (text == nullptr || len < 0) return false;
    // load_buffer parses exactly the count it is given, so the text is measured up to its NUL
    // first: "<a/>", a NUL and two stray bytes with len 7 give n = 4.
    size_t n = strnlen(text, (size_t)len);
    return (bool)doc.load_buffer(text, n, kPugiParseOptions, xml::encoding_utf8);
}

bool loadBody(HTTPCommon& frame, xml::xml_document& doc) {
    return loadDocument(doc, frame.getBody(), frame.getBodyLen());
}

}  // namespace cfl
