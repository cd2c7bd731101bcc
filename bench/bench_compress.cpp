// Body compression of a 1 MiB JSON body, each side interleaved with its
// reference in every iteration so that both see the same machine load:
//   - ProtocolCompress against zlib compress of the same bytes (ours also
//     Base64-encodes the stream);
//   - ProtocolUnCompress against the same three steps done directly: a
//     table-driven Base64 decode, zlib uncompress and the jsoncpp parse.
// Counters: milliseconds per call of each side and the ratio ours / ref. The
// last lines give the two ratios in the form "<what>: <ratio>".
#include <benchmark/benchmark.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFLPublicFun.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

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
                     i ? "," : "", i, x % 100000, x % 4 + 1, x % 120, x % 28 + 1, x % 60, (x >> 8) % 60, x % 16, x);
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

double g_compressRatio = 0, g_uncompressRatio = 0;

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
        if (compress(packed.data(), &len, (const Bytef*)text.data(), text.size()) != Z_OK) state.SkipWithError("zlib");
        zlibMs += msSince(t0);
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(packed.data());
    }
    setCounters(state, oursMs, zlibMs);
    g_compressRatio = zlibMs > 0 ? oursMs / zlibMs : 0;
}
BENCHMARK(BM_Compress1MiB)->Unit(benchmark::kMillisecond);

// A table-driven Base64 decoder, the reference's first step, four
// characters at a time: the byte count, or -1 for a character outside the
// alphabet or a length that is not a multiple of 4.
struct Base64Table {
    int32_t v[256];
    Base64Table() {
        for (int32_t& x : v) x = -1;
        const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) v[(unsigned char)a[i]] = i;
        v['='] = 0;
    }
};

long decodeBase64(const std::string& text, std::vector<Bytef>& out) {
    static const Base64Table t;
    size_t len = text.size();
    if (len % 4 != 0) return -1;
    size_t pad = len >= 2 && text[len - 1] == '=' ? (text[len - 2] == '=' ? 2 : 1) : 0;
    out.resize(len / 4 * 3);
    const unsigned char* s = (const unsigned char*)text.data();
    Bytef* d = out.data();
    for (size_t i = 0; i < len; i += 4, d += 3) {
        int32_t v = t.v[s[i]] << 18 | t.v[s[i + 1]] << 12 | t.v[s[i + 2]] << 6 | t.v[s[i + 3]];
        if (v < 0) return -1;
        d[0] = (Bytef)(v >> 16);
        d[1] = (Bytef)(v >> 8);
        d[2] = (Bytef)v;
    }
    return (long)(len / 4 * 3 - pad);
}

// Unpacking a 1 MiB JSON body: ProtocolUnCompress against its reference, the
// three steps done directly (table-driven Base64 decode, zlib uncompress,
// jsoncpp parse with the same reader settings), in every iteration one after
// the other. Each side's document is destroyed outside the timing.
void BM_UnCompress1MiB(benchmark::State& state) {
    const std::string& text = jsonBody();
    std::string body = text;
    int type = 0, befCompress = 0, befBase64 = 0;
    ProtocolCompress(body, type, befCompress, befBase64);
    qrn::Json::CharReaderBuilder builder;
    builder["collectComments"] = true;

    double oursMs = 0, refMs = 0, b64Ms = 0, zlibMs = 0, jsonMs = 0;
    for (auto _ : state) {
        {
            qrn::Json::Value v;
            Clock::time_point t0 = Clock::now();
            if (ProtocolUnCompress(v, body.c_str(), (int)body.size(), type, befCompress, befBase64) != 0)
                state.SkipWithError("ours");
            oursMs += msSince(t0);
            benchmark::DoNotOptimize(v);
        }
        {
            qrn::Json::Value v;
            Clock::time_point t0 = Clock::now();
            std::vector<Bytef> packed;
            long packedLen = decodeBase64(body, packed);
            Clock::time_point t1 = Clock::now();
            std::vector<Bytef> out((size_t)befCompress + 1);
            uLongf outLen = out.size();
            if (packedLen != befBase64 || uncompress(out.data(), &outLen, packed.data(), (uLong)packedLen) != Z_OK)
                state.SkipWithError("reference");
            Clock::time_point t2 = Clock::now();
            std::unique_ptr<qrn::Json::CharReader> reader(builder.newCharReader());
            if (!reader->parse((const char*)out.data(), (const char*)out.data() + outLen, &v, nullptr))
                state.SkipWithError("reference parse");
            Clock::time_point t3 = Clock::now();
            b64Ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
            zlibMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
            jsonMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
            refMs += std::chrono::duration<double, std::milli>(t3 - t0).count();
            benchmark::DoNotOptimize(v);
        }
    }
    double n = (double)state.iterations();
    state.counters["ours_ms"] = oursMs / n;
    state.counters["ref_ms"] = refMs / n;
    state.counters["base64_ms"] = b64Ms / n;
    state.counters["zlib_ms"] = zlibMs / n;
    state.counters["json_ms"] = jsonMs / n;
    state.counters["ratio"] = refMs > 0 ? oursMs / refMs : 0;
    g_uncompressRatio = refMs > 0 ? oursMs / refMs : 0;
}
BENCHMARK(BM_UnCompress1MiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_compressRatio > 0) printf("compress 1 MiB ours / zlib compress: %.2f\n", g_compressRatio);
    if (g_uncompressRatio > 0)
        printf("uncompress 1 MiB ours / (base64 table + zlib uncompress + jsoncpp parse): %.2f\n", g_uncompressRatio);
    benchmark::Shutdown();
    return 0;
}
