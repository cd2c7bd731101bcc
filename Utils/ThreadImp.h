// A worker thread that calls one drive's Heartbeat over and over, sleeping
// 5 ms after every idle (non-zero) heartbeat.
#ifndef THREADIMP_H
#define THREADIMP_H

#include "ThreadBase.h"
#include "ThreadDrive.h"

class CThreadImp : public ThreadBase {
public:
    // handler is not owned and must outlive the running thread.
    explicit CThreadImp(IThreadDrive* handler);
    // Stops (joins) the thread before this object's part is gone.
    ~CThreadImp() override;

    // One heartbeat with the calling thread's id; 5 ms sleep when it was
    // idle. Always 0, or -1 without a handler (which ends the thread).
    int run() override;

    // start() then the handler's OnStart with the caller's thread id: 0, or
    // -1 when the thread could not be started. Controlling thread only.
    int Start();
    // stop() then the handler's OnStop with the caller's thread id: 0, or -1
    // when called from the worker itself.
    int Stop();

protected:
    IThreadDrive* m_pHandler;
};

#endif
