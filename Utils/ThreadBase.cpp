/*
 * Runs a thread loop steered by one atomic state: start() and stop() set it from outside, while
 * threadMain tests it before each round and sets it itself when run() returns a negative value.
 */
#include "Utils/ThreadBase.h"

#include "QB_API/QB_OS.h"

ThreadBase::ThreadBase(int stackSize) : _stackSize(stackSize), m_state(TB_STATE_EMPTY), _handle(0), _threadId(0) {}

ThreadBase::~ThreadBase() { stop(); }

void* ThreadBase::threadMain(void* arg) {
    ThreadBase* self = static_cast<ThreadBase*>(arg);
    if (self == nullptr) return nullptr;
    while (self->state() == TB_STATE_RUNNING) {
        if (self->run() < 0) {
            self->setState(TB_STATE_STOPING);
            break;
        }
    }
    return nullptr;
}

bool ThreadBase::start() {
    if (state() != TB_STATE_EMPTY) return true;
    // RUNNING must be set before the thread exists, because threadMain tests the state first and
    // would leave at once on EMPTY.
    setState(TB_STATE_RUNNING);
    size_t stack = _stackSize > 0 ? (size_t)_stackSize : 0;
    if (QB_OS::thr_create(threadMain, this, 0, &_threadId, &_handle, 127, nullptr, stack) != 0) {
        setState(TB_STATE_EMPTY);
        return false;
    }
    return true;
}

bool ThreadBase::stop() {
    if (state() == TB_STATE_EMPTY) return true;
    setState(TB_STATE_STOPING);
    if (QB_OS::thr_cmp_self(_threadId)) return false;
    pthread_join(_threadId, nullptr);
    _handle = 0;
    _threadId = 0;
    setState(TB_STATE_EMPTY);
    return true;
}
