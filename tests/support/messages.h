// Messages for the tests: operation names, makers of requests addressed to
// h:1 (and of answers) for tables of cases, reading a body through a
// message's own deserialize(), the check of a raw last value, and small text
// builders.
#ifndef TESTS_SUPPORT_MESSAGES_H
#define TESTS_SUPPORT_MESSAGES_H

#include <stdio.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "support/frames.h"
#include "support/operation_rows.h"

// The operation name of m's code ("cuLogin", ...) as the operation table
// lists it (support/operation_rows.h), not as the library looks it up.
inline std::string op_name(const CFLMessage& m) { return operation_name(m._operation); }

// A maker of a request of class T addressed to h:1, its fields set by fill.
template <class T>
std::function<CFLMessageRequest*()> req(std::function<void(T&)> fill = nullptr) {
    return [fill]() {
        T* m = new T;
        strcpy(m->_destIp, "h");
        m->_destPort = 1;
        if (fill) fill(*m);
        return m;
    };
}

// A maker of an answer of class T, its fields set by fill.
template <class T>
std::function<CFLMessage*()> res(std::function<void(T&)> fill = nullptr) {
    return [fill]() {
        T* m = new T;
        if (fill) fill(*m);
        return m;
    };
}

// Reads body as the URL-form body of a request frame ("http://h:1/" and the
// operation name), or as the body of an answer frame (TinyXML unless ctype
// says otherwise), through the message's deserialize().
template <class T>
int read_request(T& m, const std::string& body) {
    std::string op = op_name(m);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    return m.deserialize(&f[0], (int)f.size());
}
template <class T>
int read_answer(T& m, const std::string& body, const char* ctype = kXml) {
    std::string f = response_frame(ctype, asynch(op_name(m)), body);
    return m.deserialize(&f[0], (int)f.size());
}

// One element line of a TinyXML body.
inline std::string el(const std::string& name, const std::string& text) {
    return "  <" + name + ">" + text + "</" + name + ">\n";
}

// A request whose last pair carries a path, a file name or a URL that its
// writer puts there raw. make() gives a request addressed to h:1 (req<T>());
// lead is the pairs in front of the raw pair (with their "&"), which set the
// other members; raw() is the raw member's text, setRaw() sets it, others()
// is every other member as one text; tailKey is a key of the class.
struct RawLastCase {
    const char* what;
    std::function<CFLMessageRequest*()> make;
    std::string lead;
    std::string key;
    std::string tailKey;
    std::function<std::string(CFLMessageRequest&)> raw;
    std::function<void(CFLMessageRequest&, const char*)> setRaw;
    std::function<std::string(CFLMessageRequest&)> others;
};

// The case of class T whose raw member is member (a fixed-width text or a
// std::string); others gives its other members as one text.
template <class T, class Text>
RawLastCase raw_last_case(const char* what, Text T::*member, const std::string& lead, const std::string& key,
                          const std::string& tailKey, std::function<std::string(T&)> others) {
    RawLastCase c{what, req<T>(), lead, key, tailKey, nullptr, nullptr, nullptr};
    c.raw = [member](CFLMessageRequest& m) { return std::string(static_cast<T&>(m).*member); };
    c.setRaw = [member](CFLMessageRequest& m, const char* v) {
        auto& text = static_cast<T&>(m).*member;
        if constexpr (std::is_array<Text>::value)
            snprintf(text, sizeof text, "%s", v);
        else
            text = v;
    };
    c.others = [others](CFLMessageRequest& m) { return others(static_cast<T&>(m)); };
    return c;
}

// The raw value "/p/x&<tailKey>=9&y=z.jpg" (an "&" and "=" inside, and a
// key of the class) is read back whole, from a peer's body and from the
// body the class's own writer sends, and sets no other member: they read as
// from the same body with the value "/p/x".
inline void expect_raw_last_value(const RawLastCase& c) {
    SCOPED_TRACE(c.what);
    const std::string value = "/p/x&" + c.tailKey + "=9&y=z.jpg";
    std::unique_ptr<CFLMessageRequest> plain(c.make()), got(c.make());
    ASSERT_GT(read_request(*plain, c.lead + c.key + "=/p/x"), 0);
    ASSERT_GT(read_request(*got, c.lead + c.key + "=" + value), 0);
    EXPECT_EQ(c.raw(*got), value);
    EXPECT_EQ(c.others(*got), c.others(*plain)) << "the value's text sets no other member";

    // The same members sent by the class's own writer (the received body
    // emptied first, for the writers that append behind it).
    memset(plain->getBody(), 0, 8192);
    c.setRaw(*plain, value.c_str());
    std::unique_ptr<CFLMessageRequest> b(read_back<CFLMessageRequest>(serialized(*plain)));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(c.raw(*b), value);
    EXPECT_EQ(c.others(*b), c.others(*plain));
}

// The expected text of a buffer, with "|" standing for a NUL byte.
inline std::string nuls(std::string s) {
    for (char& c : s)
        if (c == '|') c = 0;
    return s;
}

#endif
