/*
 * Exercises reference counting with probes that write their id to a vector when destroyed. Between
 * beginFrame and endFrame a last release only queues the object as a zombie, and endFrame deletes
 * it; outside a frame it is deleted without that wait. An autorelease pool holds its reference
 * until it is drained or its scope closes, which puts one more step before either path. Frame
 * state is shared, so every beginFrame here is matched by an endFrame.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// The destructor's log entry is the evidence for when an object dies, and next lets probes own one
// another in a chain.
struct Probe : Ref {
    explicit Probe(std::vector<int>* log = nullptr, int id = 0) : log(log), id(id) {}
    ~Probe() override { if (log) log->push_back(id); }
    std::vector<int>* log;
    int id;
    RefPtr<Probe> next;
};
}  // namespace

TEST(Ref, AutoreleaseDrainsAtFrameEnd) {
    std::vector<int> destroyed;
    ObjectLifetime::beginFrame();
    (new Probe(&destroyed, 1))->autorelease();
    EXPECT_TRUE(destroyed.empty());
    // The pool held the only reference, so draining it makes the probe a zombie, not yet a deleted
    // object.
    AutoreleasePool::drain();
    EXPECT_TRUE(destroyed.empty()) << "deleted inside the frame, before the zombies are destroyed";
    ObjectLifetime::endFrame();
    EXPECT_EQ(destroyed, std::vector<int>{1});
}

TEST(Ref, WeakRefExpiresBeforeDestructorRuns) {
    ObjectLifetime::beginFrame();
    auto* p = new Probe();
    WeakRef<Probe> weak(p);
    EXPECT_EQ(weak.get(), p);
    // The weak reference does not count as an owner, so this is the last release. It must read
    // null at once, although the memory stays until endFrame.
    p->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(ObjectLifetime::pendingZombies(), 1u);
    ObjectLifetime::endFrame();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Ref, LongOwnershipChainReleasedWithoutRecursion) {
    for (bool inFrame : {true, false}) {
        std::vector<int> destroyed;
        if (inFrame) ObjectLifetime::beginFrame();
        // adopt takes over the reference that new starts with. Wrapping the raw pointer the
        // ordinary way would add a second one and the probe would never die.
        RefPtr<Probe> head = RefPtr<Probe>::adopt(new Probe(&destroyed, 0));
        Probe* tail = head.get();
        for (int i = 1; i < 100000; ++i) {
            tail->next = RefPtr<Probe>::adopt(new Probe(&destroyed, i));
            tail = tail->next.get();
        }
        // head is the only outside owner, so the whole chain falls from this call. Deleting each
        // next inside its owner's destructor would nest 100000 levels and could exhaust the stack.
        head.reset();
        if (inFrame) ObjectLifetime::endFrame();
        EXPECT_EQ(destroyed.size(), 100000u) << "in frame: " << inFrame;
    }
}

TEST(Ref, PoolScopeReleasesOnExit) {
    std::vector<int> destroyed;
    {
        AutoreleasePool::Scope scope;
        (new Probe(&destroyed, 7))->autorelease();
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, std::vector<int>{7});
}

namespace {
// Takes a reference to `victim` in its destructor, which may run in the end-of-frame pass.
struct Resurrector : Ref {
    Ref* victim = nullptr;
    RefPtr<Ref>* keeper = nullptr;
    ~Resurrector() override { *keeper = RefPtr<Ref>(victim); }
};

void resurrectInEndOfFramePass(std::vector<int>& destroyed, RefPtr<Ref>& keeper) {
    ObjectLifetime::beginFrame();
    auto* a = new Resurrector();
    auto* b = new Probe(&destroyed, 2);
    a->victim = b;
    a->keeper = &keeper;
    // The release order matters: a's destructor has to run while b is still a zombie waiting for
    // deletion.
    a->release();
    b->release();  // both zombies, a first
    ObjectLifetime::endFrame();
}
}  // namespace

TEST(Ref, AZombieResurrectedInTheEndOfFramePassIsNotDeleted) {
    std::vector<int> destroyed;
    RefPtr<Ref> keeper;
#ifdef NDEBUG
    resurrectInEndOfFramePass(destroyed, keeper);
    EXPECT_TRUE(destroyed.empty()) << "kept alive (a leak, never a use after free)";
    ASSERT_TRUE(keeper);
    // No frame is open any more, so dropping the last reference deletes b here and its id 2
    // appears.
    keeper.reset();
    EXPECT_EQ(destroyed, std::vector<int>{2});
#else
    // A death test runs the statement in a child process, so destroyed and keeper stay unchanged
    // in this one.
    EXPECT_DEATH(resurrectInEndOfFramePass(destroyed, keeper), "retain on a released object");
#endif
}

namespace {
// Opens `depth` nested pool scopes in its destructor, each with an object of its own.
struct ScopeOpener : Ref {
    std::vector<int>* destroyed = nullptr;
    int depth = 0;
    // Each level keeps its scope open while the next one runs, so a depth of 64 has 64 pools open
    // at once. They close from the inside out, which logs ids 101 up to 164.
    static void nest(std::vector<int>* destroyed, int depth) {
        if (depth == 0) return;
        AutoreleasePool::Scope scope;
        (new Probe(destroyed, 100 + depth))->autorelease();
        nest(destroyed, depth - 1);
    }
    ~ScopeOpener() override { nest(destroyed, depth); }
};
}  // namespace

TEST(Ref, ADestructorOpeningScopesDuringADrainIsSafe) {
    std::vector<int> destroyed;
    for (int i = 0; i < 3; ++i) {
        auto* opener = new ScopeOpener();
        opener->destroyed = &destroyed;
        opener->depth = 64;
        opener->autorelease();  // only the pool holds it
        (new Probe(&destroyed, i))->autorelease();
    }
    // Outside frames the openers die inside the drain, growing the list of pools under it.
    AutoreleasePool::drain();
    // Three openers give 64 probes each and the loop adds three plain ones: 195 in all.
    EXPECT_EQ(destroyed.size(), 3u * 64 + 3);
}
