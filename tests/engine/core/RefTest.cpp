#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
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
        RefPtr<Probe> head = RefPtr<Probe>::adopt(new Probe(&destroyed, 0));
        Probe* tail = head.get();
        for (int i = 1; i < 100000; ++i) {
            tail->next = RefPtr<Probe>::adopt(new Probe(&destroyed, i));
            tail = tail->next.get();
        }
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
