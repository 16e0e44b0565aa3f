// Linked into the game suites as a source of their own: after every test, whatever its fixture,
// the game's process-wide state goes back to a new process's (FreshGame.h).
#include "support/game/FreshGame.h"

#include <gtest/gtest.h>

namespace {

class FreshGameEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { testsupport::ResetGame(); }
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameEachTest);
    return true;
}();

}  // namespace
