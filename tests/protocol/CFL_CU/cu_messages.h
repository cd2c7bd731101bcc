// Helpers of the client-unit message tests: requests checked both ways and
// head-only messages (the makers and readers they use: support/messages.h).
#ifndef TESTS_PROTOCOL_CFL_CU_CU_MESSAGES_H
#define TESTS_PROTOCOL_CFL_CU_CU_MESSAGES_H

#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "support/messages.h"

namespace cutest {

// The shared helpers, also by their old names here.
using ::el;
using ::kOctet;
using ::kXml;
using ::op_name;
using ::read_answer;
using ::read_request;
using ::req;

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

}  // namespace cutest

#endif
