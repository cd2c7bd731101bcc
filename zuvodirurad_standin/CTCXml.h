// CTCXml: an XML document with a current element (the cursor).
//
// After newFile() or loadString() the document level is current; new_enter()
// appends a child element and makes it current, enter() makes the first
// child of a name current, next() moves to the next sibling of a given name,
// leave() goes back to the parent. Named
// values are child elements holding text; attributes are set on the current
// element in call order.
//
// Failures throw a std::string that describes them: a text that does not
// parse, enter() of a missing child, leave() at the document level, a get_*
// of a missing or non-numeric value, and saveString() of a text longer than
// its limit. Attribute getters do not throw: an absent attribute reads as the
// empty text or 0.
//
// Numbers round-trip between the signednesses: every getter of a width takes
// a decimal value from the smallest signed to the largest unsigned number of
// that width and returns its bits, so what set_int32 wrote reads back through
// get_uint32 and the other way round ("-1" is 4294967295 to get_uint32,
// "4294967295" is -1 to get_int32; the 64-bit getters alike). A named value
// outside that range, or one that is not a whole decimal number, throws; an
// attribute getter takes the attribute's leading decimal number and reads 0
// for one without digits or out of range.
//
// A text holding a declaration and no element loads as a document without
// elements (what saveString() prints for one); any other text without an
// element does not parse.
//
// The printed text is the declaration followed by the elements without
// indentation; text and attribute values are escaped by the printer (so "&",
// "<", ">" and quotes become entities) and unescaped by the parser.
#ifndef CTCXML_H
#define CTCXML_H

#include <stdint.h>

#include <string>

#include "qrn_export.h"
#include "qrn_libs.h"

class QRN_API CTCXml {
public:
    static const int max_xml_len = 10485760;
    static const int min_xml_buf_len = 5120;

    CTCXml();
    ~CTCXml();

    void newFile(std::string version, std::string encoding, std::string standalone);
    void loadString(const std::string& text);
    // Prints the whole document into out. minBuf is the initial capacity
    // reserved for the text; a text longer than maxLen throws.
    void saveString(std::string& out, int minBuf, int maxLen);

    void new_enter(const char* name);
    void enter(const char* name);
    bool next(const char* name);
    void leave();
    bool hasChild(const char* name);
    bool hasAttr(const char* name);

    void set_string(const char* name, const char* value);
    void set_string(const char* name, const std::string& value) { set_string(name, value.c_str()); }
    void set_int32(const char* name, int32_t value);
    void set_uint32(const char* name, uint32_t value);
    void set_int64(const char* name, int64_t value);
    void set_uint64(const char* name, uint64_t value);

    std::string get_string(const char* name);
    // Copies at most size - 1 characters and a terminator into buf.
    void get_string(const char* name, char* buf, int size);
    int32_t get_int32(const char* name);
    uint32_t get_uint32(const char* name);
    int64_t get_int64(const char* name);
    uint64_t get_uint64(const char* name);

    void set_string_attr(const char* name, const char* value);
    void set_string_attr(const char* name, const std::string& value) { set_string_attr(name, value.c_str()); }
    void set_int32_attr(const char* name, int32_t value);
    void set_uint32_attr(const char* name, uint32_t value);
    std::string get_string_attr(const char* name);
    int32_t get_int32_attr(const char* name);
    uint32_t get_uint32_attr(const char* name);

    CTCXml(const CTCXml&) = delete;
    CTCXml& operator=(const CTCXml&) = delete;

private:
    ::pugi::xml_node value_node(const char* name);
    ::pugi::xml_node append_value(const char* name);

    ::pugi::xml_document* m_doc;
    ::pugi::xml_node m_cur;
};

#endif
