// The body an encode()/decode() class builds into a buffer of its own (the
// large body a sender attaches by pointer and length), checked against what
// the class promises about its end.
#ifndef TESTS_SUPPORT_ENCODED_H
#define TESTS_SUPPORT_ENCODED_H

#include <gtest/gtest.h>
#include <string.h>

#include <string>

// How an encode buffer ends. Text: a text without NUL bytes, the length its
// characters, a NUL behind them. Bytes: a body that may carry binary data,
// the length its bytes, a NUL behind them. CountedNul: a text without NUL
// bytes whose length counts the NUL that ends it.
enum class Encoded { Text, Bytes, CountedNul };

namespace encoded_detail {

struct Buffer {
    const char* data;
    long len;
};

// The buffer and its length by the names the class gives them.
template <int N>
struct Rank : Rank<N - 1> {};
template <>
struct Rank<0> {};
template <class M>
auto buffer(M& m, Rank<3>) -> decltype(Buffer{m.getEncodeBuf(), (long)m.getEncodeLen()}) {
    return Buffer{m.getEncodeBuf(), (long)m.getEncodeLen()};
}
template <class M>
auto buffer(M& m, Rank<2>) -> decltype(Buffer{m.GetEncodeBuf(), (long)m.GetEncodeBufLen()}) {
    return Buffer{m.GetEncodeBuf(), (long)m.GetEncodeBufLen()};
}
template <class M>
auto buffer(M& m, Rank<1>) -> decltype(Buffer{m._encodebuf, (long)m._encodelen}) {
    return Buffer{m._encodebuf, (long)m._encodelen};
}
template <class M>
auto buffer(M& m, Rank<0>) -> decltype(Buffer{m._encodeBuf, (long)m._encodeLen}) {
    return Buffer{m._encodeBuf, (long)m._encodeLen};
}

}  // namespace encoded_detail

// The body in m's encode buffer as it stands (after an encode() the test
// made itself, or after a refused one that kept the old body), without the
// NUL that a CountedNul length counts; a failed expectation when the buffer
// does not end as kind says. Failures never show the bytes: a body may hold
// a password.
template <class M>
std::string encode_buffer(M& m, Encoded kind = Encoded::Text) {
    encoded_detail::Buffer b = encoded_detail::buffer(m, encoded_detail::Rank<3>());
    if (b.data == nullptr) {
        ADD_FAILURE() << "no encode buffer";
        return "<none>";
    }
    long text = kind == Encoded::CountedNul ? b.len - 1 : b.len;
    if (text < 0) {
        ADD_FAILURE() << "encode length " << b.len;
        return "<bad length>";
    }
    EXPECT_TRUE(b.data[text] == 0) << "the body ends with a NUL at " << text;
    if (kind != Encoded::Bytes) {
        EXPECT_EQ(memchr(b.data, 0, (size_t)text), nullptr) << "a text body holds no NUL before its end";
    }
    return std::string(b.data, (size_t)text);
}

// encode() succeeds ("<refused>" when it does not), and the body it built.
template <class M>
std::string encoded(M& m, Encoded kind = Encoded::Text) {
    int rc = m.encode();
    EXPECT_EQ(rc, 0) << "encode()";
    if (rc != 0) return "<refused>";
    return encode_buffer(m, kind);
}

#endif
