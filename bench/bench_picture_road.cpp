// The picture road: a loopback PTS sends "funNotifyPtsPictureInfo" frames,
// the unit's receiver thread cuts and reads them and hands each to the
// host's picture callback. Measured: pictures per second (batches of 2048)
// and the latency from send to callback (median and 99th percentile), beside
// a plain TCP socket pair on loopback that moves the same frame bytes to a
// reading thread. The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DPrintLog.h"
#include "Ferrin.h"
#include "examples/loopback_peers.h"

namespace {

using loopback::Clock;

const int kBatch = 2048;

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

// Median and 99th percentile of samples in microseconds.
void latencyCounters(benchmark::State& state, std::vector<long long>& ns, double* median) {
    if (ns.empty()) return;
    std::sort(ns.begin(), ns.end());
    double p50 = ns[ns.size() / 2] / 1000.0;
    double p99 = ns[std::min(ns.size() - 1, ns.size() * 99 / 100)] / 1000.0;
    state.counters["median_us"] = p50;
    state.counters["p99_us"] = p99;
    *median = p50;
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

std::atomic<int> g_onlineId(0);
void onService(int id, int kind, int status, void*) {
    if (kind == MSGTYPE_PTS_STATUS && status == SERVICE_ONLINE) g_onlineId.store(id);
}

loopback::PtsPeer* g_pts = nullptr;
double g_unitRate = 0, g_rawRate = 0, g_unitMedian = 0, g_rawMedian = 0;

bool waitPictures(long long target) {
    Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
    while (g_pictures.load() < target) {
        if (Clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

void BM_UnitPictureRoadThroughput(benchmark::State& state) {
    for (auto _ : state) {
        long long target = g_pictures.load() + kBatch;
        for (int i = 0; i < kBatch; ++i) g_pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { fillPicture(r, nowNs()); });
        if (!waitPictures(target)) {
            state.SkipWithError("pictures lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_UnitPictureRoadLatency(benchmark::State& state) {
    std::vector<long long> samples;
    for (auto _ : state) {
        long long target = g_pictures.load() + 1;
        g_pts->sendPicture([](CFLNotifyPtsPictureInfoRequest& r) { fillPicture(r, nowNs()); });
        if (!waitPictures(target)) {
            state.SkipWithError("picture lost");
            break;
        }
        samples.push_back(g_lastLatencyNs.load());
    }
    latencyCounters(state, samples, &g_unitMedian);
}

// ---- the plain socket pair ------------------------------------------------------------------

std::string g_frame;  // the bytes of one picture frame, as the PTS sends them

struct RawPair {
    int out = -1;
    int in = -1;
    std::thread reader;
    std::atomic<long long> bytes{0};
    std::atomic<bool> stop{false};

    bool open() {
        int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener, (sockaddr*)&a, sizeof a) != 0 || ::listen(listener, 1) != 0 ||
            getsockname(listener, (sockaddr*)&a, &len) != 0)
            return false;
        out = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(out, (sockaddr*)&a, sizeof a) != 0) return false;
        in = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        int on = 1;
        setsockopt(out, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        reader = std::thread([this] {
            std::vector<char> buf(65536);
            while (!stop.load()) {
                pollfd p = {in, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                ssize_t n = ::read(in, buf.data(), buf.size());
                if (n <= 0) break;
                bytes.fetch_add(n);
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
    bool send(const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            ssize_t n = ::write(out, data.data() + done, data.size() - done);
            if (n <= 0) return false;
            done += (size_t)n;
        }
        return true;
    }
    bool waitBytes(long long target) {
        Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        while (bytes.load() < target) {
            if (Clock::now() > limit) return false;
            std::this_thread::yield();
        }
        return true;
    }
};

RawPair* g_raw = nullptr;

void BM_PlainSocketPairThroughput(benchmark::State& state) {
    std::string batch;
    for (int i = 0; i < kBatch; ++i) batch += g_frame;
    for (auto _ : state) {
        long long target = g_raw->bytes.load() + (long long)batch.size();
        // One write per frame, as the unit's peer sends one frame per picture.
        for (int i = 0; i < kBatch; ++i) g_raw->send(g_frame);
        if (!g_raw->waitBytes(target)) {
            state.SkipWithError("bytes lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_PlainSocketPairLatency(benchmark::State& state) {
    std::vector<long long> samples;
    for (auto _ : state) {
        long long start = nowNs();
        long long target = g_raw->bytes.load() + (long long)g_frame.size();
        g_raw->send(g_frame);
        if (!g_raw->waitBytes(target)) {
            state.SkipWithError("bytes lost");
            break;
        }
        samples.push_back(nowNs() - start);
    }
    latencyCounters(state, samples, &g_rawMedian);
}

// Reads the items_per_second of the runs for the ratio line.
class RateCollector : public benchmark::ConsoleReporter {
public:
    explicit RateCollector(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::map<std::string, benchmark::Counter>::const_iterator it = r.counters.find("items_per_second");
            if (it == r.counters.end()) continue;
            if (r.benchmark_name().find("BM_UnitPictureRoadThroughput") == 0) g_unitRate = it->second.value;
            if (r.benchmark_name().find("BM_PlainSocketPairThroughput") == 0) g_rawRate = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_UnitPictureRoadThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSocketPairThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitPictureRoadLatency)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSocketPairLatency)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qrn::DPrintLog::instance()->SetLevel(100);  // the unit's log lines stay out of the figures

    // The frame bytes of one picture, for the plain pair.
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
    g_pts = new loopback::PtsPeer;
    PtsInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info._ip, "127.0.0.1");
    info._serverId = 1;
    info._port = g_pts->port();
    int id = EAS_AddPTS(info);
    Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
    while (g_onlineId.load() != id && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    g_raw = new RawPair;
    int rc = 0;
    if (g_onlineId.load() != id || !g_raw->open()) {
        fprintf(stderr, "the loopback PTS or the socket pair did not come up\n");
        rc = 1;
    } else {
        RateCollector reporter(benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (g_unitRate > 0 && g_rawRate > 0)
            printf("picture road: %.0f pictures/s, plain socket pair: %.0f frames/s, ratio %.3f\n", g_unitRate,
                   g_rawRate, g_unitRate / g_rawRate);
        if (g_unitMedian > 0 && g_rawMedian > 0)
            printf("median latency: picture road %.1f us, plain socket pair %.1f us, ratio %.2f\n", g_unitMedian,
                   g_rawMedian, g_unitMedian / g_rawMedian);
    }
    g_raw->close();
    delete g_raw;
    delete g_pts;  // before the unit's engine stops
    EAS_Clean();
    EAS_SetPictureCallBack(nullptr, nullptr);
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    benchmark::Shutdown();
    return rc;
}
