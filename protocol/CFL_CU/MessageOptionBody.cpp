#include "protocol/CFL_CU/MessageOptionBody.h"

#include <string.h>

#include "protocol/codec/CFL_CodecCommon.h"
#include "pugixmlqrn/pugiassist.h"
#include "qrn_libs.h"

namespace xml = qrn::pugi;

namespace {

// pugixml's parse_default.
const unsigned int kParseOptions = 116;
// pugixml's format_indent alone.
const unsigned int kPrintFlags = 1;
const char* const kIndent = "\t";

typedef std::map<std::string, std::string> ParamMap;

// The option document: a root element named option with one child element
// per parameter, in map order, holding the value as a text node. False when
// memory runs out.
bool buildDocument(xml::xml_document& doc, const std::string& option, const ParamMap& params) {
    xml::xml_node root = doc.append_child(option.c_str());
    if (!root) return false;
    for (ParamMap::const_iterator it = params.begin(); it != params.end(); ++it) {
        xml::xml_node child = root.append_child(it->first.c_str());
        if (!child) return false;
        xml::xml_node text = child.append_child(xml::node_pcdata);
        if (!text || !text.set_value(it->second.c_str())) return false;
    }
    return true;
}

}  // namespace

MessageOptionBody::MessageOptionBody() {}

MessageOptionBody::~MessageOptionBody() {}

int MessageOptionBody::toStream(char* buffer, int bufferLen, int& retLen) {
    if (m_option.empty()) return 0;
    if (buffer == nullptr || bufferLen < 0) return -1;
    xml::xml_document doc;
    xml::xml_memory_writer writer(buffer, (size_t)bufferLen);
    bool built;
    try {
        built = buildDocument(doc, m_option, m_mapParams);
        if (built) doc.save(writer, kIndent, kPrintFlags, xml::encoding_auto);
    } catch (...) {
        built = false;
    }
    size_t held = writer.held();
    if (!built || writer.m_need > held) {
        // It does not fit: a cut document must not go out as a body.
        memset(buffer, 0, held);
        if (bufferLen > 0) buffer[0] = 0;
        retLen = 0;
        return -1;
    }
    buffer[held] = 0;
    retLen = (int)held;
    return retLen;
}

int MessageOptionBody::toStream(char** buffer) {
    if (m_option.empty()) return 0;
    try {
        xml::xml_document doc;
        if (!buildDocument(doc, m_option, m_mapParams)) return -1;
        xml::xml_string_writer writer;
        doc.print(writer, kIndent, kPrintFlags, xml::encoding_auto, 0);
        const std::string& text = writer.m_result;
        if (text.size() >= 0x7fffffff) return -1;
        if (buffer != nullptr) {
            char* out = new char[text.size() + 1]();
            memcpy(out, text.data(), text.size());
            *buffer = out;
        }
        return (int)text.size();
    } catch (...) {
        return -1;
    }
}

int MessageOptionBody::fromStream(const char* buffer) {
    if (buffer == nullptr) {
        m_mapParams.clear();
        return -1;
    }
    return fromStream(buffer, (int)strnlen(buffer, 0x7fffffff));
}

int MessageOptionBody::fromStream(const char* buffer, int len) {
    m_mapParams.clear();
    if (buffer == nullptr || len < 0) return -1;
    return parse(buffer, strnlen(buffer, (size_t)len));
}

int MessageOptionBody::parse(const char* text, size_t len) {
    try {
        xml::xml_document doc;
        // Nested deeper than the cap: no document, as in every body style.
        if (!cfl::xmlWithinDepth(text, len)) return 0;
        if (!doc.load_buffer(text, len, kParseOptions, xml::encoding_utf8)) return 0;
        xml::xml_node root = doc.first_child();
        std::string option = root.name();
        ParamMap params;
        for (xml::xml_node c = root.first_child(); c; c = c.next_sibling())
            if (c.type() == xml::node_element) params[c.name()] = c.child_value();
        m_option.swap(option);
        m_mapParams.swap(params);
    } catch (...) {
        // Out of memory: the map stays empty and the option name as it was.
    }
    return 0;
}

const char* MessageOptionBody::GetParam(const char* paramName) {
    if (paramName == nullptr) return "";
    try {
        ParamMap::const_iterator it = m_mapParams.find(paramName);
        return it != m_mapParams.end() ? it->second.c_str() : "";
    } catch (...) {
        return "";
    }
}

int MessageOptionBody::SetParam(const char* paramName, const char* paramValue) {
    if (paramName == nullptr) return -1;
    try {
        m_mapParams[paramName] = paramValue != nullptr ? paramValue : "";
        return 0;
    } catch (...) {
        return -1;
    }
}

int MessageOptionBody::SetOption(const char* optName) {
    try {
        m_option = optName != nullptr ? optName : "";
        return 0;
    } catch (...) {
        return -1;
    }
}

const char* MessageOptionBody::GetOption() { return m_option.c_str(); }

void MessageOptionBody::GetAllParam(ParamMap& mapParams) {
    try {
        mapParams = m_mapParams;
    } catch (...) {
        mapParams.clear();
    }
}

void MessageOptionBody::GetAllParam(MessageOptionBody* body) {
    if (body == nullptr || body == this) return;
    try {
        body->m_mapParams = m_mapParams;
    } catch (...) {
        // Out of memory: body keeps what the copy left.
    }
}
