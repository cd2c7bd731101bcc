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
// Values convert by the member's type: integers are written as decimal text
// (signed members signed, unsigned ones unsigned, enumerations by their
// underlying type) and read back bit for bit by integerBits() (never clamped:
// "4294967295" reads -1 into an int32 member, "-1" 4294967295 into a uint32
// one); float and double with pugixml's float and double conversions, bool as
// "true"/"false", char arrays as bounded text (at most width - 1 characters
// read back, never read or written past the member), std::string members
// whole. Reading an attribute that is absent leaves its member as it was. A
// row may also carry a conversion of its own (the store/load constructor).
//
// A list of records is one element per record: PugiList writes it and reads
// it back, each record read counting toward a RecordBudget (the cap on what a
// peer's document may make us allocate). A document that is a root holding
// such a list is read by readListDocument (when the list is emptied, what a
// null or empty text gives) and written by writeListDocument.
//
// The document helpers print a document or node into a string (printText,
// also for TinyXML) or as the inline body (refusing one that does not fit
// instead of cutting it), keep a printed text in an owned buffer (ownText)
// and load a received body by (pointer, length).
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

#include <stdint.h>

#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include "CFL_CodecCommon.h"
#include "../../zuvodirurad_standin/qrn_libs.h"

class HTTPCommon;
class TiXmlNode;

namespace cfl {

// ---- values -----------------------------------------------------------------

// The integer a text holds, as its 64-bit pattern: blanks skipped, an
// optional sign, then decimal digits (or hexadecimal ones behind "0x", as
// pugixml reads them); what follows the digits is ignored and a text without
// digits gives 0. A negative value gives its two's complement and a
// magnitude beyond 64 bits saturates, so a member takes the value's low bits
// by its width: whatever "%d", "%u", "%lld" or "%llu" printed reads back
// unchanged through a member of either signedness. A null text gives 0.
uint64_t integerBits(const char* text);

namespace detail {

template <class T, bool = std::is_enum<T>::value>
struct ValueType {
    typedef T type;
};
template <class T>
struct ValueType<T, true> {
    typedef typename std::underlying_type<T>::type type;
};

}  // namespace detail

// Stores a member's value in an attribute by the member's type. false when
// pugixml cannot store it (out of memory).
template <class T>
bool setAttribute(qrn::pugi::xml_attribute a, const T& v) {
    typedef typename detail::ValueType<T>::type V;
    static_assert(std::is_arithmetic<V>::value, "attribute members are numbers, bool, enumerations or texts");
    V x = (V)v;
    if constexpr (std::is_same<V, bool>::value) {
        return a.set_value(x);
    } else if constexpr (std::is_floating_point<V>::value) {
        return a.set_value(x);
    } else if constexpr (sizeof(V) == 8) {
        if constexpr (std::is_signed<V>::value)
            return a.set_value((long long)x);
        else
            return a.set_value((unsigned long long)x);
    } else if constexpr (std::is_signed<V>::value) {
        return a.set_value((int)x);
    } else {
        return a.set_value((unsigned int)x);
    }
}
// Text members: the text up to its terminator or the member's width.
template <size_t N>
bool setAttribute(qrn::pugi::xml_attribute a, const char (&v)[N]) {
    return a.set_value(v, strnlen(v, N));
}
inline bool setAttribute(qrn::pugi::xml_attribute a, const std::string& v) { return a.set_value(v.c_str(), v.size()); }

// Reads an attribute's value into a member by the member's type (0, false
// or the empty text for what cannot be converted).
template <class T>
void getAttribute(const qrn::pugi::xml_attribute& a, T& v) {
    typedef typename detail::ValueType<T>::type V;
    static_assert(std::is_arithmetic<V>::value, "attribute members are numbers, bool, enumerations or texts");
    if constexpr (std::is_same<V, bool>::value) {
        v = (T)a.as_bool(false);
    } else if constexpr (std::is_same<V, float>::value) {
        v = (T)a.as_float(0);
    } else if constexpr (std::is_floating_point<V>::value) {
        v = (T)a.as_double(0);
    } else {
        v = (T)(V)integerBits(a.value());
    }
}
template <size_t N>
void getAttribute(const qrn::pugi::xml_attribute& a, char (&v)[N]) {
    copyText(v, a.as_string(""));
}
inline void getAttribute(const qrn::pugi::xml_attribute& a, std::string& v) { v = a.as_string(""); }

// ---- element texts --------------------------------------------------------------

// Appends a child element name to parent holding the member's value as its
// text, converted as setAttribute() converts it (numbers as decimal text,
// texts up to their terminator or width). false when parent is null or the
// element cannot be appended.
template <class T>
bool appendElementText(qrn::pugi::xml_node parent, const char* name, const T& v) {
    typedef typename detail::ValueType<T>::type V;
    static_assert(std::is_arithmetic<V>::value, "element members are numbers, bool, enumerations or texts");
    qrn::pugi::xml_node e = parent.append_child(name);
    if (!e) return false;
    V x = (V)v;
    if constexpr (std::is_same<V, bool>::value || std::is_floating_point<V>::value)
        return e.text().set(x);
    else if constexpr (sizeof(V) == 8 && std::is_signed<V>::value)
        return e.text().set((long long)x);
    else if constexpr (sizeof(V) == 8)
        return e.text().set((unsigned long long)x);
    else if constexpr (std::is_signed<V>::value)
        return e.text().set((int)x);
    else
        return e.text().set((unsigned int)x);
}
template <size_t N>
bool appendElementText(qrn::pugi::xml_node parent, const char* name, const char (&v)[N]) {
    qrn::pugi::xml_node e = parent.append_child(name);
    return e && e.text().set(fieldText(v).c_str());
}
inline bool appendElementText(qrn::pugi::xml_node parent, const char* name, const std::string& v) {
    qrn::pugi::xml_node e = parent.append_child(name);
    return e && e.text().set(v.c_str());
}

// Reads the text of parent's first child element name into a member, as
// getAttribute() reads an attribute's value (integers bit for bit through
// integerBits(), texts bounded by a char array's width): an absent element,
// or one without text, gives 0 or the empty text.
template <class T>
void readElementText(const qrn::pugi::xml_node& parent, const char* name, T& v) {
    typedef typename detail::ValueType<T>::type V;
    static_assert(std::is_arithmetic<V>::value, "element members are numbers, bool, enumerations or texts");
    qrn::pugi::xml_text t = parent.child(name).text();
    if constexpr (std::is_same<V, bool>::value)
        v = (T)t.as_bool(false);
    else if constexpr (std::is_same<V, float>::value)
        v = (T)t.as_float(0);
    else if constexpr (std::is_floating_point<V>::value)
        v = (T)t.as_double(0);
    else
        v = (T)(V)integerBits(t.get());
}
template <size_t N>
void readElementText(const qrn::pugi::xml_node& parent, const char* name, char (&v)[N]) {
    copyText(v, parent.child(name).text().get());
}
inline void readElementText(const qrn::pugi::xml_node& parent, const char* name, std::string& v) {
    v = parent.child(name).text().get();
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
    // A row with a conversion of its own (store: false when the value cannot
    // be stored; load runs only for a present attribute).
    PugiAttr(const char* attrName, std::function<bool(qrn::pugi::xml_attribute, const R&)> storeFn,
             std::function<void(const qrn::pugi::xml_attribute&, R&)> loadFn)
        : name(attrName), store(std::move(storeFn)), load(std::move(loadFn)) {}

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

// ---- record lists ----------------------------------------------------------------

// What the records decoded from one peer document may take: each record
// counts its size, and a reader stops (-1, the records read so far kept)
// once the total would pass the limit (kMaxPeerAllocation unless given).
// One budget serves one decode call, nested lists included.
class RecordBudget {
public:
    explicit RecordBudget(size_t limit = (size_t)kMaxPeerAllocation) : m_left(limit) {}
    // Takes bytes from what is left: false (nothing taken) when they do not
    // fit.
    bool take(size_t bytes) {
        if (bytes > m_left) return false;
        m_left -= bytes;
        return true;
    }
    size_t left() const { return m_left; }

private:
    size_t m_left;
};

// Whether a reader empties its list before reading or adds to it.
enum class ListFill { Append, Clear };

// Appends rec to a sequence container of records (push_back), counting it
// against budget first. false when the budget is spent or memory runs out
// (nothing appended then).
template <class C, class R>
bool appendRecord(C& list, const R& rec, RecordBudget& budget) {
    if (!budget.take(sizeof(R))) return false;
    try {
        list.push_back(rec);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Which elements a list reader takes as records.
//   Named: the entry elements under the parent, in document order.
//   Any:   the first entry element and every node that follows it,
//          whatever its name or kind.
enum class Siblings { Named, Any };

// One element per record, its attributes given by a row table:
//
//     const cfl::PugiList<Tag> kTags("RecordTag", kTagRows);
//     kTags.write(root, _tags);              // one "RecordTag" per record
//     int r = kTags.read(root, _tags);       // appended; -1 past the budget
//
// Each record read starts as a copy of the start record (value-initialised
// unless set) and takes the attributes present. The row table must outlive
// the list (a static array).
template <class R>
class PugiList {
public:
    template <size_t N>
    PugiList(const char* entry, const PugiAttr<R> (&rows)[N]) : m_entry(entry), m_rows(rows), m_count(N) {}

    PugiList& siblings(Siblings s) {
        m_siblings = s;
        return *this;
    }
    PugiList& fill(ListFill f) {
        m_fill = f;
        return *this;
    }
    PugiList& start(const R& rec) {
        m_start = rec;
        return *this;
    }
    // A record's own reading beyond its attributes (text, children); a
    // negative result ends the reading with that result.
    PugiList& extra(std::function<bool(qrn::pugi::xml_node, const R&)> write,
                    std::function<int(const qrn::pugi::xml_node&, R&, RecordBudget&)> read) {
        m_writeExtra = std::move(write);
        m_readExtra = std::move(read);
        return *this;
    }

    // Appends one entry element per record of list to parent, in list order.
    // false when parent is null or memory runs out (what was appended stays).
    template <class C>
    bool write(qrn::pugi::xml_node parent, const C& list) const {
        if (!parent) return false;
        try {
            for (const R& rec : list) {
                qrn::pugi::xml_node e = parent.append_child(m_entry);
                if (!e) return false;
                for (size_t i = 0; i < m_count; ++i) {
                    qrn::pugi::xml_attribute a = e.append_attribute(m_rows[i].name);
                    if (!a || !m_rows[i].store(a, rec)) return false;
                }
                if (m_writeExtra && !m_writeExtra(e, rec)) return false;
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    // Reads the records under parent into list (emptied first for
    // ListFill::Clear). 0; -1 once the budget is spent or memory runs out,
    // or the negative result of the extra reading; records read before stay.
    template <class C>
    int read(const qrn::pugi::xml_node& parent, C& list, RecordBudget& budget) const {
        if (m_fill == ListFill::Clear) list.clear();
        try {
            qrn::pugi::xml_node e = parent.child(m_entry);
            while (e) {
                R rec = m_start;
                for (size_t i = 0; i < m_count; ++i) {
                    qrn::pugi::xml_attribute a = e.attribute(m_rows[i].name);
                    if (a) m_rows[i].load(a, rec);
                }
                if (m_readExtra) {
                    int r = m_readExtra(e, rec, budget);
                    if (r < 0) return r;
                }
                if (!appendRecord(list, rec, budget)) return -1;
                e = m_siblings == Siblings::Named ? e.next_sibling(m_entry) : e.next_sibling();
            }
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return 0;
    }
    template <class C>
    int read(const qrn::pugi::xml_node& parent, C& list) const {
        RecordBudget budget;
        return read(parent, list, budget);
    }

private:
    const char* m_entry;
    const PugiAttr<R>* m_rows;
    size_t m_count;
    Siblings m_siblings = Siblings::Named;
    ListFill m_fill = ListFill::Append;
    R m_start = R();
    std::function<bool(qrn::pugi::xml_node, const R&)> m_writeExtra;
    std::function<int(const qrn::pugi::xml_node&, R&, RecordBudget&)> m_readExtra;
};

// ---- documents --------------------------------------------------------------------

// pugixml's parse_default (CDATA, entities, line ends, attribute blanks).
const unsigned int kPugiParseOptions = 116;

// Puts a declaration with version "1.0" and the given encoding text (as it
// is spelt on the wire: "UTF-8" or "utf-8") in front of the document. false
// when it cannot be added (nothing added then).
bool addDeclaration(qrn::pugi::xml_document& doc, const char* encoding);

// pugixml's format_indent alone: one element per line, each level indented.
const unsigned int kPugiPrintFlags = 1;

// Prints the document (tab indentation, format_indent, one element per
// line) as the frame's inline body, NUL-terminated, and sets Content-Length
// to its length. 0, or -1 when the text does not fit in 8191 bytes: the
// body and Content-Length are then left as they were.
int printBody(HTTPCommon& frame, const qrn::pugi::xml_node& doc);

// Prints a document or node into out, through qrn::pugi::xml_string_writer
// at depth 0 with the given indent and format flags (tab and format_indent
// by default; a document prints the declaration it holds, none is added).
// Returns the text length; -1 when the text would be longer than maxLen
// (what it must fit: 8191 for the inline body, the allocation cap for an
// encoded buffer) or memory runs out; out is then unchanged.
int printText(const qrn::pugi::xml_node& node, std::string& out, size_t maxLen = (size_t)kMaxPeerAllocation,
              const char* indent = "\t", unsigned int flags = kPugiPrintFlags);
// A document of its own: a declaration (version "1.0", the encoding text),
// the root element, build(root) filling it (false: it could not), printed
// by printText() into out. 0; -1 when build fails, the text would pass
// maxLen or memory runs out (out unchanged then). Nothing throws.
int printDocument(std::string& out, const char* root, const std::function<bool(qrn::pugi::xml_node root)>& build,
                  const char* encoding = "UTF-8", size_t maxLen = (size_t)kMaxPeerAllocation);

// The same for a TinyXML document or node, printed by TinyXML's printer
// with the given indent per level and a line feed after each line.
int printText(const TiXmlNode& node, std::string& out, size_t maxLen = (size_t)kMaxPeerAllocation,
              const char* indent = "  ");

// What the length of an owned text buffer counts.
enum class TextLen { Text, WithNul };

// Replaces an owned buffer (new[]) with a copy of text and a NUL behind it
// (the rest of a larger buffer zeroed): the new buffer holds at least
// text.size() + 1 bytes, or capacity bytes when that is more (a size the
// owner fixes as a lower bound). len becomes the text's length, or that
// plus one for TextLen::WithNul. 0; -1 with buf and len unchanged when the
// buffer would pass kMaxPeerAllocation or memory runs out.
template <class L>
int ownText(const std::string& text, char*& buf, L& len, TextLen counted = TextLen::Text, size_t capacity = 0) {
    static_assert(std::is_integral<L>::value, "a buffer length is an integer");
    size_t size = text.size() + 1;
    if (capacity > size) size = capacity;
    if (text.size() >= (size_t)kMaxPeerAllocation || size > (size_t)kMaxPeerAllocation) return -1;
    char* copy = new (std::nothrow) char[size]();
    if (copy == nullptr) return -1;
    memcpy(copy, text.data(), text.size());
    delete[] buf;
    buf = copy;
    len = (L)(text.size() + (counted == TextLen::WithNul ? 1 : 0));
    return 0;
}

// What loadDocument() makes of a text that is empty or white space alone
// (what a printer writes for a document without any element, such as an
// empty list of top-level records): a parse error (Refuse, pugixml's own
// rule), or an empty document (EmptyDocument). A text that holds anything
// else but no element (a word that is no XML) is refused either way.
enum class BlankText { Refuse, EmptyDocument };

// Parses the len bytes at text (a NUL ends the text earlier) as a UTF-8
// document with the default options. true on success; false for a parse
// error, a text nested deeper than kMaxDocumentDepth (doc is then empty), a
// null text or a negative len. A blank text as blank says (doc then holds
// no node).
bool loadDocument(qrn::pugi::xml_document& doc, const char* text, int len, BlankText blank = BlankText::Refuse);

// loadDocument over the frame's inline body.
bool loadBody(HTTPCommon& frame, qrn::pugi::xml_document& doc);

// ---- list documents ----------------------------------------------------------------

// An attribute row for a 64-bit member that travels as its low 32 bits,
// written as a signed decimal and read back sign-extended (2^31 travels as
// -2147483648 and reads back so, 2^32 travels as 0, "4294967295" reads -1).
template <class R>
PugiAttr<R> low32SignedAttr(const char* name, int64_t R::*member) {
    return PugiAttr<R>(
        name,
        [member](qrn::pugi::xml_attribute a, const R& r) { return a.set_value((int)(int32_t)(uint32_t)(r.*member)); },
        [member](const qrn::pugi::xml_attribute& a, R& r) { r.*member = (int32_t)(uint32_t)integerBits(a.value()); });
}

// When a list document reader empties the list it fills.
//   Never:       the records are appended to what the list holds;
//   BeforeParse: emptied first, whatever the text holds (a text that does
//                not parse leaves the list empty);
//   AfterParse:  emptied once the text has parsed (a refused text leaves
//                the list as it was).
enum class ListReset { Never, BeforeParse, AfterParse };

// How a document that is a root element holding one entry per record is
// read (the entries themselves by a PugiList: entry name, rows, siblings).
struct ListDocument {
    const char* root;                    // the root element's name
    ListReset reset = ListReset::Never;  // when the list is emptied
    int blankResult = -1;                // what a null or empty text gives
};

// Reads the len bytes at text (a NUL ends the text earlier) as a list
// document: the records of entries under the top-level element doc.root,
// added to list in document order. A text without that root, or a root
// without entries, adds nothing. Returns 0; doc.blankResult for a null or
// empty text; -1 for a text that does not parse; -1 with the list unchanged
// for a negative len or one above kMaxPeerAllocation; -1 with the records
// read so far kept once they would pass the allocation cap or memory runs
// out. Apart from a BeforeParse reset, a text that gives no 0 leaves the
// list as it was. Nothing throws.
template <class R, class C>
int readListDocument(const char* text, int len, const ListDocument& doc, const PugiList<R>& entries, C& list) {
    if (len < 0 || len > kMaxPeerAllocation) return -1;
    try {
        if (doc.reset == ListReset::BeforeParse) list.clear();
        if (text == nullptr || len == 0 || text[0] == 0) return doc.blankResult;
        qrn::pugi::xml_document parsed;
        if (!loadDocument(parsed, text, len)) return -1;
        if (doc.reset == ListReset::AfterParse) list.clear();
        return entries.read(parsed.child(doc.root), list);
    } catch (...) {
        return -1;
    }
}

// The length of a NUL-terminated text for the (pointer, length) readers: at
// most kMaxPeerAllocation + 1 (so a longer text is refused, not cut), 0 for
// a null text.
inline int cappedTextLength(const char* text) { return text ? (int)strnlen(text, (size_t)kMaxPeerAllocation + 1) : 0; }

// The matching writer: a declaration (version "1.0", "UTF-8"), the root
// element and one entry per record of list, printed with a tab per level
// into out. 0; -1 (out unchanged) when the text would pass the allocation
// cap or memory runs out.
template <class R, class C>
int writeListDocument(std::string& out, const ListDocument& doc, const PugiList<R>& entries, const C& list) {
    return printDocument(out, doc.root, [&](qrn::pugi::xml_node root) { return entries.write(root, list); });
}

}  // namespace cfl

#endif
