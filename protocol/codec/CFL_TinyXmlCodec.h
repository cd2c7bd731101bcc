// TinyXML bodies: a document with root "body" and one element per field,
// its writer and reader, and their field-list walkers. (Records carried as
// the attributes of one element: CFL_TinyXmlAttributes.h.)
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_TINYXMLCODEC_H
#define CFL_TINYXMLCODEC_H

#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"
#include "CFL_FrameCodec.h"

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;
namespace qrn {
class DStr;
}

namespace cfl {

// ---- TinyXML bodies -------------------------------------------------------------

// Parses the text of (pointer, length) (it ends earlier at a NUL) into doc.
// TinyXML's entity reader can step a few bytes past the terminator of what
// it parses, so it is given a copy with NUL padding behind the text. Returns
// false on a parse error (doc.ErrorDesc() tells it), also for a text nested
// deeper than kMaxDocumentDepth, which TinyXML never sees.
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
    TinyXmlReader& val(const char* name, T& field, Presence p = Presence::Required, EmptyText e = EmptyText::Keep) {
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
    TinyXmlReader& on(const char* name, std::function<void(const char* text)> fn, Presence p = Presence::Required) {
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

// ---- TinyXML field lists ------------------------------------------------------
//
// The same for a TinyXML body: fields<M>(f) calls f(name, &M::member) for every
// element, or f(name, member, presence) where the elements differ in
// whether a missing one refuses the body. The list's knobs, kKnobs, built by
// cfl::tinyXml() (see CFL_ListKnobs.h), all optional:
//
//   presence(p)       the presence of the elements the list gives none
//                     (Presence::Required)
//   shape(s)          the deserialize shape (Shape::Plain)
//   inlineOfLarge(b)  true: a frame that announces a large body is read on
//                     from the inline bytes that came with it
//   readOrder({...})  the order the reader looks for the elements in (a
//                     missing required one ends the reading there)
//
//     struct AnswerElements {
//         static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
//         template <class M, class F>
//         static constexpr void fields(F&& f) {
//             f("id", &M::_planId, cfl::Presence::Required);
//             f("alarmTime", &M::_alarmTime, cfl::Presence::Optional);
//         }
//     };
struct TinyXmlKnobs : ReaderKnobs<TinyXmlKnobs> {
    Presence elementPresence = Presence::Required;

    constexpr TinyXmlKnobs presence(Presence p) const { return withKnob(*this, &TinyXmlKnobs::elementPresence, p); }
};
constexpr TinyXmlKnobs tinyXml() { return TinyXmlKnobs(); }

// The knobs of a TinyXML list (the defaults for one without kKnobs).
template <class List>
constexpr TinyXmlKnobs tinyXmlKnobs() {
    static_assert(knobsOfStyle<List, TinyXmlKnobs>(),
                  "a TinyXML walker takes a list whose kKnobs come from cfl::tinyXml()");
    return listKnobs<List, TinyXmlKnobs>();
}

template <class T>
void putElement(TinyXmlWriter& w, const char* name, const AsUnsigned<T>& v) {
    if constexpr (sizeof(T) == 8)
        w.u64(name, (uint64_t)v.member);
    else
        w.u32(name, (uint32_t)v.member);
}

// Writes one member as an element by its type: texts as they stand (the
// salt member too), floating point "%f", signed 64-bit numbers "%lld",
// unsigned ones "%llu", every other number "%u" (signed and narrower
// members widened with their sign first, so -1 in an int16 or an int8
// prints 4294967295; bool as 0 or 1).
template <class T>
void putElement(TinyXmlWriter& w, const char* name, const T& v) {
    static_assert(!IsFieldWrapper<T>::value, "TinyXML element lists take plain members");
    if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(name, v);
    else if constexpr (std::is_floating_point<T>::value)
        w.f64(name, (double)v);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(name, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(name, (uint64_t)v);
    else
        w.u32(name, (uint32_t)v);
}

// Writes one element per member of the list, in list order; the writer
// stays open (more elements may follow; finish() prints the document).
template <class List, class Msg>
TinyXmlWriter& putElements(TinyXmlWriter& w, Msg& m) {
    (void)tinyXmlKnobs<List>();
    eachField<List>(m, [&w](const char* name, const auto& v, auto...) { putElement(w, name, v); });
    return w;
}

// Writes every element of the list and finishes the frame (content type 1).
// 0, or -1 as TinyXmlWriter::finish().
template <class List, class Msg>
int writeElements(TinyXmlWriter& w, Msg& m) {
    return putElements<List>(w, m).finish();
}

// Binds every member of the list to its element, in the list's read order
// (see TinyXmlReader::val: an element without text keeps the member; a
// char[4] salt keeps at most three characters; an asUnsigned entry as its
// plain member). An element's own presence holds where the list gives one,
// else the list's presence().
template <class List, class Msg>
TinyXmlReader& readElements(TinyXmlReader& r, Msg& m) {
    constexpr TinyXmlKnobs k = tinyXmlKnobs<List>();
    constexpr Presence p = k.elementPresence;
    eachField<ReadWalk<List, k.order.count != 0>>(m, [&r](const char* name, auto&& entry, auto... own) {
        static_assert(sizeof...(own) <= 1, "an element takes at most one presence");
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        auto& v = [&entry]() -> auto& {
            if constexpr (IsModifier<AsUnsigned, E>::value)
                return entry.member;
            else
                return entry;
        }
        ();
        if constexpr (sizeof...(own) == 1)
            r.val(name, v, own...);
        else
            r.val(name, v, p);
    });
    return r;
}

// A message whose whole body is the list's TinyXML elements (the analogue
// of writeForm / readForm): writeTinyXml() writes every element and the
// frame (content type 1; 0, or -1 as TinyXmlWriter::finish() when the
// document does not fit); readTinyXml() reads a frame in the list's shape
// and every element in its read order (the bytes used, or -1 / -2 as
// TinyXmlReader::read()).
template <class List, class Msg>
int writeTinyXml(Msg& m) {
    TinyXmlWriter w(m);
    return writeElements<List>(w, m);
}
template <class List, class Msg>
int readTinyXml(Msg& m, char* data, int len) {
    constexpr TinyXmlKnobs k = tinyXmlKnobs<List>();
    TinyXmlReader r(m);
    return readElements<List>(r, m).read(data, len, k.bodyShape, k.readsInlineOfLarge);
}

}  // namespace cfl

#endif
