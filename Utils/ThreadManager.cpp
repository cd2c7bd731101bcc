/*
 * Creates, starts and later joins and deletes the workers of the pushed drives, with the worker
 * list as the record of what was started.
 */
#include "Utils/ThreadManager.h"

#include <stdio.h>

int CThreadManager::PushHandler(IThreadDrive* handler, int n) {
    if (n < 1) return -1;
    handler->SetThreadNum(n);
    m_vecHandler.push_back(handler);
    return 0;
}

int CThreadManager::Start() {
    for (IThreadDrive* handler : m_vecHandler) {
        for (int i = 0; i < handler->GetThreadNum(); ++i) {
            CThreadImp* worker = new CThreadImp(handler);
            if (worker->Start() != 0) {
                delete worker;
                printf("CThreadManager create thread fail!\n");
                return -1;
            }
            m_listThreadImp.push_back(worker);
        }
    }
    return 0;
}

int CThreadManager::Stop() {
    while (!m_listThreadImp.empty()) {
        CThreadImp* worker = m_listThreadImp.front();
        // Stop() comes before delete because the destructor would join the thread too, but without
        // calling the drive's OnStop.
        worker->Stop();
        delete worker;
        m_listThreadImp.pop_front();
    }
    return 0;
}
