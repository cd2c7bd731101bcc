// Starts a configured number of worker threads (CThreadImp) per drive and
// stops them all. Handlers are pushed and threads started and stopped from
// one controlling thread; no lock is kept.
#ifndef THREADMANAGER_H
#define THREADMANAGER_H

#include <list>

#include "ThreadDrive.h"
#include "ThreadImp.h"

typedef std::list<CThreadImp*> ThreadImpList;

class CThreadManager {
public:
    CThreadManager() {}
    // Frees the lists only: running workers are neither stopped nor deleted,
    // so an owner calls DestroyThreadModel() first.
    virtual ~CThreadManager() {}

    // Start() / Stop() for owners that build a model of their own.
    virtual int CreateThreadModel() { return Start(); }
    virtual int DestroyThreadModel() { return Stop(); }

    // Registers handler (not owned) for n worker threads: sets its thread
    // number and appends it. -1 and no change when n < 1. A handler pushed
    // twice gets threads twice.
    int PushHandler(IThreadDrive* handler, int n);
    // Starts GetThreadNum() workers per handler in push order. 0, or -1 after
    // printing a line when a worker could not be started (the workers started
    // before keep running and stay in the list).
    int Start();
    // Stops (joins) and deletes every worker; the handlers stay pushed, so a
    // later Start() starts them again. Returns 0.
    int Stop();

    static int GetCPUNum() { return 1; }

    CThreadManager(const CThreadManager&) = delete;
    CThreadManager& operator=(const CThreadManager&) = delete;

protected:
    HandlerVec m_vecHandler;
    ThreadImpList m_listThreadImp;
};

#endif
