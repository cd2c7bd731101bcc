// The body-style toolkit of the message classes (protocol/codec/): one small
// codec per body style, so that a message class states each of its fields
// once, and this header, the field lists that every style walks.
//
// A class lists its pairs (or elements) once, in wire order, as a struct
// whose fields<M>(f) calls f(key, &M::member) for every entry, with the
// knobs of its bodies beside them; the walkers of its style write, read and
// clear the members through it, and the bodies name the list alone:
//
//     struct CountPairs {
//         static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("id", &M::_deviceId); f("count", &M::_count); }
//     };
//
//     int CFLCountRequest::serialize() { return cfl::writeForm<CountPairs>(*this); }
//
// Readers work on (pointer, length) only and never write past a field: text
// widths come from the member's array type. Writers never cut a separator: a
// pair longer than its line keeps its "&" and loses the end of its value. A
// body that does not fit the 8192-byte inline body is not sent (-1).
//
// Where to find what:
//
//   CFL_CodecCommon.h     limits, bounded text copies, bounded search
//                         (findBytes), number conversion by the member's type
//                         (convertValue), little-endian fields (putLe16 ...)
//   CFL_FrameCodec.h      deserialize shapes, request URLs, content types,
//                         head-only frames (writeHead, readHead), inline or
//                         large bodies (BodyOverflow)
//   CFL_PairWalk.h        the pair walk (walkPairs, PairPlace) and formatter,
//                         list values (ListValue, joinList, splitList,
//                         readList), channel texts
//   CFL_UrlFormCodec.h    URL-form bodies: writer, reader (absent keys,
//                         repeated keys, binary tails, raw last values),
//                         probed one-pair values, the list walkers
//                         (writeForm, readForm, appendFields, putFields,
//                         readFields) and their knobs, cfl::urlForm()
//   CFL_UrlFormTable.h    the table that reads a list of plain members
//   CFL_UrlHelperCodec.h  pairs through the framework's UrlHelper
//                         (writeUrlHelper, readUrlHelper), cfl::urlHelper()
//   CFL_TinyXmlCodec.h    TinyXML "body" documents (writeTinyXml,
//                         readTinyXml, readElements), cfl::tinyXml()
//   CFL_TwoStepCodec.h    bodies built by encode() and read by decode()
//                         (putLeadingPairs, encodeTextTail, readFields over a
//                         TwoStepDecoder), the "size"/"xml" body
//   CFL_PayloadCodec.h    owned payloads, Base64, announced lengths
//   CFL_XmlHelperCodec.h  XmlHelper and option bodies
//   CFL_PugiCodec.h, CFL_CtcCodec.h, CFL_JsonCodec.h, CFL_TinyXmlAttributes.h
//                         the other document codecs; records as the
//                         attributes of one element (PugiAttr, TinyAttr),
//                         list documents (readListDocument)
//   CFL_Fields.h          field lists (eachField, nested, element), their
//                         modifiers, clearFields, initRequest / initResponse
//   CFL_ListKnobs.h       what every style's knobs share, the read order,
//                         the checks of a list's knobs
//   protocol/CFL_SaltMessages.h  the salt-only and head-only bases
//
// A list's knobs, kKnobs, from its style's builder (each offers only these):
//
//   cfl::urlForm()    line, pairBuf, cut, url, last, shape, inlineOfLarge,
//                     append, readOrder
//   cfl::urlHelper()  contentType, overflow, shape, inlineOfLarge, readOrder
//   cfl::tinyXml()    presence, shape, inlineOfLarge, readOrder
//
// Two-step and XmlHelper lists take none: their encoder and decoder (writer
// and reader) are built by the class and state their own.
//
// Internal to the message sources, as all of protocol/codec/: include a
// codec header from a .cpp (or a detail/ header), never from an exported
// header. The few names the exported bases take as template arguments live
// in protocol/CFL_BodyShapes.h.
#ifndef CFL_FIELDS_H
#define CFL_FIELDS_H

#include <stdint.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "../../HTTP/HttpProtocol.h"
#include "CFL_CodecCommon.h"
#include "CFL_ListKnobs.h"

namespace cfl {

// ---- field lists by member pointers ---------------------------------------------
//
// A field list names the members of a message class M, never an object:
//
//     struct CountPairs {
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("id", &M::_deviceId); f("count", &M::_count); }
//     };
//
// Each entry is f(key, entry, extra...): the entry a member pointer
// (&M::_count), a modifier over one (cfl::low32Signed(&M::_time)), a member
// of a member (cfl::nested, cfl::element) or a reference to an object
// outside the message (handed as it is); the extra arguments (e.g.
// Presence::Optional) go to the walker unchanged. A list may take another's
// entries (Sub::fields<M>(f)). A list is constexpr so that the URL-form
// table can tell at compile time whether it takes it (formTable()).
//
// eachField<List>(m, fn) binds a list to the object m: fn(key, entry,
// extra...) gets the member itself (a reference) for a member pointer, and
// the modifier over the member's reference for a modifier; the walkers of
// each body style take those.

// An entry that is bound to an object later: bind(m) gives what the walkers
// take (a member reference, or a modifier over one).
template <class Bind>
struct MemberEntry {
    Bind bind;
};
// How a modifier takes a member pointer, one line per modifier: an overload
// of its maker taking the member pointer (and its other arguments) that
// returns memberEntry() over a lambda making the modifier from the object:
//
//     template <class C> auto low32Signed(int64_t C::*p) {
//         return memberEntry([p](auto& m) { return low32Signed(m.*p); });
//     }
//     template <class C, class V> auto listField(V C::*p, const ListValue& format) {
//         return memberEntry([p, format](auto& m) { return listField(m.*p, format); });
//     }
//
// (a modifier over two members captures both pointers).
template <class Bind>
constexpr MemberEntry<Bind> memberEntry(Bind bind) {
    return MemberEntry<Bind>{bind};
}

template <class T>
struct IsMemberEntry : std::false_type {};
template <class B>
struct IsMemberEntry<MemberEntry<B>> : std::true_type {};

// The member of a member: the text or number inner of the record outer
// (a record held in the message, or one it points to).
template <class C, class S, class T>
constexpr auto nested(S C::*outer, T S::*inner) {
    return memberEntry([ outer, inner ](auto& m) -> auto& { return (m.*outer).*inner; });
}
template <class C, class S, class T>
constexpr auto nested(S* C::*outer, T S::*inner) {
    return memberEntry([ outer, inner ](auto& m) -> auto& { return (*(m.*outer)).*inner; });
}
// Entry i of an array member.
template <class C, class A>
constexpr auto element(A C::*array, size_t i) {
    static_assert(std::is_array<A>::value, "element() takes an array member");
    return memberEntry([ array, i ](auto& m) -> auto& { return (m.*array)[i]; });
}

// An entry bound to the object m (see eachField).
template <class Msg, class E>
decltype(auto) bindEntry(Msg& m, E&& entry) {
    using D = std::decay_t<E>;
    if constexpr (std::is_member_object_pointer<D>::value) {
        return (m.*entry);
    } else if constexpr (IsMemberEntry<D>::value) {
        return entry.bind(m);
    } else {
        static_assert(std::is_lvalue_reference<E>::value,
                      "a list entry is a member pointer, a modifier over one or an object outside the message");
        return entry;
    }
}

// Walks the list over the object m: fn(key, entry, extra...) per entry, in
// list order (see above).
template <class List, class Msg, class F>
void eachField(Msg& m, F&& fn) {
    List::template fields<std::remove_cv_t<Msg>>(
        [&m, &fn](auto&& key, auto&& entry, auto&&... extra) { fn(key, bindEntry(m, entry), extra...); });
}

// ---- field-list modifiers -------------------------------------------------------
//
// A field list (this header; CFL_XmlHelperCodec.h) names a member that
// travels in a form of its own through a small wrapper in place of the
// member pointer (each modifier's maker takes the member pointer and, once
// the list is bound to a message, the member's reference: see memberEntry):
//
//     f("time", cfl::low32Signed(&M::_lastLoginTime));
//     f("passwdHint", cfl::ifNotEmpty(&M::m_passwdHint));
//     f("handle", cfl::signedDecimal(&M::_handle));
//
// The writers and readers that take a wrapper say so; fieldMember() gives
// the member behind a bound entry (the entry itself when it is a plain
// member), so a list can also be cleared.

// A 64-bit member that travels as its low 32 bits written as a signed
// decimal and reads back sign-extended: 2^31 travels as -2147483648 and
// reads back so, 2^32 travels as 0.
struct Low32Signed {
    static constexpr bool kFieldWrapper = true;
    int64_t& member;
};
inline Low32Signed low32Signed(int64_t& member) { return Low32Signed{member}; }
template <class C>
constexpr auto low32Signed(int64_t C::*p) {
    return memberEntry([p](auto& m) { return low32Signed(m.*p); });
}

// A text member whose element (or pair) is written only when the text is not
// empty; it is read as the plain member.
template <class T>
struct IfNotEmpty {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
IfNotEmpty<T> ifNotEmpty(T& member) {
    return IfNotEmpty<T>{member};
}
template <class C, class T>
constexpr auto ifNotEmpty(T C::*p) {
    return memberEntry([p](auto& m) { return ifNotEmpty(m.*p); });
}

// A number member written as a signed decimal ("%d", "%lld") in a list
// whose style writes numbers by another rule (URL-form lists write every
// 32-bit number "%u"); it is read as the plain member.
template <class T>
struct SignedDecimal {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
SignedDecimal<T> signedDecimal(T& member) {
    static_assert(std::is_integral<T>::value, "signedDecimal() takes an integer member");
    return SignedDecimal<T>{member};
}
template <class C, class T>
constexpr auto signedDecimal(T C::*p) {
    return memberEntry([p](auto& m) { return signedDecimal(m.*p); });
}
template <class T>
struct IsSignedDecimal : std::false_type {};
template <class T>
struct IsSignedDecimal<SignedDecimal<T>> : std::true_type {};

template <class T>
struct IsIfNotEmpty : std::false_type {};
template <class T>
struct IsIfNotEmpty<IfNotEmpty<T>> : std::true_type {};

template <class T, class = void>
struct IsFieldWrapper : std::false_type {};
template <class T>
struct IsFieldWrapper<T, std::void_t<decltype(T::kFieldWrapper)>> : std::true_type {};

template <class T>
auto& fieldMember(T& entry) {
    if constexpr (IsFieldWrapper<std::remove_cv_t<T>>::value)
        return entry.member;
    else
        return entry;
}

// ---- list values --------------------------------------------------------------

// A list carried in one value, its items joined by one separator character.
//   Terminated: every item is followed by the separator ("1,2,3,"); a
//               reader drops a last item that has none.
//   Joined:     separators stand between the items only ("a$b$c"); a reader
//               takes the last item too.
// An empty value holds no items.
enum class ListEnd { Terminated, Joined };

struct ListValue {
    ListValue(char separator_, ListEnd end_, size_t maxText_ = 0, size_t maxItem_ = 0)
        : separator(separator_), end(end_), maxText(maxText_), maxItem(maxItem_) {}
    char separator;
    ListEnd end;
    // Writing: the most characters of the whole value (0: no limit of its
    // own). The list ends after the last item that fits whole, with its
    // separator: it is never cut inside an item or its separator.
    size_t maxText;
    // Reading: the most characters kept of one item (0: no limit); a text
    // entry is also cut to its width.
    size_t maxItem;
};

// ---- modifiers of these lists ------------------------------------------------
//
// Besides low32Signed and ifNotEmpty (above), an entry may name its
// member through one of these, for a member that travels in a form of its
// own in one body style (the other styles refuse them):
//
//     f("command", cfl::resetIfAbsent(&M::_command));                 // URL-form
//     f("recordTypeList", cfl::listField(&M::m_vecRecType, kTypes));  // URL-form
//     f("curTime", cfl::asUnsigned(&M::_curTime), Presence::Optional);  // TinyXML
//     f("AlarmID", cfl::repeatedKey(&M::_alarmCodeVector, 64));       // URL-form
//     f("output", cfl::bitMask(&M::_output));                         // URL-form, two-step
//     f("ptzChannel", cfl::channelFlags(&M::_ptzChannel));            // URL-form
//     f("timeBegin", cfl::low32Unsigned(&M::timeBegin));               // URL-form

// A URL-form member that a reading sets to its zero value (0, empty) when
// the body holds no pair of its key, once the walk is over; else it takes
// the value of the key's last pair (UrlFormReader::valOr). So a value held
// from before never survives a body without the key. Written as the plain
// member.
template <class T>
struct ResetIfAbsent {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
ResetIfAbsent<T> resetIfAbsent(T& member) {
    return ResetIfAbsent<T>{member};
}
template <class C, class T>
constexpr auto resetIfAbsent(T C::*p) {
    return memberEntry([p](auto& m) { return resetIfAbsent(m.*p); });
}

// A URL-form member that is a list carried in one value (see ListValue):
// written by UrlFormWriter::listValue (whole items only), read by
// UrlFormReader::listValue (appended: a reading never empties the list, and
// a repeated key appends again).
template <class V>
struct ListField {
    static constexpr bool kFieldWrapper = true;
    V& member;
    ListValue format;
};
template <class V>
ListField<V> listField(V& member, const ListValue& format) {
    return ListField<V>{member, format};
}
template <class C, class V>
auto listField(V C::*p, const ListValue& format) {
    return memberEntry([p, format](auto& m) { return listField(m.*p, format); });
}

// A URL-form member that is a vector of texts carried as a repeated key,
// one pair per item (UrlFormWriter::list / UrlFormReader::list): items cut
// to width - 1 characters; a reading empties the vector first and skips
// empty values. Not the last entry of a list (its items would take the
// last pair's place).
struct RepeatedKey {
    static constexpr bool kFieldWrapper = true;
    std::vector<std::string>& member;
    size_t width;
};
inline RepeatedKey repeatedKey(std::vector<std::string>& member, size_t width) { return RepeatedKey{member, width}; }
template <class C>
constexpr auto repeatedKey(std::vector<std::string> C::*p, size_t width) {
    return memberEntry([p, width](auto& m) { return repeatedKey(m.*p, width); });
}

// A URL-form member that is an array of per-channel flags carried as one
// channel text (CFL_UrlFormCodec.h): written as channelText(member), read
// by readChannelText (entry i from character i of the value, at most the
// array's size; entries past the text keep their values).
template <class A>
struct ChannelFlags {
    static constexpr bool kFieldWrapper = true;
    A& member;
};
template <class A>
ChannelFlags<A> channelFlags(A& member) {
    static_assert(std::is_array<A>::value, "channelFlags() takes an array of flags");
    return ChannelFlags<A>{member};
}
template <class C, class A>
constexpr auto channelFlags(A C::*p) {
    return memberEntry([p](auto& m) { return channelFlags(m.*p); });
}

// A 64-bit URL-form member that travels as the unsigned decimal of its low
// 32 bits ("%u": -1 goes out as 4294967295, 2^32 as 0) and is read back
// whole as the plain member (so "4294967295" reads 4294967295, and a value
// of more digits is kept as it came).
struct Low32Unsigned {
    static constexpr bool kFieldWrapper = true;
    int64_t& member;
};
inline Low32Unsigned low32Unsigned(int64_t& member) { return Low32Unsigned{member}; }
template <class C>
constexpr auto low32Unsigned(int64_t C::*p) {
    return memberEntry([p](auto& m) { return low32Unsigned(m.*p); });
}

// A TinyXML member written as the unsigned value of its bits ("%llu" for a
// signed 64-bit member, where the plain entry prints "%lld"); read as the
// plain member, which takes either text back bit for bit.
template <class T>
struct AsUnsigned {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
AsUnsigned<T> asUnsigned(T& member) {
    static_assert(std::is_integral<typename std::remove_cv<T>::type>::value, "asUnsigned() takes integers");
    return AsUnsigned<T>{member};
}
template <class C, class T>
constexpr auto asUnsigned(T C::*p) {
    return memberEntry([p](auto& m) { return asUnsigned(m.*p); });
}

// An array of flag bytes (at most 32) that travels as one number written
// "%u": bit i of the number is the lowest bit of byte i. A reading keeps the
// low 32 bits of the number and sets every byte of the array to its bit (0
// or 1), so a byte holding 2 goes out as 0 and comes back 0. URL-form pairs
// and the leading pairs of a two-step body take it; packBitMask and
// unpackBitMask serve hand-written bindings.
template <class A>
struct BitMask {
    static constexpr bool kFieldWrapper = true;
    A& member;
};
template <size_t N>
BitMask<uint8_t[N]> bitMask(uint8_t (&member)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    return BitMask<uint8_t[N]>{member};
}
// The same for a writer's list walked over a const message.
template <size_t N>
BitMask<const uint8_t[N]> bitMask(const uint8_t (&member)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    return BitMask<const uint8_t[N]>{member};
}
template <class C, size_t N>
constexpr auto bitMask(uint8_t (C::*p)[N]) {
    return memberEntry([p](auto& m) { return bitMask(m.*p); });
}
template <size_t N>
uint32_t packBitMask(const uint8_t (&flags)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    uint32_t mask = 0;
    for (size_t i = 0; i < N; ++i) mask |= (uint32_t)(flags[i] & 1u) << i;
    return mask;
}
template <size_t N>
void unpackBitMask(uint32_t mask, uint8_t (&flags)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    for (size_t i = 0; i < N; ++i) flags[i] = (uint8_t)((mask >> i) & 1u);
}
// A received mask text into the flags (the low 32 bits of the number).
template <size_t N>
void readBitMask(const char* value, uint8_t (&flags)[N]) {
    uint32_t mask = 0;
    convertValue(value, mask);
    unpackBitMask(mask, flags);
}

// A number member whose pair is written only when it is above 0 (a port a
// server announces only when it listens on one): 0 and negative numbers
// write nothing at all; it is read as the plain member. URL-form lists and
// the leading pairs of a two-step body take it, as they take ifNotEmpty()
// (above) for a text. Neither may be a list's last entry: a last pair left
// out would leave the pair before it ending in "&".
template <class T>
struct IfPositive {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
IfPositive<T> ifPositive(T& member) {
    static_assert(std::is_integral<typename std::remove_cv<T>::type>::value, "ifPositive() takes integers");
    return IfPositive<T>{member};
}
template <class C, class T>
constexpr auto ifPositive(T C::*p) {
    return memberEntry([p](auto& m) { return ifPositive(m.*p); });
}

// A fixed-width text member written whole as the plain member, but read
// back to at most width - 1 characters (UrlFormReader::val(key, field,
// width): the rest of the field cleared), where the reader's limit lies
// below the field's width. URL-form lists take it.
template <class T>
struct ReadWidth {
    static constexpr bool kFieldWrapper = true;
    T& member;
    int width;
};
template <size_t N>
ReadWidth<char[N]> readWidth(char (&member)[N], int width) {
    return ReadWidth<char[N]>{member, width};
}
template <size_t N>
ReadWidth<const char[N]> readWidth(const char (&member)[N], int width) {
    return ReadWidth<const char[N]>{member, width};
}
template <class C, class T>
constexpr auto readWidth(T C::*p, int width) {
    return memberEntry([p, width](auto& m) { return readWidth(m.*p, width); });
}
// The same over an entry of an array member (cfl::element).
template <class B>
constexpr auto readWidth(MemberEntry<B> entry, int width) {
    return memberEntry([entry, width](auto& m) { return readWidth(entry.bind(m), width); });
}

// An array member (numbers or fixed-width texts) carried as a repeated key,
// one pair per entry: written for every entry in index order
// (UrlFormWriter::list), read with the k-th occurrence of the key in a body
// into entry k and the occurrences past the array ignored
// (UrlFormReader::list). URL-form lists take it; like the vector form of
// repeatedKey, not the last entry of a list.
template <class A>
struct RepeatedEntries {
    static constexpr bool kFieldWrapper = true;
    A& member;
};
template <class T, size_t N>
RepeatedEntries<T[N]> repeatedKey(T (&member)[N]) {
    return RepeatedEntries<T[N]>{member};
}
template <class T, size_t N>
RepeatedEntries<const T[N]> repeatedKey(const T (&member)[N]) {
    return RepeatedEntries<const T[N]>{member};
}
template <class C, class A>
constexpr auto repeatedKey(A C::*p) {
    static_assert(std::is_array<A>::value, "repeatedKey() without a width takes an array member");
    return memberEntry([p](auto& m) { return repeatedKey(m.*p); });
}

// Whether an entry E is given through the modifier W.
template <template <class> class W, class E>
struct IsModifier : std::false_type {};
template <template <class> class W, class T>
struct IsModifier<W, W<T>> : std::true_type {};

// Zero-fills every member of the list (for the constructors); growable
// texts and lists are emptied. Entries given through a field-list modifier
// (cfl::low32Signed, cfl::ifNotEmpty, cfl::signedDecimal and those above)
// clear the member behind them. Takes TinyXML element lists too.
template <class List, class Msg>
void clearFields(Msg& m) {
    eachField<List>(m, [](const char*, auto&& entry, auto&&...) {
        auto& v = fieldMember(entry);
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_trivial<T>::value)
            memset(&v, 0, sizeof v);
        else
            v = T();
    });
}

// The usual request constructor: every member of the list cleared (as
// clearFields does), the operation code stored and the method POST (or the
// one given, e.g. HTTP_METHOD_GET for the queries sent as GET).
//
//     CFLPlanStorageRequest::CFLPlanStorageRequest() {
//         cfl::initRequest<PlanPairs>(*this, CFL_FUN_PIC_STORAGE_PLAN);
//     }
template <class List, class Req>
void initRequest(Req& req, uint32_t operation, int method = HTTP_METHOD_POST) {
    clearFields<List>(req);
    req._operation = operation;
    req.method = method;
}

// The usual answer constructor: every member of the list cleared (as
// clearFields does) and the operation code stored.
//
//     CFLCUSaveVideoTagResponse::CFLCUSaveVideoTagResponse() {
//         cfl::initResponse<SaveAnswerElements>(*this, CFL_CU_SAVE_VIDEO_TAG);
//     }
template <class List, class Res>
void initResponse(Res& res, uint32_t operation) {
    clearFields<List>(res);
    res._operation = operation;
}

}  // namespace cfl

#endif
