// Body compression of a 1 MiB JSON body: ProtocolCompress and
// ProtocolUnCompress against plain zlib compress and uncompress of the same
// bytes, interleaved in every iteration so that both sides see the same
// machine load. Counters: milliseconds per call of each side and the ratio
// ours / zlib. Our side also Base64-codes the stream and, when unpacking,
// parses the JSON; json_parse_ms shows what the parse alone costs.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "protocol/CFLPublicFun.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A JSON text of exactly 1 MiB: picture records with varied plates, times
// and paths, padded by a last field.
const std::string& jsonBody() {
    static const std::string body = [] {
        const size_t size = 1 << 20;
        std::string s = "{\"records\":[";
        unsigned x = 2024;
        char rec[256];
        for (int i = 0; s.size() < size - 300; ++i) {
            x = x * 1103515245u + 12345u;
            snprintf(rec, sizeof rec,
                     "%s{\"id\":%d,\"plate\":\"A%05u\",\"lane\":%u,\"speed\":%u,"
                     "\"time\":\"2024-05-%02u 12:%02u:%02u\",\"pic\":\"/pts/%u/%08x.jpg\"}",
                     i ? "," : "", i, x % 100000, x % 4 + 1, x % 120, x % 28 + 1, x % 60,
                     (x >> 8) % 60, x % 16, x);
            s += rec;
        }
        s += "],\"pad\":\"";
        s.append(size - s.size() - 2, 'p');
        return s + "\"}";
    }();
    return body;
}

void setCounters(benchmark::State& state, double oursMs, double zlibMs) {
    double n = (double)state.iterations();
    state.counters["ours_ms"] = oursMs / n;
    state.counters["zlib_ms"] = zlibMs / n;
    state.counters["ratio"] = zlibMs > 0 ? oursMs / zlibMs : 0;
}

void BM_Compress1MiB(benchmark::State& state) {
    const std::string& text = jsonBody();
    double oursMs = 0, zlibMs = 0;
    for (auto _ : state) {
        std::string data = text;
        int type = 0, befCompress = 0, befBase64 = 0;
        Clock::time_point t0 = Clock::now();
        if (ProtocolCompress(data, type, befCompress, befBase64) != 0) state.SkipWithError("ours");
        oursMs += msSince(t0);

        t0 = Clock::now();
        std::vector<Bytef> packed(compressBound(text.size()));
        uLongf len = packed.size();
        if (compress(packed.data(), &len, (const Bytef*)text.data(), text.size()) != Z_OK)
            state.SkipWithError("zlib");
        zlibMs += msSince(t0);
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(packed.data());
    }
    setCounters(state, oursMs, zlibMs);
}
BENCHMARK(BM_Compress1MiB)->Unit(benchmark::kMillisecond);

void BM_UnCompress1MiB(benchmark::State& state) {
    const std::string& text = jsonBody();
    std::string body = text;
    int type = 0, befCompress = 0, befBase64 = 0;
    ProtocolCompress(body, type, befCompress, befBase64);
    std::vector<Bytef> packed(compressBound(text.size()));
    uLongf packedLen = packed.size();
    compress(packed.data(), &packedLen, (const Bytef*)text.data(), text.size());

    double oursMs = 0, zlibMs = 0, parseMs = 0;
    for (auto _ : state) {
        qrn::Json::Value v;
        Clock::time_point t0 = Clock::now();
        if (ProtocolUnCompress(v, body.c_str(), (int)body.size(), type, befCompress, befBase64) != 0)
            state.SkipWithError("ours");
        oursMs += msSince(t0);

        t0 = Clock::now();
        std::vector<Bytef> out(text.size() + 1);
        uLongf outLen = out.size();
        if (uncompress(out.data(), &outLen, packed.data(), packedLen) != Z_OK)
            state.SkipWithError("zlib");
        zlibMs += msSince(t0);

        qrn::Json::Value plain;
        t0 = Clock::now();
        ProtocolUnCompress(plain, text.c_str(), (int)text.size(), 0, 0, 0);
        parseMs += msSince(t0);
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state, oursMs, zlibMs);
    state.counters["json_parse_ms"] = parseMs / (double)state.iterations();
}
BENCHMARK(BM_UnCompress1MiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
