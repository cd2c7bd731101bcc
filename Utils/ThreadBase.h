// A thread object with a three-state life cycle: EMPTY -> (start) RUNNING ->
// (stop, or a negative run()) STOPING -> (stop from another thread joins)
// EMPTY. While RUNNING the thread calls run() over and over.
//
// Rule for derived classes: the thread calls the virtual run(), so it must be
// stopped before the derived part of the object is destroyed. Every class
// that overrides run() calls stop() in its own destructor; the base
// destructor's stop() then finds the thread already gone. (Were the base
// destructor the first to stop a running thread, the thread could call run()
// on an object whose derived part is already destroyed.)
#ifndef THREADBASE_H
#define THREADBASE_H

#include "../QB_API/platform.h"

class ThreadBase {
public:
    enum State { TB_STATE_EMPTY = 0, TB_STATE_RUNNING = 1, TB_STATE_STOPING = 2 };

    // stackSize 0 means the system default. No thread runs until start().
    explicit ThreadBase(int stackSize = 0);
    // Calls stop(); see the rule for derived classes above.
    virtual ~ThreadBase();

    // Creates the thread unless one is running or stopping already (then no
    // second thread is made). True when a thread runs (or already ran)
    // afterwards; false when the thread could not be created. Controlling
    // thread only.
    virtual bool start();
    // Asks the thread to end after the run() in progress and joins it; the
    // object can then be started again. True at once when nothing runs.
    // Called on the thread itself it only asks and returns false (a later
    // stop() from another thread joins).
    virtual bool stop();
    // One round of the thread's work, called over and over on the thread; a
    // negative result ends the thread.
    virtual int run() = 0;

    bool isRunning() const { return state() == TB_STATE_RUNNING; }
    bool isTerminated() const { return state() == TB_STATE_EMPTY; }
    QB_hthread_t getThreadHandle() const { return _handle; }

    ThreadBase(const ThreadBase&) = delete;
    ThreadBase& operator=(const ThreadBase&) = delete;

protected:
    // The state is read by the thread before every run() and written by the
    // controlling thread and by the thread itself: atomic accesses only.
    State state() const { return (State)__atomic_load_n(&m_state, __ATOMIC_ACQUIRE); }
    void setState(State s) { __atomic_store_n(&m_state, s, __ATOMIC_RELEASE); }

    int _stackSize;
    volatile State m_state;
    QB_hthread_t _handle;
    QB_thread_t _threadId;

private:
    static void* threadMain(void* arg);
};

#endif
