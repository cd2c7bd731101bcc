/*
 * Checks an object pool and the singleton that owns it. CreateObject hands out a free object or
 * builds a new one, and the last release() resets the object and returns it to its pool instead of
 * deleting it. Global counters of constructions, deletions and resets show which of these
 * happened. The fixture destroys the pool after each test, so every test starts with an empty one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "QB_API/QB_OS.h"
#include "Utils/ObjectPool.h"
#include "Utils/Singleton.h"

namespace {

std::atomic<int> g_created{0}, g_deleted{0}, g_resets{0};

class PoolItem : public IPdu {
public:
    PoolItem() { ++g_created; }
    ~PoolItem() override { ++g_deleted; }
    // The base part is reset first, which clears the delay; a subclass has to clear its own fields
    // or they would reach the next user.
    void Reset() override {
        IPdu::Reset();
        payload_ = 0;
        ++g_resets;
    }
    int refs() const { return atomic_read(&m_ref); }
    int payload_ = 0;
};

typedef CObjectPool<PoolItem> Pool;

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_created = g_deleted = g_resets = 0;
        pool_ = Singleton<Pool>::instance();
    }
    void TearDown() override { Singleton<Pool>::unInstance(); }
    Pool* pool_;
};

TEST_F(PoolTest, ReleasedObjectIsResetAndHandedOutAgain) {
    PoolItem* a = pool_->CreateObject();
    EXPECT_EQ(a->GetPool(), static_cast<IPoolBase*>(pool_));
    // A new object has no holder yet; whoever takes it calls addRef first.
    EXPECT_EQ(a->refs(), 0);
    EXPECT_EQ(pool_->GetCreateNum(), 1);
    a->payload_ = 42;
    a->SetDelayTime(10);
    a->addRef();
    EXPECT_EQ(a->release(), 0);
    EXPECT_EQ(g_resets, 1);  // reset on release
    EXPECT_EQ(pool_->GetDequeSize(), 1);
    EXPECT_EQ(g_deleted, 0);

    PoolItem* again = pool_->CreateObject();
    EXPECT_EQ(again, a);
    EXPECT_EQ(g_resets, 2);  // and again when handed out
    EXPECT_EQ(again->payload_, 0);
    EXPECT_EQ(again->GetDelayTime(), 0);
    EXPECT_EQ(again->refs(), 0);
    EXPECT_EQ(pool_->GetCreateNum(), 1);
    again->addRef();
    again->release();

    // Released without an addRef, it still comes back at 0, so two later
    // holders keep it alive until both have released it.
    PoolItem* bare = pool_->CreateObject();
    bare->release();
    PoolItem* shared = pool_->CreateObject();
    EXPECT_EQ(shared, bare);
    EXPECT_EQ(shared->refs(), 0);
    shared->addRef();
    shared->addRef();
    EXPECT_EQ(shared->release(), 1);
    EXPECT_EQ(pool_->GetDequeSize(), 0) << "still held";
    EXPECT_EQ(shared->release(), 0);

    // Two objects recycled in turn come back in the same order.
    PoolItem* x = pool_->CreateObject();
    PoolItem* y = pool_->CreateObject();
    x->addRef();
    y->addRef();
    // Released in the opposite order to creation: y comes back first, so the free objects form a
    // queue and not a stack.
    y->release();
    x->release();
    EXPECT_EQ(pool_->CreateObject(), y);
    EXPECT_EQ(pool_->CreateObject(), x);
}

TEST_F(PoolTest, KeepsAtMost100FreeObjects) {
    std::vector<PoolItem*> items;
    for (int i = 0; i < 101; ++i) {
        items.push_back(pool_->CreateObject());
        // All 101 objects must be held at the same time; one released early would be handed out
        // again instead of a new one being built.
        items.back()->addRef();
    }
    EXPECT_EQ(pool_->GetCreateNum(), 101);
    for (PoolItem* item : items) item->release();
    EXPECT_EQ(pool_->GetDequeSize(), 100);
    // The object released last found 100 free ones and was deleted. The number also drops on
    // deletion, so it counts existing objects.
    EXPECT_EQ(pool_->GetCreateNum(), 100);
    EXPECT_EQ(g_deleted, 1);
}

TEST_F(PoolTest, DestroyingPoolDeletesObjectsInUseAndFree) {
    PoolItem* used[3];
    for (PoolItem*& item : used) {
        item = pool_->CreateObject();
        item->addRef();
    }
    // Both are created before either is released, so they are two different objects.
    PoolItem* freed[2] = {pool_->CreateObject(), pool_->CreateObject()};
    for (PoolItem* item : freed) {
        item->addRef();
        item->release();
    }
    // From here on the pointers in used and freed are dangling, and only the counters may be
    // checked.
    Singleton<Pool>::unInstance();
    EXPECT_EQ(g_created, 5);
    EXPECT_EQ(g_deleted, 5);
    // A later instance() makes a fresh, empty pool.
    pool_ = Singleton<Pool>::instance();
    EXPECT_EQ(pool_->GetCreateNum(), 0);
}

TEST_F(PoolTest, ConcurrentTakeAndReturn) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 500; ++i) {
                PoolItem* item = pool_->CreateObject();
                item->addRef();
                item->payload_ = i;
                item->release();
            }
        });
    for (std::thread& t : threads) t.join();
    // Each of the four threads holds at most one object at a time, so a fifth is never needed.
    EXPECT_LE(pool_->GetCreateNum(), 4);
    EXPECT_EQ(pool_->GetDequeSize(), pool_->GetCreateNum());
}

// A singleton whose construction is slow, so that first uses overlap.
std::atomic<int> g_slowBuilt{0};
class Slow : public Singleton<Slow> {
public:
    Slow() {
        // The wait keeps construction open long enough for the other threads to arrive. ready_ is
        // set last, so a thread that got a half-built object would read 0.
        QB_OS::sleep(20);
        ++g_slowBuilt;
        ready_ = 1;
    }
    int ready_ = 0;
};

TEST(SingletonTest, CreatedOnceUnderConcurrentFirstUse) {
    g_slowBuilt = 0;
    std::atomic<bool> go{false};
    std::vector<Slow*> seen(8, nullptr);
    std::vector<int> ready(8, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            // Each thread writes only its own element of the two vectors, which were given their
            // full size beforehand.
            seen[i] = Slow::instance();
            ready[i] = seen[i]->ready_;  // fully built when seen
        });
    // Starts the waiting threads together, so that their first uses collide.
    go = true;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(g_slowBuilt, 1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(ready[i], 1);
    }
    Slow::unInstance();
    Slow::unInstance();  // nothing left: does nothing
    Slow* fresh = Slow::instance();
    EXPECT_NE(fresh, nullptr);
    // Use after unInstance() builds a second object, so pointers to the first must no longer be
    // used.
    EXPECT_EQ(g_slowBuilt, 2);
    Slow::unInstance();
}

}  // namespace
