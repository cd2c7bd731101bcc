#include "CTCXml.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <limits>
#include <type_traits>

namespace {

std::string fail(const char* what, const char* name) {
    std::string s(what);
    if (name) {
        s += ": ";
        s += name;
    }
    return s;
}

const char* safe(const char* name) { return name ? name : ""; }

// The two readings of a 32-bit (or 64-bit) number: a value written by the
// setter of either signedness reads back through the getter of either, bit
// for bit ("-1" is 4294967295 to get_uint32, "4294967295" is -1 to
// get_int32). So a decimal text is accepted when it lies between the
// smallest signed and the largest unsigned value of the width, and its low
// bits are returned.
//
// parse_bits reads the leading number of text (blanks skipped, an optional
// sign, decimal digits): false when there are no digits or the value lies
// outside that range. *end is where the number stopped.
template <class T>
bool parse_bits(const char* text, T* out, const char** end) {
    typedef typename std::make_unsigned<T>::type U;
    typedef typename std::make_signed<T>::type S;
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = *p == '-';
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    if (*digits < '0' || *digits > '9') return false;
    char* stop = nullptr;
    errno = 0;
    U bits;
    if (negative) {
        long long v = strtoll(p, &stop, 10);
        if (errno != 0 || v < (long long)std::numeric_limits<S>::min()) return false;
        bits = (U)v;
    } else {
        unsigned long long v = strtoull(p, &stop, 10);
        if (errno != 0 || v > (unsigned long long)std::numeric_limits<U>::max()) return false;
        bits = (U)v;
    }
    *out = (T)bits;
    *end = stop;
    return true;
}

// A named value: the whole text must be such a number, anything else
// (empty, junk, out of range) throws.
template <class T>
T parse_number(const char* text, const char* name) {
    if (text == nullptr || *text == 0) throw fail("CTCXml: empty value", name);
    T value;
    const char* end = nullptr;
    if (!parse_bits(text, &value, &end)) throw fail("CTCXml: not a number in range", name);
    if (*end != 0) throw fail("CTCXml: not a number", name);
    return value;
}

// An attribute never throws: its leading number, or 0 when it is absent,
// holds no digits or lies out of range.
template <class T>
T attribute_number(const ::pugi::xml_attribute& a) {
    T value = 0;
    const char* end = nullptr;
    if (!a || !parse_bits(a.value(), &value, &end)) return 0;
    return value;
}

// The first child element of a name, and the next sibling element of one:
// the declaration "<?xml ...?>" carries the name "xml" too but is no
// element, so a root element "xml" is found behind it.
::pugi::xml_node element_child(const ::pugi::xml_node& parent, const char* name) {
    ::pugi::xml_node n = parent.child(name);
    while (n && n.type() != ::pugi::node_element) n = n.next_sibling(name);
    return n;
}
::pugi::xml_node element_sibling(const ::pugi::xml_node& node, const char* name) {
    ::pugi::xml_node n = node.next_sibling(name);
    while (n && n.type() != ::pugi::node_element) n = n.next_sibling(name);
    return n;
}

class StringWriter : public ::pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, size_t size) override { m_out.append((const char*)data, size); }

private:
    std::string& m_out;
};

}  // namespace

CTCXml::CTCXml() : m_doc(new ::pugi::xml_document) { m_cur = *m_doc; }

CTCXml::~CTCXml() { delete m_doc; }

void CTCXml::newFile(std::string version, std::string encoding, std::string standalone) {
    m_doc->reset();
    ::pugi::xml_node decl = m_doc->append_child(::pugi::node_declaration);
    decl.append_attribute("version") = version.c_str();
    if (!encoding.empty()) decl.append_attribute("encoding") = encoding.c_str();
    if (!standalone.empty()) decl.append_attribute("standalone") = standalone.c_str();
    m_cur = *m_doc;
}

void CTCXml::loadString(const std::string& text) {
    ::pugi::xml_parse_result r =
        m_doc->load_buffer(text.data(), text.size(), ::pugi::parse_default | ::pugi::parse_declaration);
    m_cur = *m_doc;
    // A document of a declaration alone is what saveString() prints for a
    // document without elements (a list without a root and no entries); it
    // reads back as such. Any other text without an element is an error.
    if (r.status == ::pugi::status_no_document_element && m_doc->first_child().type() == ::pugi::node_declaration)
        return;
    if (!r) throw fail("CTCXml: parse error", r.description());
}

void CTCXml::saveString(std::string& out, int minBuf, int maxLen) {
    std::string text;
    if (minBuf > 0) text.reserve((size_t)minBuf);
    StringWriter w(text);
    m_doc->save(w, "", ::pugi::format_raw, ::pugi::encoding_utf8);
    if (maxLen >= 0 && text.size() > (size_t)maxLen) throw fail("CTCXml: document too long", nullptr);
    out.swap(text);
}

void CTCXml::new_enter(const char* name) {
    ::pugi::xml_node n = m_cur.append_child(safe(name));
    if (!n) throw fail("CTCXml: cannot add element", name);
    m_cur = n;
}

void CTCXml::enter(const char* name) {
    ::pugi::xml_node n = element_child(m_cur, safe(name));
    if (!n) throw fail("CTCXml: no element", name);
    m_cur = n;
}

bool CTCXml::next(const char* name) {
    if (m_cur == *m_doc) return false;
    ::pugi::xml_node n = element_sibling(m_cur, safe(name));
    if (!n) return false;
    m_cur = n;
    return true;
}

void CTCXml::leave() {
    if (m_cur == *m_doc) throw fail("CTCXml: leave at the document level", nullptr);
    m_cur = m_cur.parent();
}

bool CTCXml::hasChild(const char* name) { return bool(element_child(m_cur, safe(name))); }

bool CTCXml::hasAttr(const char* name) { return bool(m_cur.attribute(safe(name))); }

::pugi::xml_node CTCXml::append_value(const char* name) {
    ::pugi::xml_node n = m_cur.append_child(safe(name));
    if (!n) throw fail("CTCXml: cannot add value", name);
    return n;
}

::pugi::xml_node CTCXml::value_node(const char* name) {
    ::pugi::xml_node n = element_child(m_cur, safe(name));
    if (!n) throw fail("CTCXml: no value", name);
    return n;
}

void CTCXml::set_string(const char* name, const char* value) { append_value(name).text().set(value ? value : ""); }
void CTCXml::set_int32(const char* name, int32_t value) { append_value(name).text().set(value); }
void CTCXml::set_uint32(const char* name, uint32_t value) { append_value(name).text().set(value); }
void CTCXml::set_int64(const char* name, int64_t value) { append_value(name).text().set((long long)value); }
void CTCXml::set_uint64(const char* name, uint64_t value) { append_value(name).text().set((unsigned long long)value); }

std::string CTCXml::get_string(const char* name) { return value_node(name).text().get(); }

void CTCXml::get_string(const char* name, char* buf, int size) {
    std::string v = get_string(name);
    if (buf == nullptr || size <= 0) return;
    size_t n = v.size() < (size_t)(size - 1) ? v.size() : (size_t)(size - 1);
    memcpy(buf, v.data(), n);
    buf[n] = 0;
}

int32_t CTCXml::get_int32(const char* name) { return parse_number<int32_t>(value_node(name).text().get(), name); }
uint32_t CTCXml::get_uint32(const char* name) { return parse_number<uint32_t>(value_node(name).text().get(), name); }
int64_t CTCXml::get_int64(const char* name) { return parse_number<int64_t>(value_node(name).text().get(), name); }
uint64_t CTCXml::get_uint64(const char* name) { return parse_number<uint64_t>(value_node(name).text().get(), name); }

void CTCXml::set_string_attr(const char* name, const char* value) {
    if (m_cur == *m_doc) throw fail("CTCXml: attribute at the document level", name);
    m_cur.append_attribute(safe(name)) = value ? value : "";
}
void CTCXml::set_int32_attr(const char* name, int32_t value) {
    if (m_cur == *m_doc) throw fail("CTCXml: attribute at the document level", name);
    m_cur.append_attribute(safe(name)) = value;
}
void CTCXml::set_uint32_attr(const char* name, uint32_t value) {
    if (m_cur == *m_doc) throw fail("CTCXml: attribute at the document level", name);
    m_cur.append_attribute(safe(name)) = value;
}

std::string CTCXml::get_string_attr(const char* name) { return m_cur.attribute(safe(name)).value(); }
int32_t CTCXml::get_int32_attr(const char* name) { return attribute_number<int32_t>(m_cur.attribute(safe(name))); }
uint32_t CTCXml::get_uint32_attr(const char* name) { return attribute_number<uint32_t>(m_cur.attribute(safe(name))); }
