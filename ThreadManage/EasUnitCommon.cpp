#include "ThreadManage/EasUnitCommon.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <chrono>

#include "MemmoryPool/CarPicInfo.h"
#include "QB_API/QB_OS.h"

namespace {

// Depth of host callbacks running on this thread.
thread_local int t_callbackDepth = 0;

char g_stalledNotice;

}  // namespace

CEasCallbackScope::CEasCallbackScope() { ++t_callbackDepth; }
CEasCallbackScope::~CEasCallbackScope() { --t_callbackDepth; }
bool CEasCallbackScope::Active() { return t_callbackDepth > 0; }

// ---- the report gate ---------------------------------------------------------------
//
// Every report records the generation (the number of Replace calls) it
// began in. Replace counts the reports running at that moment as earlier
// ones; a report that ends in a later generation than its own was one of
// them (it was running at the latest Replace), so it leaves that count. No
// report begun after a Replace is ever waited for, so a steady stream of
// reports cannot hold a setter up.

// Never destroyed: a host may set a callback while the process exits.
CEasReportGate::State& CEasReportGate::state() {
    static State* s = new State;
    return *s;
}

void CEasReportGate::waitForEarlierReports(std::unique_lock<std::mutex>& lock) {
    State& s = state();
    ++s.generation;
    s.earlier = s.running;
    if (CEasCallbackScope::Active()) return;
    s.idle.wait(lock, [&s] { return s.earlier == 0; });
}

void CEasReportGate::leave(unsigned long long generation) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    --s.running;
    if (generation != s.generation && --s.earlier == 0) s.idle.notify_all();
}

void* EasStalledNotice() { return &g_stalledNotice; }

// ---- work items ------------------------------------------------------------------------

// The message and the record are attached before the reference is taken, so
// that it is mirrored on them and the last release gives each of them back.
bool CEasWorkItem::Hold(CFLMessage* msg, bool withPicture) {
    CEasPdu* pdu = nullptr;
    CCarPicInfo* pic = nullptr;
    try {
        pdu = CObjectPool<CEasPdu>::instance()->CreateObject();
        if (withPicture) pic = CObjectPool<CCarPicInfo>::instance()->CreateObject();
    } catch (const std::bad_alloc&) {
        CEasWorkItem taken(pdu);  // nothing attached yet: back to its pool
        return false;
    }
    pdu->SetCFLMessage(msg);
    if (pic != nullptr) pdu->SetCarPicInfo(pic);
    pdu->addRef();
    m_pdu = pdu;
    return true;
}

CEasWorkItem CEasWorkItem::Received(CFLMessage* msg, bool withPicture) {
    CEasWorkItem item;
    item.Hold(msg, withPicture);
    return item;
}

// ---- addresses --------------------------------------------------------------------------

// The same test as the transport's: IPv4 in dotted form, else IPv6 numeric
// text, never a name lookup.
const char* EasAddressProblem(const char* ip, int port) {
    in_addr v4;
    bool numeric = inet_pton(AF_INET, ip, &v4) == 1;
    if (!numeric && ip[0] != 0) {
        addrinfo hints;
        memset(&hints, 0, sizeof hints);
        hints.ai_family = AF_INET6;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICHOST;
        addrinfo* res = nullptr;
        numeric = getaddrinfo(ip, nullptr, &hints, &res) == 0;
        if (res != nullptr) freeaddrinfo(res);
    }
    if (!numeric) return "not a numeric IPv4 or IPv6 address";
    if (port < 1 || port > 65535) return "port out of range (1..65535)";
    return nullptr;
}

const char* EasReasonText(int err, char* buf, size_t size) {
    return strerror_r(err, buf, size);  // the GNU form: the text, in buf or fixed
}

// ---- sending and the stall checks ------------------------------------------------------

// Both flags are sequentially consistent: either the attempt's Begin() sees
// the stop, or this sees the attempt busy and closes until it has ended.
void CEasConnectAttempt::GiveUp(const std::function<void()>& close) {
    Stop();
    while (Busy()) {
        close();
        QB_OS::sleep(1);
    }
}

int EasSendWaiting(CMessageLayer* layer, CFLMessage* msg) {
    typedef std::chrono::steady_clock Clock;
    int result = EasSend(layer, msg);
    if (result != -2) return result;
    const Clock::time_point start = Clock::now();
    Clock::time_point noticed = start;
    while (result == -2 && layer->IsConnected()) {
        Clock::time_point now = Clock::now();
        if (now - start >= std::chrono::milliseconds(kEasSendWaitMs)) break;
        // A notice now and then: the checks may have ended on one that came
        // while the connection took sends for a moment.
        if (now - noticed >= std::chrono::milliseconds(kEasStallCheckMs)) {
            noticed = now;
            result = EasSend(layer, msg);
        } else {
            result = EasPendingFull(layer) ? -2 : layer->SendMsg(msg, false);
        }
        if (result == -2) QB_OS::sleep(1);
    }
    return result;
}

void CEasStallWatch::Notice(CMessageLayer* layer) {
    if (m_timer != -1 || !EasStillStalled(layer)) return;
    TimerId id = layer->SetTimer(kEasStallCheckMs, kEasStallCheckMs, (int)kEasStallTimer);
    if (id <= 0) return;
    m_timer = id;
    m_checks = 0;
    wroteSince(layer);
}

bool CEasStallWatch::wroteSince(CMessageLayer* layer) {
    int oldest = 0;
    bool pending = layer->OldestPendingSend(&oldest);
    bool wrote = !pending || !m_hasOldest || oldest != m_oldest;
    m_oldest = oldest;
    m_hasOldest = pending;
    return wrote;
}

bool CEasStallWatch::Check(CMessageLayer* layer) {
    if (m_timer == -1) return false;
    if (!layer->IsConnected()) {
        Reset(layer);
        return false;
    }
    if (wroteSince(layer)) {
        m_checks = 0;
        if (!EasPendingFull(layer) && layer->PendingMemory() < kEasMaxPendingMemory / 2) Reset(layer);
        return false;
    }
    if (++m_checks < kEasStallChecks) return false;
    Reset(layer);
    return true;
}

void CEasStallWatch::Reset(CMessageLayer* layer) {
    if (m_timer != -1 && layer != nullptr) layer->CancelTimer(m_timer);
    m_timer = -1;
    m_checks = 0;
    m_hasOldest = false;
}
