/*
 * Checks the small platform layer: reference counting, a recursive mutex with its scope guard,
 * bounded text copies, time, thread creation and thread keys, and an id generator. Each test
 * stands alone and shares no state with the others. Memory behaviour is seen through side effects:
 * a destructor that counts deletions, and buffers prefilled with a marker byte that must survive.
 * Where a result comes from another thread, the test joins that thread before reading it.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "QB_API/QB_IAddRefAble.h"
#include "QB_API/QB_Mutex.h"
#include "QB_API/QB_OS.h"
#include "QB_API/QB_Thread_Guard.h"
#include "Utils/IDGenerator.h"

namespace {

// The counter belongs to the test and must outlive the object, because the destructor writes
// through the pointer when release() deletes it.
struct Counted : QB_IAddRefAble {
    explicit Counted(int* deleted) : deleted_(deleted) {}
    ~Counted() override { ++*deleted_; }
    int* deleted_;
};

TEST(RefCount, ReleaseDeletesAtZero) {
    int deleted = 0;
    (void)(new Counted(&deleted))->release();
    // A release with no addRef before it deletes the object as well, so an object nobody ever held
    // does not leak.
    EXPECT_EQ(deleted, 1);

    Counted* c = new Counted(&deleted);
    EXPECT_EQ(c->addRef(), 1);
    EXPECT_EQ(c->release(), 0);
    EXPECT_EQ(deleted, 2);

    c = new Counted(&deleted);
    c->addRef();
    c->addRef();
    EXPECT_EQ(c->release(), 1);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(c->release(), 0);
    EXPECT_EQ(deleted, 3);
}

TEST(Mutex, IsRecursive) {
    QB_Mutex m(0);
    ASSERT_EQ(m.acquire(), 0);
    ASSERT_EQ(m.acquire(), 0);
    ASSERT_EQ(m.release(), 0);
    // Still held once: another thread cannot take it.
    bool taken = true;
    // The try runs on another thread because the owner of a recursive mutex would succeed. The
    // join comes before taken is read, so the two threads never touch it at once.
    std::thread([&] { taken = m.tryacquire() == 0; }).join();
    EXPECT_FALSE(taken);
    ASSERT_EQ(m.release(), 0);
    // The thread that takes the mutex must also release it before it ends, so that the mutex is
    // free when remove() is called.
    std::thread([&] {
        taken = m.tryacquire() == 0;
        if (taken) m.release();
    }).join();
    EXPECT_TRUE(taken);
    EXPECT_EQ(m.remove(), 0);
    EXPECT_EQ(m.remove(), 0);  // second remove does nothing
}

// The guard is a template, so any type whose acquire() and release() return int will do. Setting
// acquireResult to -1 plays a failed lock.
struct FakeLock {
    int acquireResult = 0;
    int releases = 0;
    int acquire() { return acquireResult; }
    int release() {
        ++releases;
        return 0;
    }
};

TEST(Guard, UnlocksOnceAndNotWhenLockFailed) {
    FakeLock ok;
    {
        QB_Guard<FakeLock> g(ok);
        EXPECT_TRUE(g.locked());
        g.release();
        g.release();
    }
    // Two explicit releases and the guard's destructor add up to one unlock.
    EXPECT_EQ(ok.releases, 1);

    FakeLock bad;
    bad.acquireResult = -1;
    {
        QB_Guard<FakeLock> g(bad);
        EXPECT_FALSE(g.locked());
    }
    EXPECT_EQ(bad.releases, 0);
}

TEST(BoundedText, Strncpy) {
    struct Case {
        const char* src;
        size_t size;
        const char* want;
        size_t ret;
    } cases[] = {
        {"ABCDEF", 4, "ABC", 3},
        {"AB", 4, "AB", 2},
        {"ABCDEF", 1, "", 0},
        {nullptr, 4, "", 0},
    };
    for (const Case& c : cases) {
        char buf[8];
        // The marker fill shows where writing stopped: with size 4, "ABC" and its terminator fill
        // bytes 0 to 3 and byte 4 must still be 'x'.
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(QB_OS::strncpy(buf, c.src, c.size), c.ret);
        EXPECT_STREQ(buf, c.want);
        EXPECT_EQ(buf[c.size], 'x') << "wrote past the size";
    }
    char big[64];
    // This overload takes the size of the target and a separate count of characters to copy; the
    // terminator comes on top of the count.
    EXPECT_EQ(QB_OS::strncpy(big, sizeof big, "0123456789", 5), 5u);
    EXPECT_STREQ(big, "01234");
    std::string longText(100, 'a');
    EXPECT_EQ(QB_OS::strncpy(big, sizeof big, longText.c_str(), 80), 63u);
    // Adding 1 to this largest count would wrap to 0; the target size must still limit the copy to
    // 63 characters and a terminator.
    EXPECT_EQ(QB_OS::strncpy(big, sizeof big, longText.c_str(), (size_t)-1), 63u);
}

TEST(BoundedText, Strncat) {
    char buf[10] = "ABCDEF";
    // Six characters and the terminator leave room for three more. The result is the number
    // appended, not the total length.
    EXPECT_EQ(QB_OS::strncat(buf, "123456", sizeof buf), 3u);
    EXPECT_STREQ(buf, "ABCDEF123");
    char full[10];
    memset(full, 'z', sizeof full);
    // No terminator lies within the ten bytes, so nothing is appended and the last byte is
    // overwritten to end the text.
    EXPECT_EQ(QB_OS::strncat(full, "1", sizeof full), 0u);
    EXPECT_EQ(full[9], 0);
    EXPECT_EQ(QB_OS::strncat(nullptr, "1", 4), 0u);
    EXPECT_EQ(QB_OS::strncat(buf, "1", 0), 0u);
}

TEST(BoundedText, SnprintfX) {
    char buf[8];
    memset(buf, 'x', sizeof buf);
    // Returns the 3 characters stored, where the standard snprintf would return the full length of
    // 6.
    EXPECT_EQ(QB_OS::snprintf_x(buf, 4, "%s", "ABCDEF"), 3);
    EXPECT_STREQ(buf, "ABC");
    EXPECT_EQ(buf[4], 'x');
    EXPECT_EQ(QB_OS::snprintf_x(buf, 8, "%d", 42), 2);
    EXPECT_STREQ(buf, "42");
    buf[0] = 'q';
    EXPECT_EQ(QB_OS::snprintf_x(buf, 0, "%d", 42), -1);
    EXPECT_EQ(buf[0], 'q');
}

TEST(OS, SleepAndTime) {
    // sleep(0) returns at once: a thousand of them take less than 100 ms,
    // even where the machine takes the thread away for a while; a wait of
    // even 0.1 ms each would not.
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(QB_OS::sleep(0), 0);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count(),
              100);
    uint64 w0 = QB_OS::get_time();
    t0 = std::chrono::steady_clock::now();
    QB_OS::sleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(29));
    EXPECT_GE(QB_OS::get_time() - w0, 25u);
    EXPECT_GT(w0, 1600000000000ull);  // milliseconds since the epoch
}

void* record_self(void* arg) {
    *static_cast<int*>(arg) = 1;
    return nullptr;
}

TEST(OS, ThreadCreateAndKeys) {
    int ran = 0;
    QB_thread_t id;
    QB_hthread_t handle;
    ASSERT_EQ(QB_OS::thr_create(record_self, &ran, 0, &id, &handle, 127, nullptr, 256 * 1024), 0);
    EXPECT_TRUE(pthread_equal(id, handle));
    pthread_join(id, nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(QB_OS::thr_cmp_self(pthread_self()), 1);
    EXPECT_EQ(QB_OS::thr_cmp_self(id), 0);

    EXPECT_EQ(QB_OS::thr_key_create(nullptr, nullptr), -1);
    pthread_key_t key;
    ASSERT_EQ(QB_OS::thr_key_create(&key, nullptr), 0);
    int value = 7;
    QB_OS::thr_key_set(key, &value);
    EXPECT_EQ(QB_OS::thr_key_get(key), &value);
    EXPECT_EQ(QB_OS::thr_keyfree(key), 0);
}

TEST(IDGenerator, UniqueUnderThreads) {
    IDGenerator gen;
    EXPECT_EQ(gen.getId(), 1);
    EXPECT_EQ(gen.getId(), 2);
    std::vector<std::vector<int>> got(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Each thread appends only to its own vector, so the generator is the only thing they
            // share.
            for (int i = 0; i < 1000; ++i) got[t].push_back(gen.getId());
        });
    for (auto& th : threads) th.join();
    std::set<int> all;
    for (auto& v : got) all.insert(v.begin(), v.end());
    // 8000 distinct values with smallest 3 and largest 8002 leave no room for a gap or a repeat; 1
    // and 2 were taken above.
    EXPECT_EQ(all.size(), 8000u);
    EXPECT_EQ(*all.begin(), 3);
    EXPECT_EQ(*all.rbegin(), 8002);
}

}  // namespace
