#include "engine/UserDefault.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(UserDefault, RoundTripAfterFlushAndLossWithout) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + UserDefault::kFileName;
    const std::string awkward = "  <a & \"b\">\n 第一关 ";
    {
        UserDefault store(path);
        store.setBoolForKey("music", true);
        store.setIntegerForKey("level", -42);
        store.setFloatForKey("volume", 0.35f);
        store.setStringForKey("name with spaces", awkward);
        ASSERT_TRUE(store.flush());
        store.setIntegerForKey("unflushed", 7);
    }
    UserDefault restarted(path);
    EXPECT_TRUE(restarted.getBoolForKey("music"));
    EXPECT_EQ(restarted.getIntegerForKey("level"), -42);
    EXPECT_FLOAT_EQ(restarted.getFloatForKey("volume"), 0.35f);
    EXPECT_EQ(restarted.getStringForKey("name with spaces"), awkward);
    EXPECT_EQ(restarted.getIntegerForKey("unflushed", -1), -1) << "lost without a flush";
    EXPECT_EQ(restarted.getIntegerForKey("music", 5), 5) << "a wrong-typed value reads as the default";
}

TEST(UserDefault, CorruptFileIsKeptAsideAndStartsEmpty) {
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    const std::string broken = "<userDefaultRoot><entry key=\"level\" type=\"int\" value=\"3\"";
    const std::string path = dir.write(UserDefault::kFileName, broken);
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("level", 1), 1);
    EXPECT_EQ(read(path + ".corrupt"), broken);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(logs.count("kept as"), 1);
    store.setIntegerForKey("level", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("level"), 2);
    EXPECT_EQ(read(path + ".corrupt"), broken) << "the aside copy is never overwritten by a flush";
}
