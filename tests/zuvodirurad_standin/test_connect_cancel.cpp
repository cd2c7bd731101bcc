// A client's Connect() waiting for a peer that answers no handshake is
// given up at once by Close() or by a later Connect() from another thread,
// long before its time-out.
#include <gtest/gtest.h>
#include <errno.h>

#include <chrono>
#include <thread>

#include "support/full_backlog.h"
#include "zuvodirurad.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Overtaker { Close, LaterConnect };

const char* nameOf(Overtaker o) { return o == Overtaker::Close ? "Close" : "LaterConnect"; }
void PrintTo(Overtaker o, std::ostream* os) { *os << nameOf(o); }

class ConnectCancel : public ::testing::TestWithParam<Overtaker> {};

TEST_P(ConnectCancel, GivesUpTheWaitAtOnce) {
    FullBacklogListener listener;
    ASSERT_TRUE(listener.full()) << "a connect to the listener hangs";
    LoopbackListener peer(4);  // takes the later connect's handshake
    ASSERT_NE(peer.port(), 0);

    TPTCPClient client(1, nullptr, nullptr);
    client.SetSelectTimeout(5, 0);
    BackgroundConnect connecting([&] { return client.Connect("127.0.0.1", listener.port()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // inside the wait
    Clock::time_point overtaken = Clock::now();
    if (GetParam() == Overtaker::Close)
        EXPECT_EQ(client.Close(), 0);
    else
        EXPECT_EQ(client.Connect("127.0.0.1", peer.port()), 0);
    long long ms = connecting.join(overtaken);

    EXPECT_EQ(connecting.result(), -1);
    EXPECT_EQ(connecting.reason(), ECANCELED);
    RecordProperty("given_up_ms", std::to_string(ms));
    EXPECT_LT(ms, 1500) << "the connect returned " << ms << " ms later";
}

INSTANTIATE_TEST_SUITE_P(By, ConnectCancel, ::testing::Values(Overtaker::Close, Overtaker::LaterConnect),
                         [](const ::testing::TestParamInfo<Overtaker>& info) {
                             return std::string(nameOf(info.param));
                         });

}  // namespace
