// The connection layer over loopback against a plain TCP socket pair moving
// the same bytes in the same binary: one-way message throughput (a client
// layer sends heartbeat requests that a server layer receives) and
// request/response round trips (heartbeat request, 200 response). The last
// lines give the ratio of the layer's time per message to the socket pair's.
//
// The layer runs on one receiver thread that sleeps 10 ms after every poll
// cycle, as the DAV unit runs it, so its round trips are bounded by that
// sleep rather than by the sockets.
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/MessageLayer.h"

namespace {

const int kBatch = 1000;  // messages per one-way iteration

// The message comes back without a reference taken here: callers either pair addRef() with
// release() around a send, or delete it directly when no layer has seen it. Only the sequence
// differs between messages.
CFLHeartBeatRequest* newHeartbeat(uint32 seq) {
    CFLHeartBeatRequest* m = new CFLHeartBeatRequest;
    strcpy(m->_destIp, "127.0.0.1");
    m->_destPort = 9000;
    m->_sequence = seq;
    m->_expires = 60;
    return m;
}

// serialize() has to run first, since getString() and getLength() then give the frame it built.
// The cast goes across from the message side to the HTTP side of the same object. The bytes are
// copied, so the frame outlives the message, which both socket benchmarks delete right after.
std::string frameOf(CFLMessage& m) {
    m.serialize();
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    return std::string(f->getString(), (size_t)f->getLength());
}

// Counts what arrives; answers requests when asked to.
class Counter : public IMessageHandler {
public:
    // Creates the server's layer for the new peer with this same Counter as its handler, so
    // requests on that connection reach onMessage() below. The stored pointer also tells LayerPair
    // that the connection is up, and LayerPair deletes the layer through it.
    int onConnect(CMessageLayer* layer, const PeerInfo* peer) override {
        accepted.store(layer->NewConnect(peer, this));
        return 0;
    }
    int onMessage(CMessageLayer* layer, CFLMessage* msg, char*) override {
        if (answer) {
            // The cast lets only requests through, so a response is counted but never answered.
            if (CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(msg)) {
                CFLMessageResponse* r = req->createResponse(200, "OK");
                // This reference keeps the response alive across SendMsg(); release() then gives
                // up this side's share.
                r->addRef();
                layer->SendMsg(r, false);
                r->release();
            }
        }
        // Counted last, after the reply is handed over. The release order pairs with the acquire
        // load in waitFor().
        received.fetch_add(1, std::memory_order_release);
        return 0;
    }

    std::atomic<long> received{0};
    std::atomic<bool> answer{false};
    std::atomic<CMessageLayer*> accepted{nullptr};
};

// A server layer and a connected client layer.
struct LayerPair {
    // Tries ports 23000 to 23199 and stops at the first one that can be listened on, whether or
    // not the client then connects. If 23000 is taken, 23001 is next. A null client afterwards
    // means there is no connection, and the benchmarks test for that before using the pair.
    LayerPair() {
        server = new CMessageLayer(CMessageLayer::SERVER, &serverSide, nullptr);
        for (int port = 23000; port < 23200; ++port) {
            if (server->Listen("127.0.0.1", port) != 0) continue;
            client = new CMessageLayer(CMessageLayer::CLIENT, &clientSide, nullptr);
            if (client->Connect("127.0.0.1", port, 2000) != 0) {
                delete client;
                client = nullptr;
            }
            break;
        }
        // Connect() returning does not mean that onConnect() has run on the server side, so this
        // waits for the accepted layer. Without a client there is nothing to wait for.
        while (client != nullptr && serverSide.accepted.load() == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The client goes first, and the 50 ms leave the receiver thread several of its 10 ms cycles
    // before the server's layers go. Both Counters are members, destroyed only after this body, so
    // they outlive the layers that call them. Deleting a null pointer does nothing, which covers a
    // failed setup.
    ~LayerPair() {
        delete client;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        delete serverSide.accepted.load();
        delete server;
    }
    Counter serverSide, clientSide;
    CMessageLayer* server = nullptr;
    CMessageLayer* client = nullptr;
};

// A connected loopback socket pair.
struct SocketPair {
    SocketPair() {
        int l = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(l, (sockaddr*)&a, sizeof a);
        ::listen(l, 1);
        // The address was bound with port 0, so the kernel chose a free port; this reads it back
        // for the connect below.
        getsockname(l, (sockaddr*)&a, &len);
        // One thread can connect and then accept, because the kernel completes the handshake for a
        // listening socket's backlog.
        out = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(out, (sockaddr*)&a, sizeof a);
        in = ::accept(l, nullptr, nullptr);
        ::close(l);
        // Turns off Nagle's algorithm on both ends, so a small frame is not held back waiting for
        // an acknowledgement.
        int on = 1;
        setsockopt(out, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(in, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~SocketPair() {
        ::close(out);
        ::close(in);
    }
    int out = -1, in = -1;
};

// send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer show up
// as an error return instead of SIGPIPE.
bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
}

// Returns false on an error or when the peer has finished sending, even if part of the frame was
// read. The reader threads end their loops on that.
bool readExactly(int fd, char* buf, size_t n) {
    while (n > 0) {
        ssize_t r = ::recv(fd, buf, n, 0);
        if (r <= 0) return false;
        buf += r;
        n -= (size_t)r;
    }
    return true;
}

// The counters are never reset, so target is a running total: the third batch of 1000 waits for
// 3000.
void waitFor(std::atomic<long>& counter, long target) {
    while (counter.load(std::memory_order_acquire) < target) std::this_thread::yield();
}

void BM_LayerOneWay(benchmark::State& state) {
    LayerPair pair;
    if (pair.client == nullptr) {
        state.SkipWithError("no loopback connection");
        return;
    }
    long target = 0;
    int frameLength = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            // A new message per send, as a sender builds them.
            CFLHeartBeatRequest* msg = newHeartbeat((uint32)i);
            // Holds the message past SendMsg(), so that getLength() can still be read from it.
            msg->addRef();
            pair.client->SendMsg(msg, false);
            frameLength = msg->getLength();
            msg->release();
        }
        target += kBatch;
        waitFor(pair.serverSide.received, target);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Takes the length of the last message sent for all of them.
    state.SetBytesProcessed(state.iterations() * kBatch * frameLength);
}

void BM_SocketOneWay(benchmark::State& state) {
    SocketPair pair;
    CFLHeartBeatRequest* msg = newHeartbeat(1);
    std::string frame = frameOf(*msg);
    delete msg;
    std::atomic<long> received{0};
    std::atomic<bool> done{false};
    // Every frame is identical, so a fixed-size read marks off exactly one message in the byte
    // stream.
    std::thread reader([&] {
        std::string buf(frame.size(), 0);
        while (readExactly(pair.in, &buf[0], buf.size())) received.fetch_add(1, std::memory_order_release);
        done = true;
    });
    long target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) writeAll(pair.out, frame.data(), frame.size());
        target += kBatch;
        waitFor(received, target);
    }
    // Ends the stream, so the reader's recv() returns 0 and its loop stops. The join must come
    // before the captured locals and the sockets go.
    shutdown(pair.out, SHUT_WR);
    reader.join();
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * (int64_t)frame.size());
}

void BM_LayerRoundTrip(benchmark::State& state) {
    LayerPair pair;
    if (pair.client == nullptr) {
        state.SkipWithError("no loopback connection");
        return;
    }
    // Set before the first request, as an unanswered one would leave the wait below without its
    // response.
    pair.serverSide.answer = true;
    long target = 0;
    for (auto _ : state) {
        CFLHeartBeatRequest* msg = newHeartbeat((uint32)target);
        msg->addRef();
        pair.client->SendMsg(msg, false);
        msg->release();
        // Waits on the client's counter, so the trip ends when the response arrives: the first
        // request has sequence 0 and waits for a count of 1.
        waitFor(pair.clientSide.received, ++target);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SocketRoundTrip(benchmark::State& state) {
    SocketPair pair;
    CFLHeartBeatRequest* msg = newHeartbeat(1);
    std::string request = frameOf(*msg);
    CFLMessageResponse* r = msg->createResponse(200, "OK");
    std::string response = frameOf(*r);
    delete r;
    delete msg;
    std::thread echo([&] {
        std::string buf(request.size(), 0);
        while (readExactly(pair.in, &buf[0], buf.size()))
            if (!writeAll(pair.in, response.data(), response.size())) break;
    });
    std::string buf(response.size(), 0);
    for (auto _ : state) {
        writeAll(pair.out, request.data(), request.size());
        readExactly(pair.out, &buf[0], buf.size());
    }
    shutdown(pair.out, SHUT_WR);
    echo.join();
    state.SetItemsProcessed(state.iterations());
}

// Real time is used because much of the work happens on other threads, which the main thread's CPU
// time would miss.
BENCHMARK(BM_LayerOneWay)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocketOneWay)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerRoundTrip)->UseRealTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SocketRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Prints as the console does and keeps each run's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the full benchmark name, which includes suffixes for options such as real time;
    // main() therefore matches by prefix.
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();  // each pair shares its unit
        ConsoleReporter::ReportRuns(reports);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The engine must run before any benchmark builds a layer, and it stops only after all of them
    // have deleted theirs.
    CMessageLayer::StartEngine(1);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    CMessageLayer::StopEngine();
    const char* pairs[][3] = {{"one-way message", "BM_LayerOneWay", "BM_SocketOneWay"},
                              {"request/response", "BM_LayerRoundTrip", "BM_SocketRoundTrip"}};
    for (const auto& p : pairs) {
        auto ours = reporter.times.end(), ref = reporter.times.end();
        for (auto it = reporter.times.begin(); it != reporter.times.end(); ++it) {
            // rfind() with position 0 is a starts-with test.
            if (it->first.rfind(p[1], 0) == 0) ours = it;
            if (it->first.rfind(p[2], 0) == 0) ref = it;
        }
        // Skips a pair when either side was filtered out or failed.
        if (ours == reporter.times.end() || ref == reporter.times.end() || ref->second <= 0) continue;
        // Both sides of a pair move the same number of messages per iteration, so the ratio of
        // iteration times is also the ratio per message: 12 ms against 1.5 ms prints 8.0.
        printf("%-17s layer / socket pair, time per message: %.1f\n", p[0], ours->second / ref->second);
    }
    benchmark::Shutdown();
    return 0;
}
