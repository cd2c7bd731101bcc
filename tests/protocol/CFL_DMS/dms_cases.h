// Helpers of the device-management message tests. Tokens and passwords
// travel in these bodies and documents, so texts holding them are compared
// without printing them.
#ifndef TESTS_PROTOCOL_CFL_DMS_DMS_CASES_H
#define TESTS_PROTOCOL_CFL_DMS_DMS_CASES_H

#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "protocol/CFL_CU/cu_messages.h"
#include "protocol/CFL_Fun/body_cases.h"

namespace dms_cases {

using namespace fun_cases;

// sameText (fun_cases): texts compared without being shown.

// A request addressed to h:1 that make() filled writes body (twice the same
// frame); the frame, read back through message creation, gives the same
// class, which writes the same body again once the body it received is
// emptied (the writers put their pairs behind what the body holds).
struct RequestCase {
    const char* name;
    std::function<CFLMessageRequest*()> make;
    std::string body;
};

// Requests addressed to h:1.
using cutest::req;

template <size_t N>
void expectRequestsBothWays(const RequestCase (&cases)[N]) {
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string f = serialized(*m);
        std::string op = op_name(*m);
        EXPECT_TRUE(sameText(f, request_frame("http://h:1/" + op, kOctet, asynch(op), c.body)));
        EXPECT_TRUE(sameText(serialized(*m), f)) << "a second serialize() gives the same frame";
        int used = 0;
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        ASSERT_EQ(typeid(*back), typeid(*m));
        memset(dynamic_cast<HTTPCommon&>(*back).getBody(), 0, 8192);
        EXPECT_TRUE(sameText(body_of(*back), c.body));
    }
}

}  // namespace dms_cases

#endif
