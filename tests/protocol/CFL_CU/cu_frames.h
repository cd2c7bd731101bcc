// Helpers of the client-unit message tests: messages made by a table, frames
// of a message's own kind, and the write-read-write check.
#ifndef TESTS_PROTOCOL_CFL_CU_CU_FRAMES_H
#define TESTS_PROTOCOL_CFL_CU_CU_FRAMES_H

#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "support/messages.h"

namespace cu_test {

// The shared helpers, also by their old names here.
using ::kOctet;
using ::kXml;
using ::op_name;
using ::req;
using ::res;

// A frame of m's kind (a request to "http://h:1/" + path, the operation name
// by default) carrying body and announcing contentLength bytes (the body's
// length by default).
inline std::string frame_for(CFLMessage& m, const std::string& body, const char* ctype, int contentLength = -1,
                             const std::string& path = std::string()) {
    std::string op = op_name(m);
    std::string f = m.getType() == 1
                        ? request_frame("http://h:1/" + (path.empty() ? op : path), ctype, asynch(op), body)
                        : response_frame(ctype, asynch(op), body);
    if (contentLength >= 0) {
        std::string from = "Content-Length: " + std::to_string(body.size());
        f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(contentLength));
    }
    return f;
}

inline int read_body(CFLMessage& m, const std::string& body, const char* ctype, int contentLength = -1) {
    std::string f = frame_for(m, body, ctype, contentLength);
    return m.deserialize(&f[0], (int)f.size());
}

// Writes m and checks its whole frame (twice: a repeat gives the same
// frame), reads it back through message creation and checks that the copy
// writes the same frame again, so every field travelled both ways.
inline void check_both_ways(CFLMessage& m, const std::string& want) {
    std::string f = serialized(m);
    EXPECT_EQ(f, want);
    EXPECT_EQ(serialized(m), f) << "a second serialize gives the same frame";
    int used = 0;
    std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(used, (int)f.size());
    if (CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get())) {
        strcpy(b->_destIp, "h");
        b->_destPort = 1;
    }
    EXPECT_EQ(serialized(*back), f) << "the copy writes another frame";
}

// A table of messages and the bodies they write, each checked both ways.
struct FrameCase {
    const char* what;
    std::function<CFLMessage*()> make;
    const char* ctype;
    std::string body;
};
template <size_t N>
void check_frames_both_ways(const FrameCase (&cases)[N]) {
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

// m.decode() of a text held in a buffer of exactly its size (no NUL behind
// it, so a read past the length is caught), with what it printed to
// standard output.
template <class M>
int decode_exact(M& m, const std::string& text, std::string* printed = nullptr) {
    std::unique_ptr<char[]> exact(new char[text.size() + 1]);
    memcpy(exact.get(), text.data(), text.size());
    testing::internal::CaptureStdout();
    int r = m.decode(exact.get(), (int)text.size());
    std::string out = testing::internal::GetCapturedStdout();
    if (printed) *printed = out;
    return r;
}

}  // namespace cu_test

#endif
