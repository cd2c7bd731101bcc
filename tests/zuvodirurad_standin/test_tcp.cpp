// The TCP transport over real loopback sockets.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zuvodirurad.h"

namespace {

using Clock = std::chrono::steady_clock;

// The cast drops the fraction, so 399.9 ms reads as 399. The steady clock keeps the result
// unaffected by changes to the system time.
long msSince(Clock::time_point t0) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count());
}

// Records every callback (thread-safe) and runs optional hooks outside its
// own lock, so a hook may call back into the transport.
class Recorder : public ITPListener {
public:
    // The address is copied into a string, so the record stays valid after the callback's pointer
    // is gone.
    struct Connected {
        int connId;
        std::string ip;
        int port;
    };

    // Pieces are appended per connection because TCP keeps no message boundaries: tests compare
    // the joined stream, not single calls. The inner block ends before the hook runs, since mu is
    // not recursive and a hook that asks the recorder for a count would otherwise lock it twice.
    int onData(int engine, int connId, const char* data, int len) override {
        {
            std::lock_guard<std::mutex> g(mu);
            note(engine);
            data_[connId].append(data, static_cast<size_t>(len));
            maxPiece = std::max(maxPiece, len);
            order.push_back("data" + std::to_string(connId));
        }
        if (dataHook) dataHook(connId, std::string(data, static_cast<size_t>(len)));
        return 0;
    }
    int onClose(int engine, int connId) override {
        {
            std::lock_guard<std::mutex> g(mu);
            note(engine);
            closes.push_back(connId);
            order.push_back("close" + std::to_string(connId));
        }
        if (closeHook) closeHook(connId);
        return 0;
    }
    int onConnect(int engine, int connId, const char* ip, int port) override {
        {
            std::lock_guard<std::mutex> g(mu);
            note(engine);
            connects.push_back(Connected{connId, ip, port});
            order.push_back("connect" + std::to_string(connId));
        }
        if (connectHook) connectHook(connId);
        return 0;
    }
    // Acknowledged ids must rise strictly on each connection, so an equal or lower id counts as
    // backward. Violations are counted here and checked by the test later. Acknowledgements stay
    // out of order, which lets tests compare that list exactly without regard to their timing.
    int onSendDataAck(int engine, int connId, int id, int sendLen) override {
        std::lock_guard<std::mutex> g(mu);
        note(engine);
        if (sendLen != 0) ++badAckLen;
        if (lastAck_.count(connId) && id <= lastAck_[connId]) ++backwardAcks;
        lastAck_[connId] = id;
        return 0;
    }
    int onTimeout(int id, int context) override {
        {
            std::lock_guard<std::mutex> g(mu);
            timeouts.push_back(std::make_pair(id, context));
        }
        if (timeoutHook) timeoutHook(id, context);
        return 0;
    }

    std::string data(int connId) {
        std::lock_guard<std::mutex> g(mu);
        // The count check comes first because operator[] would insert an entry for an unknown
        // connection.
        return data_.count(connId) ? data_[connId] : std::string();
    }
    size_t dataSize(int connId) {
        std::lock_guard<std::mutex> g(mu);
        return data_.count(connId) ? data_[connId].size() : 0;
    }
    int lastAck(int connId) {
        std::lock_guard<std::mutex> g(mu);
        // Answers -1 before the first acknowledgement, which is below every id an accepted send
        // gets. Inserting a default entry here would turn that into 0 and also change
        // eventCount().
        return lastAck_.count(connId) ? lastAck_[connId] : -1;
    }
    size_t closeCount() {
        std::lock_guard<std::mutex> g(mu);
        return closes.size();
    }
    size_t connectCount() {
        std::lock_guard<std::mutex> g(mu);
        return connects.size();
    }
    Connected connect(size_t i) {
        std::lock_guard<std::mutex> g(mu);
        // at() throws for a connection not reported yet, so callers wait on connectCount() first.
        // The copy returned can be used after the lock is released.
        return connects.at(i);
    }
    int timeoutsOf(int id) {
        std::lock_guard<std::mutex> g(mu);
        return static_cast<int>(std::count_if(timeouts.begin(), timeouts.end(),
                                              [id](const std::pair<int, int>& t) { return t.first == id; }));
    }
    // Serves for before-and-after comparison: lastAck_ contributes the number of connections
    // acknowledged at least once, not the number of acknowledgements.
    size_t eventCount() {
        std::lock_guard<std::mutex> g(mu);
        return order.size() + timeouts.size() + lastAck_.size();
    }

    // An empty hook is skipped. Hooks are read without mu, so they must be set or replaced while
    // no other thread is polling the object.
    std::function<void(int, const std::string&)> dataHook;
    std::function<void(int)> closeHook;
    std::function<void(int)> connectHook;
    std::function<void(int, int)> timeoutHook;

    // Guards the containers and counters below. Tests that read them directly do so under this
    // lock or while no other thread is polling.
    std::mutex mu;
    std::map<int, std::string> data_;
    std::map<int, int> lastAck_;
    std::vector<int> closes;
    std::vector<Connected> connects;
    std::vector<std::pair<int, int>> timeouts;
    std::vector<std::string> order;
    // Holds each engine number once, in the order first seen, so a single-element vector proves
    // that every callback noted carried the same one.
    std::vector<int> engines;
    int maxPiece = 0;
    int badAckLen = 0;
    int backwardAcks = 0;

private:
    // The caller must already hold mu; locking it here again would deadlock.
    void note(int engine) {
        if (std::find(engines.begin(), engines.end(), engine) == engines.end()) engines.push_back(engine);
    }
};

// Polls the objects until done() holds or ms pass; sleeps 1 ms only after a
// round in which every object returned 1.
bool pollUntil(std::initializer_list<ITPObject*> objs, const std::function<bool()>& done, int ms = 5000) {
    // done() is tested before the time, so a condition that already holds succeeds without a poll.
    const Clock::time_point t0 = Clock::now();
    while (!done()) {
        if (msSince(t0) > ms) return false;
        bool again = false;
        // The comparison binds tighter than |=, and |= does not short-circuit: the remaining
        // objects are still polled after one has returned 0, so a busy object cannot starve the
        // others.
        for (ITPObject* o : objs) again |= o->Poll() == 0;
        if (!again) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The condition is never true, so the polling goes on for the whole time. Tests use it to show
// that nothing further is reported.
void pollFor(std::initializer_list<ITPObject*> objs, int ms) {
    pollUntil(
        objs, [] { return false; }, ms);
}

// Polls one object and measures its runs of 0 results, each from the start
// of its first pass. The object ends a run 100 ms after the end of that
// first pass, so a run lasts at most that, its longest pass and a little,
// however slow the machine made the passes.
class RunMeter {
public:
    // For passes of 20, 30 and 50 ms that all return 0, the run lasts 100 ms, its longest pass is
    // 50 ms and beyondPassMs reaches 50. The pass that ends a run with another result adds nothing
    // to the totals. The next call then starts a new run with a fresh start time and longest pass.
    int poll(ITPObject& o) {
        const Clock::time_point pass = Clock::now();
        if (!m_inRun) {
            m_start = pass;
            m_longestPassMs = 0;
        }
        const int r = o.Poll();
        m_longestPassMs = std::max(m_longestPassMs, msSince(pass));
        m_inRun = r == 0;
        if (m_inRun) {
            ++zeros;
            longestRunMs = std::max(longestRunMs, msSince(m_start));
            beyondPassMs = std::max(beyondPassMs, msSince(m_start) - m_longestPassMs);
        }
        return r;
    }

    int zeros = 0;
    long longestRunMs = 0;  // the longest run
    long beyondPassMs = 0;  // the most a run lasted beyond its longest pass

private:
    Clock::time_point m_start;
    long m_longestPassMs = 0;
    bool m_inRun = false;
};

// Finds a port by binding to port 0, which makes the system choose one, and closes the socket
// again. The port is free at that moment but not reserved. Returns -1 if the family is unsupported
// or the bind fails.
int freePort(int family = AF_INET) {
    int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_storage ss;
    std::memset(&ss, 0, sizeof ss);
    socklen_t len;
    if (family == AF_INET) {
        sockaddr_in* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof *a;
    } else {
        sockaddr_in6* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        len = sizeof *a;
    }
    int port = -1;
    // getsockname runs after a successful bind and overwrites ss with the chosen port, which is
    // then converted from network byte order.
    if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) == 0)
        port = family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port)
                                 : ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
    close(fd);
    return port;
}

// Another process may take the port between freePort() and Listen(), so a failure leads to a new
// port, up to 20 times. A colon in the address selects IPv6.
int listenOnFreePort(TPTCPServer& s, const char* ip = "127.0.0.1") {
    const int family = std::strchr(ip, ':') ? AF_INET6 : AF_INET;
    for (int i = 0; i < 20; ++i) {
        int port = freePort(family);
        if (port > 0 && s.Listen(ip, port, 1) == 0) return port;
    }
    return -1;
}

// A server object with its recorder, listening on a free loopback port.
struct Server {
    // Declaration order matters: rec exists before obj is given its address and is destroyed after
    // obj, and port comes last because its initialiser calls Listen() on obj. The transport object
    // owns the mutex passed to it.
    Recorder rec;
    TPTCPServer obj{2, &rec, new CThreadMutex};
    int port = listenOnFreePort(obj);
};

// A client object with its recorder.
struct Client {
    // Declared before obj for the same reason as in Server: the transport must not outlive its
    // listener.
    Recorder rec;
    TPTCPClient obj{3, &rec, new CThreadMutex};
};

// Connects c to s and waits for the server's report; returns its connId.
int connectTo(Client& c, Server& s) {
    // The count before connecting is also the index of the connection that comes next, which lets
    // the function pick out its id when the server has older ones.
    const size_t before = s.rec.connectCount();
    // Gives Connect() up to 2 s, then goes back to 0 before the polling. Connect() can succeed
    // before the server polls, because the system completes the handshake for a listening socket.
    c.obj.SetSelectTimeout(2, 0);
    if (c.obj.Connect("127.0.0.1", s.port) != 0) return -1;
    c.obj.SetSelectTimeout(0, 0);
    if (!pollUntil({&s.obj}, [&] { return s.rec.connectCount() > before; })) return -1;
    return s.rec.connect(before).connId;
}

// A plain listening socket (for peers that never read or never accept).
struct RawListener {
    int fd = -1;
    int port = 0;
    RawListener(int backlog, int rcvBuf) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // Set before listen() so that accepted sockets inherit the small buffer. A size of 0 keeps
        // the system default.
        if (rcvBuf > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvBuf, sizeof rcvBuf);
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd, reinterpret_cast<sockaddr*>(&a), len);
        listen(fd, backlog);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    // Waits at most 2 s, so a connection that never comes gives -1 instead of hanging the test.
    // The caller must close the descriptor returned.
    int acceptOne() {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) != 1) return -1;
        return accept(fd, nullptr, nullptr);
    }
    ~RawListener() { close(fd); }
};

// Gives the same bytes for the same seed. The multiplication wraps, and bits 16 to 23 are taken
// because low bits of such a generator repeat soon: with a 32-bit unsigned, the lowest byte would
// recur every 256 bytes and hide blocks that changed places, while these recur after 16 MiB.
std::string pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>(x >> 16);
    }
    return s;
}

// Brackets each test with Startup and Cleanup. The transport objects are locals of the test
// bodies, so they are destroyed before TearDown() runs.
class TcpTransport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ITPObject::Startup(), 0); }
    void TearDown() override { ITPObject::Cleanup(); }
};

TEST_F(TcpTransport, ExchangesDataBothWaysWithAcknowledgements) {
    Server s;
    ASSERT_GT(s.port, 0);
    Client c;
    EXPECT_LT(c.obj.Send(0, "x", 1), 0) << "not connected yet";
    const int conn = connectTo(c, s);
    ASSERT_GE(conn, 1);
    EXPECT_EQ(s.rec.connect(0).ip, "127.0.0.1");
    EXPECT_GT(s.rec.connect(0).port, 0);

    // The two sends may arrive as one piece or several, so the wait below compares the joined
    // data, and it also waits for the later id, as an acknowledgement is reported separately.
    const int id1 = c.obj.Send(0, "hello ", 6);
    const int id2 = c.obj.Send(0, "world", 5);
    ASSERT_GE(id1, 0);
    EXPECT_GT(id2, id1);
    ASSERT_TRUE(
        pollUntil({&s.obj, &c.obj}, [&] { return s.rec.data(conn) == "hello world" && c.rec.lastAck(0) == id2; }));

    const int id3 = s.obj.Send(conn, "reply", 5);
    ASSERT_GE(id3, 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return c.rec.data(0) == "reply" && s.rec.lastAck(conn) == id3; }));

    // Refused sends: wrong connection, bad arguments.
    EXPECT_LT(s.obj.Send(0, "x", 1), 0);
    // Neither 0 nor an id that was not handed out is a connection of the server, while 0 is the
    // one connection a client has.
    EXPECT_LT(s.obj.Send(conn + 100, "x", 1), 0);
    EXPECT_LT(c.obj.Send(1, "x", 1), 0);
    EXPECT_LT(c.obj.Send(0, nullptr, 1), 0);
    EXPECT_LT(c.obj.Send(0, "x", -1), 0);
    // An empty send is a send like any other.
    const int id4 = c.obj.Send(0, "", 0);
    EXPECT_GT(id4, id2);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return c.rec.lastAck(0) == id4; }));

    EXPECT_EQ(c.rec.badAckLen + s.rec.badAckLen, 0);
    EXPECT_EQ(c.rec.backwardAcks + s.rec.backwardAcks, 0);
    // The numbers are those given to the constructors in Server and Client, passed back with each
    // callback.
    EXPECT_EQ(s.rec.engines, std::vector<int>{2});
    EXPECT_EQ(c.rec.engines, std::vector<int>{3});
    EXPECT_EQ(c.rec.closeCount() + s.rec.closeCount(), 0u);
}

TEST_F(TcpTransport, ServerKeepsSeveralConnectionsApart) {
    Server s;
    ASSERT_GT(s.port, 0);
    // The server answers from inside onData.
    s.rec.dataHook = [&](int connId, const std::string& piece) {
        // The reply is the piece with two characters in front, hence size + 2: "c0" comes back as
        // "toc0". The temporary string lives until the whole expression, including Send(), is
        // done.
        EXPECT_GE(s.obj.Send(connId, ("to" + piece).data(), static_cast<int>(piece.size() + 2)), 0);
    };
    Client c[3];
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = connectTo(c[i], s);
        ASSERT_GE(ids[i], 1);
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
    for (int i = 0; i < 3; ++i) ASSERT_GE(c[i].obj.Send(0, ("c" + std::to_string(i)).data(), 2), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c[0].obj, &c[1].obj, &c[2].obj}, [&] {
        return c[0].rec.data(0) == "toc0" && c[1].rec.data(0) == "toc1" && c[2].rec.data(0) == "toc2";
    }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.rec.data(ids[i]), "c" + std::to_string(i));
        // Each connection is reported before its data.
        std::lock_guard<std::mutex> g(s.rec.mu);
        // The lock is taken by hand because order is read in place and not through an accessor.
        // Comparing positions proves the sequence even though events of the three connections may
        // interleave.
        auto& o = s.rec.order;
        auto conn = std::find(o.begin(), o.end(), "connect" + std::to_string(ids[i]));
        auto data = std::find(o.begin(), o.end(), "data" + std::to_string(ids[i]));
        EXPECT_LT(conn - o.begin(), data - o.begin());
    }

    // Close() on the server drops every connection silently and the
    // listening socket; the server can listen again.
    EXPECT_EQ(s.obj.Close(), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c[0].obj, &c[1].obj, &c[2].obj}, [&] {
        return c[0].rec.closeCount() == 1 && c[1].rec.closeCount() == 1 && c[2].rec.closeCount() == 1;
    }));
    EXPECT_EQ(s.rec.closeCount(), 0u);
    for (int id : ids) EXPECT_LT(s.obj.Send(id, "x", 1), 0);
    // The same port is used again, though connections on it have just been dropped, so Close()
    // must leave it available.
    EXPECT_EQ(s.obj.Listen("127.0.0.1", s.port, 1), 0);
    const int again = connectTo(c[0], s);
    EXPECT_GE(again, 1);
    for (int id : ids) EXPECT_NE(again, id) << "connection ids are never reused";
}

TEST_F(TcpTransport, PeerCloseIsReportedOnceAndTheClientReconnectsWithoutClose) {
    Server s;
    ASSERT_GT(s.port, 0);
    Client c;
    const int first = connectTo(c, s);
    ASSERT_GE(first, 1);

    // Bytes sent just before the close still arrive, and before the report.
    ASSERT_GE(s.obj.Send(first, "bye", 3), 0);
    // The id stops being valid as soon as the call returns, without a Poll(): a second close gives
    // -1 and a send is refused, while the bytes already accepted must still go out.
    EXPECT_EQ(s.obj.CloseConnection(first), 0);
    EXPECT_EQ(s.obj.CloseConnection(first), -1);
    EXPECT_LT(s.obj.Send(first, "x", 1), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return c.rec.closeCount() == 1; }));
    pollFor({&s.obj, &c.obj}, 50);
    EXPECT_EQ(c.rec.closeCount(), 1u);
    EXPECT_EQ(c.rec.closes[0], 0);
    EXPECT_EQ(c.rec.data(0), "bye");
    // There is no "connect0" at the front, because the client gets no onConnect for a connection
    // it opened itself; the success of Connect() tells it.
    EXPECT_EQ(c.rec.order, (std::vector<std::string>{"data0", "close0"}));
    EXPECT_EQ(s.rec.closeCount(), 0u) << "CloseConnection is silent";
    EXPECT_LT(c.obj.Send(0, "x", 1), 0);

    // Same client object, no Close() in between.
    const int second = connectTo(c, s);
    ASSERT_GE(second, 1);
    EXPECT_NE(second, first);
    ASSERT_GE(c.obj.Send(0, "again", 5), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return s.rec.data(second) == "again"; }));

    // A local Close is silent here and reported once at the peer.
    EXPECT_EQ(c.obj.Close(), 0);
    // Closing a client that is already closed succeeds as well.
    EXPECT_EQ(c.obj.Close(), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return s.rec.closeCount() == 1; }));
    pollFor({&s.obj, &c.obj}, 50);
    // The first connection is absent because the server closed it itself; the second was ended by
    // the peer.
    EXPECT_EQ(s.rec.closes, std::vector<int>{second});
    EXPECT_EQ(c.rec.closeCount(), 1u);
}

TEST_F(TcpTransport, CloseFromInsideCallbacks) {
    Server s;
    ASSERT_GT(s.port, 0);
    Client c;
    const int conn = connectTo(c, s);
    ASSERT_GE(conn, 1);

    // The client closes itself while its data is being reported; a nested
    // Poll() does nothing.
    int nestedPoll = -1;
    c.rec.dataHook = [&](int, const std::string&) {
        EXPECT_EQ(c.obj.Close(), 0);
        nestedPoll = c.obj.Poll();
    };
    ASSERT_GE(s.obj.Send(conn, "one", 3), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return s.rec.closeCount() == 1; }));
    pollFor({&s.obj, &c.obj}, 30);
    EXPECT_EQ(nestedPoll, 1);
    EXPECT_EQ(c.rec.data(0), "one");
    // A close made by the client itself is not reported to it, even when made inside its own
    // callback.
    EXPECT_EQ(c.rec.closeCount(), 0u);
    EXPECT_LT(c.obj.Send(0, "x", 1), 0);

    // The server closes a connection while its data is being reported.
    c.rec.dataHook = nullptr;
    const int conn2 = connectTo(c, s);
    ASSERT_GE(conn2, 1);
    s.rec.dataHook = [&](int connId, const std::string&) { EXPECT_EQ(s.obj.CloseConnection(connId), 0); };
    ASSERT_GE(c.obj.Send(0, "two", 3), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return c.rec.closeCount() == 1; }));
    pollFor({&s.obj, &c.obj}, 30);
    EXPECT_EQ(s.rec.data(conn2), "two");
    EXPECT_EQ(s.rec.closeCount(), 1u) << "only the first connection's close";
}

TEST_F(TcpTransport, WriterToAPeerThatNeverReads) {
    // The test only means something while SIGPIPE would still kill us.
    struct sigaction sa;
    // With a null action sigaction only reads the current setting.
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &sa), 0);
    ASSERT_EQ(sa.sa_handler, SIG_DFL);

    // Small buffers on both sides make the system accept little data, so the object's own queue
    // fills soon.
    RawListener peer(8, 4096);
    Client c;
    EXPECT_EQ(c.obj.SetSocketBufferSize(TP_SEND, 4096), 0);
    EXPECT_EQ(c.obj.SetSocketBufferSize(TP_RECEIVE, 0), -1);
    EXPECT_EQ(c.obj.SetMaxQueueLength(4), 0);
    c.obj.SetSelectTimeout(2, 0);
    ASSERT_EQ(c.obj.Connect("127.0.0.1", peer.port), 0);
    const int peerFd = peer.acceptOne();
    ASSERT_GE(peerFd, 0);

    const std::string chunk = pattern(65536, 1);
    int last = -1, sends = 0, refused = 0;
    // At most 2000 chunks of 64 KiB, about 125 MiB, are offered. An id of -2 means the queue is
    // full and ends the loop; another negative id fails the assertion, since last starts at -1 and
    // ids must rise. Polling between sends shows that the limit is reached although the object
    // gets its chance to write.
    for (; sends < 2000 && refused == 0; ++sends) {
        int id = c.obj.Send(0, chunk.data(), static_cast<int>(chunk.size()));
        if (id == -2) {
            refused = 1;
        } else {
            ASSERT_GT(id, last);
            last = id;
        }
        c.obj.Poll();
    }
    ASSERT_EQ(refused, 1) << "queue limit never reached";
    pollFor({&c.obj}, 30);
    EXPECT_EQ(c.obj.Send(0, "x", 1), -2) << "still full: the peer reads nothing";
    EXPECT_LT(c.rec.lastAck(0), last);

    // Without a limit the queue takes more.
    c.obj.SetMaxQueueLength(0);
    // A limit of 0 means none, so this send is accepted while the earlier chunks still wait.
    const int extra = c.obj.Send(0, chunk.data(), static_cast<int>(chunk.size()));
    EXPECT_GT(extra, last);

    // The peer goes away with unread data (a reset): writing on must not
    // raise SIGPIPE, the close is reported once and every send is acknowledged.
    close(peerFd);
    ASSERT_TRUE(pollUntil({&c.obj}, [&] { return c.rec.closeCount() == 1; }));
    pollFor({&c.obj}, 30);
    EXPECT_EQ(c.rec.closeCount(), 1u);
    // The last id is acknowledged though its bytes never reached the peer: an acknowledgement
    // means that the transport is finished with a send, not that it was delivered.
    EXPECT_EQ(c.rec.lastAck(0), extra);
    EXPECT_LT(c.obj.Send(0, "x", 1), 0);
}

TEST_F(TcpTransport, LocalCloseAcknowledgesOutstandingSends) {
    RawListener peer(8, 4096);
    Client c;
    c.obj.SetSocketBufferSize(TP_SEND, 4096);
    c.obj.SetSelectTimeout(2, 0);
    ASSERT_EQ(c.obj.Connect("127.0.0.1", peer.port), 0);
    const int peerFd = peer.acceptOne();
    ASSERT_GE(peerFd, 0);
    const std::string chunk = pattern(1 << 20, 2);
    int last = -1;
    // Queues 24 pieces of 1 MiB, far beyond what the small buffers take, so sends are still
    // outstanding when Close() is called.
    for (int i = 0; i < 24; ++i) last = c.obj.Send(0, chunk.data(), static_cast<int>(chunk.size()));
    ASSERT_GE(last, 0);
    c.obj.Poll();
    ASSERT_LT(c.rec.lastAck(0), last) << "the peer cannot have taken 24 MB";
    EXPECT_EQ(c.obj.Close(), 0);
    // The acknowledgements are checked after a further Poll(); the test does not demand that they
    // have been reported when Close() returns.
    c.obj.Poll();
    EXPECT_EQ(c.rec.lastAck(0), last);
    EXPECT_EQ(c.rec.closeCount(), 0u);
    close(peerFd);
}

TEST_F(TcpTransport, ConnectAndListenFailures) {
    Client c;
    c.obj.SetSelectTimeout(5, 0);
    // Nothing listens on the port that freePort() has released, so loopback refuses the connect
    // instead of leaving it to time out.
    const int closedPort = freePort();
    const Clock::time_point t0 = Clock::now();
    EXPECT_EQ(c.obj.Connect("127.0.0.1", closedPort), -1);
    EXPECT_LT(msSince(t0), 1000) << "a refused connect fails at once";

    struct Case {
        const char* ip;
        int port;
    };
    // Host names must be refused without a lookup, and so must short or decorated addresses. Port
    // 70000 would become 4464 if it were cut to 16 bits, so the range has to be checked before the
    // conversion.
    const Case bad[] = {{nullptr, 80}, {"", 80},          {"localhost", 80}, {"no.such.host", 80},
                        {"1.2.3", 80}, {"127.0.0.1", 0},  {"127.0.0.1", -1}, {"127.0.0.1", 70000},
                        {"[::1]", 80}, {"127.0.0.1 ", 80}};
    for (const Case& k : bad) EXPECT_EQ(c.obj.Connect(k.ip, k.port), -1) << (k.ip ? k.ip : "(null)") << ":" << k.port;
    EXPECT_LT(msSince(t0), 2000) << "no name lookups";

    // Operations of the other kind.
    EXPECT_EQ(c.obj.Listen("127.0.0.1", closedPort, 1), -1);
    EXPECT_EQ(c.obj.CloseConnection(0), -1);
    Server s;
    ASSERT_GT(s.port, 0);
    EXPECT_EQ(s.obj.Connect("127.0.0.1", s.port), -1);
    EXPECT_EQ(s.obj.Listen("127.0.0.1", s.port, 1), -1) << "already listening";
    TPTCPServer other(1, nullptr, new CThreadMutex);
    EXPECT_EQ(other.Listen("127.0.0.1", s.port, 1), -1) << "port taken";
    EXPECT_EQ(other.Listen("not-an-ip", 0, 1), -1);
    // Cut to 16 bits, 65536 would be 0, which asks the system for a port of its choice and would
    // succeed.
    EXPECT_EQ(other.Listen("127.0.0.1", 65536, 1), -1);
}

TEST_F(TcpTransport, ConnectIsBoundedByTheSelectTimeoutAndHoldsNoLock) {
    // A listener whose accept queue is full drops further handshakes, so a
    // connect to it hangs until its time-out.
    RawListener full(0, 0);
    // The sockets stay open until the end of the test, because they are what keeps the accept
    // queue full.
    std::vector<int> fillers;
    bool hanging = false;
    for (int i = 0; i < 8 && !hanging; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(full.port));
        connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        pollfd p{fd, POLLOUT, 0};
        // A non-blocking connect shows its end as writability. No event within 200 ms means that
        // the handshake goes unanswered, so the queue is full and the loop can stop.
        hanging = ::poll(&p, 1, 200) == 0;
        fillers.push_back(fd);
    }
    if (!hanging) {
        for (int fd : fillers) close(fd);
        GTEST_SKIP() << "this host completes connects to a full backlog";
    }

    Client c;
    // 400000 microseconds, the same 400 ms that the reference sleep below takes.
    c.obj.SetSelectTimeout(0, 400000);
    int result = 0;
    long elapsed = 0, reference = 0;
    std::atomic<bool> started(false);
    // This and the plain variables above are written by the thread and read after join(), which
    // orders the accesses; started is read while the thread runs and so must be atomic.
    Clock::time_point connectEnd;
    std::thread t([&] {
        started = true;
        const Clock::time_point t0 = Clock::now();
        result = c.obj.Connect("127.0.0.1", full.port);
        connectEnd = Clock::now();
        elapsed = msSince(t0);
        // A wait as long as the time-out on the same thread: how late the
        // machine wakes it now.
        const Clock::time_point r0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        reference = msSince(r0);
    });
    // While the connect waits, the object answers at once: the calls return
    // before the connect does (they would wait for it if it held the lock).
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Puts the calls below about 100 ms into the 400 ms wait, leaving them some 300 ms to finish
    // before the connect gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(c.obj.Poll(), 1);
    EXPECT_LT(c.obj.Send(0, "x", 1), 0);
    const long timer = c.obj.SchedureRepeatTimer(10, 10, 0);
    EXPECT_EQ(c.obj.CancelTimer(timer), 0);
    const Clock::time_point callsEnd = Clock::now();
    t.join();
    EXPECT_TRUE(callsEnd < connectEnd) << "the connect holds no lock";
    EXPECT_EQ(result, -1);
    // Allows 50 ms below the time-out. On an idle machine reference is close to 400, so the upper
    // bound is about 1500 ms.
    EXPECT_GE(elapsed, 350);
    // The time-out, and as long again as the machine took to wake the thread
    // after an equal wait, and more: never the system's own connect
    // time-out of minutes.
    EXPECT_LT(elapsed, 1100 + reference);
    for (int fd : fillers) close(fd);
}

TEST_F(TcpTransport, Ipv6Loopback) {
    Recorder rec;
    TPTCPServer s(1, &rec, new CThreadMutex);
    const int port = listenOnFreePort(s, "::1");
    if (port < 0) GTEST_SKIP() << "no IPv6 loopback here";
    Client c;
    c.obj.SetSelectTimeout(2, 0);
    ASSERT_EQ(c.obj.Connect("::1", port), 0);
    ASSERT_GE(c.obj.Send(0, "v6", 2), 0);
    ASSERT_TRUE(
        pollUntil({&s, &c.obj}, [&] { return rec.connectCount() == 1 && rec.data(rec.connect(0).connId) == "v6"; }));
    EXPECT_EQ(rec.connect(0).ip, "::1");
}

// A connection that never runs dry is polled again at once (runs of 0), but
// each run ends within 100 ms with a 1, so the receiver's other objects get
// their turn.
TEST_F(TcpTransport, BusyConnectionIsServedAgainForAtMost100Ms) {
    // Slower than the writer, so the socket always holds more.
    struct Counter : ITPListener {
        std::atomic<long long> bytes{0};
        int onData(int, int, const char*, int len) override {
            bytes += len;
            // The pause caps the reading speed: with pieces of at most 64 KiB every 300
            // microseconds, it stays below about 220 MB/s.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            return 0;
        }
    } counter;
    TPTCPServer s(1, &counter, new CThreadMutex);
    const int port = listenOnFreePort(s);
    ASSERT_GT(port, 0);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    std::atomic<bool> stop(false);
    std::thread writer([&] {
        std::vector<char> chunk(1 << 20, 'w');
        while (!stop) {
            // MSG_NOSIGNAL turns the write after the shutdown into an error that ends the loop,
            // where SIGPIPE would end the process.
            if (send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;
        }
    });
    RunMeter runs;
    int ones = 0;
    const Clock::time_point t0 = Clock::now();
    // A second, and on until a run has lasted 80 ms (a writer the machine
    // held back lets the socket run dry), for at most 5 s.
    while (msSince(t0) < 1000 || (runs.longestRunMs < 80 && msSince(t0) < 5000)) {
        // Results of 1 from before the first data do not count, as the server is simply idle then.
        if (runs.poll(s) != 0 && counter.bytes > 0) ++ones;
    }
    // The order matters: stop keeps the writer from starting another round, shutdown wakes it from
    // a blocked send, and the descriptor is closed after the join so that its number cannot be
    // reused while the writer still holds it.
    stop = true;
    shutdown(fd, SHUT_RDWR);
    writer.join();
    close(fd);
    EXPECT_GT(runs.zeros, 100);
    EXPECT_GE(runs.longestRunMs, 80) << "served again and again while data keeps coming";
    // The first number is the bound itself, the second a margin for scheduling.
    EXPECT_LE(runs.beyondPassMs, 100 + 50) << "a run of zeros ends after 100 ms";
    EXPECT_GT(ones, 0);
}

TEST_F(TcpTransport, LargeTransfersArriveIntactAndInOrder) {
    Server s;
    ASSERT_GT(s.port, 0);
    Client c;
    const int conn = connectTo(c, s);
    ASSERT_GE(conn, 1);
    const std::string up = pattern(8u << 20, 3);
    const std::string down = pattern(6u << 20, 4);
    int lastUp = -1, lastDown = -1;
    // Varied piece sizes, both directions at once.
    for (size_t off = 0, i = 0; off < up.size(); ++i) {
        // Sizes run from 1 to 300000 bytes in an uneven sequence: 1 for i = 0, 7920 for i = 1, and
        // after wrapping 923 for i = 38. All pieces of both directions are handed over before the
        // first Poll() below.
        size_t n = std::min(up.size() - off, static_cast<size_t>(1 + (i * 7919) % 300000));
        lastUp = c.obj.Send(0, up.data() + off, static_cast<int>(n));
        ASSERT_GE(lastUp, 0);
        off += n;
    }
    for (size_t off = 0; off < down.size(); off += 1000000) {
        // The 6291456 bytes go as six pieces of 1000000 and a last one of 291456.
        lastDown = s.obj.Send(conn, down.data() + off, static_cast<int>(std::min<size_t>(1000000, down.size() - off)));
        ASSERT_GE(lastDown, 0);
    }
    RunMeter runs;
    const Clock::time_point t0 = Clock::now();
    // Waits for the last acknowledgement of each side as well as the data. dataSize() is used
    // because data() would copy megabytes in every round.
    while (s.rec.dataSize(conn) < up.size() || c.rec.dataSize(0) < down.size() || s.rec.lastAck(conn) != lastDown ||
           c.rec.lastAck(0) != lastUp) {
        ASSERT_LT(msSince(t0), 20000) << s.rec.dataSize(conn) << " " << c.rec.dataSize(0);
        runs.poll(s.obj);
        c.obj.Poll();
    }
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of both strings.
    EXPECT_TRUE(s.rec.data(conn) == up);
    EXPECT_TRUE(c.rec.data(0) == down);
    // Far larger sends must reach the listener in pieces of at most 64 KiB.
    EXPECT_LE(s.rec.maxPiece, 65536);
    EXPECT_LE(c.rec.maxPiece, 65536);
    EXPECT_GT(runs.zeros, 0) << "a read of data asks to be polled again";
    EXPECT_LE(runs.beyondPassMs, 100 + 50) << "a run of zeros ends after 100 ms";
}

TEST_F(TcpTransport, DestructorDeletesTheMutexAndMakesNoCallback) {
    // Static because a local class cannot use automatic variables of the function around it.
    static std::atomic<int> deleted(0);
    struct CountingMutex : CThreadMutex {
        ~CountingMutex() override { ++deleted; }
    };
    Recorder srec, crec;
    // Held by plain pointers so that the test decides when each destructor runs and can count
    // events on both sides of it.
    auto* s = new TPTCPServer(1, &srec, new CountingMutex);
    const int port = listenOnFreePort(*s);
    ASSERT_GT(port, 0);
    auto* c = new TPTCPClient(1, &crec, new CountingMutex);
    c->SetSelectTimeout(2, 0);
    ASSERT_EQ(c->Connect("127.0.0.1", port), 0);
    ASSERT_TRUE(pollUntil({s}, [&] { return srec.connectCount() == 1; }));
    c->SchedureRepeatTimer(1, 0, 0);
    ASSERT_GE(c->Send(0, "pending", 7), 0);  // written, acknowledgement not yet reported
    ASSERT_GE(s->Send(srec.connect(0).connId, "unread", 6), 0);
    // Nothing is polled from here on. By the end of the sleep the timer is due and data has had
    // time to arrive on both sides, so the destructors have callbacks they could wrongly make.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const size_t before = srec.eventCount() + crec.eventCount();
    delete c;
    delete s;
    EXPECT_EQ(deleted.load(), 2);
    EXPECT_EQ(srec.eventCount() + crec.eventCount(), before);

    // A null mutex: the object makes its own.
    TPTCPClient own(1, nullptr, nullptr);
    EXPECT_EQ(own.Send(0, "x", 1), -1);
}

// Runs f on another thread and waits up to 2 s for it: false when the
// calling callback holds a lock that f needs.
bool runsElsewhere(const std::function<void()>& f) {
    // The thread is detached and may still be running when the wait times out, so it shares
    // ownership of the promise and has its own copy of f.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([f, done] {
        f();
        done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
}

TEST_F(TcpTransport, CallbacksRunWithoutTheObjectLock) {
    Server s;
    ASSERT_GT(s.port, 0);
    std::atomic<int> unblocked(0);
    std::atomic<long> timer(0);
    s.rec.connectHook = [&](int connId) {
        unblocked += runsElsewhere([&s, connId] { EXPECT_GE(s.obj.Send(connId, "hi", 2), 0); });
    };
    s.rec.dataHook = [&](int, const std::string&) {
        // The id is stored before runsElsewhere() returns, so it is known by the time the timer
        // fires. The delay of 0 makes it due at once and the interval of 1000 ms leaves time to
        // cancel it before a second firing.
        unblocked += runsElsewhere([&] { timer = s.obj.SchedureRepeatTimer(1000, 0, 7); });
    };
    s.rec.timeoutHook = [&](int id, int) {
        unblocked += runsElsewhere([&s, id] { EXPECT_EQ(s.obj.CancelTimer(id), 0); });
    };
    s.rec.closeHook = [&](int connId) {
        unblocked += runsElsewhere([&s, connId] { EXPECT_LT(s.obj.Send(connId, "x", 1), 0); });
    };
    Client c;
    const int conn = connectTo(c, s);
    ASSERT_GE(conn, 1);
    ASSERT_GE(c.obj.Send(0, "ping", 4), 0);
    ASSERT_TRUE(pollUntil({&s.obj, &c.obj}, [&] { return s.rec.timeoutsOf(static_cast<int>(timer.load())) == 1; }));
    c.obj.Close();
    ASSERT_TRUE(pollUntil({&s.obj}, [&] { return s.rec.closeCount() == 1; }));
    // Each hook ran once and adds 1 if its call finished on the other thread. A call blocked by a
    // lock held during the callback would add 0.
    EXPECT_EQ(unblocked.load(), 4);
}

class TcpTransportTimers : public TcpTransport {};

TEST_F(TcpTransportTimers, RepeatCancelInsideAndScheduleInside) {
    Client c;  // timers run without a connection
    // The hook reads these by reference. They are assigned before the first Poll(), so the ids are
    // known when a timer fires.
    long a = 0, b = 0, inner = 0;
    Clock::time_point bScheduled;
    long bFirstAfter = -1;
    c.rec.timeoutHook = [&](int id, int context) {
        // The recorder stores a firing before it calls the hook, so the count includes the current
        // one and the cancel happens during the third.
        if (id == a && c.rec.timeoutsOf(static_cast<int>(a)) == 3) {
            EXPECT_EQ(c.obj.CancelTimer(a), 0);
        }
        if (id == b && inner == 0) {
            bFirstAfter = msSince(bScheduled);
            inner = c.obj.SchedureRepeatTimer(5, 5, 44);
        }
        EXPECT_EQ(context, id == a ? 42 : id == b ? 43 : 44);
    };
    a = c.obj.SchedureRepeatTimer(10, 0, 42);
    // Taken before the timer is set, so the measured delay can come out longer than the real one
    // but not shorter than 40 ms.
    bScheduled = Clock::now();
    // The arguments are the repeat interval, the delay before the first firing and a context
    // handed back to onTimeout: first after 40 ms, then every 15 ms.
    b = c.obj.SchedureRepeatTimer(15, 40, 43);
    ASSERT_GE(a, 1);
    EXPECT_NE(a, b);
    // Until b and the timer set inside have fired five times each: by then a
    // would have fired some ten times had it not been cancelled at its third.
    EXPECT_TRUE(pollUntil({&c.obj}, [&] {
        return c.rec.timeoutsOf(static_cast<int>(b)) >= 5 && inner != 0 &&
               c.rec.timeoutsOf(static_cast<int>(inner)) >= 5;
    }));
    EXPECT_EQ(c.rec.timeoutsOf(static_cast<int>(a)), 3);
    EXPECT_GE(c.rec.timeoutsOf(static_cast<int>(b)), 5);
    EXPECT_GE(bFirstAfter, 40);
    ASSERT_GE(inner, 1);
    EXPECT_GE(c.rec.timeoutsOf(static_cast<int>(inner)), 5);
    // Cancelled inside its own callback, the timer no longer exists, so a second cancel fails.
    EXPECT_EQ(c.obj.CancelTimer(a), -1);
    EXPECT_EQ(c.obj.CancelTimer(b), 0);
    EXPECT_EQ(c.obj.CancelTimer(inner), 0);
    const size_t fired = c.rec.timeouts.size();
    pollFor({&c.obj}, 40);
    EXPECT_EQ(c.rec.timeouts.size(), fired);

    // Timer ids are unique across objects.
    Client other;
    EXPECT_GT(other.obj.SchedureRepeatTimer(10, 10, 0), inner);
    EXPECT_EQ(other.obj.CancelTimer(a), -1) << "not its timer";
}

TEST_F(TcpTransportTimers, StallFiresOnceAndShortIntervals) {
    Client c;
    const long t = c.obj.SchedureRepeatTimer(10, 10, 1);
    // About 14 intervals of 10 ms pass unpolled after the first due time; the next pass must fire
    // once for all of them.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const Clock::time_point firstPass = Clock::now();
    c.obj.Poll();
    EXPECT_EQ(c.rec.timeoutsOf(static_cast<int>(t)), 1) << "no burst after a stall";
    c.obj.Poll();
    // Rescheduled from the pass that fired it: the next pass fires it again
    // only when that pass began 10 ms before or more (a machine slow to
    // poll again), never once for each interval missed.
    EXPECT_LE(c.rec.timeoutsOf(static_cast<int>(t)), 1 + msSince(firstPass) / 10) << "no burst after a stall";
    EXPECT_TRUE(pollUntil({&c.obj}, [&] { return c.rec.timeoutsOf(static_cast<int>(t)) >= 2; }))
        << "rescheduled from then";
    c.obj.CancelTimer(t);

    // An interval of 0 or less counts as 1 ms: it repeats, at most once a pass.
    const long z = c.obj.SchedureRepeatTimer(0, -5, 2);
    // The passes are at least 2 ms apart, so a 1 ms timer is normally due in each. One firing a
    // pass gives at most 20, and 15 leaves room for passes that find it not yet due.
    for (int polls = 0; polls < 20; ++polls) {
        c.obj.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(c.rec.timeoutsOf(static_cast<int>(z)), 15);
    EXPECT_LE(c.rec.timeoutsOf(static_cast<int>(z)), 20);
    c.obj.CancelTimer(z);

    // Two timers due in the same pass: the first cancels the second.
    long first = 0, second = 0;
    c.rec.timeoutHook = [&](int id, int) {
        if (id == first) c.obj.CancelTimer(second);
    };
    // A delay of 0 makes both due in the single pass below, and the long interval keeps either
    // from coming due again. A list of due timers fixed at the start of a pass must therefore be
    // checked again before each callback.
    first = c.obj.SchedureRepeatTimer(1000, 0, 3);
    second = c.obj.SchedureRepeatTimer(1000, 0, 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    c.obj.Poll();
    EXPECT_EQ(c.rec.timeoutsOf(static_cast<int>(first)), 1);
    EXPECT_EQ(c.rec.timeoutsOf(static_cast<int>(second)), 0);
}

// One thread polls (as the receiver thread does), others send, set timers,
// close and reconnect.
TEST_F(TcpTransport, PollOnOneThreadWhileOthersSendAndClose) {
    Server s;
    ASSERT_GT(s.port, 0);
    Client c;
    c.obj.SetSelectTimeout(2, 0);
    ASSERT_EQ(c.obj.Connect("127.0.0.1", s.port), 0);

    std::atomic<bool> stop(false);
    std::thread receiver([&] {
        while (!stop) {
            bool again = s.obj.Poll() == 0;
            again |= c.obj.Poll() == 0;
            if (!again) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // This thread waits without polling, since the receiver thread drives both objects.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 5000 && s.rec.connectCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return s.rec.connectCount() == 1;
    }());
    const int conn = s.rec.connect(0).connId;

    const int kThreads = 3, kRecords = 2000, kSize = 24;
    std::atomic<int> maxId(-1);
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kRecords; ++i) {
                char rec[kSize + 1];
                snprintf(rec, sizeof rec, "T%d:%019d", t, i);
                int id = c.obj.Send(0, rec, kSize);
                ASSERT_GE(id, 0);
                int seen = maxId.load();
                // Raises maxId to the largest id seen by any sender. When the exchange fails, seen
                // is reloaded: with id 7 and seen 5, a rival that stored 9 makes the exchange
                // fail, seen becomes 9 and the loop ends.
                while (id > seen && !maxId.compare_exchange_weak(seen, id)) {
                }
            }
        });
    }
    std::thread timers([&] {
        for (int i = 0; i < 200; ++i) {
            // Due at once, so the cancel 300 microseconds later may meet the receiver before,
            // during or after the callback.
            long id = c.obj.SchedureRepeatTimer(1, 0, i);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            c.obj.CancelTimer(id);
        }
    });
    for (auto& t : senders) t.join();
    timers.join();

    // 3 threads times 2000 records of 24 bytes make 144000 bytes.
    const size_t total = static_cast<size_t>(kThreads) * kRecords * kSize;
    const Clock::time_point t0 = Clock::now();
    while ((s.rec.dataSize(conn) < total || c.rec.lastAck(0) != maxId.load()) && msSince(t0) < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string got = s.rec.data(conn);
    ASSERT_EQ(got.size(), total);
    EXPECT_EQ(c.rec.lastAck(0), maxId.load());
    // Records of different threads may interleave freely, so the next expected number is kept for
    // each thread. Stepping by kSize also shows that one send is never split by another's bytes.
    int next[kThreads] = {0, 0, 0};
    for (size_t off = 0; off < got.size(); off += kSize) {
        int t = -1, seq = -1;
        ASSERT_EQ(sscanf(got.c_str() + off, "T%d:%19d", &t, &seq), 2);
        ASSERT_TRUE(t >= 0 && t < kThreads);
        ASSERT_EQ(seq, next[t]) << "records of one thread arrive in order";
        ++next[t];
    }

    // Close and reconnect from this thread while the receiver polls.
    EXPECT_EQ(c.obj.Close(), 0);
    ASSERT_EQ(c.obj.Connect("127.0.0.1", s.port), 0);
    ASSERT_GE(c.obj.Send(0, "after", 5), 0);
    const Clock::time_point t1 = Clock::now();
    while ((s.rec.connectCount() < 2 || s.rec.closeCount() < 1) && msSince(t1) < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The receiver must have ended before this thread reads closes without the lock and polls the
    // server itself.
    stop = true;
    receiver.join();
    ASSERT_EQ(s.rec.connectCount(), 2u);
    EXPECT_EQ(s.rec.closes, std::vector<int>{conn});
    EXPECT_EQ(c.rec.closeCount(), 0u);
    // The result is not checked here: on a time-out the comparison below fails and shows what did
    // arrive.
    pollUntil({&s.obj}, [&] { return s.rec.data(s.rec.connect(1).connId) == "after"; });
    EXPECT_EQ(s.rec.data(s.rec.connect(1).connId), "after");
}

}  // namespace
