// The main of every test suite: runs the tests, then releases what they autoreleased outside a
// frame, so LeakSanitizer reports only objects that are really lost.
#include "engine/Ref.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    engine::AutoreleasePool::drain();
    return result;
}
