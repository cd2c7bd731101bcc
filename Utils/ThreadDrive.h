// What a worker thread drives: IThreadDrive is called once per round of the
// worker's loop; CThreadMultiDrive fans one round out to several drives.
#ifndef THREADDRIVE_H
#define THREADDRIVE_H

#include <vector>

#include "../QB_API/platform.h"

class IThreadDrive {
public:
    IThreadDrive() : m_iThreadNum(0), m_bDeal(true) {}
    virtual ~IThreadDrive() {}

    // One round of work on a worker thread (threadId: the worker's POSIX id).
    // 0 when work was done and the worker should call again at once,
    // non-zero when idle (the worker then sleeps 5 ms). With several worker
    // threads it is called from all of them at once.
    virtual int Heartbeat(uint64 threadId) = 0;
    // Called on the controlling thread after a worker started (OnStart) and
    // after it ended (OnStop), with the controlling thread's id. Return 0.
    virtual int OnStart(uint64 threadId) {
        (void)threadId;
        return 0;
    }
    virtual int OnStop(uint64 threadId) {
        (void)threadId;
        return 0;
    }

    // Worker threads the thread manager starts for this drive.
    int SetThreadNum(int n) {
        m_iThreadNum = n;
        return 0;
    }
    int GetThreadNum() const { return m_iThreadNum; }
    // A flag kept for the owner; the runtime does not consult it.
    void SetDeal(bool deal) { m_bDeal = deal; }
    bool IsDeal() const { return m_bDeal; }

protected:
    int m_iThreadNum;
    bool m_bDeal;
};

typedef std::vector<IThreadDrive*> HandlerVec;

// Calls every pushed drive on each heartbeat, in push order. The drives are
// not owned. Push them before the workers start (no lock is kept).
class CThreadMultiDrive : public IThreadDrive {
public:
    // Appends a drive; returns 0.
    int PushHandler(IThreadDrive* handler);
    // The bitwise AND of all drives' results, starting from 1 (so 1 for none,
    // 0 when any drive did work).
    int Heartbeat(uint64 threadId) override;

protected:
    HandlerVec m_vecHandler;
};

#endif
