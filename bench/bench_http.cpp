// The frame codec against libhttp-parser on the same bytes: writing and
// parsing a heartbeat request, a picture-notice-sized request (about 2 KB of
// body) and a response. The last lines give the ratio of our parse time to
// libhttp-parser's for each frame.
#include <benchmark/benchmark.h>
#include <http_parser.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "HTTP/ZQ_HTTP.h"
#include "QB_API/QB_OS.h"

namespace {

const char* kAsynch = "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n";

// A record with the message base's header line, as every message writes it.
template <class Base>
class LineRecord : public Base {
public:
    int packetLine() override {
        QB_OS::strncat(this->_buffer, kAsynch, sizeof(this->_buffer));
        return 0;
    }
    int parseLine(char*) override { return 0; }
};
typedef LineRecord<HTTPRequest> Request;
typedef LineRecord<HTTPResponse> Response;

// The picture notice's URL-form body: pairs up to about 2 KB.
std::string pictureBody() {
    std::string body;
    for (int i = 0; body.size() < 2000; ++i) body += "key" + std::to_string(i) + "=value_of_the_field_" + std::to_string(i) + "&";
    body.pop_back();
    return body;
}

void fillHeartbeat(Request& r) {
    r.method = 2;
    QB_OS::strncpy(r.url, "http://10.0.0.1:9000/heartbeat", sizeof(r.url));
    r.contentType = 5;
}

void fillPicture(Request& r, const std::string& body) {
    r.method = 2;
    QB_OS::strncpy(r.url, "http://10.0.0.2:9100/funNotifyPtsPictureInfo", sizeof(r.url));
    r.contentType = 5;
    r.setBody(body.data(), (int)body.size());
    r.contentLength = (int)body.size();
}

void fillResponse(Response& r) {
    r.contentType = 5;
    r.setBody("expires=60", 10);
    r.contentLength = 10;
}

enum FrameKind { kHeartbeat, kPicture, kResponse };
const char* kNames[] = {"heartbeat", "picture", "response"};

std::string frameOf(FrameKind kind) {
    static const std::string body = pictureBody();
    if (kind == kResponse) {
        Response* r = new Response();
        fillResponse(*r);
        char* p = r->toStream();
        std::string f(p, (size_t)r->getLength());
        delete r;
        return f;
    }
    Request* r = new Request();
    if (kind == kHeartbeat)
        fillHeartbeat(*r);
    else
        fillPicture(*r, body);
    char* p = r->toStream();
    std::string f(p, (size_t)r->getLength());
    delete r;
    return f;
}

void BM_Write(benchmark::State& state) {
    FrameKind kind = (FrameKind)state.range(0);
    static const std::string body = pictureBody();
    Request* req = new Request();
    Response* rsp = new Response();
    if (kind == kHeartbeat) fillHeartbeat(*req);
    if (kind == kPicture) fillPicture(*req, body);
    if (kind == kResponse) fillResponse(*rsp);
    HTTPCommon* r = kind == kResponse ? static_cast<HTTPCommon*>(rsp) : req;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r->toStream());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * r->getLength());
    state.SetLabel(kNames[kind]);
    delete req;
    delete rsp;
}

void BM_ParseOurs(benchmark::State& state) {
    FrameKind kind = (FrameKind)state.range(0);
    std::string frame = frameOf(kind);
    std::vector<char> data(frame.begin(), frame.end());
    HTTPCommon* r = kind == kResponse ? static_cast<HTTPCommon*>(new Response()) : new Request();
    for (auto _ : state) {
        int used = r->fromStream(data.data(), (int)data.size());
        benchmark::DoNotOptimize(used);
        if (used != (int)data.size()) state.SkipWithError("frame not read whole");
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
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

void BM_ParseHttpParser(benchmark::State& state) {
    FrameKind kind = (FrameKind)state.range(0);
    std::string frame = frameOf(kind);
    http_parser_settings settings;
    http_parser_settings_init(&settings);
    settings.on_header_field = onField;
    settings.on_body = onBody;
    settings.on_message_complete = onComplete;
    http_parser parser;
    for (auto _ : state) {
        Seen seen;
        http_parser_init(&parser, kind == kResponse ? HTTP_RESPONSE : HTTP_REQUEST);
        parser.data = &seen;
        size_t n = http_parser_execute(&parser, &settings, frame.data(), frame.size());
        benchmark::DoNotOptimize(n);
        if (seen.complete != 1) state.SkipWithError("frame not read whole");
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)frame.size());
    state.SetLabel(kNames[kind]);
}

BENCHMARK(BM_Write)->DenseRange(kHeartbeat, kResponse);
BENCHMARK(BM_ParseOurs)->DenseRange(kHeartbeat, kResponse);
BENCHMARK(BM_ParseHttpParser)->DenseRange(kHeartbeat, kResponse);

// Prints as the console does and keeps each run's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int kind = kHeartbeat; kind <= kResponse; ++kind) {
        std::string arg = "/" + std::to_string(kind);
        auto ours = reporter.times.find("BM_ParseOurs" + arg);
        auto ref = reporter.times.find("BM_ParseHttpParser" + arg);
        if (ours == reporter.times.end() || ref == reporter.times.end() || ref->second <= 0) continue;
        printf("parse %-9s ours / libhttp-parser: %.2f\n", kNames[kind], ours->second / ref->second);
    }
    benchmark::Shutdown();
    return 0;
}
