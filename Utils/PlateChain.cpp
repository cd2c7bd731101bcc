#include "Utils/PlateChain.h"

#include <algorithm>

#include "QB_API/QB_Logger.h"
#include "QB_API/QB_OS.h"
#include "QB_API/QB_Thread_Guard.h"
#include "Utils/FileConsoleLogger.h"

namespace {

// The registry lives for the whole process (never destroyed), so a chain
// that outlives static destruction can still leave it.
GlobalNameMap& nameMap() {
    static GlobalNameMap* map = new GlobalNameMap;
    return *map;
}

QB_Mutex& nameMutex() {
    static QB_Mutex* mutex = new QB_Mutex(0);
    return *mutex;
}

// Makes both exist before main(), hence before any worker thread.
GlobalNameMap& g_mapName = nameMap();
QB_Mutex& g_nameMtx = nameMutex();

IPlateChain::Clock g_clock = nullptr;

}  // namespace

// ---- IPdu --------------------------------------------------------------------

IPdu::IPdu() : m_pool(nullptr), m_src_id(0), m_dst_id(0), m_delay_time(0), m_valid_time(0) { atomic_set(&_count, 0); }

int IPdu::release() {
    int n = atomic_dec(&m_ref);
    if (n > 0) return n;
    if (m_pool != nullptr) {
        // An item released without an addRef would come back at -1, and its
        // next user's first release would recycle it while a second holder
        // still had it: it goes back to the pool at 0.
        atomic_set(&m_ref, 0);
        Reset();
        m_pool->Recycle(static_cast<void*>(static_cast<IPdu*>(this)));
    } else {
        delete this;
    }
    return n;
}

void IPdu::Reset() {
    atomic_set(&_count, 0);
    m_delay_time = 0;
    m_valid_time = 0;
}

// ---- IPlateChain: life and registry --------------------------------------------

IPlateChain::IPlateChain()
    : m_mtxDequePdu(0), m_timerMtx(0), m_id(0), m_name(nullptr), m_ctx(nullptr), m_opcb(nullptr), m_ipcb(nullptr) {
    atomic_set(&m_heartbeat_count, 0);
    atomic_set(&m_iPduCount, 0);
    atomic_set(&m_iHighPriCount, 0);
}

IPlateChain::~IPlateChain() {
    {
        QB_Guard<QB_Mutex> guard(g_nameMtx);
        GlobalNameMap::iterator it = g_mapName.find(m_id);
        if (it != g_mapName.end() && it->second == this) g_mapName.erase(it);
    }
    // Take the items out under the lock, release them outside it: a release
    // may run a pool's code or an item's destructor.
    PduDeque items;
    {
        QB_Guard<QB_Mutex> guard(m_mtxDequePdu);
        items.insert(items.end(), m_dequePduHighPri.begin(), m_dequePduHighPri.end());
        items.insert(items.end(), m_dequePdu.begin(), m_dequePdu.end());
        items.insert(items.end(), m_dequePduDelay.begin(), m_dequePduDelay.end());
        m_dequePduHighPri.clear();
        m_dequePdu.clear();
        m_dequePduDelay.clear();
        atomic_set(&m_iPduCount, 0);
        atomic_set(&m_iHighPriCount, 0);
    }
    for (IPdu* pdu : items) pdu->release();
}

void IPlateChain::SetIdName(int id, const char* name) {
    if (m_name != nullptr) return;
    m_id = id;
    m_name = name;
    QB_Guard<QB_Mutex> guard(g_nameMtx);
    g_mapName.insert(GlobalNameMap::value_type(id, this));  // keeps an existing entry
}

IPlateChain* IPlateChain::GetHandler(int id) {
    QB_Guard<QB_Mutex> guard(g_nameMtx);
    GlobalNameMap::iterator it = g_mapName.find(id);
    return it == g_mapName.end() ? nullptr : it->second;
}

void IPlateChain::SetClock(Clock clock) { __atomic_store_n(&g_clock, clock, __ATOMIC_RELEASE); }

uint64 IPlateChain::Now() {
    Clock clock = __atomic_load_n(&g_clock, __ATOMIC_ACQUIRE);
    return clock ? clock() : QB_OS::get_time();
}

// ---- queuing -------------------------------------------------------------------

int IPlateChain::PushPdu(IPdu* pdu, bool high_pri) {
    if (m_ipcb) m_ipcb(this, pdu);
    if (pdu == nullptr) return -1;
    pdu->addRef();
    QB_Guard<QB_Mutex> guard(m_mtxDequePdu);
    if (pdu->GetDelayTime() >= 1) {
        InsertDelayed(pdu);
    } else if (high_pri) {
        m_dequePduHighPri.push_back(pdu);
        atomic_inc(&m_iHighPriCount);
    } else {
        m_dequePdu.push_back(pdu);
        atomic_inc(&m_iPduCount);
    }
    return 0;
}

// Caller holds m_mtxDequePdu. Keeps the delayed queue sorted by due time;
// equal due times keep their push order.
void IPlateChain::InsertDelayed(IPdu* pdu) {
    pdu->SetValidTime(Now() + (uint64)pdu->GetDelayTime());
    PduDeque::iterator pos =
        std::upper_bound(m_dequePduDelay.begin(), m_dequePduDelay.end(), pdu,
                         [](const IPdu* a, const IPdu* b) { return a->GetValidTime() < b->GetValidTime(); });
    m_dequePduDelay.insert(pos, pdu);
}

int IPlateChain::SendPdu(int id, IPdu* pdu) {
    if (m_opcb) m_opcb(this, id, pdu);
    if (pdu == nullptr) return -1;
    IPlateChain* target = GetHandler(id);
    if (target == nullptr) return -1;
    pdu->SetSrcId(m_id);
    pdu->SetDstId(id);
    return target->PushPdu(pdu, false);
}

int IPlateChain::GetDequeSize() const { return atomic_read(&m_iPduCount) + atomic_read(&m_iHighPriCount); }

// ---- timers --------------------------------------------------------------------

int IPlateChain::SetTimer(int timerId, int interval) {
    QB_Guard<QB_Mutex> guard(m_timerMtx);
    TimerPri timer;
    timer.interval = interval;
    timer.trigger_time = Now() + (uint64)(int64)interval;
    m_mapTimer.insert(TimerMap::value_type(timerId, timer));  // keeps an existing timer
    return 0;
}

int IPlateChain::CancelTimer(int timerId) {
    QB_Guard<QB_Mutex> guard(m_timerMtx);
    return m_mapTimer.erase(timerId) == 1 ? 0 : -1;
}

// Fires each due timer once, in id order, with the timer lock released
// around onTimer. A due time advances by exactly one interval, so a timer
// that fell behind fires once per heartbeat until it has caught up.
void IPlateChain::RunTimers(uint64 threadId) {
    m_timerMtx.acquire();
    if (m_mapTimer.empty()) {
        m_timerMtx.release();
        return;
    }
    uint64 now = Now();
    TimerMap::iterator it = m_mapTimer.begin();
    while (it != m_mapTimer.end()) {
        if (now < it->second.trigger_time) {
            ++it;
            continue;
        }
        int timerId = it->first;
        // An interval of 0 or less fires at every heartbeat anyway; not
        // moving its due time keeps it from wrapping.
        if (it->second.interval > 0) it->second.trigger_time += (uint64)it->second.interval;
        m_timerMtx.release();
        onTimer(timerId, threadId);
        m_timerMtx.acquire();
        it = m_mapTimer.upper_bound(timerId);
    }
    m_timerMtx.release();
}

// ---- heartbeat -----------------------------------------------------------------

void IPlateChain::MoveDueDelayed() {
    uint64 now = Now();
    QB_Guard<QB_Mutex> guard(m_mtxDequePdu);
    while (!m_dequePduDelay.empty() && m_dequePduDelay.front()->GetValidTime() <= now) {
        m_dequePdu.push_back(m_dequePduDelay.front());
        m_dequePduDelay.pop_front();
        atomic_inc(&m_iPduCount);
    }
}

IPdu* IPlateChain::PopNext() {
    QB_Guard<QB_Mutex> guard(m_mtxDequePdu);
    IPdu* pdu = nullptr;
    if (!m_dequePduHighPri.empty()) {
        pdu = m_dequePduHighPri.front();
        m_dequePduHighPri.pop_front();
        atomic_dec(&m_iHighPriCount);
    } else if (!m_dequePdu.empty()) {
        pdu = m_dequePdu.front();
        m_dequePdu.pop_front();
        atomic_dec(&m_iPduCount);
    }
    return pdu;
}

int IPlateChain::Heartbeat(uint64 threadId) {
    RunTimers(threadId);
    MoveDueDelayed();
    int result = onHeartbeat(threadId);
    atomic_inc(&m_heartbeat_count);
    IPdu* pdu = PopNext();
    if (pdu == nullptr) return result;
    DealPdu(threadId, pdu);
    for (IPlateChain* successor : m_setSussessor) successor->PushPdu(pdu, false);
    pdu->release();
    return 0;
}

// ---- successors and diagnostics --------------------------------------------------

int IPlateChain::AddSuccessor(IPlateChain* chain) {
    if (chain != nullptr) m_setSussessor.insert(chain);
    return 0;
}

int IPlateChain::DelSuccessor(IPlateChain* chain) {
    m_setSussessor.erase(chain);
    return 0;
}

void IPlateChain::PrintInfo() {
    CLogger* logger = Singleton<CFileConsoleLogger>::instance()->GetLogger();
    QB_Guard<QB_Mutex> guard(g_nameMtx);
    for (GlobalNameMap::value_type& entry : g_mapName) {
        IPlateChain* chain = entry.second;
        logger->logf(LEVEL_INFO, "Utils/PlateChain", 165, "Handler<%s> HB[%d] QUEUE[%d]",
                     chain->GetName() ? chain->GetName() : "", chain->GetHeartbeatCount(), chain->GetDequeSize());
    }
}
