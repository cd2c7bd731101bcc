// Bodies built through the framework's XML helpers: XmlHelper bodies and
// option bodies.
//
// XmlHelper bodies: a root element "body" with one text element per field,
// the declaration version "1.0" / encoding "UTF-8" in front, printed with one
// tab per level. A class states its fields once per direction, as with the
// UrlHelper pair of CFL_UrlHelperCodec.h:
//
//     int CFLAlarmRecordExtendResponse::serialize() {
//         return cfl::XmlHelperWriter(*this)
//             .i64("planid", (int64_t)_planId).text("devid", _devId)
//             .finish();                                  // content type 1
//     }
//     int CFLAlarmRecordExtendResponse::deserialize(char* data, int len) {
//         return cfl::XmlHelperReader(*this)
//             .val("planid", _planId).val("devid", _devId)
//             .read(data, len, cfl::Shape::Plain);
//     }
//
// Writers never send a cut document: a text that does not fit the inline
// body makes finish() return -1 and writes no frame. Readers work on
// (pointer, length), assign every bound member (a missing element gives 0,
// false or the empty text; the first element of a name counts) and succeed
// on a body that does not parse, which reads as if every element were
// missing.
//
// Option bodies: the carriage of a MessageOptionBody in the inline body
// (writeOptionBody / readOptionBody) and as an encoded buffer
// (encodeOptionBody), one place for every option-body class.
//
// These helpers are for the library's message sources; they are not part of
// the exported interface. A writer or reader lives inside one serialize() or
// deserialize() call on one thread. Nothing here throws.
#ifndef CFL_XMLHELPERCODEC_H
#define CFL_XMLHELPERCODEC_H

#include <stdint.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "../../zuvodirurad_standin/DStr.h"
#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"
#include "CFL_FrameCodec.h"
#include "CFL_UrlFormCodec.h"
#include "CFL_PugiCodec.h"
#include "../MessageHelper.h"

class MessageOptionBody;

namespace cfl {

// ---- XmlHelper bodies ---------------------------------------------------------

// Writes an XmlHelper body, one call per element in wire order: numbers as
// decimal text ("%u" for u32, signed for i32 and i64), texts as they stand
// (escaped by the printer). For a request the URL is written first (by
// kind). A writer prints once: finish() or print().
class XmlHelperWriter {
public:
    explicit XmlHelperWriter(CFLMessageResponse& res);
    explicit XmlHelperWriter(CFLMessageRequest& req, UrlKind url = UrlKind::Plain);

    XmlHelperWriter& u32(const char* name, uint32_t v);
    XmlHelperWriter& i32(const char* name, int32_t v);
    XmlHelperWriter& i64(const char* name, int64_t v);
    XmlHelperWriter& textPtr(const char* name, const char* v);  // null: empty text
    // Fixed-width members are read within their width; growable ones whole.
    template <size_t N>
    XmlHelperWriter& text(const char* name, const char (&v)[N]) {
        return textPtr(name, fieldText(v).c_str());
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    XmlHelperWriter& text(const char* name, P v) {
        return textPtr(name, v);
    }
    XmlHelperWriter& text(const char* name, const std::string& v) { return textPtr(name, v.c_str()); }
    XmlHelperWriter& text(const char* name, const qrn::DStr& v) { return textPtr(name, v.c_str()); }
    // The element only when the text is not empty.
    template <class T>
    XmlHelperWriter& textIfNotEmpty(const char* name, const T& v) {
        return isEmpty(v) ? *this : text(name, v);
    }
    // Repeated elements: one element name per entry, in order.
    XmlHelperWriter& list(const char* name, const std::vector<std::string>& entries);
    XmlHelperWriter& list(const char* name, const std::vector<int32_t>& entries);

    // The helper, for an element the calls above do not cover.
    XmlHelper& helper() { return m_helper; }

    // Prints the document into the inline body, sets the content type
    // (kKeepContentType leaves it) and Content-Length, and writes the frame.
    // 0, or -1 when the document does not fit in 8191 bytes or the frame is
    // refused (body and frame then as they were).
    int finish(int contentType = 1);
    // Prints the document, declaration first, into out (an encode() of its
    // own): the text length, or -1 when it would pass kMaxPeerAllocation or
    // memory runs out (out unchanged).
    int print(std::string& out);

    XmlHelperWriter(const XmlHelperWriter&) = delete;
    XmlHelperWriter& operator=(const XmlHelperWriter&) = delete;

private:
    template <size_t N>
    static bool isEmpty(const char (&v)[N]) {
        return v[0] == 0;
    }
    static bool isEmpty(const char* v) { return v == nullptr || *v == 0; }
    static bool isEmpty(const std::string& v) { return v.empty(); }
    static bool isEmpty(const qrn::DStr& v) { return v.empty(); }

    HTTPCommon& m_frame;
    XmlHelper m_helper;
};

// Reads an XmlHelper body: bindings of element names to members, then
// read() or readBody(). Every bound member is assigned from the first
// element of its name under the root. Conversions by the member's type:
// integers of up to 32 bits by the helper's integer getter (the value's low
// 32 bits, narrowed to the member: "-1" into a uint32 gives 4294967295),
// 64-bit ones by its 64-bit getter (the whole range of either signedness),
// bool by its bool getter, char arrays bounded by their width, std::string
// and qrn::DStr whole.
class XmlHelperReader {
public:
    explicit XmlHelperReader(HTTPCommon& frame) : m_frame(frame), m_parsed(false) {}

    template <class T>
    XmlHelperReader& val(const char* name, T& field) {
        static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "numbers, bool or texts");
        bind([name, &field](XmlHelper& h) {
            if constexpr (std::is_same<T, bool>::value)
                field = h.GetParamAsBool(name);
            else if constexpr (sizeof(T) == 8)
                field = (T)h.GetParamAsInt64(name);
            else
                field = (T)(uint32_t)h.GetParamAsInt(name);
        });
        return *this;
    }
    template <size_t N>
    XmlHelperReader& val(const char* name, char (&field)[N]) {
        bind([name, &field](XmlHelper& h) { h.GetParamAsStr(name, field, (int)N); });
        return *this;
    }
    XmlHelperReader& val(const char* name, std::string& field);
    XmlHelperReader& val(const char* name, qrn::DStr& field);
    // Repeated elements: the text of every element of that name, in
    // document order, into entries (emptied first for ListFill::Clear);
    // integers as val() reads them. The entries count toward the
    // allocation cap (a peer's document of many empty elements stops there).
    XmlHelperReader& list(const char* name, std::vector<std::string>& entries, ListFill fill);
    XmlHelperReader& list(const char* name, std::vector<int32_t>& entries, ListFill fill);
    // A hand-written reading: fn(text) for every element of that name in
    // document order ("" for one without text); nothing for none.
    XmlHelperReader& each(const char* name, std::function<void(const char* text)> fn);
    // A hand-written reading with the helper's getters.
    XmlHelperReader& on(std::function<void(XmlHelper& helper)> fn) {
        bind(std::move(fn));
        return *this;
    }

    // Parses the frame, applies the shape and, when the body is inline (or
    // readInlineOfLarge is set), reads the _bodyLen bytes of the inline
    // body. The bytes used, or -1 / -2 from the frame and shape checks.
    int read(char* data, int len, Shape shape, bool readInlineOfLarge = false);
    // Reads a body held elsewhere: len bytes at body (a NUL ends it
    // earlier). 0, also for a body that does not parse; -1 for a null body
    // or a negative len (members unchanged).
    int readBody(const char* body, int len);
    // Whether the last body read parsed as XML.
    bool parsed() const { return m_parsed; }

private:
    void bind(std::function<void(XmlHelper&)> fn) { m_bindings.push_back(std::move(fn)); }

    HTTPCommon& m_frame;
    bool m_parsed;
    std::vector<std::function<void(XmlHelper&)>> m_bindings;
};

// ---- XmlHelper field lists ---------------------------------------------------------
//
// A class whose body writes and reads the same elements lists them once, in
// wire order, as a struct whose fields<M>(f) calls f(name, &M::member) for every
// element (the form of CFL_Fields.h, which also clears such a list);
// the reader assigns every element whatever its place. Members are written
// by their type: texts as they stand, unsigned numbers "%u", signed ones as
// their signed text (64-bit signed ones too); the modifiers of
// CFL_Fields.h change that for one entry:
//   cfl::low32Signed(m)  the low 32 bits of a 64-bit member, signed; read
//                        back sign-extended;
//   cfl::ifNotEmpty(m)   the element only when its text is not empty;
//   cfl::signedDecimal(m) an unsigned member (a uint64 above all) as the
//                        signed text of its bits; read back bit for bit.

template <class T>
void putField(XmlHelperWriter& w, const char* name, const T& v) {
    if constexpr (std::is_same<T, Low32Signed>::value) {
        w.i32(name, (int32_t)(uint32_t)(uint64_t)v.member);
    } else if constexpr (IsIfNotEmpty<T>::value) {
        w.textIfNotEmpty(name, v.member);
    } else if constexpr (IsSignedDecimal<T>::value) {
        if constexpr (sizeof(v.member) == 8)
            w.i64(name, (int64_t)v.member);
        else
            w.i32(name, (int32_t)v.member);
    } else if constexpr (std::is_array<T>::value || std::is_class<T>::value) {
        w.text(name, v);
    } else if constexpr (sizeof(T) == 8) {
        static_assert(std::is_signed<T>::value, "an unsigned 64-bit element needs its form stated (signedDecimal)");
        w.i64(name, (int64_t)v);
    } else if constexpr (std::is_signed<T>::value) {
        w.i32(name, (int32_t)v);
    } else {
        w.u32(name, (uint32_t)v);
    }
}

// Writes every element of the list and finishes the frame (content type 1
// unless given). 0, or -1 as XmlHelperWriter::finish() (a document that
// does not fit the inline body).
template <class List, class Msg>
int writeFields(XmlHelperWriter& w, Msg& m, int contentType = 1) {
    static_assert(takesNoKnobs<List>(), "XmlHelper lists take no knobs");
    eachField<List>(m, [&w](const char* name, const auto& v) { putField(w, name, v); });
    return w.finish(contentType);
}

// Binds every member of the list to its element (XmlHelperReader::val).
template <class List, class Msg>
XmlHelperReader& readFields(XmlHelperReader& r, Msg& m) {
    static_assert(takesNoKnobs<List>(), "XmlHelper lists take no knobs");
    eachField<List>(m, [&r](const char* name, auto&& entry) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        if constexpr (std::is_same<E, Low32Signed>::value) {
            int64_t& field = entry.member;
            r.on([name, &field](XmlHelper& h) { field = (int32_t)h.GetParamAsInt(name); });
        } else {
            r.val(name, fieldMember(entry));
        }
    });
    return r;
}

// ---- option bodies ---------------------------------------------------------------

// Writes the option document of body (declaration first, one tab per level)
// as the inline body and sets Content-Length to its length. An empty option
// name writes nothing: the body stays as it is and Content-Length becomes
// the length of its text. 0; -1 when the document (or a body text left in
// place) does not fit in 8191 bytes, body and Content-Length then unchanged.
// The content type and the frame are the caller's.
int writeOptionBody(HTTPCommon& frame, MessageOptionBody& body);

// Reads the _bodyLen bytes of the frame's inline body into body
// (MessageOptionBody::fromStream: parameters emptied, a text that does not
// parse leaves none and the option name as it was). Returns 0.
int readOptionBody(HTTPCommon& frame, MessageOptionBody& body);
// Parses the frame, applies the shape and, when the body is inline (or
// readInlineOfLarge is set), reads it into body. The bytes used or -1 / -2.
int readOptionFrame(HTTPCommon& frame, MessageOptionBody& body, char* data, int len, Shape shape,
                    bool readInlineOfLarge = false);

// The encoded form: the option document without a declaration in a new
// buffer of its length plus one (text and NUL) that replaces buf, len its
// length. An empty option name leaves no buffer (buf freed, null) and len 0.
// 0; -1 when memory runs out or the text would pass kMaxPeerAllocation
// (buf and len unchanged).
int encodeOptionBody(MessageOptionBody& body, char*& buf, int32_t& len);

// An option name or parameter value handed out through an interface that
// returns char*: the text itself when it is not empty, else a static empty
// text (never null, never a literal).
char* optionText(const char* text);

}  // namespace cfl

#endif
