// Queries about monitored customers: their UrlHelper requests both ways.
// (Their head-only answers are checked with the alarm queries' answers.)
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_QueryCustomer.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;


// Each request's whole frame, both ways.
TEST(CustomerQueries, FramesBothWays) {
    // A row holds a factory rather than a message, so the loop builds a fresh object for it and
    // destroys it before the next row. The body lists the pairs in the order the writer must
    // produce them, since the whole frame is compared.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new customer lookup", req<CFLCUQueryCustomerRequest>(), "id=&customerCode=&userId=0"},
        {"customer lookup", req<CFLCUQueryCustomerRequest>([](CFLCUQueryCustomerRequest& m) {
             strcpy(m._id, "7");
             strcpy(m._customerCode, "C-1");
             // The largest 32-bit value shows that the user id is written unsigned: a signed write
             // would give -1.
             m._userId = 4294967295u;
         }),
         "id=7&customerCode=C-1&userId=4294967295"},
        {"video alarm devices", req<CFLCUQueryVideoAlarmDeviceRequest>([](CFLCUQueryVideoAlarmDeviceRequest& m) {
             strcpy(m._id, "1");
             strcpy(m._deviceId, "dev");
             m._userId = 2;
         }),
         "id=1&deviceId=dev&userId=2"},
        {"contacts", req<CFLCUQueryContactRequest>([](CFLCUQueryContactRequest& m) {
             strcpy(m._customerId, "cust");
             m._userId = 3;
         }),
         "id=&customerId=cust&userId=3"},
        {"new list by defence flag: the flag -1", req<CFLCUQueryDefendCustomerRequest>(),
         "defendFlag=-1&orgCode=&customerCode=&customerType=0&beginTime=0&endTime=0&beginIndex=0&endIndex=0&"
         "userId=0"},
        {"list by online flag: times beyond 32 bits",
         req<CFLCUQueryOnlineCustomerRequest>([](CFLCUQueryOnlineCustomerRequest& m) {
             m._onlinFlag = 1;
             strcpy(m._orgCode, "org");
             strcpy(m._customerCode, "c");
             m._customerType = -2;
             // 1LL << 40 is 1099511627776, so a time narrowed to 32 bits would lose it. The
             // negative end time keeps its minus sign in the text, as does the customer type -2.
             m._beginTime = 1LL << 40;
             m._endTime = -(1LL << 40);
             m._beginIndex = 10;
             m._endIndex = 20;
             m._userId = 4294967295u;
         }),
         "onlinFlag=1&orgCode=org&customerCode=c&customerType=-2&beginTime=1099511627776&endTime=-1099511627776&"
         "beginIndex=10&endIndex=20&userId=4294967295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }
}

// The readers set every field: what the body lacks reads 0 or empty, so
// the flag's default -1 does not survive a body without it.
TEST(CustomerQueries, ReaderSetsEveryField) {
    CFLCUQueryDefendCustomerRequest m;
    // These two fields are filled beforehand and left out of the body, so the checks below can
    // tell a field that was reset from one that was never touched.
    strcpy(m._customerCode, "held");
    m._userId = 9;
    std::string body = "orgCode=" + std::string(70, 'o') + "&endTime=-1";
    ASSERT_GT(read_request(m, body), 0);
    EXPECT_EQ(m._defendFlag, 0);
    // Of the 70 characters sent, 63 are kept and the rest dropped without an error.
    EXPECT_STREQ(m._orgCode, std::string(63, 'o').c_str());
    EXPECT_STREQ(m._customerCode, "");
    EXPECT_EQ(m._endTime, -1);
    EXPECT_EQ(m._userId, 0u);

    std::string op = op_name(m);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    // The frame was built for the whole body, so without its last byte it holds one byte less than
    // its head announces, and the reader answers -1.
    f.resize(f.size() - 1);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

}  // namespace
