// PTS servers (and a PCS) that answer no connect: each connect to them
// waits its whole 5000 ms time-out. The unit's shutdown, a reachable PTS's
// login and the deletion of such a PTS do not wait for those connects.
#include <string>
#include <thread>

#include "support/full_backlog.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

const int kUnanswering = 10;

class UnansweringPts : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        ASSERT_TRUE(listener.full()) << "a connect to the listener hangs";
    }

    // Adds kUnanswering PTS servers (ids 100...) whose two addresses lead
    // to the listener, and gives the workers time to be inside their
    // connects.
    void addUnanswering() {
        for (int i = 0; i < kUnanswering; ++i)
            ASSERT_GT(EAS_AddPTS(ptsInfo(100 + i, listener.port(), "127.0.0.1", "127.0.0.1")), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    FullBacklogListener listener;
};

TEST_F(UnansweringPts, CleanDoesNotWaitForConnectsInProgress) {
    char ip[] = "127.0.0.1";
    ASSERT_EQ(EAS_RegisterPCS(ip, listener.port(), 501), 0);  // the PCS worker hangs in its connect too
    addUnanswering();
    // The PCS worker's refresh check comes at the next new second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));

    pts.reset();  // the peers go before the unit stops its engine
    pcs.reset();
    Clock::time_point t0 = Clock::now();
    EXPECT_EQ(EAS_Clean(), 0);
    long long ms = msBetween(t0, Clock::now());
    RecordProperty("clean_ms", std::to_string(ms));
    EXPECT_LT(ms, 3000) << "EAS_Clean took " << ms << " ms";
}

TEST_F(UnansweringPts, ReachablePtsIsLoggedInWhileOthersHang) {
    addUnanswering();

    Clock::time_point t0 = Clock::now();
    int id = EAS_AddPTS(ptsInfo(10, pts->port()));
    ASSERT_GT(id, 0);
    // At most one connect attempt of 5 s, plus slack for a loaded machine.
    EXPECT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 1; }, 8000));
    long long ms = msBetween(t0, Clock::now());
    RecordProperty("online_ms", std::to_string(ms));
    pts->snapshot([&] { EXPECT_EQ(pts->logins.size(), 1u); });
}

TEST_F(UnansweringPts, DeletingAConnectingPtsGivesItsConnectUp) {
    addUnanswering();

    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < kUnanswering; ++i) EXPECT_EQ(EAS_DeletePTS(100 + i), 0);
    // Each deleted PTS reports its given-up attempt, long before the 5 s
    // time-out of its connect (10 s with its second address).
    const std::string failed = "Connect to PTS[127.0.0.1 : " + std::to_string(listener.port()) + "] failed";
    auto attemptsEnded = [&] {
        int n = 0;
        for (const LogCapture::Line& l : log.lines()) n += l.text.rfind(failed, 0) == 0;
        return n;
    };
    for (Clock::time_point end = t0 + std::chrono::milliseconds(3000);
         attemptsEnded() < kUnanswering && Clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    long long ms = msBetween(t0, Clock::now());
    RecordProperty("given_up_ms", std::to_string(ms));
    EXPECT_EQ(attemptsEnded(), kUnanswering) << "after " << ms << " ms";
}

}  // namespace
}  // namespace unittest
