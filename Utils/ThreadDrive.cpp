/*
 * Runs the pushed drives one after another and merges their results without short-circuiting.
 */
#include "Utils/ThreadDrive.h"

int CThreadMultiDrive::PushHandler(IThreadDrive* handler) {
    m_vecHandler.push_back(handler);
    return 0;
}

int CThreadMultiDrive::Heartbeat(uint64 threadId) {
    int result = 1;
    for (IThreadDrive* h : m_vecHandler) result &= h->Heartbeat(threadId);
    return result;
}
