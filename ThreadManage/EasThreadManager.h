// CEasThreadManager: the DAV unit's start-up and shutdown.
//
// CreateThreadModel takes a hold on the connection layer's receiver engine
// with one receiver thread (shared with any layers the host runs), creates
// the PCS handler as work chain 1 ("PCSHandler") and the PTS handler as work
// chain 2 ("PTSHandler"), and gives each chain one worker thread.
// DestroyThreadModel takes it all down again in an order that keeps
// callbacks away from destroyed objects, without waiting for a connect in
// progress (each is given up): workers first (joined), then the
// handlers with their connections (each deletion waits for a poll in
// progress), then the work-item and picture-record pools, and the unit's
// hold on the receiver engine last (its thread stops unless the host holds
// the engine too).
//
// One process-wide instance (Singleton), created by EAS_Init and deleted by
// EAS_Clean. Both operations run on one controlling host thread at a time,
// never from inside a host callback.
#ifndef EASTHREADMANAGER_H
#define EASTHREADMANAGER_H

#include "../Utils/PlateChain.h"
#include "../Utils/Singleton.h"
#include "../Utils/ThreadManager.h"

class CEasThreadManager : public CThreadManager, public Singleton<CEasThreadManager> {
    friend class Singleton<CEasThreadManager>;

public:
    // Does not delete the handlers: DestroyThreadModel does.
    ~CEasThreadManager() override;

    // Starts the unit. 0; -1 when the receiver thread or a worker thread
    // could not be started (what was started keeps running until
    // DestroyThreadModel).
    int CreateThreadModel() override;
    // Stops the unit (also one that never started: then nothing happens). 0.
    int DestroyThreadModel() override;

protected:
    CEasThreadManager();

    IPlateChain* m_pPCSHandler;  // owned; null when down
    IPlateChain* m_pPTSHandler;  // owned; null when down
    bool m_bEngineHeld;          // the unit holds the receiver engine
};

#endif
