// The body-style toolkit: one small codec per body style, so that a message
// class states each of its fields once per direction.
//
//     int CFLHeartBeatRequest::serialize() {
//         return cfl::UrlFormWriter(*this, 128)
//             .u32("expires", _expires).u32("capability", _capablity)
//             .u32("session", _currSession).last().u32("count", _currVodSession)
//             .finish();
//     }
//     int CFLHeartBeatRequest::deserialize(char* data, int len) {
//         return cfl::UrlFormReader(*this, 128)
//             .val("expires", _expires).val("capability", _capablity)
//             .val("session", _currSession).val("count", _currVodSession)
//             .read(data, len, cfl::Shape::Plain);
//     }
//
// Readers work on (pointer, length) only and never write past a field: text
// widths come from the member's array type. Writers never cut a separator: a
// pair longer than its line keeps its "&" and loses the end of its value. A
// body that does not fit the 8192-byte inline body is not sent (-1).
//
// Where to find what (knobs shared by many classes):
//
//   numbers        every reader converts by the member's type (convertValue):
//                  32-bit and narrower members keep the low bits of the
//                  number, whatever its sign ("-1" and "4294967295" give the
//                  same bits); unsigned 64-bit members by strtoull, signed
//                  ones by strtoll; enumerations through their underlying
//                  type (declare a peer-filled one over int)
//   signed, 64-bit and float pairs
//                  u32/i32/u64/i64/f64 on PairFormatter, UrlFormWriter,
//                  UrlHelperWriter and TinyXmlWriter
//   growable texts text(key, std::string / qrn::DStr) on every writer;
//                  val(key, std::string / qrn::DStr) on UrlFormReader,
//                  UrlHelperReader and TinyXmlReader (the whole value); the
//                  field lists of CFL_FormFields.h take them too
//   absent keys    UrlFormReader::valOr: a key missing from the body sets the
//                  member to a stated default (UrlHelperReader always does:
//                  0 or empty); TinyXmlReader::valOr for a string element
//                  (absent or without text: the default; a bounded text)
//   host's text first
//                  UrlFormWriter::appendToBody(): the pairs go behind the
//                  text the host put into the body; a repeat replaces its own
//                  pairs, so serializing twice gives the same frame
//   lists in one value
//                  ListValue + UrlFormWriter/PairFormatter::listValue,
//                  UrlFormReader::listValue, joinList/splitList/readList for
//                  hand-written bindings ("1,2,3," or "a$b$c")
//   channel texts  one "0"/"1" character per channel flag: channelText and
//                  readChannelText in CFL_ChannelCodec.h
//   repeated keys  UrlFormWriter::list / UrlFormReader::list: one pair per
//                  array entry, or per item of a vector of texts (items cut
//                  to a width; that reader empties the vector first and
//                  skips empty values); cfl::repeatedKey in field lists
//   head only      writeHead (Content-Length: the attached large body's
//                  length, else the body text's; HeadBody::AsSet for a head
//                  that announces a length of its own), readHead; the bases
//                  CFLHeadResponse<Shape, content type> and
//                  CFLHeadRequest<UrlKind, Shape, content type> in
//                  CFL_SaltMessages.h
//   repeated elements
//                  TinyXmlReader::eachElement: every child of one name in
//                  document order, a negative result becomes read()'s
//   salt only      CFLSaltRequest, CFLSaltResponse, CFLSaltRequiredResponse,
//                  CFLSaltShapedResponse<Presence, Shape, readOn>,
//                  CFLSaltShapedRequest<SaltRead> and
//                  CFLSaltXmlRequest<UrlKind> in CFL_SaltMessages.h
//   probed one-pair values
//                  readProbedValue / readProbedSalt / readProbedNumber: the
//                  text behind the body's first "=" when a probe text occurs
//   UrlHelper answers
//                  UrlHelperWriter(CFLMessageResponse&): no URL
//   field lists    one list for both directions: URL-form, UrlHelper and
//                  TinyXML bodies in CFL_FormFields.h (putFields: a URL-form
//                  list an optional pair may follow; appendFields: the pairs
//                  behind the host's text; putLeadingPairs and a readFields
//                  over TwoStepDecoder: the pairs before a two-step body's
//                  raw last value), XmlHelper bodies in
//                  CFL_XmlHelperCodec.h; the modifiers low32Signed (a 64-bit
//                  member as its low 32 bits, signed), ifNotEmpty (an
//                  element only when its text is not empty) and
//                  signedDecimal (a URL-form number written "%d") below;
//                  low32Unsigned (a 64-bit member written "%u" of its low
//                  32 bits, read back whole) in CFL_FormFields.h;
//                  bitMask (flag bytes as one "%u" number, bit i = byte i)
//                  in CFL_FormFields.h
//   bounded search findBytes: bytes within (pointer, length), for the
//                  hand-written readers (no text search past a body)
//   binary tails   UrlFormReader::binaryTail: the bytes behind "key=" to the
//                  end of the body by its length (NUL and "&" included)
//   pair places    walkPairs with a PairPlace callback: where each pair
//                  and its value lie in the text and whether the pair is the
//                  last, for readers that point into a body (two-part texts)
//   Base64 payloads
//                  setBase64 (an owned payload becomes the Base64 text of
//                  the given bytes) and decodeBase64 (a received text back
//                  into bytes), beside setPayload in the two-step section;
//                  TwoStepDecoder::base64Payload, the payload kind a
//                  non-zero count gates
//   inline or large
//                  UrlFormWriter::finish(type, BodyOverflow::LargeBody): a
//                  body over 8191 characters becomes the large body (inline
//                  body all zero, Content-Length its whole length) instead
//                  of -1; one that fits drops an earlier call's large body;
//                  BodyOverflow::Attached (also UrlHelperWriter::finish):
//                  such a body is announced whole when the sender attached
//                  it (encode(), attachLargeBody()), else -1;
//                  UrlHelperWriter::print: the body text for an encode()
//   no length test Shape::Received: the inline bytes that arrived are read
//                  whatever Content-Length says (their reader fails on an
//                  incomplete document)
//   binary records putLe16/putLe32/getLe16/getLe32: little-endian 16- and
//                  32-bit fields at a byte position, no alignment needed
//   records as the attributes of one element
//                  a table of (name, member) rows for both directions:
//                  PugiAttr (pugixml, CFL_PugiCodec.h), TinyAttr (TinyXML,
//                  CFL_TinyXmlCodec.h); low32SignedAttr for a 64-bit time
//                  sent as its low 32 bits
//   list documents readListDocument / writeListDocument (CFL_PugiCodec.h):
//                  a root of entries; appended, emptied before or after the
//                  parse, a blank text -1 or 0
//
// These helpers are for the library's message sources; they are not part of
// the exported interface and never installed. The few names the exported
// bases of CFL_SaltMessages.h take as template arguments live in
// CFL_BodyShapes.h.
#ifndef CFL_BODYCODEC_H
#define CFL_BODYCODEC_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "../Utils/LibMem.h"
#include "CFL_BodyShapes.h"

class CFLMessage;
class CFLMessageRequest;
class CFLMessageResponse;
class HTTPCommon;
class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;
class UrlHelper;
namespace qrn {
class DStr;
}

namespace cfl {

// Size of the inline body of a frame.
const int kInlineBody = 8192;
// Largest allocation a peer's length fields may cause.
const int kMaxPeerAllocation = 64 * 1024 * 1024;

// ---- deserialize shapes -------------------------------------------------------

// Shape (Plain, Large1, Large2): see protocol/CFL_BodyShapes.h.

// Parses the frame of len bytes at data into frame and applies shape.
// Returns the bytes used (> 0), or -1 / -2. *readBody tells whether the
// inline body holds the whole body (false for an announced large body unless
// readInlineOfLarge is set).
int parseFrame(HTTPCommon& frame, char* data, int len, Shape shape, bool* readBody,
               bool readInlineOfLarge = false);

// Head-only reading: parses the frame and applies the shape; the body, if
// any, stays in the record (or follows as the large body).
int readHead(HTTPCommon& frame, char* data, int len, Shape shape);

// Writes the frame into the record's output buffer: 0, or -1 when the frame
// writer refuses it (it does not fit, or a header would be broken).
int writeFrame(HTTPCommon& frame);

// Replaces the inline body with the len bytes at text (the rest of the body
// zeroed, so the text is terminated) and sets Content-Length to len. For
// bodies built by a helper of their own. 0, or -1 when text is null, len is
// negative or the text does not fit in 8191 bytes (record unchanged).
int setInlineBody(HTTPCommon& frame, const char* text, int len);

// kKeepContentType leaves the content type as it is (for the finish() and
// writeHead() knobs; protocol/CFL_BodyShapes.h).

// ---- request URL ------------------------------------------------------------

// UrlKind (Plain, Question, None): see protocol/CFL_BodyShapes.h.
// Writes the request URL from the destination and the operation name.
void writeRequestUrl(CFLMessageRequest& req, UrlKind kind = UrlKind::Plain);

// Web posts name a path instead of the operation:
//   NoPort: "http://<address><path>", the path as it stands (it normally
//           begins with "/"; an empty path ends the URL at the address);
//   Port:   "http://<address>:<port>/<path>", the path as it stands (one
//           that begins with "/" gives a doubled "/").
// Nothing is escaped. 0; -1 with url unchanged when the address or the path
// holds a blank, a NUL or another control character, or when the URL does
// not fit the 1024-byte url field. Then writeHead() with UrlKind::None.
enum class PathUrl { NoPort, Port };
int writePathUrl(CFLMessageRequest& req, const std::string& path, PathUrl kind = PathUrl::NoPort);

// The form content type of web posts: code 0 with the text below in
// contentTypeString. Taken by writeHead() and the finish() of the URL-form
// and UrlHelper writers like a content-type code.
const int kFormContentType = -101;
extern const char* const kFormContentTypeText;  // "application/x-www-form-urlencoded;charset=UTF-8"
// Sets a content-type code, kFormContentType, or nothing (kKeepContentType).
void setContentType(HTTPCommon& frame, int contentType);

// Head-only writing: the request URL (by kind), the content type (or
// kKeepContentType) and the frame, with one rule for the head's
// Content-Length, so that it always announces the bytes that follow:
//   Keep:  the body the caller put into the record travels as it stands.
//          Content-Length is the attached large body's length when one is
//          attached (getLargeBody()); else a Content-Length of 8192 or more
//          that the caller set stays (a large body it sends behind the head
//          itself); else it is the length of the body text (up to its first
//          NUL). A body text of 8192 bytes, which cannot travel inline,
//          gives -1.
//   Clear: the inline body is emptied; Content-Length is the attached large
//          body's length, or 0 without one.
//   AsSet: body and Content-Length as the caller or the class set them (a
//          Content-Length of 0 takes the body text's length), for the
//          classes whose head announces a length of their own choosing (an
//          encoded text the sender attaches later, a binary inline body).
// 0, or -1 when the frame is refused.
enum class HeadBody { Keep, Clear, AsSet };
int writeHead(CFLMessageRequest& req, UrlKind url = UrlKind::Plain, int contentType = kKeepContentType,
              HeadBody body = HeadBody::Keep);
int writeHead(CFLMessageResponse& res, int contentType = kKeepContentType, HeadBody body = HeadBody::Keep);
// The same with a URL from a path text (writePathUrl): -1, nothing written,
// when writePathUrl refuses the path.
int writeHead(CFLMessageRequest& req, const std::string& path, PathUrl url, int contentType = kKeepContentType,
              HeadBody body = HeadBody::Keep);

// ---- text helpers -------------------------------------------------------------

// Copies at most width - 1 bytes of src (up to its terminator or srcLen) and
// terminates. Nothing happens for width < 1.
void copyText(char* dst, int width, const char* src, int srcLen = -1);
template <size_t N>
void copyText(char (&dst)[N], const char* src, int srcLen = -1) {
    copyText(dst, (int)N, src, srcLen);
}
// copyText() for a source of n characters without a NUL among them (the
// first width - 1 of them are kept); the rest of the field is cleared, as a
// bounded strncpy leaves it.
inline void copyTextOfLength(char* dst, int width, const char* src, size_t n) {
    if (dst == nullptr || width < 1) return;
    if (n > (size_t)(width - 1)) n = (size_t)(width - 1);
    if (n > 0) memmove(dst, src, n);
    libmem::clear(dst + n, (size_t)width - n);
}
// The salt: at most its first three characters.
void copySalt(char (&salt)[4], const char* value);

// The text of a fixed-width member, read within its width (a member a host
// filled without a terminator ends at its last byte).
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Converts a received decimal value into a member by the member's type, so
// that every value a writer sends with "%u", "%d", "%llu" or "%lld" reads
// back bit for bit:
//   - integers of up to 32 bits: strtoul base 10, narrowed to the member, so
//     the low bits are kept whatever the sign ("-1" and "4294967295" both
//     give 0xFFFFFFFF in a 32-bit member, signed or not);
//   - unsigned 64-bit integers by strtoull (the full range; "-1" gives all
//     bits set), signed ones by strtoll for a negative text and by the bits
//     of strtoull for any other ("18446744073709551615" gives -1);
//   - enumerations through their underlying type (a member a peer fills is
//     declared over int, so every number it may send is a defined value);
//   - bool: a non-zero number; floating point by strtod.
// A text that is no number gives 0.
//
// Most values are plain digits: a text of 1 to 19 digits and nothing else
// is converted here, to the value the library calls above give it (it fits
// 64 bits, so every rule above keeps it or its low bits); any other text
// goes to them.
inline bool plainDecimal(const char* s, uint64_t& out) {
    uint64_t v = 0;
    int i = 0;
    for (; i < 19; ++i) {
        unsigned d = (unsigned)(unsigned char)s[i] - '0';
        if (d > 9) break;
        v = v * 10 + d;
    }
    if (i == 0 || s[i] != 0) return false;
    out = v;
    return true;
}
// The same test over the n characters at s (no terminator needed).
inline bool plainDecimal(const char* s, size_t n, uint64_t& out) {
    if (n == 0 || n > 19) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned d = (unsigned)(unsigned char)s[i] - '0';
        if (d > 9) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}
// Stores a plain decimal value (below 10^19) into an integer member by the
// rules above.
template <class T>
void storeDecimal(uint64_t v, T& field) {
    if constexpr (std::is_same<T, bool>::value)
        field = v != 0;
    else if constexpr (sizeof(T) == 8)
        field = (T)v;
    else
        field = (T)(uint32_t)v;
}
template <class T>
void convertValue(const char* value, T& field) {
    if constexpr (std::is_integral<T>::value) {
        uint64_t v;
        if (plainDecimal(value, v)) {
            storeDecimal(v, field);
            return;
        }
    }
    if constexpr (std::is_floating_point<T>::value) {
        field = (T)strtod(value, nullptr);
    } else if constexpr (std::is_enum<T>::value) {
        typename std::underlying_type<T>::type v;
        convertValue(value, v);
        field = (T)v;
    } else if constexpr (std::is_same<T, bool>::value) {
        field = strtoul(value, nullptr, 10) != 0;
    } else if constexpr (sizeof(T) == 8 && std::is_unsigned<T>::value) {
        field = (T)strtoull(value, nullptr, 10);
    } else if constexpr (sizeof(T) == 8) {
        // A negative text by strtoll; any other by strtoull, so that a value
        // a "%llu" writer sent from this member reads back bit for bit.
        const char* p = value;
        while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
        field = *p == '-' ? (T)strtoll(value, nullptr, 10) : (T)strtoull(value, nullptr, 10);
    } else {
        field = (T)(uint32_t)strtoul(value, nullptr, 10);
    }
}

// convertValue() of the n characters at value (without a NUL among them,
// not terminated): plain digits are converted where they stand; any other
// text is copied into scratch (room for n + 1 bytes; it may be value
// itself), terminated there and converted from it.
template <class T>
void convertValue(const char* value, size_t n, char* scratch, T& field) {
    if constexpr (std::is_integral<T>::value) {
        uint64_t v;
        if (plainDecimal(value, n, v)) {
            storeDecimal(v, field);
            return;
        }
    }
    if (scratch != value) memmove(scratch, value, n);
    scratch[n] = 0;
    convertValue(scratch, field);
}

// For default arguments that take the member's type without deducing it.
template <class T>
struct SameType {
    using type = T;
};

// ---- field-list modifiers -------------------------------------------------------
//
// A field list (CFL_FormFields.h, CFL_XmlHelperCodec.h) names a member that
// travels in a form of its own through a small wrapper in place of the
// member:
//
//     f("time", cfl::low32Signed(m._lastLoginTime));
//     f("passwdHint", cfl::ifNotEmpty(m.m_passwdHint));
//     f("handle", cfl::signedDecimal(m._handle));
//
// The writers and readers that take a wrapper say so; fieldMember() gives
// the member behind an entry (the entry itself when it is a plain member),
// so a list can also be cleared.

// A 64-bit member that travels as its low 32 bits written as a signed
// decimal and reads back sign-extended: 2^31 travels as -2147483648 and
// reads back so, 2^32 travels as 0.
struct Low32Signed {
    static constexpr bool kFieldWrapper = true;
    int64_t& member;
};
inline Low32Signed low32Signed(int64_t& member) { return Low32Signed{member}; }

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

// The text of a list item: numbers by their type ("%d", "%u", "%lld",
// "%llu"; floating point "%f"), texts up to their first NUL.
template <class T>
std::string listItemText(const T& v) {
    static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "list items are numbers or texts");
    if constexpr (std::is_enum<T>::value) {
        return listItemText((typename std::underlying_type<T>::type)v);
    } else {
        char s[512];  // room for any "%f"
        if constexpr (std::is_floating_point<T>::value)
            snprintf(s, sizeof s, "%f", (double)v);
        else if constexpr (std::is_signed<T>::value && sizeof(T) == 8)
            snprintf(s, sizeof s, "%lld", (long long)v);
        else if constexpr (std::is_signed<T>::value)
            snprintf(s, sizeof s, "%d", (int)v);
        else if constexpr (sizeof(T) == 8)
            snprintf(s, sizeof s, "%llu", (unsigned long long)v);
        else
            snprintf(s, sizeof s, "%u", (unsigned)v);
        return s;
    }
}
inline std::string listItemText(const std::string& v) { return std::string(v.c_str()); }

// Replaces text with the items joined as f says, in order, up to the last
// item that fits within f.maxText and limit characters (SIZE_MAX: no limit
// of the caller's). Returns the number of items written.
size_t joinList(std::string& text, const ListValue& f, const std::vector<std::string>& items,
                size_t limit = SIZE_MAX);
template <class T>
size_t joinList(std::string& text, const ListValue& f, const std::vector<T>& items, size_t limit = SIZE_MAX) {
    std::vector<std::string> t;
    t.reserve(items.size());
    for (const T& v : items) t.push_back(listItemText(v));
    return joinList(text, f, t, limit);
}
// The first n entries of an array of fixed-width texts, each read within its
// width.
template <size_t N, size_t W>
size_t joinList(std::string& text, const ListValue& f, const char (&arr)[N][W], size_t n, size_t limit = SIZE_MAX) {
    std::vector<std::string> t;
    for (size_t i = 0; i < n && i < N; ++i) t.push_back(std::string(arr[i], strnlen(arr[i], W)));
    return joinList(text, f, t, limit);
}

// Calls fn(item, len) for each item of the value (which ends at its first
// NUL) in order, len cut to f.maxItem; the item is not terminated. fn
// returns false to stop. Returns the items handed to fn.
size_t splitList(const char* value, const ListValue& f, const std::function<bool(const char* item, size_t len)>& fn);

// Appends the items of the value to out, each converted by the element's
// type (convertValue; an empty item or one that is no number gives 0;
// std::string elements take the item's text). out is not emptied first.
// Returns the items appended.
template <class T>
size_t readList(const char* value, const ListValue& f, std::vector<T>& out) {
    return splitList(value, f, [&out](const char* item, size_t len) {
        std::string s(item, len);
        if constexpr (std::is_same<T, std::string>::value) {
            out.push_back(s);
        } else {
            T v;
            convertValue(s.c_str(), v);
            out.push_back(v);
        }
        return true;
    });
}
// Copies the items into arr[0], arr[1], ... (each cut to its width), at most
// cap entries (and never past the array); entries beyond the items keep what
// they held. Returns the entries filled.
template <size_t N, size_t W>
size_t readList(const char* value, const ListValue& f, char (&arr)[N][W], size_t cap = N) {
    size_t n = cap < N ? cap : N;
    size_t i = 0;
    if (n == 0) return 0;
    splitList(value, f, [&](const char* item, size_t len) {
        copyText(arr[i], (int)W, item, (int)(len < W ? len : W));
        return ++i < n;
    });
    return i;
}

// ---- bounded search -------------------------------------------------------------

// Offset of the first occurrence of the whatLen bytes at what within the len
// bytes at data, or -1 (none, a null pointer or a negative length). Bytes
// are compared as they are, NUL included; nothing past len is read. An empty
// what is found at 0.
int findBytes(const char* data, int len, const char* what, int whatLen);

// ---- little-endian fields of binary records ------------------------------------

// A 16- or 32-bit number at p, least significant byte first, whatever the
// host's byte order; p needs no alignment. The caller keeps p within its
// record. Signed fields travel as the bits of their unsigned form.
inline void putLe16(char* p, uint16_t v) {
    for (int i = 0; i < 2; ++i) p[i] = (char)(unsigned char)(v >> (8 * i));
}
inline void putLe32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (char)(unsigned char)(v >> (8 * i));
}
inline uint16_t getLe16(const char* p) {
    return (uint16_t)((unsigned char)p[0] | (unsigned)(unsigned char)p[1] << 8);
}
inline uint32_t getLe32(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= (uint32_t)(unsigned char)p[i] << (8 * i);
    return v;
}

// ---- URL-form pairs -----------------------------------------------------------

// What the pair walker trims (blanks, tabs, CR, LF, backspace, form feed).
enum class PairTrim { Both, KeyOnly };

// Calls fn(key, value) for every pair of the text: pairs are separated by
// "&" (an "&" right at the start of the rest makes the rest one last pair),
// each is cut to pairBufSize - 1 characters (pairBufSize 0: not cut), split
// at its first "=", and key and value are trimmed (or the key only). Pairs
// without "=" are skipped. The text ends at len or at its first NUL.
// A pair whose key is rawKey takes the whole rest of the text as its value
// (not split at "&", not cut to the pair buffer, trimmed like any value) and
// ends the walk: the raw payload that a two-step body carries behind its
// last key.
void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<void(const char* key, const char* value)>& fn,
               PairTrim trim = PairTrim::Both, const char* rawKey = nullptr);

// Where a pair of that walk lies in the text, for the readers that point
// into it instead of copying: the offset of the pair's first byte, the
// offset of its value's first byte (the byte after its "=", before any
// trimming), and whether it is the last pair (no "&" behind it, an "&" right
// at the start of the rest, or the rawKey pair, which runs to the end).
struct PairPlace {
    int pairOffset;
    int valueOffset;
    bool last;
};
// walkPairs() with the place of every pair handed to fn as well; fn returns
// false to end the walk there (a reader that found its raw last value).
void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<bool(const char* key, const char* value, const PairPlace& at)>& fn,
               PairTrim trim = PairTrim::Both, const char* rawKey = nullptr);

// Formats pairs "key=value&" into a text. Each pair is formatted in a line
// of lineSize bytes: a longer pair loses the end of its value, never its
// "&". After last() the next pair is written without "&", and any pair after
// that one gets a leading "&" (the optional pairs behind a last pair).
// How pairs longer than their line are cut: every pair (the "&" kept), or
// only pairs without a trailing "&" (the others are written whole).
enum class PairCut { Every, LastOnly };

class PairFormatter {
public:
    explicit PairFormatter(int lineSize, PairCut cut = PairCut::Every);

    PairFormatter& u32(const char* key, uint32_t v);  // "%s=%u&"
    PairFormatter& i32(const char* key, int32_t v);   // "%s=%d&"
    PairFormatter& u64(const char* key, uint64_t v);  // "%s=%llu&"
    PairFormatter& i64(const char* key, int64_t v);   // "%s=%lld&"
    PairFormatter& f64(const char* key, double v);    // "%s=%f&"
    PairFormatter& textPtr(const char* key, const char* v);  // "%s=%s&", unescaped
    // A fixed-width member is read within its width.
    template <size_t N>
    PairFormatter& text(const char* key, const char (&v)[N]) {
        return text(key, fieldText(v).c_str());
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    PairFormatter& text(const char* key, P v) {
        return textPtr(key, v);
    }
    // A growable text, up to its first NUL.
    PairFormatter& text(const char* key, const std::string& v) { return textPtr(key, v.c_str()); }
    PairFormatter& text(const char* key, const qrn::DStr& v);
    // A list value (see ListValue): the items that fit both f.maxText and
    // this pair's line whole, so the line never cuts inside an item (a pair
    // that PairCut::LastOnly writes whole is bounded by f.maxText only). For
    // a list pair written whole among pairs that are cut, build the text
    // with joinList() and write it with rawPair().
    template <class Items>
    PairFormatter& listValue(const char* key, const Items& items, const ListValue& f) {
        std::string t;
        joinList(t, f, items, valueRoom(key));
        return textPtr(key, t.c_str());
    }
    template <size_t N, size_t W>
    PairFormatter& listValue(const char* key, const char (&arr)[N][W], size_t n, const ListValue& f) {
        std::string t;
        joinList(t, f, arr, n, valueRoom(key));
        return textPtr(key, t.c_str());
    }
    PairFormatter& last();
    // Appends text as it is (no key, no separator).
    PairFormatter& raw(const char* data, size_t len);
    // A pair whose value is appended as it is, not bounded by the line (the
    // separators follow the same rules as the formatted pairs).
    PairFormatter& rawPair(const char* key, const char* data, size_t len);

    const std::string& str() const { return m_text; }

private:
    void add(const char* key, const char* value);
    // The characters the line leaves for the value of the next pair
    // (SIZE_MAX: the pair is written whole).
    size_t valueRoom(const char* key) const;

    int m_lineSize;
    PairCut m_cut;
    int m_state;  // 0 normal, 1 next pair is the last one, 2 after the last one
    std::string m_text;
};

// What UrlFormWriter::finish() does with a body of more than 8191
// characters, which the inline body cannot hold:
//   Refuse:    -1, nothing sent (the rule).
//   LargeBody: the whole text becomes the message's large body (a copy,
//              CFLMessage::attachLargeBody), the inline body is cleared to
//              all zero bytes and Content-Length is the text's length, so
//              the head announces exactly the bytes sent behind it. In this
//              mode the writer owns the large body: a body that fits inline
//              drops the large body an earlier call attached, which the head
//              would not announce. -1 for a text above kMaxPeerAllocation or
//              when memory runs out. Not taken by the append mode.
//   Attached:  the text travels as the large body the sender attached
//              beforehand (the class's encode(), then attachLargeBody()):
//              the inline body is cleared to all zero bytes and
//              Content-Length is the text's whole length. -1, nothing
//              written, when no large body is attached or its length is
//              not the text's, so the head never announces bytes that do
//              not follow it. A text that fits inline travels inline as
//              with Refuse. Not taken by the append mode.
enum class BodyOverflow { Refuse, LargeBody, Attached };

// Writes a URL-form body into a message and the frame: for a request the
// request URL first, then the pairs, then content type 5 (or the given one)
// and Content-Length. The pairs replace the body, or, after appendToBody(),
// go behind the text the host left in it.
class UrlFormWriter {
public:
    UrlFormWriter(CFLMessageRequest& req, int lineSize, UrlKind url = UrlKind::Plain,
                  PairCut cut = PairCut::Every);
    UrlFormWriter(CFLMessageResponse& res, int lineSize, PairCut cut = PairCut::Every);

    UrlFormWriter& u32(const char* key, uint32_t v) { m_pairs.u32(key, v); return *this; }
    UrlFormWriter& i32(const char* key, int32_t v) { m_pairs.i32(key, v); return *this; }
    UrlFormWriter& u64(const char* key, uint64_t v) { m_pairs.u64(key, v); return *this; }
    UrlFormWriter& i64(const char* key, int64_t v) { m_pairs.i64(key, v); return *this; }
    UrlFormWriter& f64(const char* key, double v) { m_pairs.f64(key, v); return *this; }
    // Fixed-width members are read within their width.
    template <size_t N>
    UrlFormWriter& text(const char* key, const char (&v)[N]) {
        m_pairs.text(key, v);
        return *this;
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    UrlFormWriter& text(const char* key, P v) {
        m_pairs.textPtr(key, v);
        return *this;
    }
    UrlFormWriter& text(const char* key, const std::string& v) { m_pairs.text(key, v); return *this; }
    UrlFormWriter& text(const char* key, const qrn::DStr& v) { m_pairs.text(key, v); return *this; }
    // A list value (see PairFormatter::listValue).
    template <class Items>
    UrlFormWriter& listValue(const char* key, const Items& items, const ListValue& f) {
        m_pairs.listValue(key, items, f);
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormWriter& listValue(const char* key, const char (&arr)[N][W], size_t n, const ListValue& f) {
        m_pairs.listValue(key, arr, n, f);
        return *this;
    }
    UrlFormWriter& salt(const char* key = "useless");
    UrlFormWriter& last() { m_pairs.last(); return *this; }
    PairFormatter& pairs() { return m_pairs; }

    // Repeated keys: key once per array entry, entries 0 to n - 1 in index
    // order (every entry by default). A text entry ends at its terminator or
    // at its width; numbers are written as u32() (signed ones widened),
    // u64() or f64() by their type.
    template <size_t N, size_t W>
    UrlFormWriter& list(const char* key, const char (&arr)[N][W], size_t n = N) {
        for (size_t i = 0; i < n && i < N; ++i) m_pairs.text(key, std::string(arr[i], strnlen(arr[i], W)).c_str());
        return *this;
    }
    template <class T, size_t N>
    UrlFormWriter& list(const char* key, const T (&arr)[N], size_t n = N) {
        static_assert(std::is_arithmetic<T>::value, "list() takes texts or numbers");
        for (size_t i = 0; i < n && i < N; ++i) {
            if constexpr (std::is_floating_point<T>::value)
                m_pairs.f64(key, (double)arr[i]);
            else if constexpr (sizeof(T) == 8)
                m_pairs.u64(key, (uint64_t)arr[i]);
            else
                m_pairs.u32(key, (uint32_t)arr[i]);
        }
        return *this;
    }
    // Repeated keys from a list of texts: key once per item, in list order,
    // each item (up to its first NUL) cut to width - 1 characters, the room
    // of the buffer it travels through.
    UrlFormWriter& list(const char* key, const std::vector<std::string>& items, size_t width) {
        size_t keep = width > 0 ? width - 1 : 0;
        for (const std::string& v : items) m_pairs.text(key, std::string(v.c_str(), strnlen(v.c_str(), keep)));
        return *this;
    }

    // The append mode, for the classes whose pairs go behind the text the
    // host put into the inline body (up to its first NUL) instead of
    // replacing it. The writer marks where its own pairs begin, out of the
    // wire's sight (behind the body's terminator, with a check of the whole
    // text), so that the next serialize() replaces them: a repeat gives the
    // same frame, and text the host adds or changes in between is kept in
    // front of the new pairs. A text of more than 8175 characters leaves no
    // room for the mark; its repeat cannot tell its own pairs from the
    // host's. The whole body still has to fit in 8191 bytes (else -1, body
    // unchanged).
    UrlFormWriter& appendToBody() {
        m_append = true;
        return *this;
    }

    // Sets the body, the content type (kKeepContentType leaves it) and
    // Content-Length, and writes the frame. 0, or -1 when the body does not
    // fit the inline body (see BodyOverflow) or the frame is refused.
    static const int kKeepContentType = cfl::kKeepContentType;
    int finish(int contentType = 5, BodyOverflow overflow = BodyOverflow::Refuse);

private:
    HTTPCommon& m_frame;
    CFLMessageRequest* m_req;
    CFLMessageResponse* m_res;
    PairFormatter m_pairs;
    bool m_append = false;
};

// Bindings made once for a class and shared by all its objects: each row a
// key and where its member lies in the object, with the conversion by the
// member's type (as UrlFormReader::val). formTable() in CFL_FormFields.h
// builds one from a field list; UrlFormReader::rows() reads through it.
struct UrlFormTable {
    typedef void (*Setter)(void* member, const char* value, size_t len, char* scratch);
    struct Row {
        const char* key;
        size_t len;
        uint32_t hash;
        // The first row of the same key: the one its pairs go to.
        size_t first;
        // The member's place in the object.
        size_t offset;
        // Stores the len characters at value (not terminated: the value as it
        // stands in the text) into the member; scratch has room for len + 1
        // bytes for a conversion that needs a terminated text.
        Setter set;
        // The key holds no "=" or "&" and no trimmed character at either end:
        // a pair can be matched against it where it stands in the text.
        bool plain;
    };
    std::vector<Row> rows;
    // False when a member could not be given a place (its readers then bind
    // the list as usual).
    bool usable = true;
    // Appends the row of key (a text that lives as long as the table).
    void add(const char* key, size_t offset, Setter set);
};

// Reads the pairs of the len characters at text into the members of object
// through table, as UrlFormReader::rows() reads a body: pairs cut to
// pairBufSize - 1 characters, split and trimmed as walkPairs() does; each
// pair goes to the first row of its key, pairs of other keys are skipped.
void readTablePairs(const char* text, int len, int pairBufSize, const UrlFormTable& table, void* object,
                    PairTrim trim = PairTrim::Both);

// The conversion of a table row by the member's type: texts of fixed width
// and numbers; other members have no row.
template <class T>
struct TableMember {
    static constexpr bool kText = std::is_array<T>::value && std::rank<T>::value == 1 &&
                                  std::is_same<typename std::remove_extent<T>::type, char>::value;
    static constexpr bool kNumber = std::is_arithmetic<T>::value || std::is_enum<T>::value;
    static constexpr bool kTakes = kText || kNumber;
    static void set(void* member, const char* value, size_t len, char* scratch) {
        if constexpr (kText)
            copyTextOfLength(static_cast<char*>(member), (int)sizeof(T), value, len);
        else if constexpr (kNumber)
            convertValue(value, len, scratch, *static_cast<T*>(member));
    }
};

// Reads a URL-form body: bindings of keys to members, then read().
class UrlFormReader {
public:
    UrlFormReader(HTTPCommon& frame, int pairBufSize);
    ~UrlFormReader();

    // Binds key to a member; the conversion follows the member's type
    // (convertValue; char arrays: bounded text copy; std::string and
    // qrn::DStr: the whole trimmed value). A key absent from the body leaves
    // its member as it is.
    template <class T>
    UrlFormReader& val(const char* key, T& field) {
        bind(key, [&field](const char* v) { convertValue(v, field); });
        return *this;
    }
    template <size_t N>
    UrlFormReader& val(const char* key, char (&field)[N]) {
        bind(key, [&field](const char* v, size_t n) { copyTextOfLength(field, (int)N, v, n); });
        return *this;
    }
    UrlFormReader& val(const char* key, std::string& field) {
        bind(key, [&field](const char* v) { field = v; });
        return *this;
    }
    UrlFormReader& val(const char* key, qrn::DStr& field);
    // Keeps at most width - 1 characters of the value, fewer than the field
    // could hold (a key whose format limit lies below its field's width);
    // the rest of the field is cleared.
    template <size_t N>
    UrlFormReader& val(const char* key, char (&field)[N], int width) {
        int keep = width > 0 ? width - 1 : 0;
        bind(key, [&field, keep](const char* v) { copyText(field, v, keep); });
        return *this;
    }
    // As val(), but a key that the body does not hold sets the member to
    // absent once the walk is over (the value of the last pair of the key
    // otherwise), so a member held from before never survives a body
    // without its key.
    template <class T>
    UrlFormReader& valOr(const char* key, T& field, typename SameType<T>::type absent = T()) {
        bind(key, [&field](const char* v) { convertValue(v, field); }, [&field, absent] { field = absent; });
        return *this;
    }
    template <size_t N>
    UrlFormReader& valOr(const char* key, char (&field)[N], const char* absent = "") {
        std::string a = absent ? absent : "";
        bind(key, [&field](const char* v) { copyText(field, v); }, [&field, a] { copyText(field, a.c_str()); });
        return *this;
    }
    UrlFormReader& valOr(const char* key, std::string& field, const char* absent = "") {
        std::string a = absent ? absent : "";
        bind(key, [&field](const char* v) { field = v; }, [&field, a] { field = a; });
        return *this;
    }
    UrlFormReader& salt(char (&salt)[4], const char* key = "useless") {
        bind(key, [&salt](const char* v) { copySalt(salt, v); });
        return *this;
    }
    // A hand-written conversion of one key.
    UrlFormReader& on(const char* key, std::function<void(const char* value)> fn) {
        bind(key, std::move(fn));
        return *this;
    }
    // Repeated keys: the k-th occurrence of key in a body goes to entry k
    // (counted from 0 in every body); occurrences beyond cap (the array's
    // size, or a smaller cap) are ignored, so no entry past the array is
    // ever written. Text entries are bounded by their width.
    template <class T, size_t N>
    UrlFormReader& list(const char* key, T (&arr)[N], size_t cap = N) {
        bindList(key, cap < N ? cap : N, [&arr](const char* v, size_t i) { convertValue(v, arr[i]); });
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormReader& list(const char* key, char (&arr)[N][W], size_t cap = N) {
        bindList(key, cap < N ? cap : N, [&arr](const char* v, size_t i) { copyText(arr[i], v); });
        return *this;
    }
    // Repeated keys into a list of texts: a reading of a body empties the
    // list first; then every pair of key whose value is not empty appends
    // that value, cut to width - 1 characters, in body order.
    UrlFormReader& list(const char* key, std::vector<std::string>& out, size_t width);
    // A list value (see ListValue and readList): appended to a vector (not
    // emptied first; every occurrence of the key appends), or copied into
    // entries 0, 1, ... of an array of texts, at most cap of them.
    template <class T>
    UrlFormReader& listValue(const char* key, std::vector<T>& out, const ListValue& f) {
        ListValue fmt = f;
        bind(key, [&out, fmt](const char* v) { readList(v, fmt, out); });
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormReader& listValue(const char* key, char (&arr)[N][W], const ListValue& f, size_t cap = N) {
        ListValue fmt = f;
        bind(key, [&arr, fmt, cap](const char* v) { readList(v, fmt, arr, cap); });
        return *this;
    }
    // What the walker trims (both sides by default).
    UrlFormReader& trim(PairTrim t) {
        m_trim = t;
        return *this;
    }
    // The value of key runs to the end of the body (see walkPairs).
    UrlFormReader& rawTail(const char* key) {
        m_rawKey = key;
        return *this;
    }
    // A binary last value: the first pair that begins with "key=" as it
    // stands (nothing before the key) ends the walk, and fn gets the bytes
    // behind its "=" up to the end of the body by the body's length (NUL
    // bytes, "&" and "=" included, nothing trimmed, not cut to the pair
    // buffer) and their count. The pairs before it are read as usual. In a
    // body without such a pair the last pair (the rest behind the last "&"
    // that ends a pair, or up to a NUL) is the data's place and is not read;
    // fn is not called then.
    UrlFormReader& binaryTail(const char* key, std::function<void(const char* data, int len)> fn) {
        m_tailKey = key;
        m_tailFn = std::move(fn);
        return *this;
    }

    // Reads the members of object through table instead of bindings (a
    // reader takes one or the other: bindings made beside a table are not
    // read).
    UrlFormReader& rows(const UrlFormTable& table, void* object) {
        m_table = &table;
        m_object = static_cast<char*>(object);
        return *this;
    }

    // Parses the frame, applies the shape and, when the body is inline,
    // walks its pairs. Returns the bytes used or -1 / -2.
    int read(char* data, int len, Shape shape, bool readInlineOfLarge = false);
    // Walks the pairs of a body held elsewhere. Returns 0 (-1 for null).
    int readBody(const char* body, int len);

private:
    // Room for a conversion kept in its binding itself.
    static constexpr size_t kCallRoom = 16;
    // Binds key to a conversion. The member setters above are small
    // callables that copy as bytes: they are kept in the binding and called
    // through a plain function, with nothing to move, manage or destroy per
    // read; any other conversion is held in a std::function.
    template <class F>
    void bind(const char* key, F&& fn) {
        using Fn = typename std::decay<F>::type;
        if constexpr (sizeof(Fn) <= kCallRoom && alignof(Fn) <= alignof(void*) &&
                      std::is_trivially_copyable<Fn>::value && std::is_trivially_destructible<Fn>::value &&
                      (std::is_invocable<const Fn&, const char*>::value ||
                       std::is_invocable<const Fn&, const char*, size_t>::value)) {
            Binding& b = place(key, strlen(key));
            ::new ((void*)b.call) Fn(std::forward<F>(fn));
            if constexpr (std::is_invocable<const Fn&, const char*, size_t>::value)
                b.invoke = [](const void* call, const char* v, size_t n) {
                    (*std::launder(static_cast<const Fn*>(call)))(v, n);
                };
            else
                b.invoke = [](const void* call, const char* v, size_t) {
                    (*std::launder(static_cast<const Fn*>(call)))(v);
                };
        } else {
            add(key, strlen(key), std::function<void(const char*)>(std::forward<F>(fn)), nullptr);
        }
    }
    // The same with a conversion for a key the body does not hold.
    template <class F>
    void bind(const char* key, F&& fn, std::function<void()> absent) {
        bind(key, std::forward<F>(fn));
        if (absent) extraOf(m_bindings[m_bound - 1]).absent = std::move(absent);
    }
    void bindList(const char* key, size_t cap, std::function<void(const char*, size_t)> item);

    struct Binding {
        explicit Binding(const char* key_);
        const char* key;
        // The conversion: kept in call and run by invoke (with the value's
        // length), or held in fn.
        void (*invoke)(const void* call, const char* value, size_t len) = nullptr;
        alignas(void*) unsigned char call[kCallRoom];
        std::function<void(const char*)> fn;
        // The key's length and a digest of it, so that a received key is
        // compared in full only with the bindings it may match.
        size_t len = 0;
        uint32_t hash = 0;
        bool seen = false;
        // Its entry in m_extras, or -1.
        int extra = -1;
        // The first binding of the same key: the one its pairs go to.
        size_t first = 0;
    };
    // What a few bindings need beside their conversion, kept apart so that
    // the others stay small.
    struct Extra {
        explicit Extra(size_t binding_ = 0) : binding(binding_) {}
        size_t binding;
        // Repeated keys: entry setter, cap and occurrences in this body.
        std::function<void(const char*, size_t)> item;
        size_t cap = 0;
        size_t count = 0;
        // Set when the body holds no pair of the key (valOr).
        std::function<void()> absent;
        // Run before the walk of every body (a list emptied first).
        std::function<void()> start;
    };
    Extra& extraOf(Binding& b);
    // keyLen: strlen(key), taken where the key is bound (a literal's length
    // is known there at compile time).
    Binding& add(const char* key, size_t keyLen, std::function<void(const char*)>&& fn,
                 std::function<void()>&& absent);
    // The binding of key, without a conversion yet: a new one at the end of
    // the list or the next one the thread's previous reader left.
    Binding& place(const char* key, size_t keyLen);
    // The binding a pair of key goes to (the first one of that key), or
    // null. The search starts at the binding after the last one found and
    // wraps round: bodies mostly hold their keys in binding order.
    Binding* find(const char* key, size_t keyLen);
    // readBody() through the table.
    int readTable(const char* body, int len);
    // Binding lists kept per thread between readers, so that a read does not
    // allocate its list again. A list is kept with its bindings, emptied of
    // what their conversions hold: the next reader of the thread sets each
    // one anew in its place instead of making it (see place()).
    static std::vector<Binding>& spareBindings();
    static std::vector<Extra>& spareExtras();

    HTTPCommon& m_frame;
    int m_pairBufSize;
    PairTrim m_trim;
    const char* m_rawKey;
    const char* m_tailKey = nullptr;
    std::function<void(const char*, int)> m_tailFn;
    std::vector<Binding> m_bindings;
    std::vector<Extra> m_extras;
    // The table read through instead of bindings, and the object.
    const UrlFormTable* m_table = nullptr;
    char* m_object = nullptr;
    // The bindings of this reader: m_bindings[0, m_bound). Those behind are
    // left from the thread's previous reader (nothing of them is read) until
    // a later reader sets them anew.
    size_t m_bound = 0;
    // Where the next search starts: the binding after the last one found.
    size_t m_next = 0;
    // One bit per digest value (mod 2048) of the keys bound so far: a new key
    // whose bit is clear repeats none of them. Cleared by the constructor.
    static constexpr size_t kDigestWords = 32;
    uint64_t m_digestBits[kDigestWords];
};

// ---- one-pair readers that probe the body -------------------------------------
//
// A few one-pair requests read their value without matching its key: when
// the probe text occurs anywhere in the body (also inside another key or a
// value), the value is the text behind the body's first "=" (whatever key
// stands before it), cut to 63 characters; when that is not empty it is
// trimmed (blanks, tabs, CR, LF, backspace, form feed) and taken. A body
// without the probe, or without "=", leaves the member as it was. The body
// is read within its received length (up to its first NUL).
//
//     return cfl::readProbedSalt(*this, data, len, _salt);            // "useless"
//     return cfl::readProbedNumber(*this, data, len, "id", _dbid);    // strtoul
//
// Each parses the frame in Shape::Plain and returns the bytes used, or -1
// for a frame that does not parse or a body shorter than its Content-Length
// (nothing read then).

// The general form: fn gets the trimmed value (terminated, at most 63
// characters; it may be empty after the trim).
int readProbedValue(HTTPCommon& frame, char* data, int len, const char* probe,
                    const std::function<void(const char* value)>& fn);
// The salt form: the value's first three characters become the salt (a
// value of blanks only empties it).
int readProbedSalt(HTTPCommon& frame, char* data, int len, char (&salt)[4], const char* probe = "useless");
// The numeric form: the value converted into the member by its type
// (convertValue: strtoul base 10 for 32-bit members, low bits kept).
template <class T>
int readProbedNumber(HTTPCommon& frame, char* data, int len, const char* probe, T& member) {
    static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "readProbedNumber() takes numbers");
    return readProbedValue(frame, data, len, probe, [&member](const char* v) { convertValue(v, member); });
}

// ---- UrlHelper bodies -----------------------------------------------------------

// Writes a URL-form body through UrlHelper, one call per pair in wire order
// ("%s=%u&", "%s=%d&", "%s=%llu&", "%s=%lld&", "%s=%f&", "%s=%s&", nothing
// escaped; the "&" behind the last pair is dropped): for a request the
// request URL first (a response has none), then the whole inline body is
// cleared and replaced. Used inside one serialize() call. A writer made
// without a message builds the text alone, for an encode() that keeps the
// body in a buffer of its own (print()).
class UrlHelperWriter {
public:
    explicit UrlHelperWriter(CFLMessageRequest& req, UrlKind url = UrlKind::Plain);
    explicit UrlHelperWriter(CFLMessageResponse& res);
    UrlHelperWriter();
    ~UrlHelperWriter();

    UrlHelperWriter& u32(const char* key, uint32_t v);
    // Signed decimal, the text qrn::DStr::setValue gives.
    UrlHelperWriter& i32(const char* key, int32_t v);
    UrlHelperWriter& u64(const char* key, uint64_t v);
    UrlHelperWriter& i64(const char* key, int64_t v);
    // "%f": six decimals.
    UrlHelperWriter& f64(const char* key, double v);
    UrlHelperWriter& textPtr(const char* key, const char* v);
    // Fixed-width members are read within their width.
    template <size_t N>
    UrlHelperWriter& text(const char* key, const char (&v)[N]) {
        return textPtr(key, fieldText(v).c_str());
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    UrlHelperWriter& text(const char* key, P v) {
        return textPtr(key, v);
    }
    // A growable text, up to its first NUL.
    UrlHelperWriter& text(const char* key, const std::string& v) { return textPtr(key, v.c_str()); }
    UrlHelperWriter& text(const char* key, const qrn::DStr& v);

    // Sets the body, the content type (kKeepContentType leaves it) and
    // Content-Length, and writes the frame. 0, or -1 when the body does not
    // fit the inline body (see BodyOverflow: Refuse and Attached are taken)
    // or the frame is refused; -1 for a writer without a message.
    int finish(int contentType = 5, BodyOverflow overflow = BodyOverflow::Refuse);
    // The whole body text (the "&" behind the last pair dropped) into out:
    // its length, or -1 with out unchanged when it would pass
    // kMaxPeerAllocation or memory runs out. The frame is not touched.
    int print(std::string& out);

    UrlHelperWriter(const UrlHelperWriter&) = delete;
    UrlHelperWriter& operator=(const UrlHelperWriter&) = delete;

private:
    HTTPCommon* m_frame;
    CFLMessage* m_msg;
    UrlHelper* m_helper;
};

// Reads a URL-form body through UrlHelper: pairs split at every "&" and at
// their LAST "=", nothing trimmed, the last of repeated keys wins. Every
// bound member is then set from the pairs, so a key that is absent gives 0 or
// empty text. Numbers by convertValue; texts bounded by the member's width;
// std::string and qrn::DStr members take the whole value.
class UrlHelperReader {
public:
    explicit UrlHelperReader(HTTPCommon& frame) : m_frame(frame) {}

    template <class T>
    UrlHelperReader& val(const char* key, T& field) {
        bind(key, [&field](const char* v) { convertValue(v, field); });
        return *this;
    }
    template <size_t N>
    UrlHelperReader& val(const char* key, char (&field)[N]) {
        bind(key, [&field](const char* v) { copyText(field, v); });
        return *this;
    }
    UrlHelperReader& val(const char* key, std::string& field) {
        bind(key, [&field](const char* v) { field = v; });
        return *this;
    }
    UrlHelperReader& val(const char* key, qrn::DStr& field);
    // A 64-bit member carried as a signed 32-bit number (low32Signed): the
    // low 32 bits of the value, sign-extended ("2147483648" and
    // "-2147483648" both read -2^31, "4294967296" reads 0).
    UrlHelperReader& val(const char* key, Low32Signed field) {
        int64_t& member = field.member;
        bind(key, [&member](const char* v) {
            int32_t low = 0;
            convertValue(v, low);
            member = low;
        });
        return *this;
    }

    // Parses the frame, applies the shape and, when the body is inline (or
    // readInlineOfLarge is set), sets the members. The bytes used or -1 / -2.
    int read(char* data, int len, Shape shape, bool readInlineOfLarge = false);
    // Sets the members from a body held elsewhere. 0 (-1 for null or a
    // negative length, members unchanged).
    int readBody(const char* body, int len);

private:
    void bind(const char* key, std::function<void(const char*)> fn);

    struct Binding {
        const char* key;
        std::function<void(const char*)> fn;
    };
    HTTPCommon& m_frame;
    std::vector<Binding> m_bindings;
};

// ---- TinyXML bodies -------------------------------------------------------------

// Parses the text of (pointer, length) (it ends earlier at a NUL) into doc.
// TinyXML's entity reader can step a few bytes past the terminator of what
// it parses, so it is given a copy with NUL padding behind the text. Returns
// false on a parse error (doc.ErrorDesc() tells it).
bool parseTinyXml(TiXmlDocument& doc, const char* text, int len);

// Builds a document with root "body" and one element per field, printed with
// two-space indentation. Numbers of 32 bits are written "%u" (signed ones
// too) unless i32() is used; 64-bit ones "%llu" unless i64() is used.
class TinyXmlWriter {
public:
    explicit TinyXmlWriter(CFLMessageResponse& res);
    TinyXmlWriter(CFLMessageRequest& req, UrlKind url = UrlKind::Plain);
    ~TinyXmlWriter();

    TinyXmlWriter& u32(const char* name, uint32_t v);
    TinyXmlWriter& i32(const char* name, int32_t v);
    TinyXmlWriter& u64(const char* name, uint64_t v);
    TinyXmlWriter& i64(const char* name, int64_t v);
    TinyXmlWriter& f64(const char* name, double v, const char* format = "%f");
    TinyXmlWriter& textPtr(const char* name, const char* v);
    // Fixed-width members are read within their width.
    template <size_t N>
    TinyXmlWriter& text(const char* name, const char (&v)[N]) {
        return textPtr(name, fieldText(v).c_str());
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    TinyXmlWriter& text(const char* name, P v) {
        return textPtr(name, v);
    }
    // A growable text, up to its first NUL.
    TinyXmlWriter& text(const char* name, const std::string& v) { return textPtr(name, v.c_str()); }
    TinyXmlWriter& text(const char* name, const qrn::DStr& v);
    // The salt as the element "useless".
    TinyXmlWriter& salt();
    // Opens a child element (the next elements go into it) / closes it.
    TinyXmlWriter& begin(const char* name);
    TinyXmlWriter& end();
    // The element now being filled, for what the helpers above do not cover.
    TiXmlElement* current() { return m_cur; }

    // Prints the document into the body (content type 1 unless given;
    // kKeepContentType leaves it) and writes the frame. 0, or -1 when it does
    // not fit or cannot be printed.
    int finish(int contentType = 1);

    TinyXmlWriter(const TinyXmlWriter&) = delete;
    TinyXmlWriter& operator=(const TinyXmlWriter&) = delete;

private:
    void init();
    TinyXmlWriter& element(const char* name, const char* text);

    HTTPCommon& m_frame;
    CFLMessage* m_msg;
    struct Doc;
    Doc* m_doc;
    TiXmlElement* m_cur;
};

// Presence (Required, Optional): see protocol/CFL_BodyShapes.h.
// What an element without text does to its field.
enum class EmptyText { Keep, Clear };

// Reads a TinyXML body with root "body": bindings of element names to
// members in reading order, then read(). A missing required element ends the
// reading with -1 (members read before keep their new values).
class TinyXmlReader {
public:
    explicit TinyXmlReader(HTTPCommon& frame);

    template <class T>
    TinyXmlReader& val(const char* name, T& field, Presence p = Presence::Required,
                       EmptyText e = EmptyText::Keep) {
        add(name, p, [&field, e](const char* v) {
            if (v)
                convertValue(v, field);
            else if (e == EmptyText::Clear)
                field = T();
        });
        return *this;
    }
    template <size_t N>
    TinyXmlReader& val(const char* name, char (&field)[N], Presence p = Presence::Required,
                       EmptyText e = EmptyText::Keep) {
        add(name, p, [&field, e](const char* v) {
            if (v)
                copyText(field, v);
            else if (e == EmptyText::Clear)
                field[0] = 0;
        });
        return *this;
    }
    // The element's whole text (as the parser gives it).
    TinyXmlReader& val(const char* name, std::string& field, Presence p = Presence::Required,
                       EmptyText e = EmptyText::Keep) {
        add(name, p, [&field, e](const char* v) {
            if (v)
                field = v;
            else if (e == EmptyText::Clear)
                field.clear();
        });
        return *this;
    }
    TinyXmlReader& val(const char* name, qrn::DStr& field, Presence p = Presence::Required,
                       EmptyText e = EmptyText::Keep);
    // An optional element whose absence, like an element without text,
    // sets the string to absent; else it takes at most maxChars characters
    // of the element's text (0: all of it). So a value held from before
    // never survives a document without the element.
    TinyXmlReader& valOr(const char* name, std::string& field, const char* absent = "", size_t maxChars = 0);
    // The element "useless" into the salt (optional unless told); an
    // element without text keeps the salt.
    TinyXmlReader& salt(char (&salt)[4], Presence p = Presence::Optional) {
        add("useless", p, [&salt](const char* v) {
            if (v) copySalt(salt, v);
        });
        return *this;
    }
    // A hand-written reading of one element's text (null: no text).
    TinyXmlReader& on(const char* name, std::function<void(const char* text)> fn,
                      Presence p = Presence::Required) {
        add(name, p, std::move(fn));
        return *this;
    }
    // A hand-written reading of one element (null when an optional one is
    // absent); a negative result ends the reading with -1.
    TinyXmlReader& element(const char* name, std::function<int(const TiXmlElement* e)> fn,
                           Presence p = Presence::Required);
    // A hand-written reading of every child element called name, in
    // document order (none at all is no error). A negative result of fn
    // stops the reading there and becomes the result of read() and
    // readDocument() as it is (a class's own error code, e.g. -202); what fn
    // stored for the elements before stays.
    TinyXmlReader& eachElement(const char* name, std::function<int(const TiXmlElement* e)> fn);
    // Enters a child element for the bindings up to the matching end().
    TinyXmlReader& begin(const char* name, Presence p = Presence::Required);
    TinyXmlReader& end();

    // Parses the frame, applies the shape and reads the inline body: the
    // bytes used, -1 / -2, or the negative result of an eachElement() hook.
    int read(char* data, int len, Shape shape = Shape::Plain, bool readInlineOfLarge = false);
    // Reads a document held elsewhere: 0, -1, or the negative result of an
    // eachElement() hook.
    int readDocument(const char* text, int len);

private:
    struct Op {
        enum Kind { Value, Element, Each, Begin, End } kind;
        const char* name;
        Presence presence;
        std::function<void(const char*)> onText;
        std::function<int(const TiXmlElement*)> onElement;
    };
    void add(const char* name, Presence p, std::function<void(const char*)> fn);

    HTTPCommon& m_frame;
    std::vector<Op> m_ops;
};

// ---- two-step bodies ------------------------------------------------------------
//
// A two-step body is built by a class's encode() into its own buffer and read
// back by its decode(): URL-form pairs, then as a rule one raw last value
// (its key, "=" and the bytes as they are). Which piece to use when:
//
//   encode()    TwoStepEncoder(1024): the leading pairs through pairs(), the
//               raw last value through raw() (RawCopy::Text for a text
//               payload), finish(_encodeBuf, _encodeLen); for the usual
//               "pairs, then data as text, buffer of _len + 1024" body:
//               encodeTextTail (with a field list: CFL_FormFields.h); a
//               data text between two runs of pairs: encodeTextBetween.
//   setData()   setPayload(_data, _len, data, len).
//   decode()    a TwoStepDecoder with one binding per key, then the call that
//               says where the body is split:
//                 decode(text, len, _encodeBuf, _encodeLen)
//                     a terminated copy of the body is split and then kept as
//                     the encode buffer (_encodeLen = len + 1);
//                 decodeCopy(text, len)
//                     the caller's text and the encode buffer stay as they are
//                     (the decoders that work on a private copy);
//                 decodeInPlace(text, len)
//                     the caller's text is cut: a NUL where each cut "&" and
//                     each key's "=" stood (InPlaceMarks::CutsOnly: the "&"
//                     alone), never at or past text[len]; the encode buffer is
//                     left alone.
//   Knobs of TwoStepDecoder, the same in every mode:
//     TwoStepDecoder(N)      the first N - 1 pairs end at their "&", the N-th
//                            pair is all the rest; N of 0: every pair ends at
//                            its "&" (no limit).
//     rawTail("data")        the pair of that key takes all the rest of the body
//                            as its value, "&" and "=" included, whatever N is
//                            (the raw last value that the class's writer puts
//                            last). N 0, rawTail and trim(PairTrim::Both) make
//                            the keyed split of the URL-form reader.
//     trim(PairTrim::Both)   values are trimmed as well as keys (default: keys
//                            only).
//     emptyBody(EmptyBody::Refuse)
//                            a length below 1 gives -1 (default: 0 gives an
//                            empty result and 0).
//     payload(key, _data, _len, copy, PayloadLen)
//                            the raw value into a fresh owned buffer: copy Text
//                            (up to its first NUL), Bytes (at most the announced
//                            length) or AllBytes (the whole value); the length
//                            afterwards is the announced one cut to the bytes
//                            copied (PayloadLen::Capped: what a "count" pair, or
//                            the old value when there is none, says) or the
//                            bytes copied (PayloadLen::Copied: no count on the
//                            wire).
//     base64Payload(key, _data, _len, "count")
//                            a Base64 text decoded into a fresh owned buffer,
//                            only when this body's "count" is non-zero; the
//                            length is the decoded byte count (0 otherwise).
//   setData()   of a Base64 payload: setBase64(_data, _len, data, len).
//
//     int32 CFLCUSaveAreaInfoRequest::decode(char* text, int32 len) {
//         return cfl::TwoStepDecoder(13)
//             .val("type", _areaType).val("id", _areaId) ... .val("count", _len)
//             .payload("data", _data, _len, cfl::RawCopy::Text)
//             .decodeInPlace(text, len);
//     }
//
// A "size"/"xml" body has its own codec below (encodeSizeXml, decodeSizeXml)
// and the answers that carry one share CFLSizeXmlResponse (CFL_SizeXml.h).

// How a raw value is taken: the bytes as they are, NUL bytes included, or
// as text, which ends at its first NUL byte. For a payload read back:
// Bytes takes at most the announced length, AllBytes the whole value.
enum class RawCopy { Bytes, Text, AllBytes };

// Builds an encoded body: URL-form pairs, then optionally a raw value (key,
// "=", bytes as they are). The result goes into a new[] buffer that replaces
// the class's encode buffer; the buffer is sized from the text.
class TwoStepEncoder {
public:
    explicit TwoStepEncoder(int lineSize) : m_pairs(lineSize) {}
    PairFormatter& pairs() { return m_pairs; }
    // Appends "key=" and len raw bytes (Text: only those before the first
    // NUL among them; AllBytes is Bytes here). -1, nothing appended, for a
    // null data with len > 0, a negative len, a text that would pass
    // kMaxPeerAllocation or when memory runs out.
    int raw(const char* key, const char* data, int len, RawCopy copy = RawCopy::Bytes);
    // Hands the result to buf/bufLen (the old buffer is deleted). 0, or -1
    // with buf unchanged when the text passes kMaxPeerAllocation or memory
    // runs out.
    int finish(char*& buf, int& bufLen);
    int finish(char*& buf, uint32_t& bufLen);
    // The same in a zeroed buffer of at least capacity bytes (a size the
    // format gives as a lower bound, e.g. data + 1024); -1 with buf unchanged
    // also when capacity passes kMaxPeerAllocation.
    int finish(char*& buf, int& bufLen, int64_t capacity);

private:
    PairFormatter m_pairs;
};

// The encode() of the usual data classes: the pairs that pairs() writes
// (each with its "&"), then key, "=" and the data text (up to its first NUL
// within len bytes; nothing for null data with len 0), in a zeroed buffer of
// at least len + 1024 bytes (more when the pairs need it) that replaces buf.
// With RawCopy::Bytes the data goes out by its length, all len bytes (NULs
// included), for a tail that is binary. 0, or -1 with buf unchanged for null
// data with a non-zero len, a len above kMaxPeerAllocation, or when memory
// runs out. CFL_FormFields.h has the form that takes a field list.
int encodeTextTail(const std::function<void(PairFormatter&)>& pairs, const char* key, const char* data,
                   uint32_t len, char*& buf, int& bufLen, RawCopy copy = RawCopy::Text);

// The same for a body whose data text stands between two runs of pairs: the
// pairs that before writes (each with its "&"), then key, "=", the data text
// (up to its first NUL within len bytes) and "&", then the pairs that after
// writes (the last of them as after leaves it, as a rule without "&"). The
// data text keeps any "&" it holds. Buffer and results as encodeTextTail.
// CFL_FormFields.h has the form that takes two field lists.
int encodeTextBetween(const std::function<void(PairFormatter&)>& before, const char* key, const char* data,
                      uint32_t len, const std::function<void(PairFormatter&)>& after, char*& buf, int& bufLen);

// Keeps a terminated copy of an encoded body in buf/bufLen (old buffer
// deleted after the copy is made, so data may point into buf). -1, nothing
// changed, for null data, a negative length, one above kMaxPeerAllocation or
// when memory runs out.
int keepCopy(const char* data, int len, char*& buf, int& bufLen);

// Splits a two-step body in place: text holds len bytes and a NUL behind
// them. At most maxPairs pairs (no limit below 1): each pair but the last
// ends at the next "&" of its text, which becomes a NUL; an "&" right at the
// start of the rest, or none before the rest's first NUL, makes the rest the
// last pair, and the rest behind the (maxPairs - 1)-th "&" is always the last
// pair whole ("&", "=" and NUL bytes included). Each pair is split at its
// first "=" (which becomes a NUL; a pair without one is skipped); the key is
// trimmed, the value is not. fn gets the key, the value and the value's byte
// count up to the end of its pair (the end of the body for the last pair);
// every value is followed by a NUL. TwoStepDecoder splits the same way and
// needs no NUL behind the text.
void walkTwoStep(char* text, int len, int maxPairs,
                 const std::function<void(const char* key, const char* value, int valueLen)>& fn);

// What decodeInPlace() writes into the caller's text: a NUL at each cut "&"
// and at each key's "=", or at the cut "&" alone.
enum class InPlaceMarks { CutsAndKeys, CutsOnly };
// What a decoder does with a body of length 0: an empty result and 0, or -1
// with nothing changed (as for lengths below 0).
enum class EmptyBody { Accept, Refuse };
// The length of a payload after a decode: the announced one (set by a pair,
// e.g. "count", or the old value when no pair sets it) cut to the bytes
// copied, or the bytes copied.
enum class PayloadLen { Capped, Copied };

// Reads a two-step body: bindings of keys to members, then one of the three
// decode calls. The body is split into pairs as walkTwoStep does (with the
// knobs listed at the top of this section); keys are trimmed and compared
// whole, the first binding of a key takes it, other keys are ignored, a
// repeated key is read again (the last wins), a missing key leaves its
// member as it was. Text members take the value as text (up to its first
// NUL, within the pair) cut to their width; numbers are converted by
// convertValue from a bounded copy of the value; nothing past len is read.
//
// Every decode call: -1 with nothing changed for a null text, a negative len
// (or 0 with EmptyBody::Refuse), a len above kMaxPeerAllocation or when a
// buffer cannot be allocated. Payload buffers are allocated before anything
// is replaced, and the old ones go only after the walk, so a message may be
// given its own data or encode buffer back. A walk that runs out of memory
// inside a std::string member, or whose on() callback throws, gives -1:
// members set before keep their values, payloads and buffers stay (the
// caller's text is cut already in place). 0 otherwise, also when no key
// matched.
class TwoStepDecoder {
public:
    // At most maxPairs pairs, the last one all the rest; 0 or less: no limit.
    explicit TwoStepDecoder(int maxPairs) : m_maxPairs(maxPairs) {}

    // Binds key to a member; the conversion follows the member's type.
    template <class T>
    TwoStepDecoder& val(const char* key, T& field) {
        static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "val() takes numbers, texts or strings");
        bind(key, [&field](const char* v, int n) { convertNumber(v, n, field); });
        return *this;
    }
    template <size_t N>
    TwoStepDecoder& val(const char* key, char (&field)[N]) {
        bind(key, [&field](const char* v, int n) { copyText(field, v, n); });
        return *this;
    }
    // Keeps at most width - 1 characters of the value, fewer than the field
    // could hold; the rest of the field is cleared.
    template <size_t N>
    TwoStepDecoder& val(const char* key, char (&field)[N], int width) {
        int keep = width > 0 ? width - 1 : 0;
        bind(key, [&field, keep](const char* v, int n) { copyText(field, v, n < keep ? n : keep); });
        return *this;
    }
    // The whole text value replaces the string.
    TwoStepDecoder& val(const char* key, std::string& field);
    // A hand-written conversion of one key: fn gets a terminated copy of the
    // text value.
    TwoStepDecoder& on(const char* key, std::function<void(const char* value)> fn);

    // The payload of a two-step message: an owned new[] buffer and its
    // length (uint32 or int32 and the like; a signed one is taken as its
    // unsigned value, so "-1" bounds nothing, as for a uint32). A
    // decode replaces data with a zeroed buffer of the body's length plus one
    // and copies key's value into it (copy: Text up to its first NUL, Bytes
    // at most the length that len holds at that moment, AllBytes all of it);
    // len then follows rule, so it never exceeds what the peer sent. Without
    // the key the payload is empty (len 0).
    template <class L>
    TwoStepDecoder& payload(const char* key, char*& data, L& len, RawCopy copy,
                            PayloadLen rule = PayloadLen::Capped) {
        static_assert(std::is_integral<L>::value, "a payload length is an integer");
        addPayload(key, data, copy, rule, [&len]() -> uint64_t { return (uint64_t)(std::make_unsigned_t<L>)len; },
                   [&len](uint64_t n) { len = (L)n; });
        return *this;
    }
    // The Base64 kind of payload: key's value is Base64 text (up to its
    // first NUL, trimmed as the values are) that the pair countKey
    // announces. A decode replaces data with a zeroed buffer of the body's
    // length plus one and sets len to 0; only when this body's countKey
    // reads as a non-zero number and key's text is not empty is the text
    // decoded (cfl::decodeBase64): data then holds the decoded bytes and a
    // NUL, len their count. An absent or zero count leaves the payload empty
    // even with a text; a text that does not decode leaves it empty too.
    // countKey is read here whatever else binds it (a member bound to it
    // with val() reads it as well).
    template <class L>
    TwoStepDecoder& base64Payload(const char* key, char*& data, L& len, const char* countKey) {
        static_assert(std::is_integral<L>::value, "a payload length is an integer");
        addPayload(key, data, RawCopy::Text, PayloadLen::Copied, [&len]() -> uint64_t { return (uint64_t)len; },
                   [&len](uint64_t n) { len = (L)n; }, countKey);
        return *this;
    }

    // Values trimmed as well as keys (PairTrim::Both), or keys only (the
    // default). A text value is cut at its first NUL first, then trimmed.
    TwoStepDecoder& trim(PairTrim t) {
        m_trim = t;
        return *this;
    }
    // The pair of key takes all the rest of the body as its value and ends
    // the walk (the raw last value), whatever the pair limit.
    TwoStepDecoder& rawTail(const char* key) {
        m_rawKey = key;
        return *this;
    }
    // What a body of length 0 gives (Accept by default).
    TwoStepDecoder& emptyBody(EmptyBody e) {
        m_empty = e;
        return *this;
    }

    // Copies the len bytes at body into a new buffer with a NUL behind them,
    // splits that copy (NULs at each cut "&" and key "=") and then keeps it
    // as the encode buffer: buf replaced, bufLen = len + 1. body may point
    // into buf.
    int decode(const char* body, int len, char*& buf, int& bufLen);
    // Reads the body without writing to it; the class's encode buffer is
    // not involved.
    int decodeCopy(const char* body, int len);
    // Cuts the caller's text itself within its len bytes (marks: what is
    // overwritten with NULs); nothing at or past text[len] is read or
    // written, so no terminator is needed behind it.
    int decodeInPlace(char* text, int len, InPlaceMarks marks = InPlaceMarks::CutsAndKeys);

private:
    // Where a walk writes NULs: nowhere, at cut "&", or at cut "&" and key "=".
    enum class Marks { None, Cuts, CutsAndKeys };

    // A number from a value of n bytes (leading white space skipped, at most
    // 511 further characters).
    template <class T>
    static void convertNumber(const char* v, int n, T& field) {
        char s[512];
        boundedNumber(v, n, s, sizeof s);
        convertValue(s, field);
    }
    static void boundedNumber(const char* v, int n, char* out, size_t outSize);

    void bind(const char* key, std::function<void(const char*, int)> fn);
    void addPayload(const char* key, char*& data, RawCopy copy, PayloadLen rule, std::function<uint64_t()> get,
                    std::function<void(uint64_t)> set, const char* base64CountKey = nullptr);
    bool refuses(const char* text, int len) const;
    int walk(char* text, int len, Marks marks);

    struct Binding {
        const char* key;
        std::function<void(const char*, int)> fn;  // the text value and its length
    };
    struct Payload {
        const char* key;
        char** data;
        RawCopy copy;
        PayloadLen rule;
        std::function<uint64_t()> getLen;
        std::function<void(uint64_t)> setLen;
        const char* base64CountKey;  // set for a Base64 payload
    };
    int m_maxPairs;
    PairTrim m_trim = PairTrim::KeyOnly;
    const char* m_rawKey = nullptr;
    EmptyBody m_empty = EmptyBody::Accept;
    std::vector<Binding> m_bindings;
    std::vector<Payload> m_payloads;
};

// Replaces an owned payload (data, len) with a copy of the n bytes at src
// and a NUL behind them; a null src or n 0 leave none (null, 0), as does a
// failed allocation (-1; 0 otherwise). The copy is made before the old
// payload goes, so src may point into it.
int setPayload(char*& data, uint32_t& len, const char* src, uint32_t n);

// The owned buffers of a two-step message that keeps them in the usual
// members (_len, _data, _encodeBuf, _encodeLen): clearTwoStepBuffers sets
// none held, lengths 0 (for a constructor); freeTwoStepBuffers frees both
// (array delete) and leaves none held (for a destructor).
template <class Msg>
void clearTwoStepBuffers(Msg& m) {
    m._len = 0;
    m._data = nullptr;
    m._encodeBuf = nullptr;
    m._encodeLen = 0;
}
template <class Msg>
void freeTwoStepBuffers(Msg& m) {
    delete[] m._data;
    delete[] m._encodeBuf;
    clearTwoStepBuffers(m);
}

// Base64 payloads of the two-step messages that carry binary attachments as
// text (alarm data and pictures, tyre data, information blocks).
//
// setBase64 replaces an owned payload (data, len) with the Base64 text of the
// n bytes at src and a NUL behind it; len becomes the text's length. A null
// src or n 0 leave none (null, 0), as does a failed encoding or allocation
// (-1; 0 otherwise). The text is made before the old payload goes, so src
// may point into it.
int setBase64(char*& data, uint32_t& len, const char* src, uint32_t n);
// The same for a payload whose length is an int32 (a picture's length).
int setBase64(char*& data, int32_t& len, const char* src, uint32_t n);
// decodeBase64 reads the Base64 text of n bytes at text (no terminator
// needed): data is replaced with a new buffer of the decoded bytes and a NUL
// behind them, len becomes their count; 0. A text that does not decode, or
// a failed allocation, leaves data as it was and len 0 (-1); so does an
// empty text or a null one (0).
int decodeBase64(const char* text, size_t n, char*& data, uint32_t& len);

// The "size"/"xml" body: "size=<len>&xml=<text>", the text raw and last.
// encodeSizeXml builds it from the text of data (up to its first NUL within
// len bytes) into buf/bufLen: 0, or -1 with buf unchanged for null data with
// a non-zero len, a len above kMaxPeerAllocation or when memory runs out.
int encodeSizeXml(const char* data, uint32_t len, char*& buf, int& bufLen);
// decodeSizeXml reads one without changing it: every pair ends at its "&"
// but the "xml" pair, which runs to the end of the body; keys and values are
// trimmed; "size" goes into dataLen and the "xml" text into a fresh data,
// after which dataLen is the smaller of "size" (or its old value) and the
// bytes of text. Results as TwoStepDecoder::decodeCopy.
int decodeSizeXml(const char* body, int len, char*& data, uint32_t& dataLen, EmptyBody empty = EmptyBody::Accept);

}  // namespace cfl

#endif
