// A stream of numbered pictures from the example PTS peer through the unit to
// the host's picture callback, checked on arrival: every picture must come
// exactly once and in the order sent. The number travels in the plate text
// ("S" and the decimal sequence number), the only thing the unit hands over
// unchanged that a sender fills freely.
//
// The soak benchmark drives a million pictures with it; its CI test drives
// twenty thousand.
//
// Threads: run() is called on one thread (the sender); the callback runs on
// the unit's receiver thread; stop() and the callback's delay may be set
// from any thread. Make the stream after the PTS is online and destroy it
// before the unit is cleaned; it installs its own picture callback for its
// lifetime.
#ifndef BENCH_PICTURE_STREAM_H
#define BENCH_PICTURE_STREAM_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "Ferrin.h"
#include "examples/loopback_peers.h"

namespace soak {

class PictureStream {
public:
    explicit PictureStream(loopback::PtsPeer& pts) : m_pts(pts) {
        EAS_SetPictureCallBack(&PictureStream::onPicture, this);
    }
    ~PictureStream() { EAS_SetPictureCallBack(nullptr, nullptr); }

    // Makes every picture callback take this long (a slow host), 0 by
    // default.
    void setCallbackDelayUs(int us) { m_delayUs.store(us); }
    // Makes run() send no more pictures and return once those sent have
    // arrived.
    void stop() { m_stop.store(true); }
    // Runs fn once, inside the next picture callback (a host that acts on a
    // picture on the receiver thread).
    void runInNextCallback(const std::function<void()>& fn) {
        std::lock_guard<std::mutex> g(m_mu);
        m_once = fn;
    }

    // Sends n more pictures, keeping at most window of them sent and not yet
    // received, and waits until all have arrived (or, after stop(), those
    // sent). progress (if set) is
    // called on this thread whenever the number received passes a multiple
    // of every pictures. False when a picture came twice, out of order or
    // not at all (nothing for stallMs), with the reason in error().
    bool run(long long n, long long window, long long every = 0,
             const std::function<void(long long received)>& progress = nullptr, int stallMs = 10000) {
        long long end = m_sent + n;
        long long nextReport = every > 0 ? (m_received.load() / every + 1) * every : -1;
        Clock::time_point lastMove = Clock::now();
        long long lastSeen = m_received.load();
        while (m_received.load() < end) {
            if (failed()) return false;
            if (m_stop.load()) end = m_sent;
            long long got = m_received.load();
            if (got != lastSeen) {
                lastSeen = got;
                lastMove = Clock::now();
            } else if (Clock::now() - lastMove > std::chrono::milliseconds(stallMs)) {
                fail("pictures stopped arriving after " + std::to_string(got));
                return false;
            }
            if (progress && nextReport >= 0 && got >= nextReport) {
                progress(got);
                nextReport += every;
            }
            if (m_sent < end && m_sent - got < window) {
                long long seq = m_sent++;
                if (m_pts.sendPicture([seq](CFLNotifyPtsPictureInfoRequest& r) { fill(r, seq); }) < 0) {
                    fail("the PTS could not send picture " + std::to_string(seq));
                    return false;
                }
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        if (progress && nextReport >= 0 && m_received.load() >= nextReport) progress(m_received.load());
        return !failed();
    }

    long long received() const { return m_received.load(); }
    bool failed() const { return m_failed.load(); }
    std::string error() {
        std::lock_guard<std::mutex> g(m_mu);
        return m_error;
    }

private:
    typedef std::chrono::steady_clock Clock;

    // A typical picture record numbered seq.
    static void fill(CFLNotifyPtsPictureInfoRequest& r, long long seq) {
        snprintf(r.carNum, sizeof r.carNum, "S%lld", seq);
        strcpy(r.devId, "cam-0042");
        strcpy(r.chnId, "chn-1");
        strcpy(r.devName, "north gate");
        r.carSpeed = (int)(seq % 130);
        r.wayId = (int)(seq % 4) + 1;
        r.captureTime = 1700000000000ull + (unsigned long long)seq;
        snprintf(r.img0Path, sizeof r.img0Path, "/pics/cam-0042/%012lld-full.jpg", seq);
        snprintf(r.imgPlatePath, sizeof r.imgPlatePath, "/pics/cam-0042/%012lld-plate.jpg", seq);
    }

    static int onPicture(int, void* picture, int size, void* user) {
        PictureStream* self = static_cast<PictureStream*>(user);
        if (picture == nullptr || size != (int)sizeof(ItsPictureInfo)) {
            self->fail("a picture callback without a record");
            return 0;
        }
        const ItsPictureInfo* p = static_cast<const ItsPictureInfo*>(picture);
        long long expected = self->m_received.load();
        char* end = nullptr;
        long long seq = p->carNum[0] == 'S' ? strtoll(p->carNum + 1, &end, 10) : -1;
        if (end == nullptr || *end != 0 || seq != expected)
            self->fail("picture " + std::string(p->carNum) + " came where S" + std::to_string(expected) + " was due");
        else
            self->m_received.store(expected + 1);
        std::function<void()> once;
        {
            std::lock_guard<std::mutex> g(self->m_mu);
            once.swap(self->m_once);
        }
        if (once) once();
        int delay = self->m_delayUs.load();
        if (delay > 0) std::this_thread::sleep_for(std::chrono::microseconds(delay));
        return 0;
    }

    void fail(const std::string& why) {
        std::lock_guard<std::mutex> g(m_mu);
        if (!m_failed.load()) m_error = why;
        m_failed.store(true);
    }

    loopback::PtsPeer& m_pts;
    long long m_sent = 0;
    std::atomic<long long> m_received{0};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_delayUs{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mu;
    std::string m_error;
    std::function<void()> m_once;  // under m_mu
};

}  // namespace soak

#endif
