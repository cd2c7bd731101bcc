// The frame codec on a heartbeat request, a picture-notice-sized request
// (about 2 KB of body) and a response:
//   - parse: our fromStream against libhttp-parser on the same bytes;
//   - write: our toStream against one snprintf that formats the same head
//     into a stack buffer (checked at start to be the very head we write).
// Each benchmark runs both sides in alternating batches, so that both see the
// same load of this shared machine, and reports ours_ns, ref_ns and their
// ratio. The last lines give the ratios, one per frame kind, in the form
// "<what>: <ratio>".
#include <benchmark/benchmark.h>
#include <http_parser.h>
#include <stdio.h>
#include <string.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "DStr.h"
#include "HTTP/ZQ_HTTP.h"
#include "QB_API/QB_OS.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kAsynch = "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n";

// A record with the message base's header line, appended the way the
// message base appends it.
template <class Base>
class LineRecord : public Base {
public:
    int packetLine() override {
        qrn::DStr::strcat_x(this->_buffer, (int)sizeof(this->_buffer), kAsynch);
        return 0;
    }
    int parseLine(char*) override { return 0; }
};
typedef LineRecord<HTTPRequest> Request;
typedef LineRecord<HTTPResponse> Response;

// The picture notice's URL-form body: pairs up to about 2 KB.
const std::string& pictureBody() {
    static const std::string body = [] {
        std::string b;
        for (int i = 0; b.size() < 2000; ++i)
            b += "key" + std::to_string(i) + "=value_of_the_field_" + std::to_string(i) + "&";
        b.pop_back();
        return b;
    }();
    return body;
}

enum FrameKind { kHeartbeat, kPicture, kResponse };
const char* kNames[] = {"heartbeat", "picture", "response"};
const char* kHeartbeatUrl = "http://10.0.0.1:9000/heartbeat";
const char* kPictureUrl = "http://10.0.0.2:9100/funNotifyPtsPictureInfo";

// A new record of the kind, filled as its message would fill it.
HTTPCommon* newRecord(FrameKind kind) {
    if (kind == kResponse) {
        Response* r = new Response();
        r->contentType = 5;
        r->setBody("expires=60", 10);
        r->contentLength = 10;
        return r;
    }
    Request* r = new Request();
    r->method = 2;
    r->contentType = 5;
    if (kind == kHeartbeat) {
        QB_OS::strncpy(r->url, kHeartbeatUrl, sizeof(r->url));
    } else {
        QB_OS::strncpy(r->url, kPictureUrl, sizeof(r->url));
        r->setBody(pictureBody().data(), (int)pictureBody().size());
        r->contentLength = (int)pictureBody().size();
    }
    return r;
}

std::string frameOf(FrameKind kind) {
    HTTPCommon* r = newRecord(kind);
    char* p = r->toStream();
    std::string f(p, (size_t)r->getLength());
    delete r;
    return f;
}

// The head of each frame kind formatted with one snprintf: the writer's
// baseline.
int formatHead(FrameKind kind, char* out, size_t size) {
    if (kind == kResponse)
        return snprintf(out, size, "HTTP/1.1 %d %s\r\nContent-Length: %d\r\nContent-Type: %s\r\n%s\r\n", 200, "OK", 10,
                        "application/octet-stream", kAsynch);
    const char* url = kind == kHeartbeat ? kHeartbeatUrl : kPictureUrl;
    int length = kind == kHeartbeat ? 0 : (int)pictureBody().size();
    return snprintf(out, size, "POST %s HTTP/1.1\r\nContent-Length: %d\r\nContent-Type: %s\r\n%s\r\n", url, length,
                    "application/octet-stream", kAsynch);
}

bool checkBaselines() {
    for (int kind = kHeartbeat; kind <= kResponse; ++kind) {
        char head[1024];
        int n = formatHead((FrameKind)kind, head, sizeof head);
        std::string frame = frameOf((FrameKind)kind);
        if (frame.size() < (size_t)n || frame.compare(0, (size_t)n, head, (size_t)n) != 0 ||
            frame.compare((size_t)n - 4, 4, "\r\n\r\n") != 0) {
            fprintf(stderr, "the snprintf baseline of the %s frame is not our head\n", kNames[kind]);
            return false;
        }
    }
    return true;
}

// Runs ours and ref in alternating batches and reports the time of each and
// the ratio ours / ref.
template <class Ours, class Ref>
void paired(benchmark::State& state, Ours ours, Ref ref) {
    const int kBatch = 64;
    double oursNs = 0, refNs = 0;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) ours();
        Clock::time_point t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) ref();
        Clock::time_point t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        refNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = (double)state.iterations() * kBatch;
    state.counters["ours_ns"] = oursNs / calls;
    state.counters["ref_ns"] = refNs / calls;
    state.counters["ratio"] = refNs > 0 ? oursNs / refNs : 0;
}

void BM_Write(benchmark::State& state) {
    FrameKind kind = (FrameKind)state.range(0);
    HTTPCommon* r = newRecord(kind);
    paired(
        state,
        [&] {
            benchmark::DoNotOptimize(r->toStream());
            benchmark::ClobberMemory();
        },
        [&] {
            char head[1024];
            int n = formatHead(kind, head, sizeof head);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(head);
            benchmark::ClobberMemory();
        });
    if (r->getLength() <= 0) state.SkipWithError("frame refused");
    state.SetLabel(kNames[kind]);
    delete r;
}

struct Seen {
    int headers = 0;
    size_t body = 0;
    int complete = 0;
};

int onField(http_parser* p, const char*, size_t) {
    ++static_cast<Seen*>(p->data)->headers;
    return 0;
}
int onBody(http_parser* p, const char*, size_t n) {
    static_cast<Seen*>(p->data)->body += n;
    return 0;
}
int onComplete(http_parser* p) {
    ++static_cast<Seen*>(p->data)->complete;
    return 0;
}

void BM_Parse(benchmark::State& state) {
    FrameKind kind = (FrameKind)state.range(0);
    std::string frame = frameOf(kind);
    std::vector<char> data(frame.begin(), frame.end());
    HTTPCommon* r = kind == kResponse ? static_cast<HTTPCommon*>(new Response()) : new Request();
    http_parser_settings settings;
    http_parser_settings_init(&settings);
    settings.on_header_field = onField;
    settings.on_body = onBody;
    settings.on_message_complete = onComplete;
    http_parser parser;
    bool whole = true;
    paired(
        state,
        [&] {
            int used = r->fromStream(data.data(), (int)data.size());
            benchmark::DoNotOptimize(used);
            whole &= used == (int)data.size();
        },
        [&] {
            Seen seen;
            http_parser_init(&parser, kind == kResponse ? HTTP_RESPONSE : HTTP_REQUEST);
            parser.data = &seen;
            size_t n = http_parser_execute(&parser, &settings, frame.data(), frame.size());
            benchmark::DoNotOptimize(n);
            whole &= seen.complete == 1;
        });
    if (!whole) state.SkipWithError("frame not read whole");
    state.SetLabel(kNames[kind]);
    delete r;
}

BENCHMARK(BM_Write)->DenseRange(kHeartbeat, kResponse);
BENCHMARK(BM_Parse)->DenseRange(kHeartbeat, kResponse);

// Prints as the console does and keeps each run's ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ratios;
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports) {
            auto it = r.counters.find("ratio");
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && it != r.counters.end())
                ratios[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(reports);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!checkBaselines()) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* what[] = {"BM_Parse", "parse %s ours / libhttp-parser: %.2f\n", "BM_Write",
                          "write %s ours / snprintf head: %.2f\n"};
    for (int w = 0; w < 4; w += 2) {
        for (int kind = kHeartbeat; kind <= kResponse; ++kind) {
            auto it = reporter.ratios.find(std::string(what[w]) + "/" + std::to_string(kind));
            if (it != reporter.ratios.end()) printf(what[w + 1], kNames[kind], it->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
