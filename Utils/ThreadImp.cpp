/*
 * Paces a worker's loop by its drive's heartbeat result and tells the drive about starts and
 * stops.
 */
#include "Utils/ThreadImp.h"

#include "QB_API/QB_OS.h"

namespace {
uint64 selfId() { return (uint64)pthread_self(); }
}  // namespace

CThreadImp::CThreadImp(IThreadDrive* handler) : ThreadBase(0), m_pHandler(handler) {}

CThreadImp::~CThreadImp() { stop(); }

int CThreadImp::run() {
    if (m_pHandler == nullptr) return -1;
    if (m_pHandler->Heartbeat(selfId()) != 0) QB_OS::sleep(5);
    return 0;
}

int CThreadImp::Start() {
    if (!start()) return -1;
    // The worker already runs here, so its first Heartbeat may precede OnStart.
    if (m_pHandler) m_pHandler->OnStart(selfId());
    return 0;
}

int CThreadImp::Stop() {
    if (!stop()) return -1;
    if (m_pHandler) m_pHandler->OnStop(selfId());
    return 0;
}
