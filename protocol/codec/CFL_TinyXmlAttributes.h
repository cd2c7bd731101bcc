// TinyXML documents of a class's own (beside the "body" documents that
// TinyXmlWriter and TinyXmlReader build and read).
//
// A record whose members travel as the attributes of one element is described
// once by a table of (attribute name, member) rows; the same table writes the
// attributes and reads them back, as PugiAttr does for pugixml documents
// (CFL_PugiCodec.h):
//
//     const cfl::TinyAttr<Channel> kChannel[] = {
//         {"dbid", &Channel::dbid},
//         {"title", &Channel::title},
//     };
//     cfl::writeAttributes(element, channel, kChannel);   // in row order
//     cfl::readAttributes(element, channel, kChannel);    // present ones only
//
// Writing: texts up to their terminator or the member's width; integers as
// decimal text by the member's signedness ("%d" / "%lld" for signed members,
// "%u" / "%llu" for unsigned ones, narrower members widened with their sign),
// floating point "%f". Reading: integers by convertValue (a 32-bit member
// keeps the low 32 bits of the number whatever its sign, so both texts read
// back bit for bit), char arrays cut to width - 1 characters, std::string
// members whole. An absent attribute leaves its member as it was.
//
// Threading: a table is immutable and may be shared; a document belongs to
// one thread. TinyXML allocates with new: the callers catch std::bad_alloc.
//
// These helpers are for the library's message sources; they are not part of
// the exported interface.
#ifndef CFL_TINYXMLATTRIBUTES_H
#define CFL_TINYXMLATTRIBUTES_H

#include <stddef.h>
#include <string.h>

#include <functional>
#include <string>
#include <type_traits>

#include <tinyxml.h>
#include "CFL_CodecCommon.h"
#include "CFL_UrlFormCodec.h"
namespace cfl {

// The decimal text of a number member, by its type.
template <class T>
std::string attributeNumber(const T& v) {
    return listItemText(v);
}

// One row of an attribute table of record type R: the attribute's name and
// the member it carries. The name must outlive the table (a literal).
template <class R>
struct TinyAttr {
    template <class T>
    TinyAttr(const char* attrName, T R::*member)
        : name(attrName),
          store([member](const R& r) { return memberText(r.*member); }),
          load([member](const char* v, R& r) { loadMember(v, r.*member); }) {}

    const char* name;
    // The attribute's text for a record.
    std::function<std::string(const R&)> store;
    // Sets the member from a present attribute's value.
    std::function<void(const char*, R&)> load;

private:
    template <class T>
    static std::string memberText(const T& v) {
        return attributeNumber(v);
    }
    template <size_t N>
    static std::string memberText(const char (&v)[N]) {
        return fieldText(v);
    }
    static std::string memberText(const std::string& v) { return std::string(v.c_str()); }
    template <class T>
    static void loadMember(const char* v, T& m) {
        convertValue(v, m);
    }
    template <size_t N>
    static void loadMember(const char* v, char (&m)[N]) {
        copyText(m, v);
    }
    static void loadMember(const char* v, std::string& m) { m = v; }
};

// Sets one attribute per row on element, in row order, with the values of
// rec (an attribute the element already has takes the new value in its
// place). TinyXML throws std::bad_alloc when memory runs out.
template <class R, size_t N>
void writeAttributes(TiXmlElement& element, const R& rec, const TinyAttr<R> (&rows)[N]) {
    for (const TinyAttr<R>& row : rows) element.SetAttribute(row.name, row.store(rec).c_str());
}

// Reads, for every row whose attribute element has, the attribute's value
// into its member of rec; members of absent attributes keep their values.
template <class R, size_t N>
void readAttributes(const TiXmlElement& element, R& rec, const TinyAttr<R> (&rows)[N]) {
    for (const TinyAttr<R>& row : rows) {
        const char* v = element.Attribute(row.name);
        if (v) row.load(v, rec);
    }
}

// The text of an element: its first child when that is a text node, else
// null (an element without text).
const char* elementText(const TiXmlElement& element);

}  // namespace cfl

#endif
