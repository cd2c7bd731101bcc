// Work chains and work items.
//
// A work chain (IPlateChain) is a named unit of work driven by worker threads
// (it is an IThreadDrive): every Heartbeat runs the due timers, moves the due
// delayed items into the normal queue, lets the chain do its own periodic
// work (onHeartbeat) and handles at most one queued item (DealPdu), taking
// the high-priority queue first. Chains find each other by id through a
// process-wide registry.
//
// Work items (IPdu) are reference counted; a queued item holds one reference.
// An item that comes from a pool (IPoolBase) goes back to it on its last
// release instead of being deleted.
//
// Times are wall-clock milliseconds since the epoch (QB_OS::get_time).
#ifndef PLATECHAIN_H
#define PLATECHAIN_H

#include <deque>
#include <map>
#include <set>

#include "../QB_API/QB_Atomic.h"
#include "../QB_API/QB_IAddRefAble.h"
#include "../QB_API/QB_Mutex.h"
#include "../QB_API/platform.h"
#include "ThreadDrive.h"

// Where a pooled work item returns on its last release.
class IPoolBase {
public:
    virtual ~IPoolBase() {}
    // Takes back item (an IPdu*, already Reset) whose last reference was
    // released. Returns 0. Called from any thread.
    virtual int Recycle(void* item) = 0;
};

// Base of every work item. Not copyable; reference count 0 at construction.
class IPdu : public QB_IAddRefAble {
public:
    IPdu();
    ~IPdu() override {}

    // Subtracts 1 from the count; above 0 the new count is returned. At 0 or
    // below a pooled item is Reset() and handed to its pool's Recycle, an
    // item without a pool deletes itself; the new count is returned.
    int release() override;
    // Clears the item's per-use fields (the user counter, delay and due time;
    // ids, pool and reference count stay). Derived items clear their own
    // fields too and call this.
    virtual void Reset();

    // The pool (not owned) the item returns to; null for plain items.
    void SetPool(IPoolBase* pool) { m_pool = pool; }
    IPoolBase* GetPool() const { return m_pool; }
    void SetSrcId(int id) { m_src_id = id; }
    int GetSrcId() const { return m_src_id; }
    void SetDstId(int id) { m_dst_id = id; }
    int GetDstId() const { return m_dst_id; }
    // Milliseconds to wait before the item becomes due; only values above 0
    // are stored (0 or below leaves the previous delay).
    void SetDelayTime(int ms) {
        if (ms > 0) m_delay_time = ms;
    }
    int GetDelayTime() const { return m_delay_time; }
    // Due time in wall-clock milliseconds, set when the item is delayed.
    void SetValidTime(uint64 ms) { m_valid_time = ms; }
    uint64 GetValidTime() const { return m_valid_time; }
    // A second counter for the item's user (atomic; the runtime ignores it).
    int addCount() { return atomic_inc(&_count); }
    int delCount() { return atomic_dec(&_count); }
    int getCount() const { return atomic_read(&_count); }

protected:
    atomic_t _count;
    IPoolBase* m_pool;
    int m_src_id;
    int m_dst_id;
    int m_delay_time;
    uint64 m_valid_time;
};

class IPlateChain;

// Hooks: the output hook sees every SendPdu (even with a null item), the
// input hook every PushPdu. They run on the caller's thread without any
// chain lock held.
typedef void (*OutputPduCallback)(IPlateChain* chain, int dstId, IPdu* pdu);
typedef void (*InputPduCallback)(IPlateChain* chain, IPdu* pdu);

struct TimerPri {
    int interval;         // milliseconds between firings
    uint64 trigger_time;  // next due time, wall-clock milliseconds
};

typedef std::set<IPlateChain*> SussessorSet;
typedef std::deque<IPdu*> PduDeque;
typedef std::map<int, TimerPri> TimerMap;
typedef std::map<int, IPlateChain*> GlobalNameMap;

class IPlateChain : public IThreadDrive {
public:
    IPlateChain();
    // Leaves the registry (when the entry under this chain's id is this
    // chain) and releases the items still queued. Stop the workers first.
    ~IPlateChain() override;

    // One round of work (see the file comment): 0 after handling an item,
    // otherwise the result of onHeartbeat. Safe from several workers at once.
    int Heartbeat(uint64 threadId) override;

    // Handles one item on a worker thread; the result is ignored. The chain
    // keeps its reference for the call and releases it afterwards. No chain
    // lock is held, so it may push, send and set timers freely.
    virtual int DealPdu(uint64 threadId, IPdu* pdu) = 0;
    // The chain's own periodic work, once per heartbeat on a worker thread;
    // its result is Heartbeat's when no item was handled (1: idle).
    virtual int onHeartbeat(uint64 threadId) {
        (void)threadId;
        return 1;
    }
    // A due timer, on a worker thread without the timer lock held: it may set
    // or cancel any timer, its own included. The result is ignored.
    virtual int onTimer(int timerId, uint64 threadId) {
        (void)timerId;
        (void)threadId;
        return 0;
    }

    // Names the chain and registers it under id. Only the first naming counts;
    // an id already taken by another chain stays with that chain (this one
    // keeps the id and name but is not reachable by id). name is not copied.
    void SetIdName(int id, const char* name);
    int GetId() const { return m_id; }
    const char* GetName() const { return m_name; }
    int GetHeartbeatCount() const { return atomic_read(&m_heartbeat_count); }
    void SetContext(void* ctx) { m_ctx = ctx; }
    void* GetContext() const { return m_ctx; }

    // The chain registered under id, or null. Any thread.
    static IPlateChain* GetHandler(int id);

    // Queues pdu (takes one reference): delayed when its delay time is above
    // 0 (whatever high_pri says), else on the high-priority or normal queue.
    // 0, or -1 for a null item. Any thread.
    int PushPdu(IPdu* pdu, bool high_pri);
    // Sets pdu's source id to this chain's id and its destination to id and
    // queues it as a normal item on the chain registered under id. 0, or -1
    // for a null item or an unknown id (nothing queued or referenced).
    int SendPdu(int id, IPdu* pdu);

    // Adds a repeating timer due every interval ms from now, unless a timer
    // with that id exists (which then stays as it is). Returns 0.
    int SetTimer(int timerId, int interval);
    // Removes a timer: 0, or -1 when there is none.
    int CancelTimer(int timerId);

    // Successors receive every handled item after DealPdu (not owned). Set
    // them up before the workers start (no lock). Both return 0.
    int AddSuccessor(IPlateChain* chain);
    int DelSuccessor(IPlateChain* chain);

    void SetOPCallback(OutputPduCallback cb) { m_opcb = cb; }
    void SetIPCallback(InputPduCallback cb) { m_ipcb = cb; }

    // Items in the normal plus the high-priority queue (not the delayed
    // ones); read without the queue lock, for diagnostics.
    int GetDequeSize() const;

    // Logs one line per registered chain (name, heartbeats, queue size)
    // through the process-wide file and console logger.
    static void PrintInfo();

    // The clock of every chain's timers and delayed items, in wall-clock
    // milliseconds; null restores QB_OS::get_time. Lets tests drive time;
    // set it while no worker runs.
    typedef uint64 (*Clock)();
    static void SetClock(Clock clock);

protected:
    static uint64 Now();

    SussessorSet m_setSussessor;
    PduDeque m_dequePduDelay;
    PduDeque m_dequePdu;
    PduDeque m_dequePduHighPri;
    QB_Mutex m_mtxDequePdu;
    TimerMap m_mapTimer;
    QB_Mutex m_timerMtx;
    atomic_t m_heartbeat_count;
    int m_id;
    const char* m_name;
    void* m_ctx;
    OutputPduCallback m_opcb;
    InputPduCallback m_ipcb;
    // Sizes of m_dequePdu and m_dequePduHighPri, readable without the lock.
    atomic_t m_iPduCount;
    atomic_t m_iHighPriCount;

private:
    void RunTimers(uint64 threadId);
    void MoveDueDelayed();
    IPdu* PopNext();
    void InsertDelayed(IPdu* pdu);
};

#endif
