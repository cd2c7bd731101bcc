#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "QB_API/QB_OS.h"
#include "Utils/ThreadBase.h"
#include "Utils/ThreadDrive.h"
#include "Utils/ThreadImp.h"
#include "Utils/ThreadManager.h"

namespace {

// Waits up to 2 s for cond.
template <class Cond>
bool waitFor(Cond cond) {
    for (int i = 0; i < 400; ++i) {
        if (cond()) return true;
        QB_OS::sleep(5);
    }
    return cond();
}

// A thread whose run() is scripted by the test. It follows the rule of
// ThreadBase.h: its destructor stops the thread.
class ScriptedThread : public ThreadBase {
public:
    enum Mode { kLoop, kStopSelf, kFail };
    explicit ScriptedThread(Mode mode) : mode_(mode) {}
    ~ScriptedThread() override { stop(); }

    int run() override {
        {
            std::lock_guard<std::mutex> lock(mu_);
            threads_.insert(pthread_self());
        }
        int n = ++runs_;
        if (mode_ == kStopSelf && n == 1) stopResult_ = stop() ? 1 : 0;
        if (mode_ == kFail) return -1;
        QB_OS::sleep(1);
        return 0;
    }
    State current() const { return state(); }
    size_t threadCount() {
        std::lock_guard<std::mutex> lock(mu_);
        return threads_.size();
    }

    std::atomic<int> runs_{0};
    std::atomic<int> stopResult_{-1};

private:
    Mode mode_;
    std::mutex mu_;
    std::set<pthread_t> threads_;
};

TEST(ThreadBase, StartTwiceMakesOneThreadAndStopJoins) {
    ScriptedThread t(ScriptedThread::kLoop);
    EXPECT_TRUE(t.stop());  // never started: nothing to do
    EXPECT_TRUE(t.isTerminated());
    ASSERT_TRUE(t.start());
    EXPECT_TRUE(t.start());
    ASSERT_TRUE(waitFor([&] { return t.runs_ >= 3; }));
    EXPECT_TRUE(t.isRunning());
    EXPECT_TRUE(t.stop());
    EXPECT_EQ(t.current(), ThreadBase::TB_STATE_EMPTY);
    int runs = t.runs_;
    QB_OS::sleep(20);
    EXPECT_EQ(t.runs_, runs);  // joined: no run() after stop()
    EXPECT_EQ(t.threadCount(), 1u);
    // Stopped objects start again.
    ASSERT_TRUE(t.start());
    EXPECT_TRUE(waitFor([&] { return t.runs_ > runs; }));
    EXPECT_TRUE(t.stop());
}

TEST(ThreadBase, StopFromInsideRunEndsAfterThatRun) {
    ScriptedThread t(ScriptedThread::kStopSelf);
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(waitFor([&] { return t.stopResult_ != -1; }));
    EXPECT_EQ(t.stopResult_, 0);  // stop() on the thread itself returns false
    QB_OS::sleep(20);
    EXPECT_EQ(t.runs_, 1);
    EXPECT_EQ(t.current(), ThreadBase::TB_STATE_STOPING);
    EXPECT_TRUE(t.start());  // stopping: no second thread
    QB_OS::sleep(10);
    EXPECT_EQ(t.runs_, 1);
    EXPECT_TRUE(t.stop());  // joins from outside
    EXPECT_EQ(t.current(), ThreadBase::TB_STATE_EMPTY);
}

TEST(ThreadBase, NegativeRunEndsThread) {
    ScriptedThread t(ScriptedThread::kFail);
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(waitFor([&] { return t.current() == ThreadBase::TB_STATE_STOPING; }));
    QB_OS::sleep(10);
    EXPECT_EQ(t.runs_, 1);
    EXPECT_TRUE(t.stop());
    EXPECT_TRUE(t.isTerminated());
}

// A drive whose heartbeat result is fixed; counts calls and threads, and
// the calls that came less than 1 ms after the one before.
class CountingDrive : public IThreadDrive {
public:
    explicit CountingDrive(int result) : result_(result) {}
    int Heartbeat(uint64 threadId) override {
        {
            std::lock_guard<std::mutex> lock(mu_);
            threads_.insert(threadId);
            auto now = std::chrono::steady_clock::now();
            if (beats_ > 0 && now - last_ < std::chrono::milliseconds(1)) ++quickBeats_;
            last_ = now;
        }
        ++beats_;
        return result_;
    }
    int OnStart(uint64 threadId) override {
        startedBy_ = threadId;
        return 0;
    }
    int OnStop(uint64 threadId) override {
        stoppedBy_ = threadId;
        return 0;
    }
    size_t threadCount() {
        std::lock_guard<std::mutex> lock(mu_);
        return threads_.size();
    }
    std::atomic<int> beats_{0};
    std::atomic<int> quickBeats_{0};
    uint64 startedBy_ = 0;
    uint64 stoppedBy_ = 0;

private:
    int result_;
    std::mutex mu_;
    std::set<uint64> threads_;
    std::chrono::steady_clock::time_point last_;
};

TEST(ThreadImp, BusyDriveRunsWithoutPauseIdleDriveEvery5ms) {
    CountingDrive busy(0), idle(1);
    CThreadImp busyThread(&busy), idleThread(&idle);
    uint64 t0 = QB_OS::get_time();
    ASSERT_EQ(busyThread.Start(), 0);
    ASSERT_EQ(idleThread.Start(), 0);
    QB_OS::sleep(100);
    bool ran = waitFor([&] { return idle.beats_ >= 3; });
    EXPECT_EQ(busyThread.Stop(), 0);
    EXPECT_EQ(idleThread.Stop(), 0);
    EXPECT_TRUE(ran);
    // At least 5 ms between idle heartbeats, however long the machine made
    // the wait last.
    int elapsed = (int)(QB_OS::get_time() - t0);
    EXPECT_LE(idle.beats_, elapsed / 5 + 1);
    EXPECT_EQ(idle.quickBeats_, 0);
    // The busy drive is called again at once: most of its heartbeats follow
    // the one before within 1 ms, however often the machine took the thread
    // away (a pause of 1 ms after each would leave none).
    EXPECT_GT(busy.beats_, 2 * idle.beats_);
    EXPECT_GT(busy.quickBeats_, busy.beats_ / 2);
    // OnStart/OnStop run on the controlling thread.
    uint64 self = (uint64)pthread_self();
    EXPECT_EQ(busy.startedBy_, self);
    EXPECT_EQ(busy.stoppedBy_, self);
    EXPECT_EQ(busy.threadCount(), 1u);
}

TEST(ThreadImp, NullHandlerEndsThreadAndDestructorStopsRunningThread) {
    CThreadImp none(nullptr);
    ASSERT_EQ(none.Start(), 0);
    EXPECT_TRUE(waitFor([&] { return !none.isRunning(); }));
    EXPECT_EQ(none.Stop(), 0);

    // Destroyed while running: the thread is joined before the object goes.
    CountingDrive drive(1);
    CThreadImp* t = new CThreadImp(&drive);
    ASSERT_EQ(t->Start(), 0);
    ASSERT_TRUE(waitFor([&] { return drive.beats_ > 0; }));
    delete t;
    int beats = drive.beats_;
    QB_OS::sleep(20);
    EXPECT_EQ(drive.beats_, beats);
}

TEST(ThreadMultiDrive, AndsResultsOfAllHandlers) {
    struct Case {
        std::vector<int> results;
        int expected;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 1}, 1}, {{}, 1}};
    for (const Case& c : cases) {
        std::vector<CountingDrive*> drives;
        CThreadMultiDrive multi;
        for (int r : c.results) {
            drives.push_back(new CountingDrive(r));
            EXPECT_EQ(multi.PushHandler(drives.back()), 0);
        }
        EXPECT_EQ(multi.Heartbeat(7), c.expected);
        for (CountingDrive* d : drives) {
            EXPECT_EQ(d->beats_, 1);  // every handler is called
            delete d;
        }
    }
}

TEST(ThreadManager, StartsConfiguredThreadsAndRestarts) {
    CountingDrive none(1), two(1);
    CThreadManager manager;
    EXPECT_EQ(manager.PushHandler(&none, 0), -1);
    EXPECT_EQ(manager.PushHandler(&two, 2), 0);
    EXPECT_EQ(two.GetThreadNum(), 2);
    EXPECT_EQ(CThreadManager::GetCPUNum(), 1);
    ASSERT_EQ(manager.CreateThreadModel(), 0);
    ASSERT_TRUE(waitFor([&] { return two.threadCount() == 2; }));
    EXPECT_EQ(manager.DestroyThreadModel(), 0);
    EXPECT_EQ(none.beats_, 0);
    int beats = two.beats_;
    QB_OS::sleep(20);
    EXPECT_EQ(two.beats_, beats);  // all workers joined
    // The handlers stay pushed: Start() drives them again.
    ASSERT_EQ(manager.Start(), 0);
    EXPECT_TRUE(waitFor([&] { return two.beats_ > beats; }));
    EXPECT_EQ(manager.Stop(), 0);
}

}  // namespace
