/*
 * Drives message chains, first by hand and then on worker threads. Items pushed to a chain wait in
 * its queues until Heartbeat fires due timers and deals one item, which then goes on to the
 * chain's successors; SendPdu reaches another chain by its registered id. Most tests replace the
 * chain clock with a number they advance themselves, so delays and timers are exact and need no
 * waiting. Items are reference counted, and a global count of live ones exposes any that leak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "QB_API/QB_OS.h"
#include "Utils/FileConsoleLogger.h"
#include "Utils/PlateChain.h"
#include "Utils/ThreadManager.h"

namespace {

// Atomic because the threaded test deletes items on worker threads.
std::atomic<int> g_liveItems{0};

// A plain work item with a tag; counts live instances.
class Item : public IPdu {
public:
    explicit Item(int tag = 0) : tag_(tag) { ++g_liveItems; }
    ~Item() override { --g_liveItems; }
    // Reads the base class's count without changing it; the caller must be sure that the item is
    // still alive.
    int refs() const { return atomic_read(&m_ref); }
    int tag_;
    int hops_ = 0;
};

// A chain that records the tags it handles and the timers that fire.
class RecordingChain : public IPlateChain {
public:
    int DealPdu(uint64, IPdu* pdu) override {
        std::lock_guard<std::mutex> lock(mu_);
        // The cast is unchecked, so only Item objects may be pushed to this chain.
        handled_.push_back(static_cast<Item*>(pdu)->tag_);
        return dealResult_;
    }
    int onTimer(int timerId, uint64) override {
        // Recorded before the hook runs, so a timer that cancels itself is still listed. There is
        // no lock here: timers of this chain may fire on the test's own thread only.
        fired_.push_back(timerId);
        if (onTimer_) onTimer_(timerId);
        return 0;
    }
    std::vector<int> handled() {
        std::lock_guard<std::mutex> lock(mu_);
        return handled_;
    }
    // Heartbeats until idle; returns how many items were handled.
    int drain() {
        // Heartbeat returns 0 when it dealt an item and 1 when idle, so the idle call that ends
        // the loop is not counted.
        int n = 0;
        while (Heartbeat(1) == 0) ++n;
        return n;
    }

    int dealResult_ = 0;
    std::vector<int> fired_;
    std::function<void(int)> onTimer_;

private:
    std::mutex mu_;
    std::vector<int> handled_;
};

// A plain variable, so chains on this clock must be driven from a single thread.
uint64 g_now = 0;
uint64 fakeNow() { return g_now; }

// Chains on a clock the test moves by hand.
class ChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1700000000000ull;
        IPlateChain::SetClock(fakeNow);
    }
    void TearDown() override {
        IPlateChain::SetClock(nullptr);
        // The chains local to a test body are already destroyed here, so an item still alive was
        // leaked.
        EXPECT_EQ(g_liveItems, 0);
    }
};

TEST_F(ChainTest, HighPriorityFirstThenNormalThenDueDelayed) {
    RecordingChain chain;
    EXPECT_EQ(chain.Heartbeat(1), 1);  // idle: onHeartbeat's default
    chain.PushPdu(new Item(1), false);
    chain.PushPdu(new Item(2), false);
    chain.PushPdu(new Item(10), true);
    chain.PushPdu(new Item(11), true);
    Item* d1 = new Item(20);
    d1->SetDelayTime(50);
    Item* d2 = new Item(21);
    d2->SetDelayTime(50);
    Item* d0 = new Item(19);
    d0->SetDelayTime(30);
    chain.PushPdu(d1, true);  // high priority with a delay: delayed, then normal
    chain.PushPdu(d2, false);
    chain.PushPdu(d0, false);
    // The due time is fixed when the item is pushed, as the current time plus the delay.
    EXPECT_EQ(d1->GetValidTime(), g_now + 50);
    EXPECT_EQ(chain.GetDequeSize(), 4);  // delayed items are not counted
    EXPECT_EQ(chain.PushPdu(nullptr, false), -1);

    EXPECT_EQ(chain.Heartbeat(1), 0);
    EXPECT_EQ(chain.drain(), 3);
    // Both high priority items go first although they were pushed after 1 and 2.
    EXPECT_EQ(chain.handled(), (std::vector<int>{10, 11, 1, 2}));
    EXPECT_EQ(chain.GetDequeSize(), 0);

    // The shortest delay is 30, so at 29 even that item must wait.
    g_now += 29;  // nothing due yet
    EXPECT_EQ(chain.drain(), 0);
    chain.PushPdu(new Item(3), false);
    g_now += 21;  // all three due: behind the item already queued, due order, push order on ties
    EXPECT_EQ(chain.drain(), 4);
    // At 50 ms item 19 has been due since 30, and 20 and 21 are both due now. Item 20 was pushed
    // as high priority, yet it does not overtake item 3.
    EXPECT_EQ(chain.handled(), (std::vector<int>{10, 11, 1, 2, 3, 19, 20, 21}));
    EXPECT_GE(chain.GetHeartbeatCount(), 11);
}

TEST_F(ChainTest, LateTimerCatchesUpOncePerHeartbeat) {
    RecordingChain chain;
    EXPECT_EQ(chain.SetTimer(1, 100), 0);
    EXPECT_EQ(chain.SetTimer(1, 5), 0);  // existing id: unchanged
    g_now += 99;
    chain.Heartbeat(1);
    EXPECT_TRUE(chain.fired_.empty());
    g_now += 351;  // 350 ms late
    // At 450 ms the firings for 100, 200, 300 and 400 are owed. Each heartbeat makes up one, and
    // the fifth finds nothing due before 500.
    for (int i = 0; i < 5; ++i) chain.Heartbeat(1);
    EXPECT_EQ(chain.fired_.size(), 4u);  // caught up: next due 50 ms ahead
    g_now += 49;
    chain.Heartbeat(1);
    EXPECT_EQ(chain.fired_.size(), 4u);
    // This is the 500 ms mark. The schedule runs on from the first due time and not from the late
    // firings.
    g_now += 1;
    chain.Heartbeat(1);
    chain.Heartbeat(1);
    EXPECT_EQ(chain.fired_.size(), 5u);
    EXPECT_EQ(chain.CancelTimer(1), 0);
    EXPECT_EQ(chain.CancelTimer(1), -1);
    EXPECT_EQ(chain.CancelTimer(42), -1);
}

TEST_F(ChainTest, TimerCallbacksMayCancelAndSetTimers) {
    RecordingChain chain;
    chain.SetTimer(1, 10);
    chain.SetTimer(2, 10);
    chain.SetTimer(3, 10);
    chain.SetTimer(4, 0);  // fires on every heartbeat
    // Timers fire in id order within one heartbeat, so timer 2 can remove timer 3 before its turn.
    chain.onTimer_ = [&](int id) {
        if (id == 1) chain.CancelTimer(1);  // itself
        if (id == 2) chain.CancelTimer(3);  // the next one in id order
        if (id == 4) chain.SetTimer(5, 10);
    };
    g_now += 10;
    chain.Heartbeat(1);
    EXPECT_EQ(chain.fired_, (std::vector<int>{1, 2, 4}));
    chain.fired_.clear();
    chain.Heartbeat(1);
    // No time has passed, so only the timer with period 0 fires. Its repeated SetTimer(5, 10)
    // leaves the existing timer 5 as it is, still due at 20 ms.
    EXPECT_EQ(chain.fired_, (std::vector<int>{4}));
    g_now += 10;
    chain.fired_.clear();
    chain.Heartbeat(1);
    // At 20 ms timer 2 is due for the second time and timer 5 for the first; 1 and 3 are gone.
    EXPECT_EQ(chain.fired_, (std::vector<int>{2, 4, 5}));
}

TEST_F(ChainTest, SuccessorsGetEveryItemEvenWhenDealFails) {
    RecordingChain chain, s1, s2;
    chain.AddSuccessor(&s1);
    chain.AddSuccessor(&s2);
    chain.AddSuccessor(&s2);  // once only
    chain.dealResult_ = -1;
    Item* item = new Item(5);
    chain.PushPdu(item, false);
    EXPECT_EQ(chain.Heartbeat(1), 0);
    // Reading the count is possible only because the two successors still hold the item.
    EXPECT_EQ(item->refs(), 2);  // one per successor, the chain's own released
    EXPECT_EQ(s1.drain(), 1);
    EXPECT_EQ(s2.drain(), 1);  // the last release deletes the item
    EXPECT_EQ(g_liveItems, 0);
    chain.DelSuccessor(&s1);
    chain.DelSuccessor(&s2);
    chain.PushPdu(new Item(6), false);
    EXPECT_EQ(chain.drain(), 1);
    // A removed successor gets nothing more; item 6 stayed with the chain alone.
    EXPECT_EQ(s1.GetDequeSize(), 0);
}

std::vector<int> g_sentTo;
void outputHook(IPlateChain*, int id, IPdu*) { g_sentTo.push_back(id); }

TEST_F(ChainTest, RegistryAndSendPdu) {
    RecordingChain a, b;
    a.SetIdName(7101, "A");
    a.SetIdName(7199, "Other");  // first naming wins
    EXPECT_EQ(a.GetId(), 7101);
    EXPECT_STREQ(a.GetName(), "A");
    b.SetIdName(7102, "B");
    EXPECT_EQ(IPlateChain::GetHandler(7101), &a);
    EXPECT_EQ(IPlateChain::GetHandler(7199), nullptr);

    g_sentTo.clear();
    a.SetOPCallback(outputHook);
    Item* item = new Item(1);
    EXPECT_EQ(a.SendPdu(7999, item), -1);  // unknown id: not referenced
    // After a failed send the item still belongs to the caller, which is why the same one can be
    // sent again below.
    EXPECT_EQ(item->refs(), 0);
    EXPECT_EQ(a.SendPdu(7102, nullptr), -1);
    EXPECT_EQ(a.SendPdu(7102, item), 0);
    // The callback runs before the id and the item are checked, so both failed sends are listed
    // too.
    EXPECT_EQ(g_sentTo, (std::vector<int>{7999, 7102, 7102}));
    EXPECT_EQ(item->GetSrcId(), 7101);
    EXPECT_EQ(item->GetDstId(), 7102);
    EXPECT_EQ(item->refs(), 1);
    // Dealing the item drops its last reference and deletes it; TearDown would notice if it
    // stayed.
    EXPECT_EQ(b.drain(), 1);

    {
        RecordingChain* second = new RecordingChain;
        second->SetIdName(7101, "Second");  // id taken: not reachable by id
        EXPECT_EQ(second->GetId(), 7101);
        EXPECT_EQ(IPlateChain::GetHandler(7101), &a);
        // Removal from the registry must compare the chain and not just the id, or deleting the
        // second chain would make the first unreachable.
        delete second;  // leaves the first registered
        EXPECT_EQ(IPlateChain::GetHandler(7101), &a);
    }
    {
        RecordingChain* c = new RecordingChain;
        c->SetIdName(7103, "C");
        delete c;
        // A destroyed chain must leave the registry, or GetHandler would return a dangling
        // pointer.
        EXPECT_EQ(IPlateChain::GetHandler(7103), nullptr);
    }
}

TEST_F(ChainTest, DestroyedChainReleasesQueuedItems) {
    RecordingChain* chain = new RecordingChain;
    chain->PushPdu(new Item(1), false);
    chain->PushPdu(new Item(2), true);
    Item* delayed = new Item(3);
    delayed->SetDelayTime(1000);
    chain->PushPdu(delayed, false);
    // One reference from the test and one from the queue make 2; destroying the chain takes back
    // only its own.
    Item* shared = new Item(4);
    shared->addRef();  // someone else still holds it
    chain->PushPdu(shared, false);
    EXPECT_EQ(g_liveItems, 4);
    delete chain;
    EXPECT_EQ(g_liveItems, 1);
    EXPECT_EQ(shared->refs(), 1);
    shared->release();
}

TEST(PduTest, ResetAndDelayTime) {
    // This item lives on the stack, so it must not be queued or released: the last release would
    // call delete on it.
    Item item;
    item.SetDelayTime(40);
    item.SetDelayTime(0);  // ignored
    item.SetDelayTime(-5);
    EXPECT_EQ(item.GetDelayTime(), 40);
    item.SetValidTime(99);
    item.addCount();
    item.SetSrcId(3);
    item.Reset();
    EXPECT_EQ(item.GetDelayTime(), 0);
    EXPECT_EQ(item.GetValidTime(), 0u);
    EXPECT_EQ(item.getCount(), 0);
    // Reset clears the delay, the due time and the counter but leaves the source id.
    EXPECT_EQ(item.GetSrcId(), 3);
}

// Two chains on their own worker threads hand items back and forth.
class PingPong : public IPlateChain {
public:
    PingPong(int peer, int hops) : peer_(peer), hops_(hops) {}
    int DealPdu(uint64, IPdu* pdu) override {
        Item* item = static_cast<Item*>(pdu);
        if (item->tag_ == -1) {  // the delayed probe
            dealtAt_ = QB_OS::get_time();
            return 0;
        }
        // A chain deals with the item alone until it sends it. After SendPdu the peer's worker may
        // already be changing it, so nothing here touches it again.
        if (++item->hops_ < hops_)
            SendPdu(peer_, item);
        else
            ++finished_;
        return 0;
    }
    int onTimer(int timerId, uint64) override {
        if (++timerFires_ == 3) CancelTimer(timerId);
        return 0;
    }
    int peer_, hops_;
    // Written by the worker and polled by the test thread, hence atomic.
    std::atomic<int> finished_{0};
    std::atomic<int> timerFires_{0};
    std::atomic<uint64> dealtAt_{0};
};

TEST(ChainThreads, ItemsTravelBetweenTwoWorkers) {
    const int kItems = 20, kHops = 50;
    PingPong a(7202, kHops), b(7201, kHops);
    a.SetIdName(7201, "PingA");
    b.SetIdName(7202, "PingB");
    // Declared after the chains, so it is destroyed before the chains whose addresses it holds.
    CThreadManager manager;
    manager.PushHandler(&a, 1);
    manager.PushHandler(&b, 1);
    a.SetTimer(1, 10);
    ASSERT_EQ(manager.Start(), 0);

    Item* probe = new Item(-1);
    probe->SetDelayTime(40);
    uint64 pushedAt = QB_OS::get_time();
    a.PushPdu(probe, false);
    for (int i = 0; i < kItems; ++i) a.PushPdu(new Item(i), i % 2 == 0);

    // Polls for at most 400 times 5 ms, about two seconds, and stops as soon as the items, the
    // probe and the timer are done.
    for (int i = 0; i < 400 && (a.finished_ + b.finished_ < kItems || a.dealtAt_ == 0 || a.timerFires_ < 3); ++i)
        QB_OS::sleep(5);
    QB_OS::sleep(40);  // a cancelled timer stays quiet
    manager.Stop();
    // Chain a deals odd hops and b even ones, so hop 50 ends at b; the sum does not depend on
    // that.
    EXPECT_EQ(a.finished_ + b.finished_, kItems);
    // Only the lower bound is checked, because a busy machine may deal the probe later but never
    // before its delay is over.
    EXPECT_GE(a.dealtAt_.load(), pushedAt + 40);
    EXPECT_EQ(a.timerFires_, 3);
    EXPECT_EQ(g_liveItems, 0);
}

// The diagnostic line reaches a file handler of the process-wide logger.
void fixedTime(struct tm* now) {
    *now = tm();
    // Years count from 1900 and months from 0, so this is 2 January 2024, as in the file name read
    // below.
    now->tm_year = 124;
    now->tm_mon = 0;
    now->tm_mday = 2;
    now->tm_hour = 3;
    now->tm_min = 4;
    now->tm_sec = 5;
}

TEST(ChainDiagnostics, PrintInfoLogsOneLinePerChain) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("chain_log_" + std::to_string(getpid()));
    fs::remove_all(dir);
    // The clock is set before the file log, since the file name carries the time.
    CLogRecord::SetClock(fixedTime);
    Singleton<CFileConsoleLogger>::instance()->setFileLog(LEVEL_INFO, (dir / "diag").c_str());
    RecordingChain chain;
    chain.SetIdName(7301, "Diag");
    // This one idle heartbeat and the single item pushed next give the HB[1] and QUEUE[1] in the
    // expected line.
    chain.Heartbeat(1);
    chain.PushPdu(new Item(1), false);
    IPlateChain::PrintInfo();
    Singleton<CFileConsoleLogger>::unInstance();  // flushes and closes the file
    CLogRecord::SetClock(nullptr);

    std::ifstream in(dir / "diag_2024_01_02_03_04_05.log");
    std::stringstream text;
    text << in.rdbuf();
    // Searches for the line instead of comparing the whole file, so lines about other chains would
    // do no harm.
    EXPECT_NE(text.str().find("INFO       02/01/2024 03:04:05Utils/PlateChain:165    Handler<Diag> HB[1] QUEUE[1]\n"),
              std::string::npos);
    fs::remove_all(dir);
    chain.drain();
}

}  // namespace
