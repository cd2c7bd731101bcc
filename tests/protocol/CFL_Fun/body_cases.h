// Helpers of the function-server message tests: inline bodies, frames to
// read, tables of bodies checked both ways, and the owned documents of the
// encode()/decode() classes.
#ifndef TESTS_PROTOCOL_CFL_FUN_BODY_CASES_H
#define TESTS_PROTOCOL_CFL_FUN_BODY_CASES_H

#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/frames.h"
#include "support/encoded.h"

namespace fun_cases {

// What the document class prints before the root.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Equal texts, or the first offset where they differ and both lengths (the
// texts themselves are not shown: they may hold a password or a token).
inline ::testing::AssertionResult sameText(const std::string& got, const std::string& want) {
    if (got == want) return ::testing::AssertionSuccess();
    size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
    return ::testing::AssertionFailure() << "texts differ at offset " << i << " (lengths " << got.size() << " and "
                                         << want.size() << ")";
}

// The inline body serialize() writes ("<refused>" when it fails).
inline std::string body_of(CFLMessage& m) { return written_body(m); }

template <class T>
int read_frame(T& m, std::string frame) {
    return m.deserialize(&frame[0], (int)frame.size());
}

// A request frame of the operation carrying body.
inline std::string request(const char* op, const std::string& body) {
    return request_frame(std::string("http://h:1/") + op, kOctet, asynch(op), body);
}

// A TinyXML answer of the operation with the given child lines.
inline std::string answer(const char* op, const std::string& children) {
    return response_frame(kXml, asynch(op), xml_body(children));
}

// A message made by make() writes body; its frame, read back through
// message creation, gives the same class, which writes the same body again.
struct BodyCase {
    const char* name;
    std::function<CFLMessage*()> make;
    std::string body;
};

// Whether a failure shows the bodies (Hidden: bodies that hold a password
// are compared with sameText).
enum class Bodies { Shown, Hidden };

template <size_t N>
void expectBodiesBothWays(const BodyCase (&cases)[N], Bodies show = Bodies::Shown) {
    auto expectBody = [show](const std::string& got, const std::string& want) {
        if (show == Bodies::Shown)
            EXPECT_EQ(got, want);
        else
            EXPECT_TRUE(sameText(got, want));
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessage> m(c.make());
        expectBody(body_of(*m), c.body);
        std::string f = serialized(*m);
        int used = 0;
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        EXPECT_EQ(typeid(*back), typeid(*m));
        expectBody(body_of(*back), c.body);
    }
}

// decode() of doc given in a buffer of exactly its length (no terminator
// behind it).
template <class M>
int decode(M& m, const std::string& doc) {
    std::vector<char> exact(doc.begin(), doc.end());
    char none = 0;
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

}  // namespace fun_cases

#endif
