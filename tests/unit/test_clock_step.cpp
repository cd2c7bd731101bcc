// The unit under a wall clock that is set back: the refresh checks of the
// PCS and PTS connections go on reconnecting. This program's time() is the
// system's wall clock shifted by a number of seconds the test chooses.
#include <time.h>

#include <atomic>

#include "unit_fixture.h"

namespace {

std::atomic<long long> g_clockShift(0);

}  // namespace

extern "C" time_t time(time_t* out) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    time_t shifted = now.tv_sec + (time_t)g_clockShift.load();
    if (out != nullptr) *out = shifted;
    return shifted;
}

namespace unittest {
namespace {

// Sets the clock of time() back or forth for its lifetime.
class ClockShift {
public:
    explicit ClockShift(long long seconds) { g_clockShift = seconds; }
    ~ClockShift() { g_clockShift = 0; }
    ClockShift(const ClockShift&) = delete;
    ClockShift& operator=(const ClockShift&) = delete;
};

typedef UnitTest ClockStep;

// Both connections were checked within the last second by the real clock;
// the clock goes back an hour and both connections drop: each is connected
// again at its next refresh check, not an hour later.
TEST_F(ClockStep, ConnectionsLostAfterTheClockWentBackAreConnectedAgainAtOnce) {
    registerPcs();
    int id = addOnline(*pts, 10);
    ClockShift back(-3600);
    pcs->dropConnections();
    pts->dropConnections();
    EXPECT_TRUE(host.waitFor([&] { return host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_ONLINE) == 2; }, kWaitMs))
        << "the PCS was registered again";
    EXPECT_TRUE(host.waitFor([&] { return host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_ONLINE) == 2; }, kWaitMs))
        << "the PTS was logged in again";
    host.snapshot([&] {
        EXPECT_EQ(host.countService(-1, MSGTYPE_PCS_STATUS, SERVICE_OFFLINE), 1);
        EXPECT_EQ(host.countService(id, MSGTYPE_PTS_STATUS, SERVICE_OFFLINE), 1);
    });
}

}  // namespace
}  // namespace unittest
