// A client's Close() gives up its Connect() in progress on another thread:
// the connect returns at once instead of after its time-out, and the layer
// connects again afterwards.
#include <gtest/gtest.h>

#include "layer_support.h"
#include "support/full_backlog.h"

namespace {

using namespace layertest;

TEST(LayerConnect, CloseGivesUpAConnectInProgress) {
    FullBacklogListener listener;
    ASSERT_TRUE(listener.full()) << "a connect to the listener hangs";
    Recorder rec;
    CMessageLayer layer(CMessageLayer::CLIENT, &rec, nullptr);

    BackgroundConnect connecting([&] { return layer.Connect("127.0.0.1", listener.port(), 5000); });
    sleepMs(200);  // inside the transport's wait
    Clock::time_point closed = Clock::now();
    EXPECT_EQ(layer.Close(), 0);
    long long ms = connecting.join(closed);

    EXPECT_EQ(connecting.result(), -1);
    EXPECT_EQ(connecting.reason(), ECANCELED);
    RecordProperty("given_up_ms", std::to_string(ms));
    EXPECT_LT(ms, 1500) << "the connect returned " << ms << " ms after the close";
    EXPECT_FALSE(layer.IsConnected());

    int port = 0;
    Fd peer(rawListen(&port));
    ASSERT_GE(peer.get(), 0);
    EXPECT_EQ(layer.Connect("127.0.0.1", port, 5000), 0) << "the layer connects again";
    EXPECT_TRUE(layer.IsConnected());
}

}  // namespace
