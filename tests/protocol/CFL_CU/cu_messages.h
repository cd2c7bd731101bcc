// Helpers of the client-unit message tests: operation names, requests
// addressed to h:1, and reading a body through a message's own deserialize().
#ifndef TESTS_PROTOCOL_CFL_CU_CU_MESSAGES_H
#define TESTS_PROTOCOL_CFL_CU_CU_MESSAGES_H

#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/frames.h"

namespace cutest {

inline const char* kOctet = "application/octet-stream";
inline const char* kXml = "text/xml";

inline std::string op_name(CFLMessage& m) {
    char name[64];
    m.operationIntToStr(name, sizeof name);
    return name;
}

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

// Reads body as the URL-form body of a request frame, or as the TinyXML body
// of an answer frame, through the message's deserialize().
template <class T>
int read_request(T& m, const std::string& body) {
    std::string op = op_name(m);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    return m.deserialize(&f[0], (int)f.size());
}
template <class T>
int read_answer(T& m, const std::string& body) {
    std::string f = response_frame(kXml, asynch(op_name(m)), body);
    return m.deserialize(&f[0], (int)f.size());
}

// What the read-back copy does with the body it received before it writes
// again: keeps it, or empties it first (for writers that put their pairs
// behind what the body holds, which a relay empties).
enum class CopyBody { Kept, Emptied };

// Checks the whole request frame m writes (twice, the same) against body,
// then reads it back through message creation and checks that the copy
// writes the same frame again, so that every field travelled both ways.
inline void expect_request_both_ways(CFLMessageRequest& m, const std::string& body, bool readBack = true,
                                     CopyBody copyBody = CopyBody::Kept) {
    std::string op = op_name(m);
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://h:1/" + op, kOctet, asynch(op), body));
    EXPECT_EQ(serialized(m), f) << "a second serialize() gives the same frame";
    if (!readBack) return;
    int used = 0;
    std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(used, (int)f.size());
    CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get());
    ASSERT_NE(b, nullptr);
    strcpy(b->_destIp, "h");
    b->_destPort = 1;
    if (copyBody == CopyBody::Emptied) memset(b->getBody(), 0, 8192);
    EXPECT_EQ(serialized(*b), f) << "the copy writes another frame";
}

// Checks a message that writes and reads its frame head only: a new one
// writes head (Content-Length 0), a head announcing a large body is taken
// at once, a short inline body gives -2 and (for a request) a frame without
// a head -1.
inline void expect_head_only(CFLMessage& m, const std::string& head) {
    EXPECT_EQ(serialized(m), head);
    std::string big = head;
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 20000");
    EXPECT_EQ(m.deserialize(&big[0], (int)big.size()), (int)big.size());
    std::string shortBody = head;
    shortBody.replace(shortBody.find("Content-Length: 0"), 17, "Content-Length: 9");
    shortBody += "count";
    EXPECT_EQ(m.deserialize(&shortBody[0], (int)shortBody.size()), -2);
    if (m.getType() == 1) {
        std::string garbage = "no head\r\n\r\n";
        EXPECT_EQ(m.deserialize(&garbage[0], (int)garbage.size()), -1);
    }
}

// One element line of a TinyXML body.
inline std::string el(const std::string& name, const std::string& text) {
    return "  <" + name + ">" + text + "</" + name + ">\n";
}

}  // namespace cutest

#endif
