// CTCXml documents: record lists and named values written and read through
// the platform's document class with a cursor (CTCXml).
//
// A record travels as one element whose attributes or named values (child
// elements holding text) carry its members; a table of rows states them once
// for both directions, and a CtcList walks the elements of a list:
//
//     const cfl::CtcRow<_BlockInfo> kBlockRows[] = {
//         cfl::ctcAttr("id", &_BlockInfo::id),
//         cfl::ctcAttr("beginTimestamp", &_BlockInfo::beginTimestamp).readSigned(),
//     };
//     const cfl::CtcList<_BlockInfo> kBlocks("List", kBlockRows);
//
//     int CFLGetBlockInfoResponse::encode() {
//         return cfl::ctcEncode(_encodebuf, _encodelen, [this](CTCXml& doc) {
//             return cfl::ctcNew(doc, "BLOCK", [this](CTCXml& d) { kBlocks.write(d, _blockInfoList); return 0; });
//         });
//     }
//     int CFLGetBlockInfoResponse::decode(char* data, int len) {
//         return cfl::ctcLoad(data, len, [this](CTCXml& doc) {
//             return cfl::ctcLevel(doc, "BLOCK", cfl::Presence::Required,
//                                  [this](CTCXml& d) { return kBlocks.read(d, _blockInfoList); });
//         });
//     }
//
// The document frame: ctcSave() starts the document (newFile "1.0", "UTF-8",
// "") and prints it (saveString with 5120 and 10485760); ctcEncode() keeps
// the text in an owned new[] buffer, replaced only on success, and
// ctcEncodeBody() puts it into the inline body (refused, never cut, when it
// does not fit). ctcLoad() reads a received text by (pointer, length).
// Every throw of CTCXml or of the allocator is caught there and becomes the
// result of the error style: -1 by default, or -2 with "decode failed,
// err=%s.\n" for a thrown text and -3 with "decode failed." otherwise.
//
// Rows convert by the member's type. Attributes: integers of up to 32 bits
// through set_int32_attr / set_uint32_attr by the member's signedness
// (narrower members widened, an enumeration by its underlying type) and read
// back through get_int32_attr / get_uint32_attr, narrowed to the member;
// texts through set_string_attr / get_string_attr, a char[N] cut to N - 1
// characters. Named values: the same through set_int32 / set_uint32 /
// set_string and their getters, 64-bit integers through set_int64 /
// set_uint64. A list of plain values (user ids, names) has rows of its own
// whose record is the value: ctcSelfAttr(). A row may write or read the other signedness (writeSigned()
// and the like), read only what is present (ifPresent()) or take a default
// when the value is absent or unreadable (orDefault()). The platform's
// getters read either signedness bit for bit within the width, so a value
// that set_int32 wrote reads back through get_uint32.
//
// Lists: a list walk enters the first item only when hasChild finds one,
// reads every item that next() reaches and leaves what it entered, so an
// empty list (what write() produces for no records) reads back as no
// records. Readers append unless told to clear; every record read counts
// toward a RecordBudget (the 64 MiB cap on what a peer's document may make
// us allocate): past it the reading stops with -1 and the records read so
// far stay.
//
// Inside CFLLargeMessageRequest/Response hooks (encode_params/decode_params)
// the rows and lists are used directly: the base catches what CTCXml throws.
//
// These helpers are for the library's message sources; they are not part of
// the exported interface. Row tables and lists are immutable once built and
// may be shared; a document belongs to one call on one thread.
#ifndef CFL_CTCCODEC_H
#define CFL_CTCCODEC_H

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "../../zuvodirurad_standin/CTCXml.h"
#include "../../zuvodirurad_standin/DStr.h"
#include "CFL_CodecCommon.h"
#include "CFL_FrameCodec.h"
#include "CFL_PugiCodec.h"

class HTTPCommon;

namespace cfl {

// ---- error styles -------------------------------------------------------------

// What a document call gives when CTCXml or the allocator throws: textResult
// for a thrown text (std::string), otherResult for anything else. textLine,
// when set, is printed to standard output with the thrown text in place of
// its "%s"; otherLine, when set, is printed as it stands.
struct CtcErrorStyle {
    int textResult;
    int otherResult;
    const char* textLine;
    const char* otherLine;
};
// -1, nothing printed.
const CtcErrorStyle kCtcFail = {-1, -1, nullptr, nullptr};
// The documents built apart from the frame: -2 and -3 with their lines.
const CtcErrorStyle kCtcDecodeFailed = {-2, -3, "decode failed, err=%s.\n", "decode failed.\n"};

// Runs fn and returns its result; what it throws becomes the style's result
// (after its line). For hand-written document code beside the helpers.
int ctcCatch(const CtcErrorStyle& style, const std::function<int()>& fn);

// ---- the document frame ---------------------------------------------------------

// Builds a document: newFile("1.0", "UTF-8", ""), build(doc) (a negative
// result is returned as it is), saveString(text, 5120, 10485760). 0, or the
// style's result when something throws; text is set only on success.
int ctcSave(std::string& text, const std::function<int(CTCXml& doc)>& build, const CtcErrorStyle& style = kCtcFail);

// ctcSave() into an owned buffer (new[], text and NUL) that replaces buf
// only on success; len is the text's length (plus one for TextLen::WithNul).
// -1 when the buffer cannot be made (over the cap, out of memory).
template <class L>
int ctcEncode(char*& buf, L& len, const std::function<int(CTCXml& doc)>& build, TextLen counted = TextLen::Text,
              const CtcErrorStyle& style = kCtcFail) {
    std::string text;
    int r = ctcSave(text, build, style);
    if (r < 0) return r;
    return ownText(text, buf, len, counted);
}

// ctcSave() into the frame's inline body with Content-Length its length.
// -1 when the text does not fit in 8191 bytes (body unchanged). Content type
// and frame are the caller's.
int ctcEncodeBody(HTTPCommon& frame, const std::function<int(CTCXml& doc)>& build,
                  const CtcErrorStyle& style = kCtcFail);

// Loads the len bytes at text (a NUL ends the text earlier) and runs
// read(doc) with the document level current; read's result is returned (0
// or negative). -1, nothing read, for a null text, a len below minLen (0:
// only negative lengths are refused) or above kMaxPeerAllocation; the
// style's result when loading or reading throws (what read stored before
// stays). A text nested deeper than kMaxDocumentDepth fails as a text
// CTCXml cannot parse.
int ctcLoad(const char* text, int len, const std::function<int(CTCXml& doc)>& read,
            const CtcErrorStyle& style = kCtcFail, int minLen = 0);
// Whether ctcLoad() takes these arguments: a text, a len from minLen (and 0)
// up to kMaxPeerAllocation.
bool ctcAccepts(const char* text, int len, int minLen = 0);

// A message whose body is a document in the frame's inline body.
// ctcWriteInline() builds it (ctcEncodeBody(): refused, never cut, when it
// does not fit in 8191 bytes), sets the content type and writes the frame:
// 0, or -1 with no frame written when the document cannot be built or does
// not fit, or the frame is refused. ctcReadInline() parses the frame in the
// shape and, when the inline body holds the whole body, loads it (by the
// body bytes received) and runs read: the bytes used; -1 / -2 as the shape
// gives them; -1 when the document does not read (what read stored stays).
int ctcWriteInline(HTTPCommon& frame, int contentType, const std::function<int(CTCXml& doc)>& build,
                   const CtcErrorStyle& style = kCtcFail);
int ctcReadInline(HTTPCommon& frame, char* data, int len, Shape shape, const std::function<int(CTCXml& doc)>& read,
                  const CtcErrorStyle& style = kCtcFail);

// ---- levels ---------------------------------------------------------------------

// new_enter(name), fn(doc), leave(); fn's result.
int ctcNew(CTCXml& doc, const char* name, const std::function<int(CTCXml& doc)>& fn);
// enter(name), fn(doc), leave(); fn's result. Presence::Required enters
// whatever is there (CTCXml throws for a missing element); Optional enters
// only when hasChild(name) finds it and gives 0 otherwise.
int ctcLevel(CTCXml& doc, const char* name, Presence presence, const std::function<int(CTCXml& doc)>& fn);
// The list walk: when the current element has a child item, enters the
// first, calls fn for it and for every following item sibling, then leaves.
// A negative result of fn stops the walk (leave() still done) and is
// returned; 0 otherwise. With first Required the first item is entered
// whatever is there (CTCXml throws when there is none).
int ctcEach(CTCXml& doc, const char* item, const std::function<int(CTCXml& doc)>& fn,
            Presence first = Presence::Optional);

// ---- rows -------------------------------------------------------------------------

enum class CtcKind { Attr, Value };
// How a number is written or read: by the member's signedness, or signed /
// unsigned 32-bit (64-bit for named values of 64-bit members).
enum class CtcNum { ByType, Signed, Unsigned };
// What a reading does with a value that is absent:
//   Getter:  whatever the getter does (a named value throws, an attribute
//            reads 0 or "");
//   Keep:    nothing: the member keeps its value (read only when present);
//   Default: the member takes the row's default, also when the getter
//            cannot read the value.
enum class CtcMiss { Getter, Keep, Default };

namespace ctc_detail {

template <class T, bool = std::is_enum<T>::value>
struct Plain {
    typedef T type;
};
template <class T>
struct Plain<T, true> {
    typedef typename std::underlying_type<T>::type type;
};

inline bool signedAs(CtcNum as, bool memberSigned) {
    return as == CtcNum::ByType ? memberSigned : as == CtcNum::Signed;
}

// Numbers.
template <class T>
void put(CTCXml& d, CtcKind k, const char* n, const T& v, CtcNum as) {
    typedef typename Plain<T>::type V;
    static_assert(std::is_integral<V>::value, "CTCXml rows hold integers, enumerations or texts");
    V x = (V)v;
    bool s = signedAs(as, std::is_signed<V>::value);
    if constexpr (sizeof(V) == 8) {
        if (k == CtcKind::Attr) throw std::string("CTCXml rows: a 64-bit attribute");
        if (s)
            d.set_int64(n, (int64_t)x);
        else
            d.set_uint64(n, (uint64_t)x);
    } else if (k == CtcKind::Attr) {
        if (s)
            d.set_int32_attr(n, (int32_t)(uint32_t)x);
        else
            d.set_uint32_attr(n, (uint32_t)x);
    } else {
        if (s)
            d.set_int32(n, (int32_t)(uint32_t)x);
        else
            d.set_uint32(n, (uint32_t)x);
    }
}
template <class T>
void get(CTCXml& d, CtcKind k, const char* n, T& v, CtcNum as) {
    typedef typename Plain<T>::type V;
    static_assert(std::is_integral<V>::value, "CTCXml rows hold integers, enumerations or texts");
    bool s = signedAs(as, std::is_signed<V>::value);
    if constexpr (sizeof(V) == 8) {
        if (k == CtcKind::Attr) throw std::string("CTCXml rows: a 64-bit attribute");
        v = (T)(V)(s ? (uint64_t)d.get_int64(n) : d.get_uint64(n));
    } else if (k == CtcKind::Attr) {
        v = (T)(V)(s ? (uint32_t)d.get_int32_attr(n) : d.get_uint32_attr(n));
    } else {
        v = (T)(V)(s ? (uint32_t)d.get_int32(n) : d.get_uint32(n));
    }
}
template <class T>
void fallback(T& v, long long def) {
    v = (T)(typename Plain<T>::type)def;
}

// Texts.
inline void putText(CTCXml& d, CtcKind k, const char* n, const char* v) {
    if (k == CtcKind::Attr)
        d.set_string_attr(n, v);
    else
        d.set_string(n, v);
}
inline std::string getText(CTCXml& d, CtcKind k, const char* n) {
    return k == CtcKind::Attr ? d.get_string_attr(n) : d.get_string(n);
}
template <size_t N>
void put(CTCXml& d, CtcKind k, const char* n, const char (&v)[N], CtcNum) {
    putText(d, k, n, fieldText(v).c_str());
}
template <size_t N>
void get(CTCXml& d, CtcKind k, const char* n, char (&v)[N], CtcNum) {
    copyText(v, getText(d, k, n).c_str());
}
template <size_t N>
void fallback(char (&v)[N], long long) {
    v[0] = 0;
}
inline void put(CTCXml& d, CtcKind k, const char* n, const std::string& v, CtcNum) { putText(d, k, n, v.c_str()); }
inline void get(CTCXml& d, CtcKind k, const char* n, std::string& v, CtcNum) { v = getText(d, k, n); }
inline void fallback(std::string& v, long long) { v.clear(); }
inline void put(CTCXml& d, CtcKind k, const char* n, const qrn::DStr& v, CtcNum) { putText(d, k, n, v.c_str()); }
inline void get(CTCXml& d, CtcKind k, const char* n, qrn::DStr& v, CtcNum) {
    std::string s = getText(d, k, n);
    v.assign(s.c_str(), (int)s.size());
}
inline void fallback(qrn::DStr& v, long long) { v.assign("", 0); }

}  // namespace ctc_detail

// Tags a row whose record is the value itself (see ctcSelfAttr).
struct CtcSelf {};

// One row of a record type R: where a member travels (attribute or named
// value of the record's element), under which name, and how. The name must
// outlive the table (a literal). Build rows with ctcAttr() / ctcValue() and
// the modifiers below, or give a hand-written conversion.
template <class R>
class CtcRow {
public:
    // (C is R itself; spelt apart so that a row table of plain values, whose
    // R is no class, never forms a member pointer.)
    template <class T, class C, class = std::enable_if_t<std::is_same<C, R>::value>>
    CtcRow(CtcKind kind, const char* name, T C::*member)
        : m_name(name),
          m_kind(kind),
          m_put([member](CTCXml& d, CtcKind k, const char* n, const R& r, CtcNum as) {
              ctc_detail::put(d, k, n, r.*member, as);
          }),
          m_get([member](CTCXml& d, CtcKind k, const char* n, R& r, CtcNum as) {
              ctc_detail::get(d, k, n, r.*member, as);
          }),
          m_fallback([member](R& r, long long v) { ctc_detail::fallback(r.*member, v); }) {}

    // A row whose record is the value itself: the entries of a list of
    // plain values (numbers, enumerations, texts), converted as a member of
    // that type would be.
    CtcRow(CtcKind kind, const char* name, CtcSelf)
        : m_name(name),
          m_kind(kind),
          m_put([](CTCXml& d, CtcKind k, const char* n, const R& r, CtcNum as) { ctc_detail::put(d, k, n, r, as); }),
          m_get([](CTCXml& d, CtcKind k, const char* n, R& r, CtcNum as) { ctc_detail::get(d, k, n, r, as); }),
          m_fallback([](R& r, long long v) { ctc_detail::fallback(r, v); }) {}

    // A hand-written row: write and read run on the record's element (the
    // cursor) and may throw as CTCXml does.
    CtcRow(const char* name, std::function<void(CTCXml& doc, const R& rec)> write,
           std::function<void(CTCXml& doc, R& rec)> read)
        : m_name(name), m_kind(CtcKind::Value) {
        m_put = [write](CTCXml& d, CtcKind, const char*, const R& r, CtcNum) { write(d, r); };
        m_get = [read](CTCXml& d, CtcKind, const char*, R& r, CtcNum) { read(d, r); };
    }

    CtcRow writeSigned() const { return with(&CtcRow::m_write, CtcNum::Signed); }
    CtcRow writeUnsigned() const { return with(&CtcRow::m_write, CtcNum::Unsigned); }
    CtcRow readSigned() const { return with(&CtcRow::m_read, CtcNum::Signed); }
    CtcRow readUnsigned() const { return with(&CtcRow::m_read, CtcNum::Unsigned); }
    // Read only when present (hasAttr / hasChild); else the member stays.
    CtcRow ifPresent() const {
        CtcRow r(*this);
        r.m_miss = CtcMiss::Keep;
        return r;
    }
    // The member takes v when the value is absent or cannot be read (a text
    // member becomes empty).
    CtcRow orDefault(long long v) const {
        CtcRow r(*this);
        r.m_miss = CtcMiss::Default;
        r.m_default = v;
        return r;
    }

    const char* name() const { return m_name; }

    // Writes the member of rec on the current element.
    void write(CTCXml& doc, const R& rec) const { m_put(doc, m_kind, m_name, rec, m_write); }
    // Reads it back into rec (may throw as CTCXml does, per CtcMiss).
    void read(CTCXml& doc, R& rec) const {
        if (m_miss != CtcMiss::Getter) {
            bool present = m_kind == CtcKind::Attr ? doc.hasAttr(m_name) : doc.hasChild(m_name);
            if (!present) {
                if (m_miss == CtcMiss::Default && m_fallback) m_fallback(rec, m_default);
                return;
            }
        }
        if (m_miss != CtcMiss::Default || !m_fallback) {
            m_get(doc, m_kind, m_name, rec, m_read);
            return;
        }
        try {
            m_get(doc, m_kind, m_name, rec, m_read);
        } catch (const std::string&) {
            m_fallback(rec, m_default);
        }
    }

private:
    CtcRow with(CtcNum CtcRow::*field, CtcNum v) const {
        CtcRow r(*this);
        r.*field = v;
        return r;
    }

    const char* m_name;
    CtcKind m_kind;
    CtcNum m_write = CtcNum::ByType;
    CtcNum m_read = CtcNum::ByType;
    CtcMiss m_miss = CtcMiss::Getter;
    long long m_default = 0;
    std::function<void(CTCXml&, CtcKind, const char*, const R&, CtcNum)> m_put;
    std::function<void(CTCXml&, CtcKind, const char*, R&, CtcNum)> m_get;
    std::function<void(R&, long long)> m_fallback;
};

// A member carried as an attribute of the record's element.
template <class R, class T>
CtcRow<R> ctcAttr(const char* name, T R::*member) {
    static_assert(!std::is_arithmetic<T>::value || sizeof(T) <= 4, "CTCXml attributes hold 32-bit numbers");
    return CtcRow<R>(CtcKind::Attr, name, member);
}
// A member carried as a named value (a child element holding its text).
template <class R, class T>
CtcRow<R> ctcValue(const char* name, T R::*member) {
    return CtcRow<R>(CtcKind::Value, name, member);
}

// A list of plain values, one item element per entry, the entry itself an
// attribute of it: CtcList<int32_t>("user", kUserRows) with kUserRows =
// { ctcSelfAttr<int32_t>("id") } writes and reads <user id=".."/> per entry.
// The modifiers apply as to any row.
template <class T>
CtcRow<T> ctcSelfAttr(const char* name) {
    static_assert(!std::is_arithmetic<T>::value || sizeof(T) <= 4, "CTCXml attributes hold 32-bit numbers");
    return CtcRow<T>(CtcKind::Attr, name, CtcSelf());
}

// Writes every row of rec on the current element, in row order.
template <class R, size_t N>
void ctcWriteRows(CTCXml& doc, const R& rec, const CtcRow<R> (&rows)[N]) {
    for (const CtcRow<R>& row : rows) row.write(doc, rec);
}
// Reads every row into rec from the current element, in row order.
template <class R, size_t N>
void ctcReadRows(CTCXml& doc, R& rec, const CtcRow<R> (&rows)[N]) {
    for (const CtcRow<R>& row : rows) row.read(doc, rec);
}
// A single record in an element of its own: new_enter(element), the rows,
// leave().
template <class R, size_t N>
void ctcWriteRecord(CTCXml& doc, const char* element, const R& rec, const CtcRow<R> (&rows)[N]) {
    doc.new_enter(element);
    ctcWriteRows(doc, rec, rows);
    doc.leave();
}
// Reads it back: enter(element) (Optional: only when hasChild finds it;
// else rec stays), the rows, leave(). true when the element was read.
template <class R, size_t N>
bool ctcReadRecord(CTCXml& doc, const char* element, R& rec, const CtcRow<R> (&rows)[N],
                   Presence presence = Presence::Required) {
    if (presence == Presence::Optional && !doc.hasChild(element)) return false;
    doc.enter(element);
    ctcReadRows(doc, rec, rows);
    doc.leave();
    return true;
}

// ---- lists --------------------------------------------------------------------------

// A list of records of type R, one item element per record:
//
//     cfl::CtcList<Rec>("Item", kRows)        items in the current element
//         .in("List")                         ... or in a container element
//         .count("count")                     the number of records
//         .fill(cfl::ListFill::Clear)         readers empty the list first
//         .start(rec)                         each record read starts as rec
//         .children(write, read)              a record's own children
//         .firstItem(cfl::Presence::Required) a counted list needs its items
//
// encodeTo() and decodeFrom() carry a document that holds the list alone.
//
// The container (in()) is written even for an empty list; a reader enters a
// Required container whatever is there (CTCXml throws when it is missing)
// and an Optional one only when it is present (else nothing is read, 0).
// count(): the writer sets that int32 attribute on the element holding the
// items (the container, or the current element) to the number of records
// written; the reader reads the items only when that attribute, read
// signed, is above 0, and then every item that next() reaches, however many
// it announces. A list of values (std::list, std::deque, std::vector of R)
// is appended to with push_back. The row table must outlive the list.
template <class R>
class CtcList {
public:
    using WriteChildren = std::function<void(CTCXml& doc, const R& rec)>;
    using ReadChildren = std::function<int(CTCXml& doc, R& rec, RecordBudget& budget)>;

    template <size_t N>
    CtcList(const char* item, const CtcRow<R> (&rows)[N]) : m_item(item), m_rows(rows), m_count(N) {}

    CtcList& in(const char* container, Presence presence = Presence::Required) {
        m_container = container;
        m_presence = presence;
        return *this;
    }
    CtcList& count(const char* attr) {
        m_countAttr = attr;
        return *this;
    }
    CtcList& fill(ListFill f) {
        m_fill = f;
        return *this;
    }
    CtcList& start(const R& rec) {
        m_start = rec;
        return *this;
    }
    // Children of a record's element (a nested list, values beyond the
    // rows), written after the rows and read after them; a negative result
    // of read ends the reading with it. Nested lists take the same budget.
    CtcList& children(WriteChildren write, ReadChildren read) {
        m_writeChildren = std::move(write);
        m_readChildren = std::move(read);
        return *this;
    }
    // Whether the items must be there once the reading takes them (for a
    // count() list: the count is above 0). Optional, the default: the first
    // item is entered only when there is one. Required: it is entered
    // whatever is there, so a count that announces items which are missing
    // makes CTCXml throw (the error style's result). A list without count()
    // that is Required cannot be empty.
    CtcList& firstItem(Presence p) {
        m_firstItem = p;
        return *this;
    }

    // Writes the list in the current element (in its container, when set).
    // Throws as CTCXml does.
    template <class C>
    void write(CTCXml& doc, const C& list) const {
        if (m_container) doc.new_enter(m_container);
        if (m_countAttr) doc.set_int32_attr(m_countAttr, (int32_t)list.size());
        for (const R& rec : list) {
            doc.new_enter(m_item);
            for (size_t i = 0; i < m_count; ++i) m_rows[i].write(doc, rec);
            if (m_writeChildren) m_writeChildren(doc, rec);
            doc.leave();
        }
        if (m_container) doc.leave();
    }

    // Reads the list from the current element into list (appended, or
    // emptied first). 0; -1 once the budget is spent or memory runs out (the
    // records read before stay); the negative result of the children's
    // reading. Throws as CTCXml does (a missing Required container, a
    // missing named value).
    template <class C>
    int read(CTCXml& doc, C& list, RecordBudget& budget) const {
        if (m_container) {
            if (m_presence == Presence::Optional && !doc.hasChild(m_container)) return 0;
            doc.enter(m_container);
        }
        int r = readItems(doc, list, budget);
        if (m_container) doc.leave();
        return r;
    }
    template <class C>
    int read(CTCXml& doc, C& list) const {
        RecordBudget budget;
        return read(doc, list, budget);
    }

    // A document that holds the list alone (its container, when set, is the
    // root): ctcEncode() of write(), into an owned buffer replaced only on
    // success.
    template <class L, class C>
    int encodeTo(char*& buf, L& len, const C& list, TextLen counted = TextLen::Text,
                 const CtcErrorStyle& style = kCtcFail) const {
        return ctcEncode(
            buf, len,
            [&](CTCXml& doc) {
                write(doc, list);
                return 0;
            },
            counted, style);
    }
    // Reads such a document back: ctcLoad() of read() with the style and
    // minLen. With ListFill::Clear the list is emptied once the arguments
    // are accepted, before the text is loaded, so a text that does not load
    // leaves no records; refused arguments (-1) change nothing.
    template <class C>
    int decodeFrom(const char* text, int len, C& list, const CtcErrorStyle& style = kCtcFail, int minLen = 0) const {
        if (!ctcAccepts(text, len, minLen)) return -1;
        if (m_fill == ListFill::Clear) list.clear();
        return ctcLoad(
            text, len, [&](CTCXml& doc) { return read(doc, list); }, style, minLen);
    }

private:
    template <class C>
    int readItems(CTCXml& doc, C& list, RecordBudget& budget) const {
        if (m_fill == ListFill::Clear) list.clear();
        if (m_countAttr && doc.get_int32_attr(m_countAttr) <= 0) return 0;
        return ctcEach(
            doc, m_item,
            [&](CTCXml& d) {
                R rec = m_start;
                for (size_t i = 0; i < m_count; ++i) m_rows[i].read(d, rec);
                if (m_readChildren) {
                    int c = m_readChildren(d, rec, budget);
                    if (c < 0) return c;
                }
                return appendRecord(list, rec, budget) ? 0 : -1;
            },
            m_firstItem);
    }

    const char* m_item;
    const CtcRow<R>* m_rows;
    size_t m_count;
    const char* m_container = nullptr;
    Presence m_presence = Presence::Required;
    const char* m_countAttr = nullptr;
    ListFill m_fill = ListFill::Append;
    Presence m_firstItem = Presence::Optional;
    R m_start = R();
    WriteChildren m_writeChildren;
    ReadChildren m_readChildren;
};

}  // namespace cfl

#endif
