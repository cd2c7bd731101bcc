// A PTS list nested far deeper than the 256 levels a received document may
// have: the unit answers it as any list it cannot read, reports nothing of
// it and reads the next list.
#include <string>
#include <vector>

#include "support/nesting.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

typedef UnitTest NestedList;

TEST_F(NestedList, DeepListIsAnsweredLikeAMalformedOneAndTheNextListIsReported) {
    registerPcs();
    // "<PTSLIST>" and 50,000 unclosed "<a>", and a well-formed list of
    // 200,000 levels: both travel as the large body.
    const std::vector<std::string> deep = {"<PTSLIST>" + repeated("<a>", 50000),
                                           "<PTSLIST>" + nested(199999) + "</PTSLIST>"};
    uint32 seq = 1;
    for (const std::string& xml : deep) ASSERT_EQ(pcs->sendPtsList(xml, seq++), 0);
    std::vector<PtsEntry> list = {{3, 30, "10.0.0.3", "", 9003, 0, 0, ""}};
    ASSERT_EQ(pcs->sendPtsList(ptsListXml(list), seq), 0);

    ASSERT_TRUE(host.waitFor([&] { return host.updates.size() == 1; }, kWaitMs));
    ASSERT_TRUE(pcs->waitFor([&] { return pcs->listAnswers.size() == 3; }, kWaitMs));
    pcs->snapshot([&] {
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pcs->listAnswers[i], 200);
            EXPECT_EQ(pcs->listAnswerSeqs[i], i + 1);
        }
    });
    host.snapshot([&] {
        EXPECT_EQ(host.updates[0].type, MSGTYPE_PTSLIST_UPDATE);
        EXPECT_EQ(host.updates[0].info._serverId, 30);
    });
    EXPECT_EQ(log.count(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[-1]!"), 2);
    EXPECT_EQ(log.count(4, "CPCSHandler::DealNotifyPtsList PrasePtsList[0]!"), 1);
}

}  // namespace
}  // namespace unittest
