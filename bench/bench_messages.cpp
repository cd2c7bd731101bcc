// Message round trips for typical classes: serialize() into the frame, then
// createPDUFromStream() of those bytes into a new message of the same class
// (its deserialize()), then release. The reference is the frame parse alone
// (HTTPRequest::fromStream on the same bytes), so the ratio shows what the
// message layer adds on top of the frame codec: the body writer and reader
// and the message's construction.
//
// Both sides run in alternating batches, so that both see the same load of
// this shared machine. The last lines give the ratios, one per class, in the
// form "<what>: <ratio>".
#include <benchmark/benchmark.h>
#include <string.h>

#include <chrono>
#include <map>
#include <string>

#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_CU/CFL_CU_HeartBeat.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Message.h"

namespace {

using Clock = std::chrono::steady_clock;

void destination(CFLMessageRequest& m, const char* ip, int port) {
    strcpy(m._destIp, ip);
    m._destPort = port;
    m._sequence = 7;
}

// The messages, filled as a peer would send them.
CFLMessage* heartbeat() {
    CFLHeartBeatRequest* m = new CFLHeartBeatRequest;
    destination(*m, "10.0.0.1", 9000);
    m->_expires = 60;
    return m;
}

CFLMessage* picture() {
    CFLNotifyPtsPictureInfoRequest* m = new CFLNotifyPtsPictureInfoRequest;
    destination(*m, "10.0.0.2", 9100);
    strcpy(m->devId, "34020000001320000001");
    strcpy(m->chnId, "34020000001320000001_1");
    strcpy(m->devName, "crossing north");
    strcpy(m->devChnName, "lane camera 1");
    strcpy(m->carNum, "AB12345");
    m->carSpeed = 63;
    m->wayId = 2;
    m->captureTime = 1766750000000ull;
    strcpy(m->captureOrg, "traffic police");
    for (char* p : {m->img0Path, m->img1Path, m->img2Path, m->imgPlatePath})
        strcpy(p, "/pictures/2026/12/26/13/34020000001320000001/000123.jpg");
    return m;
}

CFLMessage* cuHeartbeatAnswer() {
    CFLCUHeartBeatResponse* m = new CFLCUHeartBeatResponse;
    m->_sequence = 7;
    return m;
}

struct Kind {
    const char* name;
    CFLMessage* (*make)();
};
const Kind kKinds[] = {
    {"heartbeat (URL-form pairs)", heartbeat},
    {"picture notice (URL-form, 40 pairs)", picture},
    {"client heartbeat answer (XML document)", cuHeartbeatAnswer},
};

std::map<int, double>& ratios() {
    static std::map<int, double> r;
    return r;
}

// One round trip of msg: serialize, read the bytes back into a new message.
bool roundTrip(CFLMessage* msg) {
    if (msg->serialize() != 0) return false;
    HTTPCommon* frame = dynamic_cast<HTTPCommon*>(msg);
    std::string bytes(frame->getString(), (size_t)frame->getLength());
    int used = 0;
    CFLMessage* back = CFLMessage::createPDUFromStream(&bytes[0], (int)bytes.size(), used);
    if (back == nullptr) return false;
    back->addRef();
    back->release();
    return used == (int)bytes.size();
}

void BM_RoundTrip(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    CFLMessage* msg = kind.make();
    msg->addRef();
    if (!roundTrip(msg)) {
        state.SkipWithError("the message does not read back");
        msg->release();
        return;
    }
    HTTPCommon* frame = dynamic_cast<HTTPCommon*>(msg);
    const std::string bytes(frame->getString(), (size_t)frame->getLength());
    const bool isRequest = dynamic_cast<CFLMessageRequest*>(msg) != nullptr;

    const int kBatch = 256;
    double oursNs = 0, refNs = 0;
    long n = 0;
    std::string work;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(roundTrip(msg));
        Clock::time_point t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            work = bytes;
            if (isRequest) {
                HTTPRequest r;
                benchmark::DoNotOptimize(r.fromStream(&work[0], (int)work.size()));
            } else {
                HTTPResponse r;
                benchmark::DoNotOptimize(r.fromStream(&work[0], (int)work.size()));
            }
        }
        Clock::time_point t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        refNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        n += kBatch;
    }
    msg->release();
    double ours = oursNs / (double)n, ref = refNs / (double)n;
    state.counters["round_trip_ns"] = ours;
    state.counters["frame_parse_ns"] = ref;
    state.counters["ratio"] = ours / ref;
    ratios()[(int)state.range(0)] = ours / ref;
}

}  // namespace

BENCHMARK(BM_RoundTrip)->DenseRange(0, (int)(sizeof kKinds / sizeof kKinds[0]) - 1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& r : ratios()) printf("round trip / frame parse, %s: %.2f\n", kKinds[r.first].name, r.second);
    return 0;
}
