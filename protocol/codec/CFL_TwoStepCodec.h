// Two-step bodies: built by a class's encode() into a buffer of its own and
// read back by its decode() (URL-form pairs, then as a rule one raw last
// value), the "size"/"xml" body, and their field-list walkers. (The owned
// payload and encode buffers: CFL_PayloadCodec.h.)
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_TWOSTEPCODEC_H
#define CFL_TWOSTEPCODEC_H

#include <stdint.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"
#include "CFL_UrlFormCodec.h"

namespace cfl {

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
//               encodeTextTail (with a field list: below); a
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
// runs out. The form that takes a field list is below.
int encodeTextTail(const std::function<void(PairFormatter&)>& pairs, const char* key, const char* data, uint32_t len,
                   char*& buf, int& bufLen, RawCopy copy = RawCopy::Text);

// The same for a body whose data text stands between two runs of pairs: the
// pairs that before writes (each with its "&"), then key, "=", the data text
// (up to its first NUL within len bytes) and "&", then the pairs that after
// writes (the last of them as after leaves it, as a rule without "&"). The
// data text keeps any "&" it holds. Buffer and results as encodeTextTail.
// The form that takes two field lists is below.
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
    TwoStepDecoder& payload(const char* key, char*& data, L& len, RawCopy copy, PayloadLen rule = PayloadLen::Capped) {
        static_assert(std::is_integral<L>::value, "a payload length is an integer");
        addPayload(
            key, data, copy, rule, [&len]() -> uint64_t { return (uint64_t)(std::make_unsigned_t<L>)len; },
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
        addPayload(
            key, data, RawCopy::Text, PayloadLen::Copied, [&len]() -> uint64_t { return (uint64_t)len; },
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

// ---- two-step bodies -------------------------------------------------------

// The leading pairs of a two-step body: every pair of the list with its
// "&", so that the raw last value can follow (TwoStepEncoder::raw).
template <class List, class Msg>
PairFormatter& putLeadingPairs(PairFormatter& p, const Msg& m) {
    static_assert(takesNoKnobs<List>(), "two-step lists take no knobs: the class's encoder and decoder state theirs");
    eachField<List>(m, [&p](const char* key, const auto& v) { putField(p, key, v); });
    return p;
}

// encodeTextTail() with the pairs of the list in front of the data.
template <class List, class Msg>
int encodeTextTail(const Msg& m, const char* key, const char* data, uint32_t len, char*& buf, int& bufLen,
                   RawCopy copy = RawCopy::Text) {
    return encodeTextTail([&m](PairFormatter& p) { putLeadingPairs<List>(p, m); }, key, data, len, buf, bufLen, copy);
}

// encodeTextBetween() with the pairs of Lead in front of the data and those
// of Tail behind it (the last without "&").
template <class Lead, class Tail, class Msg>
int encodeTextBetween(const Msg& m, const char* key, const char* data, uint32_t len, char*& buf, int& bufLen) {
    return encodeTextBetween([&m](PairFormatter& p) { putLeadingPairs<Lead>(p, m); }, key, data, len,
                             [&m](PairFormatter& p) { putFields<Tail>(p, m); }, buf, bufLen);
}

// The same list bound to a two-step decoder (see TwoStepDecoder::val; a
// bitMask() entry sets its flags).
template <class List, class Msg>
TwoStepDecoder& readFields(TwoStepDecoder& d, Msg& m) {
    static_assert(takesNoKnobs<List>(), "two-step lists take no knobs: the class's encoder and decoder state theirs");
    eachField<List>(m, [&d](const char* key, auto&& entry) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        if constexpr (IsModifier<BitMask, E>::value)
            d.on(key, [&flags = entry.member](const char* v) { readBitMask(v, flags); });
        else
            d.val(key, fieldMember(entry));
    });
    return d;
}

}  // namespace cfl

#endif
