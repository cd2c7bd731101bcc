// UrlHelper bodies: URL-form pairs written and read through the framework's
// UrlHelper (split at every "&" and at the last "="), and their field-list
// walkers.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_URLHELPERCODEC_H
#define CFL_URLHELPERCODEC_H

#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"
#include "CFL_FrameCodec.h"

class UrlHelper;
namespace qrn {
class DStr;
}

namespace cfl {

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

// ---- UrlHelper field lists ---------------------------------------------------
//
// A UrlHelper list states the forms of its class's bodies in kKnobs, built
// by cfl::urlHelper() (see CFL_ListKnobs.h); all are optional:
//
//   contentType(c)    the content type finish() sets (5; kKeepContentType
//                     leaves the frame's)
//   overflow(o)       what a body that does not fit the inline body does
//                     (BodyOverflow::Refuse; Attached: announced whole when
//                     the sender attached it)
//   shape(s)          the deserialize shape (Shape::Plain)
//   inlineOfLarge(b)  true: a frame that announces a large body is read on
//                     from the inline bytes that came with it
//   readOrder({...})  the order the reader binds the entries in
//
//     struct ReportPairs {
//         static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("count", &M::_count); ... }
//     };
struct UrlHelperKnobs : ReaderKnobs<UrlHelperKnobs> {
    int bodyContentType = 5;
    BodyOverflow bodyOverflow = BodyOverflow::Refuse;

    constexpr UrlHelperKnobs contentType(int c) const { return withKnob(*this, &UrlHelperKnobs::bodyContentType, c); }
    constexpr UrlHelperKnobs overflow(BodyOverflow o) const {
        return withKnob(*this, &UrlHelperKnobs::bodyOverflow, o);
    }
};
constexpr UrlHelperKnobs urlHelper() { return UrlHelperKnobs(); }

// The knobs of a UrlHelper list (the defaults for one without kKnobs).
template <class List>
constexpr UrlHelperKnobs urlHelperKnobs() {
    static_assert(knobsOfStyle<List, UrlHelperKnobs>(),
                  "a UrlHelper walker takes a list whose kKnobs come from cfl::urlHelper()");
    return listKnobs<List, UrlHelperKnobs>();
}

// Writes one member as a UrlHelper pair by its type: texts (fixed-width or
// growable) as they stand, bool as 0 or 1, unsigned numbers "%u" / "%llu",
// signed ones "%d" / "%lld" (the signed text, not the unsigned value of the
// bits), floating point "%f"; an enumeration as its underlying type (one
// declared over int as a signed decimal). cfl::signedDecimal(m) writes an
// unsigned member as the signed text of its bits ("%d" / "%lld": a uint64 of
// 2^63 travels as -9223372036854775808); it reads back bit for bit.
// cfl::low32Signed(m) writes a 64-bit member as the signed decimal of its
// low 32 bits and reads it back sign-extended.
template <class T>
void putField(UrlHelperWriter& w, const char* key, const T& v) {
    static_assert(!IsFieldWrapper<T>::value || IsSignedDecimal<T>::value || std::is_same<T, Low32Signed>::value,
                  "UrlHelper lists take plain members, signedDecimal() or low32Signed()");
    if constexpr (std::is_same<T, Low32Signed>::value) {
        w.i32(key, (int32_t)(uint32_t)(uint64_t)v.member);
    } else if constexpr (IsSignedDecimal<T>::value) {
        if constexpr (sizeof(v.member) == 8)
            w.i64(key, (int64_t)v.member);
        else
            w.i32(key, (int32_t)v.member);
    } else if constexpr (std::is_enum<T>::value)
        putField(w, key, (std::underlying_type_t<T>)v);
    else if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(key, v);
    else if constexpr (std::is_same<T, bool>::value)
        w.u32(key, v ? 1u : 0u);
    else if constexpr (std::is_floating_point<T>::value)
        w.f64(key, (double)v);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(key, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(key, (uint64_t)v);
    else if constexpr (std::is_signed<T>::value)
        w.i32(key, (int32_t)v);
    else
        w.u32(key, (uint32_t)v);
}

// Writes every pair of the list and leaves the writer open (finish() or
// print() follows).
template <class List, class Msg>
UrlHelperWriter& putFields(UrlHelperWriter& w, Msg& m) {
    (void)urlHelperKnobs<List>();
    eachField<List>(m, [&w](const char* key, const auto& v) { putField(w, key, v); });
    return w;
}

// Writes every pair of the list (UrlHelper drops the "&" behind the last)
// and finishes the frame with the list's content type. 0, or -1 as
// UrlHelperWriter::finish() (a text that does not fit the inline body,
// unless the list's overflow lets it travel as the large body).
template <class List, class Msg>
int writeFields(UrlHelperWriter& w, Msg& m) {
    constexpr UrlHelperKnobs k = urlHelperKnobs<List>();
    return putFields<List>(w, m).finish(k.bodyContentType, k.bodyOverflow);
}

// Binds every member of the list to its key, in the list's read order
// (UrlHelperReader::val: every member is assigned, an absent key gives 0 or
// empty; a signedDecimal() entry reads its member, a low32Signed() one
// sign-extends its low 32 bits).
template <class List, class Msg>
UrlHelperReader& readFields(UrlHelperReader& r, Msg& m) {
    eachField<ReadWalk<List, urlHelperKnobs<List>().order.count != 0>>(m, [&r](const char* key, auto&& v) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(v)>>;
        if constexpr (std::is_same<E, Low32Signed>::value)
            r.val(key, v);
        else
            r.val(key, fieldMember(v));
    });
    return r;
}

// A message whose whole body is the list's UrlHelper pairs: serialize()
// writes the request URL (a request; an answer has none), the pairs and the
// content type; deserialize() reads the frame in the list's shape and every
// member (an absent key gives 0 or empty). The results of writeFields() and
// UrlHelperReader::read().
template <class List, class Msg>
int writeUrlHelper(Msg& m) {
    UrlHelperWriter w(m);
    return writeFields<List>(w, m);
}
template <class List, class Msg>
int readUrlHelper(Msg& m, char* data, int len) {
    constexpr UrlHelperKnobs k = urlHelperKnobs<List>();
    UrlHelperReader r(m);
    return readFields<List>(r, m).read(data, len, k.bodyShape, k.readsInlineOfLarge);
}

}  // namespace cfl

#endif
