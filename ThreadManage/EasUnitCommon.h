// Small helpers shared by the DAV unit's handlers: the unit's log line, the
// marker of a running host callback, the heartbeat interval rule, the
// refresh check's clock rule, bounded copies between fixed-width fields,
// the holder of a work item, the answer status test, the call of a host
// callback and the gate of every report, the check of the addresses the host
// gives, and the unit's client connections with their limits on what they
// keep unwritten, the watch that closes one whose peer reads nothing and
// the connect attempts that another thread gives up.
//
// The unit's own locks are qrn::DMutex (recursive), except the report
// gate's, which a condition variable waits on; its own flags and counters
// are std::atomic.
#ifndef EASUNITCOMMON_H
#define EASUNITCOMMON_H

#include <stddef.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

#include "../zuvodirurad_standin/DPrintLog.h"
#include "../MemmoryPool/EasPdu.h"
#include "../Utils/ObjectPool.h"
#include "../QB_API/platform.h"
#include "../protocol/codec/CFL_FrameCodec.h"
#include "../protocol/MessageLayer.h"

// One log line of the unit: the caller's position, an empty module text, the
// level (4 events, 6 refused answers and alarms) and a printf format. Never
// pass a password or session secret to it.
#define EAS_LOG(level, ...) qrn::DPrintLog::instance()->Log(__FILE__, __LINE__, __FUNCTION__, "", (level), __VA_ARGS__)

// Marks the calling thread as running a host callback for the scope's
// lifetime (scopes nest). The exported functions that must not run from a
// callback (EAS_Clean, EAS_Init) ask Active().
class CEasCallbackScope {
public:
    CEasCallbackScope();
    ~CEasCallbackScope();
    // True on a thread that is inside a host callback of the unit.
    static bool Active();

    CEasCallbackScope(const CEasCallbackScope&) = delete;
    CEasCallbackScope& operator=(const CEasCallbackScope&) = delete;
};

// The repeat interval in ms of a heartbeat that keeps a lifetime of
// `seconds` alive: two thirds of it, computed in 64 bits. 0 (no timer) for a
// lifetime of 0 or less, so no 0 ms repeat timer is ever started; at most
// the largest int.
inline int EasHeartbeatIntervalMs(int64 seconds) {
    if (seconds <= 0) return 0;
    int64 ms = seconds * 2000 / 3;
    if (ms > 0x7fffffff) ms = 0x7fffffff;
    return (int)ms;
}

// The refresh check of a connection, on its worker thread: true when more
// than `interval` seconds of the wall clock have passed since `last`, the
// second of the previous check, which then becomes now. A previous check that
// lies in the future (the clock was set back) makes the check due at once and
// restarts the interval from now, so a step back of the clock never holds up
// reconnecting; while the clock runs steadily the timing is unchanged.
inline bool EasRefreshDue(time_t& last, int interval) {
    time_t now = time(nullptr);
    if (now >= last && (int64)now - (int64)last <= (int64)interval) return false;
    last = now;
    return true;
}

// Copies a fixed-width text field into another: at most the narrower width
// less one characters, never read past the source field, always terminated.
// The destination's bytes behind the terminator are left as they are: the
// callers fill records they have just cleared.
template <size_t D, size_t S>
inline void EasCopyField(char (&dst)[D], const char (&src)[S]) {
    static_assert(D > 0, "a field holds at least its terminator");
    size_t n = strnlen(src, D - 1 < S ? D - 1 : S);
    memcpy(dst, src, n);
    dst[n] = 0;
}

// A work item held for one scope. The holder keeps one reference on it,
// mirrored on the message and picture record it carries (CEasPdu::addRef),
// and gives it back when it goes, however the scope is left: the work item
// returns to its pool, and its message is freed, unless another holder (the
// connection layer sending it, a chain queue, the pending requests of a PTS)
// took a reference of its own meanwhile. Building one never throws: out of
// memory leaves the holder empty and nothing behind.
class CEasWorkItem {
public:
    CEasWorkItem() : m_pdu(nullptr) {}
    // Holds pdu (null: empty) with a reference of its own: a work item just
    // made (count 0, CEasPdu::CreateResponse) or one that others hold too.
    explicit CEasWorkItem(CEasPdu* pdu) : m_pdu(pdu) {
        if (m_pdu != nullptr) m_pdu->addRef();
    }
    ~CEasWorkItem() {
        if (m_pdu != nullptr) m_pdu->release();
    }

    // A work item from the pool around msg, a message just received (the
    // connection layer holds it during the call), with a picture record from
    // its pool too when withPicture.
    static CEasWorkItem Received(CFLMessage* msg, bool withPicture);
    // Takes over the reference that the caller holds on pdu (null: empty).
    static CEasWorkItem Adopt(CEasPdu* pdu) {
        CEasWorkItem item;
        item.m_pdu = pdu;
        return item;
    }

    explicit operator bool() const { return m_pdu != nullptr; }
    CEasPdu* get() const { return m_pdu; }
    CEasPdu* operator->() const { return m_pdu; }

    CEasWorkItem(CEasWorkItem&& other) noexcept : m_pdu(other.m_pdu) { other.m_pdu = nullptr; }
    CEasWorkItem(const CEasWorkItem&) = delete;
    CEasWorkItem& operator=(const CEasWorkItem&) = delete;
    CEasWorkItem& operator=(CEasWorkItem&&) = delete;

protected:
    // Takes a work item (and a picture record) from the pools, attaches msg
    // (and the record), then holds it. false, with the holder empty and what
    // was taken given back, when out of memory.
    bool Hold(CFLMessage* msg, bool withPicture);

private:
    CEasPdu* m_pdu;
};

// A new request of type Msg in a work item of its own, held for one scope
// (CEasWorkItem): the request goes with the work item unless the connection
// layer took a reference on it to send it. Empty when out of memory.
template <class Msg>
class CEasRequestItem : public CEasWorkItem {
public:
    CEasRequestItem() : m_msg(nullptr) {
        std::unique_ptr<Msg> msg(new (std::nothrow) Msg);
        if (msg != nullptr && Hold(msg.get(), false)) m_msg = msg.release();
    }
    // The request; null when the holder is empty.
    Msg* msg() const { return m_msg; }

private:
    Msg* m_msg;
};

// Whether an answer's status code is a success (2xx).
inline bool EasIsOk(int code) { return code >= 200 && code <= 299; }

// Calls a host callback with the thread marked as in a callback; an
// exception thrown by the host is stopped here, before it reaches the
// receiver thread.
template <class Fn, class... Args>
inline void EasCallHost(Fn fn, Args... args) {
    if (fn == nullptr) return;
    CEasCallbackScope scope;
    try {
        fn(args...);
    } catch (...) {
        // The host's exception ends here, whatever it is.
    }
}

// The process-wide callback pairs (callback and user pointer) are written
// only through Replace and read only through Report. A Replace made outside
// a host callback returns only after every report that may still use the
// pair it replaced has returned, so the host may free the old user context
// then. Made from inside a callback, it does not wait: the callback would
// wait for itself, and while it runs no other report does (they all run on
// the receiver thread).
class CEasReportGate {
public:
    // Runs store(), which writes one or more callback pairs, under the
    // gate's lock; then waits as said above.
    template <class Store>
    static void Replace(Store store) {
        std::unique_lock<std::mutex> lock(state().mutex);
        store();
        waitForEarlierReports(lock);
    }

    // Calls cb(args..., user) with the pair as it is now, through
    // EasCallHost; nothing when cb is null. The report counts as running
    // from the moment it copied the pair until it returns.
    template <class Fn, class... Args>
    static void Report(const Fn& cb, void* const& user, Args... args) {
        Fn fn;
        void* copy;
        unsigned long long generation;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            fn = cb;
            copy = user;
            if (fn == nullptr) return;
            generation = state().generation;
            ++state().running;
        }
        EasCallHost(fn, args..., copy);
        leave(generation);
    }

private:
    // A plain mutex, the one lock of the unit that is not a qrn::DMutex:
    // Replace waits on it with a condition variable.
    struct State {
        std::mutex mutex;
        std::condition_variable idle;
        unsigned long long generation = 0;  // Replace calls so far
        int running = 0;                    // reports running
        int earlier = 0;                    // of them, begun before the last Replace
    };
    static State& state();
    static void waitForEarlierReports(std::unique_lock<std::mutex>& lock);
    static void leave(unsigned long long generation);
};

// ---- addresses the host gives -------------------------------------------------------

// Why the unit can never connect to ip:port, or null when it can try: ip
// must be numeric IPv4 or IPv6 text (the transport looks no name up) and the
// port within 1..65535. ip is not null.
const char* EasAddressProblem(const char* ip, int port);

// The system's text for error number err (strerror), written into buf when
// it is not a fixed text.
const char* EasReasonText(int err, char* buf, size_t size);

// ---- the unit's client connections -----------------------------------------------

// Bytes a PCS or PTS connection may have sent and not yet written before a
// further send is refused (-2), and the memory those sends may hold (their
// message objects and large-body buffers, see CMessageLayer::PendingMemory):
// a peer that stops reading cannot make the unit hold more than this.
const int kEasMaxPendingBytes = 4 << 20;
const size_t kEasMaxPendingMemory = 8 << 20;

// A peer is taken to read nothing when, after its connection refused sends
// for those limits, none of its unwritten sends is written through
// kEasStallChecks checks in a row, kEasStallCheckMs apart, each made on the
// receiver thread right after that connection's own acknowledgements were
// taken (its timer fires inside its own poll). So a peer that reads is never
// cut, however busy the receiver is with other connections, and one that
// stops reading is cut even when no further send is refused. The checks end
// once the peer has read the connection down below half the memory limit.
// The timer context kEasStallTimer is not used by the handlers.
const int kEasStallCheckMs = 500;
const int kEasStallChecks = 4;
const long kEasStallTimer = 1005;
// How long a worker thread waits for a connection to take a send that the
// limits refuse: past the checks above, by which time a peer that reads
// nothing has been cut off.
const int kEasSendWaitMs = kEasStallCheckMs * (kEasStallChecks + 1);

// The connect attempts of one client connection: made on one thread, given
// up from another when the connection object goes or the unit stops, so
// that nobody waits for a connect's time-out (5000 ms, twice with a second
// address). Begin() and End() bracket an attempt (its connects and what
// follows them) on the thread that makes it, or Begin() on the thread that
// hands the attempt to another which calls End().
class CEasConnectAttempt {
public:
    CEasConnectAttempt() : m_busy(false), m_stopped(false) {}
    // false (and no attempt) once Stop() was called.
    bool Begin() {
        m_busy.store(true);
        if (!Stopped()) return true;
        End();
        return false;
    }
    void End() { m_busy.store(false); }
    // Whether an attempt has begun and not ended.
    bool Busy() const { return m_busy.load(); }
    // No attempt begins from now on; the one in progress makes no further
    // connect (it asks Stopped() before each). Any thread, also inside a
    // host callback; waits for nothing.
    void Stop() { m_stopped.store(true); }
    bool Stopped() const { return m_stopped.load(); }
    // Stop(), then closes the connection with close() every millisecond
    // until the attempt in progress has ended: a close gives up the connect
    // in progress (CMessageLayer::Close), and one that came just before the
    // attempt's connect began is made again. Not on the attempt's thread,
    // nor inside a host callback (the attempt's end needs the poll lock).
    void GiveUp(const std::function<void()>& close);

private:
    std::atomic<bool> m_busy;
    std::atomic<bool> m_stopped;
};

// A client connection for handler (see EasSend); null when out of memory.
inline CMessageLayer* EasNewConnection(IMessageHandler* handler) {
    CMessageLayer* layer = new (std::nothrow) CMessageLayer(CMessageLayer::CLIENT, handler, nullptr);
    if (layer != nullptr) layer->SetMaxSendBufferSize(kEasMaxPendingBytes);
    return layer;
}

// The user data by which EasSend tells a connection's handler, on the
// receiver thread, that sends to its peer were refused for the limits; the
// handler hands it to its CEasStallWatch.
void* EasStalledNotice();

// Whether layer refuses sends for the unit's limits on what it keeps
// unwritten (bytes or memory).
inline bool EasPendingFull(CMessageLayer* layer) {
    return layer->SendLimitReached() || layer->PendingMemory() >= kEasMaxPendingMemory;
}

// Sends msg on layer (not for reuse): the SendMsg result, or -2 while the
// limits refuse it. A refusal (-2) also queues EasStalledNotice() for the
// layer's handler. Any thread.
inline int EasSend(CMessageLayer* layer, CFLMessage* msg) {
    int result = EasPendingFull(layer) ? -2 : layer->SendMsg(msg, false);
    if (result == -2) CMessageLayer::SendUserData(layer->ID(), EasStalledNotice());
    return result;
}

// EasSend for a worker thread, which may wait: while the limits refuse msg
// and layer stays connected, tries again every millisecond for up to
// kEasSendWaitMs, until the receiver has taken the acknowledgements of what
// the peer read (or the watch cut the connection off). The last result.
int EasSendWaiting(CMessageLayer* layer, CFLMessage* msg);

// Receiver thread: whether layer is still connected and still refuses sends
// for the limits (a notice that arrives after a reconnection, or after the
// peer read again, closes nothing).
inline bool EasStillStalled(CMessageLayer* layer) {
    return layer != nullptr && layer->IsConnected() && EasPendingFull(layer);
}

// The stall checks of one connection, driven by its handler on the receiver
// thread: Notice() for EasStalledNotice(), Check() for a timer of context
// kEasStallTimer, Reset() when the connection closes or its object goes.
class CEasStallWatch {
public:
    CEasStallWatch() : m_timer(-1), m_checks(0), m_oldest(0), m_hasOldest(false) {}
    // Starts the checks on layer when it still refuses sends and no checks
    // run yet.
    void Notice(CMessageLayer* layer);
    // One check: true when nothing of layer's unwritten sends was written
    // since the check before, at each of the checks, so its peer reads
    // nothing and the handler closes the connection. The checks end then,
    // and when a check finds that the peer read the connection down below
    // half the memory limit (and under the byte limit).
    bool Check(CMessageLayer* layer);
    // Stops the checks (their timer on layer, when layer is given).
    void Reset(CMessageLayer* layer);

private:
    // Takes layer's oldest unwritten send: true when it differs from the
    // one the check before saw (something was written), or none is left.
    bool wroteSince(CMessageLayer* layer);

    long m_timer;      // -1 when no checks run
    int m_checks;      // checks in a row that found nothing written
    int m_oldest;      // the oldest unwritten send at the last check
    bool m_hasOldest;  // whether there was one
};

#endif
