// Bodies that are pugixml documents of a class's own.
//
// A record whose members travel as the attributes of one element is described
// once by a table of (attribute name, member) rows; the same table writes the
// attributes and reads them back:
//
//     using Lane = CFLDevTrafficFlowRequest::TRAFFIC_FLOW_LANE_STATE;
//     const cfl::PugiAttr<Lane> kLane[] = {
//         {"DateTime", &Lane::DateTime},
//         {"Volume", &Lane::Volume},
//     };
//     cfl::writeAttributes(element, lane, kLane);   // in row order
//     cfl::readAttributes(element, lane, kLane);    // present ones only
//
// Values convert by the member's type: int and narrower signed integers with
// pugixml's int conversions, unsigned ones with its unsigned ones, 64-bit
// integers with its long long conversions, float and double with the float
// and double ones, bool as "true"/"false", char arrays as bounded text (at
// most width - 1 characters read back, never read or written past the
// member). Reading an attribute that is absent leaves its member as it was.
//
// The document helpers print a document as the inline body (refusing one
// that does not fit instead of cutting it) and load a received body by
// (pointer, length).
//
// Threading: a table is immutable and may be shared; a document belongs to
// one thread. Nothing here throws.
//
// These helpers are for the library's message sources; they are not part of
// the exported interface.
#ifndef CFL_PUGICODEC_H
#define CFL_PUGICODEC_H

#include <stddef.h>
#include <string.h>

#include <functional>
#include <type_traits>

#include "protocol/CFL_BodyCodec.h"
#include "qrn_libs.h"

class HTTPCommon;

namespace cfl {

// ---- values -----------------------------------------------------------------

// Stores a member's value in an attribute by the member's type. false when
// pugixml cannot store it (out of memory).
template <class T>
bool setAttribute(qrn::pugi::xml_attribute a, const T& v) {
    static_assert(std::is_arithmetic<T>::value, "attribute members are numbers, bool or char arrays");
    if constexpr (std::is_same<T, bool>::value) {
        return a.set_value(v);
    } else if constexpr (std::is_same<T, float>::value || std::is_same<T, double>::value) {
        return a.set_value(v);
    } else if constexpr (sizeof(T) == 8) {
        if constexpr (std::is_signed<T>::value)
            return a.set_value((long long)v);
        else
            return a.set_value((unsigned long long)v);
    } else if constexpr (std::is_signed<T>::value) {
        return a.set_value((int)v);
    } else {
        return a.set_value((unsigned int)v);
    }
}
// Text members: the text up to its terminator or the member's width.
template <size_t N>
bool setAttribute(qrn::pugi::xml_attribute a, const char (&v)[N]) {
    return a.set_value(v, strnlen(v, N));
}

// Reads an attribute's value into a member by the member's type (0, false
// or the empty text for what pugixml cannot convert).
template <class T>
void getAttribute(const qrn::pugi::xml_attribute& a, T& v) {
    static_assert(std::is_arithmetic<T>::value, "attribute members are numbers, bool or char arrays");
    if constexpr (std::is_same<T, bool>::value) {
        v = a.as_bool(false);
    } else if constexpr (std::is_same<T, float>::value) {
        v = a.as_float(0);
    } else if constexpr (std::is_same<T, double>::value) {
        v = a.as_double(0);
    } else if constexpr (sizeof(T) == 8) {
        if constexpr (std::is_signed<T>::value)
            v = (T)a.as_llong(0);
        else
            v = (T)a.as_ullong(0);
    } else if constexpr (std::is_signed<T>::value) {
        v = (T)a.as_int(0);
    } else {
        v = (T)a.as_uint(0);
    }
}
template <size_t N>
void getAttribute(const qrn::pugi::xml_attribute& a, char (&v)[N]) {
    copyText(v, a.as_string(""));
}

// ---- attribute tables -----------------------------------------------------------

// One row of an attribute table of record type R: the attribute's name and
// the member it carries. The name must outlive the table (a literal).
template <class R>
struct PugiAttr {
    template <class T>
    PugiAttr(const char* attrName, T R::*member)
        : name(attrName),
          store([member](qrn::pugi::xml_attribute a, const R& r) { return setAttribute(a, r.*member); }),
          load([member](const qrn::pugi::xml_attribute& a, R& r) { getAttribute(a, r.*member); }) {}

    const char* name;
    std::function<bool(qrn::pugi::xml_attribute, const R&)> store;
    std::function<void(const qrn::pugi::xml_attribute&, R&)> load;
};

// Appends one attribute per row to element, in row order, with the values of
// rec. false when element is null or an attribute cannot be appended (the
// attributes appended so far stay).
template <class R, size_t N>
bool writeAttributes(qrn::pugi::xml_node element, const R& rec, const PugiAttr<R> (&rows)[N]) {
    if (!element) return false;
    for (const PugiAttr<R>& row : rows) {
        qrn::pugi::xml_attribute a = element.append_attribute(row.name);
        if (!a || !row.store(a, rec)) return false;
    }
    return true;
}

// Reads, for every row whose attribute element has, the attribute's value
// into its member of rec; members of absent attributes keep their values.
template <class R, size_t N>
void readAttributes(const qrn::pugi::xml_node& element, R& rec, const PugiAttr<R> (&rows)[N]) {
    for (const PugiAttr<R>& row : rows) {
        qrn::pugi::xml_attribute a = element.attribute(row.name);
        if (a) row.load(a, rec);
    }
}

// ---- documents --------------------------------------------------------------------

// pugixml's parse_default (CDATA, entities, line ends, attribute blanks).
const unsigned int kPugiParseOptions = 116;

// Puts a declaration with version "1.0" and the given encoding text (as it
// is spelt on the wire: "UTF-8" or "utf-8") in front of the document. false
// when it cannot be added (nothing added then).
bool addDeclaration(qrn::pugi::xml_document& doc, const char* encoding);

// Prints the document (tab indentation, format_indent, one element per
// line) as the frame's inline body, NUL-terminated, and sets Content-Length
// to its length. 0, or -1 when the text does not fit in 8191 bytes: the
// body and Content-Length are then left as they were.
int printBody(HTTPCommon& frame, const qrn::pugi::xml_node& doc);

// Parses the len bytes at text (a NUL ends the text earlier) as a UTF-8
// document with the default options. true on success; false for a parse
// error, a null text or a negative len.
bool loadDocument(qrn::pugi::xml_document& doc, const char* text, int len);

// loadDocument over the frame's inline body.
bool loadBody(HTTPCommon& frame, qrn::pugi::xml_document& doc);

}  // namespace cfl

#endif
