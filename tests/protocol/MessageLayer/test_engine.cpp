// The receiver engine: the poll round, user data, several receivers, and
// layers deleted from other threads and from inside callbacks while the
// receiver polls.
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "layer_support.h"
#include "protocol/detail/MessageEngine.h"

namespace {

using namespace layertest;
typedef MessageLayerTestAccess Access;

long msSince(Clock::time_point t0) {
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

int send(CMessageLayer* layer, CFLMessage* msg) {
    msg->addRef();
    int r = layer->SendMsg(msg, false);
    msg->release();
    return r;
}

CFLHeartBeatRequest* heartbeat(uint32 seq) {
    CFLHeartBeatRequest* m = new CFLHeartBeatRequest;
    strcpy(m->_destIp, "127.0.0.1");
    m->_destPort = 9000;
    m->_sequence = seq;
    return m;
}

// A listening layer that accepts every connection, answers every request
// with 200 and deletes an accepted connection in its own onClose. Whoever
// takes a connection out of the live list under the lock deletes it: its
// onClose, or the destructor, which first stops accepting under that lock.
class EchoServer {
public:
    EchoServer() {
        listener.connectHook = [this](CMessageLayer* layer, const PeerInfo* peer) {
            std::lock_guard<std::mutex> g(mu);
            if (stopping) return;
            live.push_back(layer->NewConnect(peer, &conns));
        };
        conns.messageHook = [](CMessageLayer* conn, CFLMessage* msg, char*) {
            CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(msg);
            if (req != nullptr) send(conn, req->createResponse(200, "OK"));
        };
        conns.closeHook = [this](CMessageLayer* conn) {
            bool mine = false;
            {
                std::lock_guard<std::mutex> g(mu);
                for (size_t i = 0; i < live.size() && !mine; ++i) {
                    if (live[i] != conn) continue;
                    live.erase(live.begin() + (long)i);
                    mine = true;
                }
            }
            if (mine) delete conn;  // from its own onClose
        };
        layer = new CMessageLayer(CMessageLayer::SERVER, &listener, nullptr);
        for (int i = 0; i < 20 && port == 0; ++i) {
            int p = 0;
            Fd probe(rawListen(&p));
            probe.reset();
            if (layer->Listen("127.0.0.1", p) == 0) port = p;
        }
    }
    ~EchoServer() {
        std::vector<CMessageLayer*> rest;
        {
            std::lock_guard<std::mutex> g(mu);
            stopping = true;
            rest.swap(live);
        }
        for (CMessageLayer* c : rest) delete c;
        delete layer;
    }
    size_t liveCount() {
        std::lock_guard<std::mutex> g(mu);
        return live.size();
    }

    Recorder listener, conns;
    CMessageLayer* layer = nullptr;
    int port = 0;

private:
    std::mutex mu;
    bool stopping = false;  // under mu
    std::vector<CMessageLayer*> live;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { baseline = CFLMessage::GetCFLMsgCount(); }
    void TearDown() override { EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline); }
    int baseline = 0;
};

TEST_F(EngineTest, HandRunReceiverPollsInTurnAndSleepsAfterEachCycle) {
    CMessageLayer::StartEngine(0);  // the transport library, no thread
    CNetReceiver receiver;
    Clock::time_point t0 = Clock::now();
    EXPECT_EQ(receiver.run(), 0);
    EXPECT_GE(msSince(t0), 9) << "nothing to poll: a 10 ms sleep";

    Recorder ra, rb, rc;
    CMessageLayer* a = new CMessageLayer(CMessageLayer::CLIENT, &ra, nullptr);
    CMessageLayer* b = new CMessageLayer(CMessageLayer::CLIENT, &rb, nullptr);
    CMessageLayer* c = new CMessageLayer(CMessageLayer::CLIENT, &rc, nullptr);
    {
        qrn::DMutexGuard g(&g_vec_mtx);
        ASSERT_EQ(g_tpo_vec.size(), 3u);
    }
    a->SetTimer(1000, 0, 1);
    b->SetTimer(1000, 0, 2);
    c->SetTimer(1000, 0, 3);

    for (int round = 0; round < 2; ++round) {
        receiver.run();  // user data, then A
        EXPECT_EQ(ra.count("timeout"), 1u);
        EXPECT_EQ(rb.count("timeout"), 0u);
        receiver.run();  // B
        EXPECT_EQ(rb.count("timeout"), 1u);
        EXPECT_EQ(rc.count("timeout"), 0u);
        t0 = Clock::now();
        receiver.run();  // C, the end of the cycle
        EXPECT_GE(msSince(t0), 9);
        EXPECT_EQ(rc.count("timeout"), 1u);
        ra.clear();
        rb.clear();
        rc.clear();
        a->SetTimer(1000, 0, 1);
        b->SetTimer(1000, 0, 2);
        c->SetTimer(1000, 0, 3);
    }
    delete a;
    delete b;
    delete c;
    CMessageLayer::StopEngine();
}

TEST_F(EngineTest, UserDataComesBeforeThePoll) {
    CMessageLayer::StartEngine(0);
    CNetReceiver receiver;
    Recorder r;
    CMessageLayer* a = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
    a->SetTimer(1000, 0, 1);
    int x = 0;
    CMessageLayer::SendUserData(a->ID(), &x);
    receiver.run();
    std::vector<Event> got = r.events();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, "userdata");
    EXPECT_EQ(got[1].kind, "timeout");
    delete a;
    CMessageLayer::StopEngine();
}

TEST_F(EngineTest, BusyObjectIsPolledAgainBeforeTheOthers) {
    CMessageLayer::StartEngine(0);
    CNetReceiver receiver;
    int port = 0;
    Fd listener(rawListen(&port));
    Recorder ra, rb;
    CMessageLayer* a = new CMessageLayer(CMessageLayer::CLIENT, &ra, nullptr);
    CMessageLayer* b = new CMessageLayer(CMessageLayer::CLIENT, &rb, nullptr);
    a->SetSocketBufferSize(0, 1 << 20);
    ASSERT_EQ(a->Connect("127.0.0.1", port, 1000), 0);
    Fd peer(rawAccept(listener.get()));
    const size_t kFlood = 400000;
    std::atomic<size_t> written(0);
    std::atomic<bool> flooded(false);
    std::thread flood([&] {
        const std::string chunk(65536, 'x');
        while (written < kFlood) {
            ssize_t n = ::send(peer.get(), chunk.data(), std::min(chunk.size(), kFlood - written), MSG_NOSIGNAL);
            if (n <= 0) break;
            written += (size_t)n;
        }
        flooded = true;
    });
    // The bytes pile up at A: more than two reads of 65536 bytes wait there
    // (what the peer wrote less what its socket still holds), however long
    // the machine takes to move them.
    bool piled = eventually(
        [&] {
            size_t w = written;
            int unsent = 0;
            return ioctl(peer.get(), SIOCOUTQ, &unsent) == 0 && w > (size_t)unsent + 2 * 65536;
        },
        5000);
    EXPECT_TRUE(piled);
    b->SetTimer(1000, 0, 2);
    receiver.run();  // A: a full read, so A again
    receiver.run();
    EXPECT_EQ(rb.count("timeout"), 0u) << "B waits while A has more to read";
    for (int i = 0; i < 40 && rb.count("timeout") == 0; ++i) receiver.run();
    EXPECT_EQ(rb.count("timeout"), 1u);
    for (int i = 0; i < 1000 && !flooded; ++i) receiver.run();
    flood.join();
    peer.reset();
    delete a;
    delete b;
    CMessageLayer::StopEngine();
}

TEST_F(EngineTest, TwoReceiversShareTheLayersAndStopEngineEndsThem) {
    CMessageLayer::StartEngine(2);
    {
        EchoServer server;
        Recorder r;
        CMessageLayer* client = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
        ASSERT_EQ(client->Connect("127.0.0.1", server.port, 1000), 0);
        for (uint32 i = 0; i < 20; ++i) ASSERT_EQ(send(client, heartbeat(i)), 0);
        ASSERT_TRUE(r.waitCount("message", 20));
        std::vector<Event> got = r.of("message");
        for (uint32 i = 0; i < 20; ++i) EXPECT_EQ(got[i].seq, i);
        delete client;
        ASSERT_TRUE(eventually([&] { return server.liveCount() == 0; }));
    }
    CMessageLayer::StopEngine();
    // No receiver runs any more: a due timer stays unreported.
    Recorder r;
    CMessageLayer* idle = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
    idle->SetTimer(5, 0, 1);
    sleepMs(40);
    EXPECT_EQ(r.count("timeout"), 0u);
    delete idle;
}

// The engine is shared: every start holds it, every stop lets go of one
// hold, and only the last stop ends it; a later start with more threads adds
// them; a stop without a hold does nothing; while nobody holds the engine a
// send is refused, since no answer could be received.
TEST_F(EngineTest, StartsAndStopsAreCountedAndTheLastStopEndsTheEngine) {
    CMessageLayer::StartEngine(0);  // a holder that polls by hand
    EXPECT_FALSE(EngineReceiversRunning());
    CMessageLayer::StartEngine(1);  // another one, with a thread
    EXPECT_TRUE(EngineReceiversRunning());
    {
        EchoServer server;
        Recorder r;
        CMessageLayer* client = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
        ASSERT_EQ(client->Connect("127.0.0.1", server.port, 1000), 0);
        CMessageLayer::StopEngine();  // one holder lets go
        EXPECT_TRUE(EngineReceiversRunning());
        ASSERT_EQ(send(client, heartbeat(1)), 0);
        EXPECT_TRUE(r.waitCount("message", 1)) << "the other holder's layers are still served";
        delete client;
        ASSERT_TRUE(eventually([&] { return server.liveCount() == 0; }));
    }
    CMessageLayer::StopEngine();  // the last hold
    EXPECT_FALSE(EngineReceiversRunning());
    CMessageLayer::StopEngine();  // no hold: nothing

    int port = 0;
    Fd listener(rawListen(&port));
    Recorder r;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
    ASSERT_EQ(layer->Connect("127.0.0.1", port, 1000), 0);
    EXPECT_EQ(send(layer, heartbeat(2)), -1) << "no engine runs";
    delete layer;
}

TEST_F(EngineTest, HandlersDeleteOtherLayersFromInsideCallbacks) {
    CMessageLayer::StartEngine(1);
    {
        EchoServer server;
        Recorder ra, rb, rc, rd;
        CMessageLayer* a = new CMessageLayer(CMessageLayer::CLIENT, &ra, nullptr);
        std::atomic<CMessageLayer*> b(new CMessageLayer(CMessageLayer::CLIENT, &rb, nullptr));
        std::atomic<CMessageLayer*> c(new CMessageLayer(CMessageLayer::CLIENT, &rc, nullptr));
        std::atomic<CMessageLayer*> d(new CMessageLayer(CMessageLayer::CLIENT, &rd, nullptr));
        for (CMessageLayer* l : {a, b.load(), c.load()}) ASSERT_EQ(l->Connect("127.0.0.1", server.port, 1000), 0);
        ASSERT_TRUE(eventually([&] { return server.liveCount() == 3; }));

        // B and C keep their connections busy while A's callbacks delete them.
        rb.timeoutHook = [](CMessageLayer* l, TimerId) { send(l, heartbeat(1)); };
        rc.timeoutHook = [](CMessageLayer* l, TimerId) { send(l, heartbeat(1)); };
        ra.messageHook = [&](CMessageLayer*, CFLMessage*, char*) { delete b.exchange(nullptr); };
        ra.timeoutHook = [&](CMessageLayer*, TimerId) { delete c.exchange(nullptr); };
        ra.userDataHook = [&](CMessageLayer*, void*) { delete d.exchange(nullptr); };
        b.load()->SetTimer(1, 0, 0);
        c.load()->SetTimer(1, 0, 0);
        sleepMs(30);

        ASSERT_EQ(send(a, heartbeat(7)), 0);            // the answer deletes B
        a->SetTimer(10, 10, 1);                         // the first report deletes C
        CMessageLayer::SendUserData(a->ID(), nullptr);  // deletes D
        ASSERT_TRUE(eventually([&] { return !b.load() && !c.load() && !d.load(); }));
        size_t bEvents = rb.events().size(), cEvents = rc.events().size();
        sleepMs(30);
        EXPECT_EQ(rb.events().size(), bEvents) << "nothing reaches a deleted layer";
        EXPECT_EQ(rc.events().size(), cEvents);
        // The accepted ends of B and C saw the closes and deleted themselves.
        EXPECT_TRUE(eventually([&] { return server.liveCount() == 1; }));
        EXPECT_EQ(Access::beans(server.layer), 1u);

        // A still works.
        size_t before = ra.count("message");
        ASSERT_EQ(send(a, heartbeat(8)), 0);
        EXPECT_TRUE(ra.waitCount("message", before + 1));
        delete a;
    }
    CMessageLayer::StopEngine();
}

TEST_F(EngineTest, LayersComeAndGoWhileTheReceiverPollsThem) {
    CMessageLayer::StartEngine(1);
    {
        EchoServer server;
        std::atomic<bool> stop(false);
        std::atomic<int> answered(0);
        std::vector<std::thread> workers;
        for (int w = 0; w < 3; ++w) {
            workers.emplace_back([&, w] {
                std::mt19937 rng((unsigned)w + 1);
                while (!stop) {
                    Recorder r;
                    CMessageLayer* l = new CMessageLayer(CMessageLayer::CLIENT, &r, nullptr);
                    l->SetTimer(1, 0, 0);
                    if (l->Connect("127.0.0.1", server.port, 1000) == 0) {
                        for (uint32 i = 0; i < 5; ++i) send(l, heartbeat(i));
                        switch (rng() % 3) {  // delete at once, soon, or after the answers
                            case 0:
                                break;
                            case 1:
                                sleepMs(2);
                                break;
                            default:
                                r.waitCount("message", 5, 500);
                        }
                        answered += (int)r.count("message");
                        CMessageLayer::SendUserData(l->ID(), &r);
                    }
                    delete l;  // maybe while the receiver is inside its poll
                }
            });
        }
        sleepMs(600);
        stop = true;
        for (std::thread& t : workers) t.join();
        EXPECT_GT(answered.load(), 0);
        EXPECT_TRUE(eventually([&] { return server.liveCount() == 0; }));
    }
    CMessageLayer::StopEngine();
    qrn::DMutexGuard g(&g_vec_mtx);
    EXPECT_TRUE(g_tpo_vec.empty());
}

}  // namespace
