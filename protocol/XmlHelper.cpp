/*
 * Builds and reads XML bodies in which each parameter is a child element of one root, on top of a
 * pugixml document. Writing runs from the AppendParam overloads through appendChild and setText
 * into the tree, which ToStream then prints behind a declaration. Reading starts with FromStream,
 * which replaces the whole tree; the getters then look children up by name under the root. Both
 * directions share doc and the handle xmlroot, which points into doc and so must be renewed or
 * nulled whenever doc is reloaded.
 */
#include <string.h>

#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/MessageHelper.h"
#include "pugixmlqrn/pugiassist.h"

namespace xml = qrn::pugi;

namespace {

// pugixml's parse_default: CDATA, entities, line-end normalisation and
// attribute whitespace conversion.
const unsigned int kParseOptions = 116;
// pugixml's format_indent alone.
const unsigned int kPrintFlags = 1;
const char* const kIndent = "\t";

}  // namespace

XmlHelper::XmlHelper() {
    try {
        xmlroot = doc.append_child("body");
    } catch (...) {
        // Out of memory: no root; every append fails, every lookup is empty.
    }
}

XmlHelper::~XmlHelper() {}

// ---- writing ---------------------------------------------------------------

xml::xml_node XmlHelper::appendChild(const char* paramName) {
    if (paramName == nullptr) return xml::xml_node();
    return xmlroot.append_child(paramName);
}

namespace {

template <typename T>
int setText(xml::xml_node child, T value) {
    // A null child stands for a null name, a missing root or exhausted memory, so this one test
    // reports all three for every overload.
    if (!child) return -1;
    return child.text().set(value) ? 0 : -1;
}

}  // namespace

int XmlHelper::AppendParam(const char* paramName, int paramValue) {
    return setText(appendChild(paramName), paramValue);
}

int XmlHelper::AppendParam(const char* paramName, unsigned int paramValue) {
    return setText(appendChild(paramName), paramValue);
}

int XmlHelper::AppendParam(const char* paramName, int64 paramValue) {
    return setText(appendChild(paramName), static_cast<long long>(paramValue));
}

// int64 and long long are distinct types here; without this overload a long long argument would be
// ambiguous among the numeric ones.
int XmlHelper::AppendParam(const char* paramName, long long paramValue) {
    return AppendParam(paramName, static_cast<int64>(paramValue));
}

int XmlHelper::AppendParam(const char* paramName, bool paramValue) {
    return setText(appendChild(paramName), paramValue);
}

int XmlHelper::AppendParam(const char* paramName, const char* paramValue) {
    // A null text still writes the element, only empty.
    return setText(appendChild(paramName), paramValue != nullptr ? paramValue : "");
}

int XmlHelper::AppendParam(const char* paramName, char* paramValue) {
    return AppendParam(paramName, static_cast<const char*>(paramValue));
}

int XmlHelper::AppendParam(const char* paramName, const std::string& paramValue) {
    return AppendParam(paramName, paramValue.c_str());
}

// The declaration <?xml version="1.0" encoding="UTF-8"?> in front of
// everything; a null node when memory runs out (nothing added then).
xml::xml_node XmlHelper::prependDeclaration() {
    xml::xml_node decl = doc.prepend_child(xml::node_declaration);
    if (!decl) return decl;
    // Appending to a full heap yields a null attribute whose set_value returns false, so each
    // chain needs just one test.
    if (!decl.append_attribute("version").set_value("1.0") || !decl.append_attribute("encoding").set_value("UTF-8")) {
        doc.remove_child(decl);
        return xml::xml_node();
    }
    return decl;
}

int XmlHelper::ToStream(char* body, int bodyLen) {
    if (body == nullptr || bodyLen < 0) return -1;
    xml::xml_node decl = prependDeclaration();
    if (!decl) return -1;
    xml::xml_memory_writer writer(body, (size_t)bodyLen);
    // print() adds no declaration of its own, unlike pugixml's save(), hence the node put in front
    // above.
    doc.print(writer, kIndent, kPrintFlags, xml::encoding_auto, 0);
    if (writer.m_need > writer.held()) {
        // It does not fit: a cut document must not go out as a body.
        memset(body, 0, writer.held());
        // Leaves the tree as it was before the call, so a retry with a larger buffer does not
        // print two declarations.
        doc.remove_child(decl);
        return -1;
    }
    return (int)writer.m_need;
}

int XmlHelper::ToStream(std::string& strBuf) {
    xml::xml_node decl;
    try {
        decl = prependDeclaration();
        if (!decl) return -1;
        xml::xml_string_writer writer;
        doc.print(writer, kIndent, kPrintFlags, xml::encoding_auto, 0);
        // The length is returned as an int, so a longer text could not be reported. strBuf is
        // swapped only after this check and keeps its old content on failure.
        if (writer.m_result.size() > 0x7fffffff) {
            doc.remove_child(decl);
            return -1;
        }
        strBuf.swap(writer.m_result);
        return (int)strBuf.size();
    } catch (...) {
        if (decl) doc.remove_child(decl);
        return -1;
    }
}

// ---- reading ---------------------------------------------------------------

int XmlHelper::FromStream(char* body) {
    if (body == nullptr) return -1;
    // The cap at the largest int keeps the cast from turning a huge length negative.
    return FromStream(body, (int)strnlen(body, 0x7fffffff));
}

int XmlHelper::FromStream(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    // The text ends at its first NUL even when len goes further.
    size_t n = strnlen(body, (size_t)len);
    // A text nested deeper than the cap does not parse, as in every body
    // style (pugixml itself does not recurse); the document is left empty.
    if (!cfl::xmlWithinDepth(body, n)) {
        doc.reset();
        xmlroot = xml::xml_node();
        return -1;
    }
    xml::xml_parse_result r = doc.load_buffer(body, n, kParseOptions, xml::encoding_utf8);
    if (!r) {
        // Loading has already discarded the old nodes, so the previous handle would dangle; a null
        // one makes lookups come back empty.
        xmlroot = xml::xml_node();
        return -1;
    }
    // The parse options leave out declarations and comments, so the first child is the root
    // element, whatever its name.
    xmlroot = doc.first_child();
    return 0;
}

xml::xml_text XmlHelper::textOf(const char* paramName) {
    if (paramName == nullptr) return xml::xml_text();
    return xmlroot.child(paramName).text();
}

// Numbers keep their bits: a value written "%u" or "%llu" reads back through
// the signed getters unchanged (pugixml's own conversions would clamp it).
int XmlHelper::GetParamAsInt(const char* paramName) { return (int)(uint32_t)cfl::integerBits(textOf(paramName).get()); }

int64 XmlHelper::GetParamAsInt64(const char* paramName) { return (int64)cfl::integerBits(textOf(paramName).get()); }

// pugixml judges by the first character alone: "1", "true" and "yes" give true, while "2" gives
// false.
bool XmlHelper::GetParamAsBool(const char* paramName) { return textOf(paramName).as_bool(false); }

std::string XmlHelper::GetParamAsString(const char* paramName) {
    try {
        return textOf(paramName).as_string("");
    } catch (...) {
        return std::string();
    }
}

int XmlHelper::GetParamAsStr(const char* paramName, char* buffer, int bufLen) {
    if (paramName == nullptr || buffer == nullptr || bufLen < 0) return -1;
    // A missing element counts as empty text and still returns 0; -1 is kept for bad arguments.
    qrn::DStr::strcpy_x(buffer, bufLen, textOf(paramName).as_string(""));
    return 0;
}

std::string XmlHelper::GetParamNodeAsString(xml::xml_node node, const char* paramName) {
    if (paramName == nullptr) return std::string();
    try {
        return node.child(paramName).text().as_string("");
    } catch (...) {
        return std::string();
    }
}

int XmlHelper::GetParamsVecAsString(const char* paramName, std::vector<std::string>& result) {
    if (paramName == nullptr) return -1;
    try {
        // Elements of other names in between are skipped. Matches are added behind what result
        // already holds, and finding none is still 0.
        for (xml::xml_node c = xmlroot.child(paramName); c; c = c.next_sibling(paramName))
            result.push_back(c.text().as_string(""));
        return 0;
    } catch (...) {
        return -1;
    }
}

// Returns 1 when fn stopped the walk by returning false, 0 when the matches ran out, and -1 for
// bad arguments or an exception, including one thrown by fn. The text passed to fn belongs to the
// document, not to the caller.
int XmlHelper::ForEachParam(const char* paramName, const std::function<bool(const char* text)>& fn) {
    if (paramName == nullptr || !fn) return -1;
    try {
        for (xml::xml_node c = xmlroot.child(paramName); c; c = c.next_sibling(paramName))
            if (!fn(c.text().get())) return 1;
        return 0;
    } catch (...) {
        return -1;
    }
}

// Each item keeps its low 32 bits, as in GetParamAsInt: "4294967295" is stored as -1.
int XmlHelper::GetParamsAsInt(const char* paramName, std::vector<int>& result) {
    if (paramName == nullptr) return -1;
    try {
        for (xml::xml_node c = xmlroot.child(paramName); c; c = c.next_sibling(paramName))
            result.push_back((int)(uint32_t)cfl::integerBits(c.text().get()));
        return 0;
    } catch (...) {
        return -1;
    }
}
