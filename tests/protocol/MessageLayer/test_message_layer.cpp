// The connection layer over real loopback connections, with one receiver
// thread: session messages both ways, acknowledgements, timers, user data,
// large bodies, and peers that misbehave.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "layer_support.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"

namespace {

using namespace layertest;
typedef MessageLayerTestAccess Access;

// Sends msg from a new reference of the caller: the layer keeps its own.
int send(CMessageLayer* layer, CFLMessage* msg, bool reuse = false) {
    msg->addRef();
    int r = layer->SendMsg(msg, reuse);
    msg->release();
    return r;
}

CFLHeartBeatRequest* heartbeat(uint32 seq) {
    CFLHeartBeatRequest* m = new CFLHeartBeatRequest;
    strcpy(m->_destIp, "127.0.0.1");
    m->_destPort = 9000;
    m->_sequence = seq;
    m->_expires = 60;
    return m;
}

// An unknown-operation request with an inline body of bodyLen bytes.
CFLUnknownPacketRequest* inlineRequest(int bodyLen, uint32 seq = 0) {
    CFLUnknownPacketRequest* m = new CFLUnknownPacketRequest;
    strcpy(m->_destIp, "127.0.0.1");
    m->_destPort = 9000;
    m->_sequence = seq;
    std::string body = pattern((size_t)bodyLen);
    m->setBody(body.data(), bodyLen);
    m->contentLength = bodyLen;
    m->contentType = CONTENT_TYPE_OCTET_STREAM;
    return m;
}

// A listening layer on 127.0.0.1 that accepts every connection with its
// own recorder; the accepted layers are deleted before the listening one.
// Accepting and recording happen under one lock, which the destructor
// takes to stop accepting before it takes what was accepted: a connection
// the receiver offers meanwhile is left to the listening layer, never
// recorded after the take and so never left behind.
class Server {
public:
    Server() {
        listener.connectHook = [this](CMessageLayer* layer, const PeerInfo* peer) {
            std::lock_guard<std::mutex> g(mu);
            if (!accept || stopping) return;
            accepted.push_back(layer->NewConnect(peer, &conns));
        };
        layer = new CMessageLayer(CMessageLayer::SERVER, &listener, nullptr);
        for (int i = 0; i < 20 && port == 0; ++i) {
            int p = 0;
            Fd probe(rawListen(&p));
            probe.reset();
            if (layer->Listen("127.0.0.1", p) == 0) port = p;
        }
    }
    ~Server() {
        {
            std::lock_guard<std::mutex> g(mu);
            stopping = true;
        }
        for (CMessageLayer* c : take()) delete c;
        delete layer;
    }
    // The accepted layers, handed over to the caller.
    std::vector<CMessageLayer*> take() {
        std::lock_guard<std::mutex> g(mu);
        std::vector<CMessageLayer*> out;
        out.swap(accepted);
        return out;
    }
    CMessageLayer* conn(size_t i) {
        std::lock_guard<std::mutex> g(mu);
        return i < accepted.size() ? accepted[i] : nullptr;
    }
    size_t connCount() {
        std::lock_guard<std::mutex> g(mu);
        return accepted.size();
    }
    bool forget(CMessageLayer* c) {
        std::lock_guard<std::mutex> g(mu);
        for (size_t i = 0; i < accepted.size(); ++i)
            if (accepted[i] == c) {
                accepted.erase(accepted.begin() + (long)i);
                return true;
            }
        return false;
    }

    Recorder listener;  // the listening layer's handler
    Recorder conns;     // the accepted connections' handler
    CMessageLayer* layer = nullptr;
    int port = 0;
    std::atomic<bool> accept{true};

private:
    std::mutex mu;
    bool stopping = false;  // under mu
    std::vector<CMessageLayer*> accepted;
};

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        baseline = CFLMessage::GetCFLMsgCount();
        CMessageLayer::StartEngine(1);
    }
    void TearDown() override {
        CMessageLayer::StopEngine();
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << "every message was released";
    }
    int baseline = 0;
};

TEST_F(LayerTest, RegisterAndHeartbeatWithResponsesAndAcknowledgements) {
    Server server;
    ASSERT_NE(server.port, 0);
    server.conns.messageHook = [](CMessageLayer* conn, CFLMessage* msg, char*) {
        CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(msg);
        if (req == nullptr) return;
        CFLMessageResponse* resp = req->createResponse(200, "OK");
        if (CFLRegisterToBlsResponse* r = dynamic_cast<CFLRegisterToBlsResponse*>(resp)) {
            r->_expires = 90;
            r->_svrId = dynamic_cast<CFLRegisterToBlsRequest*>(req)->_svrId;
        }
        if (CFLHeartBeatResponse* r = dynamic_cast<CFLHeartBeatResponse*>(resp)) r->_expires = 30;
        EXPECT_EQ(send(conn, resp), 0);
    };
    std::mutex mu;
    int expires = 0, svrId = 0;
    Recorder client;
    client.messageHook = [&](CMessageLayer*, CFLMessage* msg, char*) {
        std::lock_guard<std::mutex> g(mu);
        if (CFLRegisterToBlsResponse* r = dynamic_cast<CFLRegisterToBlsResponse*>(msg)) {
            expires = r->_expires;
            svrId = r->_svrId;
        }
        if (CFLHeartBeatResponse* r = dynamic_cast<CFLHeartBeatResponse*>(msg)) expires += (int)r->_expires * 1000;
    };
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    EXPECT_TRUE(layer->IsConnected());
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));

    CFLRegisterToBlsRequest* reg = new CFLRegisterToBlsRequest;
    strcpy(reg->_destIp, "127.0.0.1");
    reg->_destPort = server.port;
    reg->_sequence = 1;
    reg->_svrType = 14;
    reg->_svrId = 4242;
    ASSERT_EQ(send(layer, reg), 0);
    ASSERT_EQ(send(layer, heartbeat(2)), 0);

    ASSERT_TRUE(client.waitCount("message", 2));
    std::vector<Event> got = client.of("message");
    EXPECT_EQ(got[0].op, CFL_REGISTER_TO_BLS);
    EXPECT_EQ(got[0].type, 2);
    EXPECT_EQ(got[0].seq, 1u);
    EXPECT_EQ(got[0].result, 200);
    EXPECT_EQ(got[1].op, CFL_HEARTBEAT);
    EXPECT_EQ(got[1].seq, 2u);
    {
        std::lock_guard<std::mutex> g(mu);
        EXPECT_EQ(expires, 30090);
        EXPECT_EQ(svrId, 4242);
    }
    std::vector<Event> asked = server.conns.of("message");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].layer, server.conn(0));
    EXPECT_EQ(asked[0].op, CFL_REGISTER_TO_BLS);

    // Every written frame is acknowledged and its message released.
    EXPECT_TRUE(eventually([&] { return Access::pending(layer) == 0 && Access::pending(server.conn(0)) == 0; }));
    EXPECT_EQ(Access::pendingBytes(layer), 0);
    EXPECT_TRUE(eventually([&] { return CFLMessage::GetCFLMsgCount() == baseline; }));
    delete layer;
}

TEST_F(LayerTest, SendRefusals) {
    Recorder client;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    CFLHeartBeatRequest* m = heartbeat(1);
    m->addRef();
    EXPECT_EQ(layer->SendMsg(m, false), -1) << "not connected";
    EXPECT_EQ(layer->SendMsg(nullptr, false), -1);
    CMessageLayer inert;
    EXPECT_EQ(inert.SendMsg(m, false), -1);
    EXPECT_EQ(inert.Connect("127.0.0.1", 1, 100), -1);
    EXPECT_EQ(inert.SetTimer(10, 10, 1), 0);
    EXPECT_EQ(layer->Connect("127.0.0.1", 1, 300), -1) << "nothing listens on port 1";
    EXPECT_FALSE(layer->IsConnected());
    EXPECT_EQ(m->release(), 0) << "a refused message is not held by the layer";

    Server server;
    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    // A large body never sent cannot be sent again as it was.
    CFLUnknownPacketRequest* big = inlineRequest(0);
    std::string body = pattern(20000);
    big->attachLargeBody(&body[0], (int)body.size());
    EXPECT_EQ(send(layer, big, true), -3);
    // A class that writes an inline body of its own cannot announce the
    // attached large body: refused instead of sending a broken frame.
    CFLHeartBeatRequest* hb = heartbeat(2);
    hb->attachLargeBody(&body[0], (int)body.size());
    EXPECT_EQ(send(layer, hb), -1);
    // A head that announces a large body when none is attached: refused
    // instead of sending the frame buffer and the bytes behind it.
    CFLUnknownPacketRequest* lying = inlineRequest(0);
    lying->contentLength = 20000;
    EXPECT_EQ(send(layer, lying), -1);
    lying = inlineRequest(0);
    lying->contentLength = 8192;  // head and announced body would fit the buffer
    EXPECT_EQ(send(layer, lying), -1);
    EXPECT_EQ(layer->Close(), 0);
    EXPECT_EQ(layer->Close(), 0) << "a second close does nothing";
    EXPECT_FALSE(layer->IsConnected());
    EXPECT_EQ(client.count("close"), 0u) << "Close() reports nothing";
    delete layer;
}

// Send ids wrap from INT_MAX to 0; an acknowledgement releases the sends
// written up to and including its id, in the order they were sent.
struct AckCase {
    const char* name;
    std::vector<int> sent;  // pending send ids, in send order
    int ack;
    std::vector<int> left;  // in key order
};

TEST_F(LayerTest, AcknowledgementsReleaseInSendOrderAcrossTheWrap) {
    const int M = INT_MAX;
    const AckCase cases[] = {
        {"plain", {3, 4, 5, 6}, 5, {6}},
        {"unknown id", {3, 4, 5, 6}, 7, {3, 4, 5, 6}},
        {"last id", {3, 4, 5, 6}, 6, {}},
        {"past the wrap", {M - 1, M, 0, 1}, 0, {1}},
        {"before the wrap", {M - 1, M, 0, 1}, M, {0, 1}},
        {"all across the wrap", {M - 1, M, 0, 1}, 1, {}},
        {"unknown id before the wrap", {M - 1, M, 0, 1}, M - 2, {0, 1, M - 1, M}},
        {"unknown id after the wrap", {M - 1, M, 0, 1}, 2, {0, 1, M - 1, M}},
    };
    for (const AckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder client;
        CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
        CFLHeartBeatRequest* m = heartbeat(1);
        m->addRef();
        ASSERT_EQ(m->serialize(), 0);
        int frame = m->getLength();
        for (int id : c.sent) Access::track(layer, id, m);
        layer->onSendDataAck(1, 0, c.ack, 0);
        EXPECT_EQ(Access::pendingIds(layer), c.left);
        EXPECT_EQ(Access::pendingBytes(layer), frame * (int)c.left.size());
        delete layer;  // releases the rest
        m->release();
    }
}

TEST_F(LayerTest, TimersFireUntilCancelledAndReachTheLayerThatSetThem) {
    Server server;
    Recorder client;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    TimerId t = layer->SetTimer(15, 5, 7);  // runs unconnected too
    ASSERT_GT(t, 0);
    ASSERT_TRUE(client.waitCount("timeout", 3));
    layer->CancelTimer(t);
    // A report under way when the cancel came may still arrive; one of a
    // timer set after the cancel comes behind it. That timer, with the same
    // interval, then measures how long t had to fire again.
    TimerId mark = layer->SetTimer(15, 0, 8);
    auto reportsOf = [&client](TimerId id) {
        size_t n = 0;
        for (const Event& e : client.of("timeout")) n += e.timer == id;
        return n;
    };
    ASSERT_TRUE(eventually([&] { return reportsOf(mark) >= 1; }));
    size_t after = reportsOf(t);
    ASSERT_TRUE(eventually([&] { return reportsOf(mark) >= 5; }));
    layer->CancelTimer(mark);
    EXPECT_EQ(reportsOf(t), after) << "no report after the cancel settled";
    for (const Event& e : client.of("timeout")) {
        EXPECT_EQ(e.layer, layer);
        EXPECT_TRUE(e.timer == t || e.timer == mark) << e.timer;
        EXPECT_EQ(e.context, e.timer == mark ? 8 : 7);
    }

    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));
    CMessageLayer* conn = server.conn(0);
    TimerId onConn = conn->SetTimer(10, 10, 9);
    TimerId onListener = server.layer->SetTimer(10, 10, 11);
    EXPECT_EQ(Access::timers(server.layer), 1u);
    ASSERT_TRUE(server.conns.waitCount("timeout", 2));
    ASSERT_TRUE(server.listener.waitCount("timeout", 2));
    conn->CancelTimer(onConn);
    server.layer->CancelTimer(onListener);
    EXPECT_EQ(Access::timers(server.layer), 0u);
    for (const Event& e : server.conns.of("timeout")) {
        EXPECT_EQ(e.layer, conn);
        EXPECT_EQ(e.timer, onConn);
        EXPECT_EQ(e.context, 9);
    }
    for (const Event& e : server.listener.of("timeout")) {
        EXPECT_EQ(e.layer, server.layer);
        EXPECT_EQ(e.context, 11);
    }

    // Deleting an accepted connection drops the timers it still has.
    conn->SetTimer(10, 10, 12);
    EXPECT_EQ(Access::timers(server.layer), 1u);
    ASSERT_TRUE(server.forget(conn));
    delete conn;
    EXPECT_EQ(Access::timers(server.layer), 0u);
    delete layer;
}

TEST_F(LayerTest, UserDataReachesTheLayersHandler) {
    Recorder a, b;
    CMessageLayer* la = new CMessageLayer(CMessageLayer::CLIENT, &a, nullptr);
    CMessageLayer* lb = new CMessageLayer(CMessageLayer::CLIENT, &b, nullptr);
    uint32 gone = lb->ID();
    delete lb;
    int x = 1, y = 2;
    CMessageLayer::SendUserData(gone, &y);  // dropped
    CMessageLayer::SendUserData(la->ID(), &x);
    ASSERT_TRUE(a.waitCount("userdata", 1));
    EXPECT_EQ(a.of("userdata")[0].userData, &x);
    EXPECT_EQ(a.of("userdata")[0].layer, la);
    EXPECT_EQ(b.count("userdata"), 0u);
    EXPECT_NE(la->ID(), gone);
    delete la;
}

TEST_F(LayerTest, PeerSendingOneByteAtATimeOrManyFramesAtOnce) {
    Server server;
    Fd peer(rawConnect(server.port));
    ASSERT_GE(peer.get(), 0);
    std::string slow = heartbeatFrame(1);
    for (char c : slow) {
        ASSERT_TRUE(sendAll(peer.get(), std::string(1, c)));
        sleepMs(1);
    }
    ASSERT_TRUE(server.conns.waitCount("message", 1));
    ASSERT_TRUE(sendAll(peer.get(), heartbeatFrame(2) + heartbeatFrame(3) + heartbeatFrame(4)));
    ASSERT_TRUE(server.conns.waitCount("message", 4));
    std::vector<Event> got = server.conns.of("message");
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].seq, i + 1);
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(LayerTest, LargeBodiesBothWays) {
    Server server;
    const std::string up = pattern(100000, 3), down = pattern(300000, 5);
    server.conns.messageHook = [&](CMessageLayer* conn, CFLMessage* msg, char* body) {
        if (body == nullptr) return;
        CFLUnknownPacketResponse* resp = new CFLUnknownPacketResponse;
        resp->_sequence = msg->_sequence;
        resp->attachLargeBody(const_cast<char*>(down.data()), (int)down.size());
        EXPECT_EQ(send(conn, resp), 0);
    };
    Recorder client;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    CFLUnknownPacketRequest* req = inlineRequest(0, 5);
    req->attachLargeBody(const_cast<char*>(up.data()), (int)up.size());
    req->addRef();
    ASSERT_EQ(layer->SendMsg(req, false), 0);
    HTTPCommon* frame = req;
    EXPECT_EQ(frame->contentLength, 100000);
    EXPECT_EQ(frame->contentType, CONTENT_TYPE_OCTET_STREAM);
    EXPECT_EQ(req->_sendBufLen, frame->getLength());
    ASSERT_EQ(layer->SendMsg(req, true), 0) << "the stored frame goes out again";
    req->release();
    ASSERT_EQ(send(layer, heartbeat(6)), 0);

    ASSERT_TRUE(server.conns.waitCount("message", 3));
    std::vector<Event> got = server.conns.of("message");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(got[i].large);
        EXPECT_EQ(got[i].seq, 5u);
        EXPECT_TRUE(got[i].body == up) << "large body " << i << " arrived intact";
    }
    EXPECT_FALSE(got[2].large);
    EXPECT_EQ(got[2].seq, 6u);
    ASSERT_TRUE(client.waitCount("message", 2));
    for (const Event& e : client.of("message")) {
        EXPECT_TRUE(e.large);
        EXPECT_TRUE(e.body == down);
    }
    EXPECT_TRUE(eventually([&] { return Access::pending(layer) == 0; }));
    delete layer;
}

TEST_F(LayerTest, PeerClosingMidFrameLeavesNothingForTheNextConnection) {
    int port = 0;
    Fd listener(rawListen(&port));
    Recorder client;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    const std::string halves[] = {heartbeatFrame(1).substr(0, 60), unknownHead(50000, 2) + pattern(1000)};
    size_t closes = 0;
    for (const std::string& half : halves) {
        ASSERT_EQ(layer->Connect("127.0.0.1", port, 1000), 0);
        Fd peer(rawAccept(listener.get()));
        ASSERT_TRUE(sendAll(peer.get(), half));
        sleepMs(30);
        peer.reset();
        ASSERT_TRUE(client.waitCount("close", ++closes));
        EXPECT_FALSE(layer->IsConnected());
    }
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline + 1) << "the half-collected large message";

    ASSERT_EQ(layer->Connect("127.0.0.1", port, 1000), 0);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline) << "the connect dropped it";
    Fd peer(rawAccept(listener.get()));
    ASSERT_TRUE(sendAll(peer.get(), heartbeatFrame(3)));
    ASSERT_TRUE(client.waitCount("message", 1));
    sleepMs(20);
    std::vector<Event> got = client.of("message");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].seq, 3u);
    EXPECT_EQ(got[0].op, CFL_HEARTBEAT);
    delete layer;
}

TEST_F(LayerTest, GarbageAndHugeLengthsNeitherCrashNorAllocate) {
    Server server;
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"binary garbage", std::string("\x00\xff\r\n\r\n\x01 GET\r\n\r\n", 14) + pattern(5000)},
        {"Content-Length of 2 GiB", rawHead(2147483647, "invalidOperation") + pattern(100)},
        {"Content-Length beyond int", rawHead(99999999999LL, "invalidOperation") + pattern(100)},
        {"negative Content-Length", rawHead(-5, "heartbeat", 9) + "expires=1"},
    };
    size_t closes = 0;
    for (const auto& c : cases) {
        Fd peer(rawConnect(server.port));
        ASSERT_TRUE(sendAll(peer.get(), c.bytes)) << c.name;
        sleepMs(30);
        peer.reset();
        ASSERT_TRUE(server.conns.waitCount("close", ++closes)) << c.name;
    }
    for (const Event& e : server.conns.of("message")) EXPECT_EQ(e.seq, 9u) << "only the frame without a body";
    for (CMessageLayer* c : server.take()) delete c;

    // The server still serves a well-behaved peer.
    Fd peer(rawConnect(server.port));
    ASSERT_TRUE(sendAll(peer.get(), heartbeatFrame(10)));
    ASSERT_TRUE(eventually([&] {
        for (const Event& e : server.conns.of("message"))
            if (e.seq == 10u) return true;
        return false;
    }));
}

TEST_F(LayerTest, PeerThatNeverReadsHitsTheSendLimitWithoutSigpipe) {
    signal(SIGPIPE, SIG_DFL);  // a raised SIGPIPE would end the test program
    Server server;
    server.layer->SetSocketBufferSize(4096, 4096);
    Fd peer(rawConnect(server.port, 4096));
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));
    CMessageLayer* conn = server.conn(0);
    conn->SetMaxSendBufferSize(64 * 1024);

    int result = 0, sent = 0;
    for (; sent < 5000 && result == 0; ++sent) {
        result = send(conn, inlineRequest(4000, (uint32)sent));
        if (sent % 16 == 0) sleepMs(1);  // let the receiver write and acknowledge
    }
    EXPECT_EQ(result, -2) << "after " << sent << " sends";
    // The refusal came at the limit; the receiver may have written a few
    // frames into the socket since, but a peer that never reads keeps the
    // rest pending.
    EXPECT_GT(Access::pendingBytes(conn), 0);

    // The peer goes away without reading: what was pending is released, and
    // further sends fail instead of raising SIGPIPE.
    abortiveClose(peer);
    ASSERT_TRUE(server.conns.waitCount("close", 1));
    EXPECT_TRUE(eventually([&] { return Access::pending(conn) == 0u && Access::pendingBytes(conn) == 0; }));
    EXPECT_EQ(send(conn, heartbeat(1)), -1);
    EXPECT_TRUE(eventually([&] { return CFLMessage::GetCFLMsgCount() == baseline; }));
}

TEST_F(LayerTest, WritesToAResetPeerRaiseNoSigpipe) {
    signal(SIGPIPE, SIG_DFL);
    Server server;
    Fd peer(rawConnect(server.port));
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));
    CMessageLayer* conn = server.conn(0);
    ASSERT_EQ(send(conn, heartbeat(1)), 0);
    abortiveClose(peer);
    for (int i = 0; i < 50 && conn->IsConnected(); ++i) {
        send(conn, inlineRequest(4000));
        sleepMs(1);
    }
    EXPECT_TRUE(server.conns.waitCount("close", 1));
}

TEST_F(LayerTest, CloseOfAnAcceptedConnectionReleasesItsUnwrittenSends) {
    Server server;
    server.layer->SetSocketBufferSize(4096, 4096);
    Fd peer(rawConnect(server.port, 4096));
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));
    CMessageLayer* conn = server.conn(0);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(send(conn, inlineRequest(4000)), 0);
    EXPECT_GT(Access::pending(conn), 0u) << "the peer reads nothing";
    EXPECT_EQ(conn->Close(), 0);
    EXPECT_EQ(Access::pending(conn), 0u);
    EXPECT_EQ(Access::pendingBytes(conn), 0);
    EXPECT_EQ(Access::beans(server.layer), 0u);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
    EXPECT_EQ(server.conns.count("close"), 0u);
}

TEST_F(LayerTest, UnacceptedConnectionClosesReachTheListeningLayer) {
    Server server;
    server.accept = false;
    Fd peer(rawConnect(server.port));
    ASSERT_TRUE(server.listener.waitCount("connect", 1));
    peer.reset();
    ASSERT_TRUE(server.listener.waitCount("close", 1));
    EXPECT_EQ(server.listener.of("close")[0].layer, server.layer);
}

TEST_F(LayerTest, DuplicateConnectionIdKeepsTheFirstLayer) {
    Server server;
    Fd peer(rawConnect(server.port));
    ASSERT_TRUE(eventually([&] { return server.connCount() == 1; }));
    // The first connection of a new server object has connection id 1.
    PeerInfo again = {1, "127.0.0.1", 0};
    CMessageLayer* dup = server.layer->NewConnect(&again, &server.conns);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(Access::beans(server.layer), 1u);
    ASSERT_TRUE(sendAll(peer.get(), heartbeatFrame(1)));
    ASSERT_TRUE(server.conns.waitCount("message", 1));
    EXPECT_EQ(server.conns.of("message")[0].layer, server.conn(0));
    delete dup;
    EXPECT_EQ(Access::beans(server.layer), 1u) << "deleting the duplicate leaves the first entry";
}

TEST_F(LayerTest, CallbacksHoldNoLockThatAnotherThreadNeeds) {
    Server server;
    // Inside each callback another thread sends, sets and cancels a timer and
    // closes on the same layer and transport object, and the callback waits
    // for it: any lock held across the callback would hang here.
    server.conns.messageHook = [](CMessageLayer* conn, CFLMessage* msg, char*) {
        CFLMessageResponse* resp = dynamic_cast<CFLMessageRequest*>(msg)->createResponse(200, "OK");
        std::thread other([&] {
            EXPECT_EQ(send(conn, resp), 0);
            conn->CancelTimer(conn->SetTimer(1000, 1000, 1));
        });
        other.join();
    };
    Recorder client;
    std::atomic<int> sentFromTimer(0);
    client.timeoutHook = [&](CMessageLayer* layer, TimerId id) {
        std::thread other([&] {
            if (send(layer, heartbeat(2)) == 0) ++sentFromTimer;
            layer->CancelTimer(id);
        });
        other.join();
    };
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    ASSERT_EQ(send(layer, heartbeat(1)), 0);
    ASSERT_TRUE(client.waitCount("message", 1));
    layer->SetTimer(5, 5, 3);
    ASSERT_TRUE(client.waitCount("message", 2));
    EXPECT_GE(sentFromTimer.load(), 1);
    delete layer;
}

// The peer resets the connection as soon as it is accepted, and the connect
// is held after the transport made it: the receiver reports the close before
// Connect() returns, and the layer must not be left "connected" afterwards.
TEST_F(LayerTest, CloseReportedWhileConnectIsUnderWayLeavesTheLayerUnconnected) {
    Recorder client;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &client, nullptr);
    // On a loaded machine the reset can reach the socket before the
    // transport's own connect has finished, which then fails by itself and
    // reports no close: such an attempt shows nothing and is made again.
    int result = 0;
    for (int attempt = 0; attempt < 5 && client.count("close") == 0; ++attempt) {
        int port = 0;
        Fd listener(rawListen(&port));
        ASSERT_GE(listener.get(), 0);
        std::thread resetter([&] {
            Fd conn(rawAccept(listener.get()));
            abortiveClose(conn);
        });
        // Connect() is held until the receiver has reported the close (at
        // most 2 s, so a loaded machine cannot make the close come too late).
        connectHoldMs() = 2000;
        connectHoldUntil() = [&client] { return client.count("close") >= 1; };
        result = layer->Connect("127.0.0.1", port, 1000);
        connectHoldMs() = 0;
        connectHoldUntil() = nullptr;
        resetter.join();
    }
    EXPECT_EQ(client.count("close"), 1u) << "the close came while Connect() was held";
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(layer->IsConnected());
    EXPECT_EQ(send(layer, heartbeat(1)), -1);

    // The layer connects again as usual.
    Server server;
    ASSERT_EQ(layer->Connect("127.0.0.1", server.port, 1000), 0);
    EXPECT_TRUE(layer->IsConnected());
    ASSERT_EQ(send(layer, heartbeat(2)), 0);
    ASSERT_TRUE(server.conns.waitCount("message", 1));
    delete layer;
}

TEST_F(LayerTest, ConnectThatHangsDoesNotStallOtherConnections) {
    // A listener whose accept queue is full drops new connection attempts,
    // so a connect to it waits out its whole time-out.
    int port = 0;
    Fd full(rawListen(&port));
    ASSERT_EQ(::listen(full.get(), 0), 0);
    std::vector<std::unique_ptr<Fd>> fillers;
    for (int i = 0; i < 4; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a = loopback(port);
        ::connect(fd, (sockaddr*)&a, sizeof a);
        fillers.emplace_back(new Fd(fd));
    }
    sleepMs(20);

    Server server;
    Recorder busy;
    CMessageLayer* working = new CMessageLayer(CMessageLayer::CLIENT, &busy, nullptr);
    ASSERT_EQ(working->Connect("127.0.0.1", server.port, 1000), 0);
    server.conns.messageHook = [](CMessageLayer* conn, CFLMessage* msg, char*) {
        send(conn, dynamic_cast<CFLMessageRequest*>(msg)->createResponse(200, "OK"));
    };

    Recorder stuck;
    CMessageLayer* hanging = new CMessageLayer(CMessageLayer::CLIENT, &stuck, nullptr);
    std::atomic<bool> done(false);
    Clock::time_point t0 = Clock::now();
    long connectMs = 0;
    std::thread connector([&] {
        hanging->Connect("127.0.0.1", port, 800);
        connectMs = (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
        done = true;
    });
    sleepMs(50);
    int answered = 0;
    for (uint32 i = 0; i < 5 && !done; ++i) {
        ASSERT_EQ(send(working, heartbeat(i)), 0);
        if (busy.waitCount("message", i + 1, 700)) ++answered;
    }
    bool stillConnecting = !done;
    connector.join();
    if (connectMs < 600) GTEST_SKIP() << "this system answered the connect at once (" << connectMs << " ms)";
    EXPECT_TRUE(stillConnecting);
    EXPECT_EQ(answered, 5) << "messages flowed while the other connect was pending";
    delete hanging;
    delete working;
}

}  // namespace
