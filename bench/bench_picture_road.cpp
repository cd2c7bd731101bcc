// The picture road: a PTS sends "funNotifyPtsPictureInfo" frames, the unit's
// receiver thread cuts and reads them and hands each to the host's picture
// callback. Beside it, a plain TCP socket pair on loopback moves the same
// frame bytes to a reading thread, which for the throughput benchmarks reads
// its socket as the unit's receiver does (see ReadWait). Every benchmark
// alternates the two batch by batch, so that both see the same load of this
// shared machine; the throughput benchmarks run as kPairs repetitions (each
// a measurement of the unit and of the plain pair, batch by batch), and
// their ratio lines give the median of the pairs' ratios and their spread:
//   - BM_Throughput: batches of 16384 pictures sent by a plain PTS socket
//     that writes the prepared frame bytes, one write per frame, exactly as
//     the plain pair's writer does: the unit's receiving road alone;
//   - BM_ThroughputBuildingEach: the same, the pictures sent by the example
//     PTS peer, which builds, serializes and sends each one through the
//     library (its sending road runs in this process too);
//   - BM_Latency: one picture at a time from the example peer, the time from
//     send to callback (median and 99th percentile), beside the time of one
//     frame through a second pair whose reader waits in poll().
// The last lines give the ratios in the form "<what>: <ratio>", the
// throughput ones (median and spread of the pairs) last of all.
#include <benchmark/benchmark.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DPrintLog.h"
#include "Ferrin.h"
#include "examples/loopback_peers.h"
#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"

namespace {

using loopback::Clock;

const int kBatch = 16384;
// Repetitions of each throughput benchmark: pairs of measurements of the
// unit and the plain pair, whose median ratio one run of the program gives.
const int kPairs = 5;

long long nowNs() {
    return (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// A typical picture record; captureTime carries the send time.
void fillPicture(CFLNotifyPtsPictureInfoRequest& r, long long sentNs) {
    strcpy(r.devId, "cam-0042");
    strcpy(r.chnId, "chn-1");
    strcpy(r.devName, "north gate");
    strcpy(r.carNum, "A12345");
    r.carSpeed = 62;
    r.wayId = 2;
    r.captureTime = (unsigned long long)sentNs;
    strcpy(r.img0Path, "/pics/2024/01/01/cam-0042/000001-full.jpg");
    strcpy(r.img1Path, "/pics/2024/01/01/cam-0042/000001-close.jpg");
    strcpy(r.imgPlatePath, "/pics/2024/01/01/cam-0042/000001-plate.jpg");
}

double percentileUs(std::vector<long long>& ns, double p) {
    if (ns.empty()) return 0;
    std::sort(ns.begin(), ns.end());
    return ns[std::min(ns.size() - 1, (size_t)((double)ns.size() * p))] / 1000.0;
}

// ---- the unit ---------------------------------------------------------------------------

std::atomic<long long> g_pictures(0);
std::atomic<long long> g_lastLatencyNs(0);

int onPicture(int, void* picture, int size, void*) {
    if (picture != nullptr && size == (int)sizeof(ItsPictureInfo)) {
        const ItsPictureInfo* p = static_cast<const ItsPictureInfo*>(picture);
        g_lastLatencyNs.store(nowNs() - (long long)p->captureTime);
    }
    g_pictures.fetch_add(1);
    return 0;
}

std::mutex g_onlineMu;
std::vector<int> g_online;
void onService(int id, int kind, int status, void*) {
    if (kind != MSGTYPE_PTS_STATUS || status != SERVICE_ONLINE) return;
    std::lock_guard<std::mutex> g(g_onlineMu);
    g_online.push_back(id);
}

bool waitOnline(int id) {
    Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < limit) {
        {
            std::lock_guard<std::mutex> g(g_onlineMu);
            if (std::find(g_online.begin(), g_online.end(), id) != g_online.end()) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool waitPictures(long long target) {
    Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
    while (g_pictures.load() < target) {
        if (Clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

// Writes all of data to a blocking socket.
bool writeAll(int fd, const char* data, size_t len) {
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::send(fd, data + done, len - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

// A listening socket on 127.0.0.1, or -1; port receives its port.
int listenLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, (sockaddr*)&a, sizeof a) != 0 || ::listen(fd, 1) != 0 ||
        getsockname(fd, (sockaddr*)&a, &len) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// A PTS made of a plain socket: it answers the unit's login with a frame the
// library builds, drains whatever the unit sends afterwards, and writes
// picture frames as given.
class PlainPts {
public:
    ~PlainPts() {
        stop = true;
        if (conn >= 0) ::shutdown(conn, SHUT_RDWR);
        if (drain.joinable()) drain.join();
        if (conn >= 0) ::close(conn);
        if (listener >= 0) ::close(listener);
    }
    bool listen() { return (listener = listenLoopback(port)) >= 0; }
    // Accepts the unit and answers its login; false when that fails.
    bool acceptAndLogin() {
        pollfd p = {listener, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1) return false;
        conn = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) return false;
        int on = 1;
        setsockopt(conn, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::string in;
        char buf[4096];
        for (;;) {
            pollfd q = {conn, POLLIN, 0};
            if (::poll(&q, 1, 10000) != 1) return false;
            ssize_t n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, (size_t)n);
            int used = 0;
            CFLMessage* msg = CFLMessage::createPDUFromStream(&in[0], (int)in.size(), used);
            if (msg == nullptr) continue;
            msg->addRef();
            CFLLoginPtsRequest* login = dynamic_cast<CFLLoginPtsRequest*>(msg);
            bool ok = false;
            if (login != nullptr) {
                CFLMessageResponse* res = login->createResponse(200, "OK");
                res->addRef();
                if (CFLLoginPtsResponse* typed = dynamic_cast<CFLLoginPtsResponse*>(res)) {
                    typed->_sessionkey = 1;
                    typed->_heartbeat = 3600;  // no heartbeat during the run
                }
                ok = res->serialize() >= 0 && writeAll(conn, res->getString(), (size_t)res->getLength());
                res->release();
            }
            msg->release();
            if (!ok) return false;
            break;
        }
        drain = std::thread([this] {
            char sink[4096];
            while (!stop && ::recv(conn, sink, sizeof sink, 0) > 0) {
            }
        });
        return true;
    }
    bool send(const std::string& frame) { return writeAll(conn, frame.data(), frame.size()); }

    int port = 0;

private:
    int listener = -1;
    int conn = -1;
    std::atomic<bool> stop{false};
    std::thread drain;
};

loopback::PtsPeer* g_peer = nullptr;
PlainPts* g_plainPts = nullptr;

// ---- the plain socket pair ------------------------------------------------------------------

std::string g_frame;  // the bytes of one picture frame, as the PTS sends them

// How the pair's reading thread waits for bytes.
enum class ReadWait {
    // As the unit's receiver reads its connections: a read that does not
    // block, of up to 64 KiB, again at once while it brings bytes, and a
    // 10 ms sleep when it brings none. No thread waits on the socket, so the
    // writer never pays for waking one: the baseline of the throughput
    // benchmarks, where only what the unit does with the bytes differs.
    LikeTheUnit,
    // Blocked in poll() until bytes arrive: the wire's own latency, for the
    // latency benchmark. Its throughput is no fair baseline: depending on
    // whether the reader keeps up with the writer (it varies from process to
    // process on a shared machine) every frame may pay a wake-up of the
    // reader in the writer's send(), about 140k instead of 500k frames/s.
    Blocking,
};

struct RawPair {
    explicit RawPair(ReadWait w) : wait(w) {}
    ReadWait wait;
    int out = -1;
    int in = -1;
    std::thread reader;
    std::atomic<long long> bytes{0};
    std::atomic<bool> stop{false};

    bool open() {
        int port = 0;
        int listener = listenLoopback(port);
        if (listener < 0) return false;
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons((uint16_t)port);
        out = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(out, (sockaddr*)&a, sizeof a) != 0) return false;
        in = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        int on = 1;
        setsockopt(out, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        reader = std::thread([this] {
            std::vector<char> buf(65536);
            while (!stop.load()) {
                if (wait == ReadWait::Blocking) {
                    pollfd p = {in, POLLIN, 0};
                    if (::poll(&p, 1, 50) <= 0) continue;
                }
                ssize_t n = ::recv(in, buf.data(), buf.size(), MSG_DONTWAIT);
                if (n > 0) {
                    bytes.fetch_add(n);
                    continue;
                }
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) break;
                if (wait == ReadWait::LikeTheUnit) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        return in >= 0;
    }
    void close() {
        stop = true;
        if (reader.joinable()) reader.join();
        if (out >= 0) ::close(out);
        if (in >= 0) ::close(in);
    }
    bool send(const std::string& data) { return writeAll(out, data.data(), data.size()); }
    bool waitBytes(long long target) {
        Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        while (bytes.load() < target) {
            if (Clock::now() > limit) return false;
            std::this_thread::yield();
        }
        return true;
    }
};

RawPair* g_raw = nullptr;      // throughput: read like the unit
RawPair* g_rawWire = nullptr;  // latency: a reader blocked in poll()

// One batch through the plain pair: its time in ns, or -1.
long long plainBatchNs() {
    long long start = nowNs();
    long long target = g_raw->bytes.load() + (long long)g_frame.size() * kBatch;
    for (int i = 0; i < kBatch; ++i) g_raw->send(g_frame);
    return g_raw->waitBytes(target) ? nowNs() - start : -1;
}

// Reports the items per second of both sides and their ratio.
void rateCounters(benchmark::State& state, long long unitNs, long long plainNs) {
    double items = (double)state.iterations() * kBatch;
    double unitRate = unitNs > 0 ? items / (unitNs / 1e9) : 0;
    double plainRate = plainNs > 0 ? items / (plainNs / 1e9) : 0;
    state.counters["unit_per_s"] = unitRate;
    state.counters["plain_per_s"] = plainRate;
    state.counters["ratio"] = plainRate > 0 ? unitRate / plainRate : 0;
}

// Alternates batches of the unit, whose pictures send() sends, with batches
// of the plain pair.
template <class Send>
void alternateBatches(benchmark::State& state, Send send) {
    long long unitNs = 0, plainNs = 0;
    for (auto _ : state) {
        long long start = nowNs();
        long long target = g_pictures.load() + kBatch;
        for (int i = 0; i < kBatch; ++i) send();
        if (!waitPictures(target)) {
            state.SkipWithError("pictures lost");
            break;
        }
        unitNs += nowNs() - start;
        long long plain = plainBatchNs();
        if (plain < 0) {
            state.SkipWithError("bytes lost");
            break;
        }
        plainNs += plain;
    }
    rateCounters(state, unitNs, plainNs);
}

void BM_Throughput(benchmark::State& state) {
    alternateBatches(state, [] { g_plainPts->send(g_frame); });
}

void BM_ThroughputBuildingEach(benchmark::State& state) {
    alternateBatches(state,
                     [] { g_peer->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { fillPicture(r, nowNs()); }); });
}

void BM_Latency(benchmark::State& state) {
    std::vector<long long> unit, plain;
    for (auto _ : state) {
        long long target = g_pictures.load() + 1;
        g_peer->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { fillPicture(r, nowNs()); });
        if (!waitPictures(target)) {
            state.SkipWithError("picture lost");
            break;
        }
        unit.push_back(g_lastLatencyNs.load());
        long long start = nowNs();
        long long bytes = g_rawWire->bytes.load() + (long long)g_frame.size();
        g_rawWire->send(g_frame);
        if (!g_rawWire->waitBytes(bytes)) {
            state.SkipWithError("bytes lost");
            break;
        }
        plain.push_back(nowNs() - start);
    }
    state.counters["unit_p50_us"] = percentileUs(unit, 0.5);
    state.counters["unit_p99_us"] = percentileUs(unit, 0.99);
    state.counters["plain_p50_us"] = percentileUs(plain, 0.5);
    state.counters["plain_p99_us"] = percentileUs(plain, 0.99);
}

// Keeps the counters of each benchmark for the ratio lines: those of its
// last run, or the median of its repetitions when they are repeated; and
// the "ratio" counter of every repetition, in the order run.
class CounterCollector : public benchmark::ConsoleReporter {
public:
    explicit CounterCollector(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration) {
                auto ratio = r.counters.find("ratio");
                if (ratio != r.counters.end()) ratios[name].push_back(ratio->second.value);
                if (hasMedian.count(name)) continue;
            }
            if (median) hasMedian.insert(name);
            for (const auto& c : r.counters) counters[name][c.first] = c.second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double get(const char* bench, const char* counter) const {
        auto b = counters.find(bench);
        if (b == counters.end()) return -1;
        auto c = b->second.find(counter);
        return c == b->second.end() ? -1 : c->second;
    }
    // The ratios of bench's repetitions, in the order run (empty when none).
    std::vector<double> pairRatios(const char* bench) const {
        auto b = ratios.find(bench);
        return b == ratios.end() ? std::vector<double>() : b->second;
    }

private:
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, std::vector<double>> ratios;
    std::set<std::string> hasMedian;
};

// The median of values (the mean of the middle two for an even count); 0
// for none.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

BENCHMARK(BM_Throughput)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(kPairs);
BENCHMARK(BM_ThroughputBuildingEach)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(kPairs);
BENCHMARK(BM_Latency)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qrn::DPrintLog::instance()->SetLevel(100);  // the unit's log lines stay out of the figures

    // The frame bytes of one picture, for the plain PTS and the plain pair.
    {
        CFLNotifyPtsPictureInfoRequest req;
        fillPicture(req, nowNs());
        if (req.serialize() < 0) return 1;
        g_frame.assign(req.getString(), (size_t)req.getLength());
    }

    SDK_Config config;
    memset(&config, 0, sizeof config);
    EAS_SetPictureCallBack(&onPicture, nullptr);
    EAS_SetMsgServiceCallBack(&onService, nullptr);
    if (EAS_Init(config) != 0) return 1;
    g_peer = new loopback::PtsPeer;
    g_plainPts = new PlainPts;
    g_raw = new RawPair(ReadWait::LikeTheUnit);
    g_rawWire = new RawPair(ReadWait::Blocking);
    PtsInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info._ip, "127.0.0.1");
    info._serverId = 1;
    info._port = g_peer->port();
    int peerId = EAS_AddPTS(info);
    bool up = waitOnline(peerId) && g_plainPts->listen();
    if (up) {
        info._serverId = 2;
        info._port = g_plainPts->port;
        int plainId = EAS_AddPTS(info);
        up = plainId > 0 && g_plainPts->acceptAndLogin() && waitOnline(plainId) && g_raw->open() && g_rawWire->open();
    }
    int rc = 0;
    if (!up) {
        fprintf(stderr, "the loopback PTS servers or the socket pair did not come up\n");
        rc = 1;
    } else {
        CounterCollector reporter(benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        double v;
        struct Kind {
            const char* bench;
            const char* what;
        };
        const Kind kinds[] = {{"BM_Throughput", "PTS writing prepared frames"},
                              {"BM_ThroughputBuildingEach", "example PTS building each picture"}};
        for (const Kind& k : kinds) {
            if (reporter.get(k.bench, "unit_per_s") < 0) continue;
            printf("%s: unit %.0f pictures/s, plain socket pair %.0f frames/s (medians)\n", k.what,
                   reporter.get(k.bench, "unit_per_s"), reporter.get(k.bench, "plain_per_s"));
            printf("%s: unit / plain socket pair of each pair in turn:", k.what);
            for (double r : reporter.pairRatios(k.bench)) printf(" %.3f", r);
            printf("\n");
        }
        if (reporter.get("BM_Latency", "unit_p50_us") >= 0)
            printf("latency: unit median %.0f us, p99 %.0f us; plain socket pair median %.0f us, p99 %.0f us\n",
                   reporter.get("BM_Latency", "unit_p50_us"), reporter.get("BM_Latency", "unit_p99_us"),
                   reporter.get("BM_Latency", "plain_p50_us"), reporter.get("BM_Latency", "plain_p99_us"));
        if ((v = reporter.get("BM_Latency", "unit_p50_us")) >= 0)
            printf("latency median, unit / receiver's 10 ms sleep: %.3f\n", v / 10000.0);
        if ((v = reporter.get("BM_Latency", "unit_p99_us")) >= 0)
            printf("latency p99, unit / receiver's 10 ms sleep: %.3f\n", v / 10000.0);
        // Last: the throughput figures that one run gives to compare.
        for (const Kind& k : kinds) {
            std::vector<double> pairs = reporter.pairRatios(k.bench);
            if (pairs.empty()) continue;
            auto range = std::minmax_element(pairs.begin(), pairs.end());
            printf("throughput, %s, unit / plain socket pair: %.3f\n", k.what, median(pairs));
            printf("throughput, %s, spread of the %zu pairs' ratios (highest - lowest): %.3f\n", k.what, pairs.size(),
                   *range.second - *range.first);
        }
    }
    g_raw->close();
    g_rawWire->close();
    delete g_raw;
    delete g_rawWire;
    delete g_peer;  // before the unit's engine stops
    EAS_Clean();
    delete g_plainPts;
    EAS_SetPictureCallBack(nullptr, nullptr);
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    benchmark::Shutdown();
    return rc;
}
