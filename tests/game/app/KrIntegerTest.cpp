// The integer holder and the singleton template.
#include "app/CSingleton.h"
#include "app/KrInteger.h"
#include "engine/Containers.h"

#include <gtest/gtest.h>

namespace {

// The array must be the value's only owner once the frame ends, so a reference count of 1 proves
// that add() retained it and that the pool dropped its own share.
TEST(KrInteger, HoldsItsValueAndLivesInAnArray) {
    auto array = engine::RefPtr<engine::Array>::adopt(new engine::Array());
    {
        engine::AutoreleasePool::Scope frame;
        KrInteger* value = KrInteger::create(-5);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getValue(), -5);
        array->add(value);
    }
    ASSERT_EQ(array->count(), 1u);
    EXPECT_EQ(array->atAs<KrInteger>(0)->getValue(), -5);
    EXPECT_EQ(array->atAs<KrInteger>(0)->referenceCount(), 1u);
}

int g_constructions = 0;

class Probe : public CSingleton<Probe> {
public:
    Probe() { ++g_constructions; }
};

TEST(CSingleton, BuildsOneInstanceOnFirstUse) {
    // Probe's instance and this counter belong to the process, so zero holds only while nothing
    // has asked for Probe before this test.
    EXPECT_EQ(g_constructions, 0);
    Probe* first = Probe::instance();
    EXPECT_EQ(Probe::instance(), first);
    EXPECT_EQ(g_constructions, 1);
}

}  // namespace
