// The soak: a million pictures through the unit over loopback with the
// example peers (the PTS builds and sends each picture, the unit cuts, reads
// and hands it to the host's callback). Every picture must arrive exactly
// once and in order (its number travels in the plate text). The resident
// memory is read after 100,000 and after 1,000,000 pictures, each time once
// the stream has come to rest (every picture received, the sender's
// acknowledgements in) and the free heap has been handed back to the system
// (malloc_trim), so that the reading shows what is held rather than where
// the allocator's free space happens to lie: pools, queues and buffers are
// bounded when the second reading is no larger than the first. The bytes the
// heap holds in use and the peak resident memory are shown beside them.
// The last line gives their ratio in the form "<what>: <ratio>".
//
//   bench_picture_soak [pictures]   (default 1000000; the first reading
//                                     is taken after a tenth of them)
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "DPrintLog.h"
#include "Ferrin.h"
#include "bench/picture_stream.h"
#include "examples/loopback_peers.h"

namespace {

// Resident memory of the process in bytes.
long long residentBytes() {
    long long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    if (fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = -1;
    fclose(f);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

// Peak resident memory of the process in bytes.
long long peakResidentBytes() {
    FILE* f = fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long long kb = -1;
    while (fgets(line, sizeof line, f) != nullptr)
        if (sscanf(line, "VmHWM: %lld kB", &kb) == 1) break;
    fclose(f);
    return kb < 0 ? -1 : kb * 1024;
}

// Resident memory once the stream is at rest: the receiver has passed a few
// cycles, so the peer's sends are acknowledged and released, and the free
// heap is given back. heapInUse receives the bytes the heap holds in use.
long long restingResidentBytes(long long& heapInUse) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    malloc_trim(0);
    struct mallinfo2 m = mallinfo2();
    heapInUse = (long long)(m.uordblks + m.hblkhd);
    return residentBytes();
}

std::atomic<int> g_onlineId(0);
void onService(int id, int kind, int status, void*) {
    if (kind == MSGTYPE_PTS_STATUS && status == SERVICE_ONLINE) g_onlineId.store(id);
}

// Pictures sent and not yet received, at most: enough for several receiver
// cycles of traffic.
const long long kWindow = 2048;

}  // namespace

int main(int argc, char** argv) {
    long long total = argc > 1 ? atoll(argv[1]) : 1000000;
    if (total < 10) {
        fprintf(stderr, "usage: %s [pictures >= 10]\n", argv[0]);
        return 2;
    }
    long long first = total / 10;
    qrn::DPrintLog::instance()->SetLevel(100);  // the unit's log lines stay out

    SDK_Config config;
    memset(&config, 0, sizeof config);
    EAS_SetMsgServiceCallBack(&onService, nullptr);
    if (EAS_Init(config) != 0) return 1;
    int rc = 0;
    {
        loopback::PtsPeer pts;
        PtsInfo info;
        memset(&info, 0, sizeof info);
        strcpy(info._ip, "127.0.0.1");
        info._serverId = 1;
        info._port = pts.port();
        int id = EAS_AddPTS(info);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (g_onlineId.load() != id && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (g_onlineId.load() != id) {
            fprintf(stderr, "the loopback PTS did not come online\n");
            rc = 1;
        } else {
            soak::PictureStream stream(pts);
            auto t0 = std::chrono::steady_clock::now();
            auto report = [&](long long got) {
                double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                printf("%9lld pictures in %6.1f s (%.0f/s), resident %.1f MiB\n", got, s, got / s,
                       residentBytes() / 1048576.0);
                fflush(stdout);
            };
            long long afterFirst = 0, afterAll = 0, heapFirst = 0, heapAll = 0;
            bool ok = stream.run(first, kWindow, first / 4, report);
            afterFirst = restingResidentBytes(heapFirst);
            ok = ok && stream.run(total - first, kWindow, first, report);
            afterAll = restingResidentBytes(heapAll);
            if (!ok) {
                fprintf(stderr, "soak failed: %s\n", stream.error().c_str());
                rc = 1;
            } else {
                printf("every one of %lld pictures arrived once and in order\n", stream.received());
                printf("at rest after %lld pictures: resident %.1f MiB, heap in use %.1f MiB\n", first,
                       afterFirst / 1048576.0, heapFirst / 1048576.0);
                printf("at rest after %lld pictures: resident %.1f MiB, heap in use %.1f MiB\n", total,
                       afterAll / 1048576.0, heapAll / 1048576.0);
                printf("peak resident: %.1f MiB\n", peakResidentBytes() / 1048576.0);
                printf("resident memory after %lld / after %lld pictures: %.3f\n", total, first,
                       afterFirst > 0 ? (double)afterAll / (double)afterFirst : 0.0);
            }
        }
    }  // the peer goes before the unit stops its engine
    EAS_Clean();
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    return rc;
}
