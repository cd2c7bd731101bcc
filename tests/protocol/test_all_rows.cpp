// Every row whose classes are built: both classes are made, written and read
// back into the same class and operation, and no message object leaks.
#include <gtest/gtest.h>
#include <string.h>

#include <typeinfo>

#include "support/frames.h"

namespace {

TEST(AllRows, BuiltClassesRoundTrip) {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = (const CFL_OPERATION_UNIT*)CFLMessage::GetAllProtocol(n);
    int start = CFLMessage::GetCFLMsgCount();
    int built = 0;
    for (int i = 0; i < n; ++i) {
        const CFL_OPERATION_UNIT& row = rows[i];
        if (!row._reqFactory || !row._resFactory) {
            EXPECT_TRUE(!row._reqFactory && !row._resFactory) << "row " << i << " has one factory only";
            continue;
        }
        ++built;
        SCOPED_TRACE(row._opStr);
        CFLMessageRequest* req = row._reqFactory();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->_operation, (uint32)row._opType);
        strcpy(req->_destIp, "127.0.0.1");
        req->_destPort = 9000;
        req->_sequence = 100 + i;
        std::string rf = serialized(*req);
        ASSERT_FALSE(rf.empty());
        int used = 0;
        CFLMessage* back = CFLMessage::createPDUFromStream(&rf[0], (int)rf.size(), used);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)rf.size());
        EXPECT_EQ(typeid(*back), typeid(*req));
        EXPECT_EQ(back->_operation, req->_operation);
        EXPECT_EQ(back->_sequence, (uint32)(100 + i));
        delete back;

        CFLMessageResponse* res = req->createResponse(200, "OK");
        CFLMessageResponse* made = row._resFactory();
        EXPECT_EQ(typeid(*res), typeid(*made));
        std::string sf = serialized(*res);
        ASSERT_FALSE(sf.empty());
        back = CFLMessage::createPDUFromStream(&sf[0], (int)sf.size(), used);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(typeid(*back), typeid(*res));
        EXPECT_EQ(back->_operation, req->_operation);
        delete back;
        delete made;
        delete res;
        delete req;
    }
    EXPECT_GE(built, 6);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
}

}  // namespace
