// Messages the PCS may push that the unit takes in and ignores: a coded
// client message is read as its own class, answered with nothing, reported
// to nobody, and the registration goes on.
#include <string.h>

#include <vector>

#include "protocol/CFL_CU/CFL_CU_FunMessage.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

typedef UnitTest PcsMessages;

TEST_F(PcsMessages, CodedMessageIsIgnoredWithoutAnswerOrCallback) {
    pcs->snapshot([&] { pcs->expires = 2; });  // heartbeat every 1333 ms
    registerPcs();
    CFLCUMessageRequest* msg = new CFLCUMessageRequest;
    msg->_code = 5;
    strcpy(msg->_strMsg1, "hello");
    ASSERT_EQ(pcs->sendToUnit(msg), 0);
    // A PTS list behind it: once its answer is back, the message before it
    // has been handled.
    std::vector<PtsEntry> list = {{3, 30, "10.0.0.3", "", 9003, 9103, 0, "three"}};
    ASSERT_EQ(pcs->sendPtsList(ptsListXml(list)), 0);
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 1; }, kWaitMs));
    ASSERT_TRUE(host.waitFor([&] { return host.updates.size() == 1; }, kWaitMs));
    size_t beats = 0;
    pcs->snapshot([&] { beats = pcs->heartbeats.size(); });
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->heartbeats.size() > beats; }, kWaitMs)) << "still registered";

    pcs->snapshot([&] {
        ASSERT_EQ(pcs->answerOps.size(), 1u) << "only the list was answered";
        EXPECT_EQ(pcs->answerOps[0], (uint32)CFL_FUN_NOTIFY_PTS_LIST);
        EXPECT_EQ(pcs->registrations.size(), 1u);
        EXPECT_EQ(pcs->m_closes, 0);
    });
    host.snapshot([&] {
        EXPECT_EQ(host.services.size(), 1u) << "the online report alone";
        EXPECT_EQ(host.updates.size(), 1u) << "the listed PTS alone";
        EXPECT_TRUE(host.pictures.empty());
    });
}

}  // namespace
}  // namespace unittest
