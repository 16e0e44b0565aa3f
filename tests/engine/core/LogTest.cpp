// Log lines from several threads arrive whole, and long or unterminated text is kept exactly.
#include "engine/Log.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace engine;
using testsupport::LogCapture;

TEST(Log, TwoThreadsWriteWholeLines) {
    LogCapture log;
    constexpr int kLines = 1000;
    // Long enough that an unguarded writer would interleave inside a line.
    const std::string pad(200, 'x');
    auto writer = [&](char who) {
        for (int i = 0; i < kLines; ++i) Log::info("%c %04d %s", who, i, pad.c_str());
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    ASSERT_EQ(log.lines().size(), 2u * kLines);
    int next[2] = {0, 0};
    for (const std::string& line : log.lines()) {
        ASSERT_EQ(line.size(), 7 + pad.size()) << line;
        const int who = line[0] == 'a' ? 0 : 1;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%c %04d ", line[0], next[who]++);
        EXPECT_EQ(line.substr(0, 7), std::string(expected)) << "each thread's lines keep their order";
        EXPECT_EQ(line.substr(7), pad);
    }
    EXPECT_EQ(next[0], kLines);
    EXPECT_EQ(next[1], kLines);
}

TEST(Log, LongAndUnterminatedTextIsKeptExactly) {
    LogCapture log;
    const std::string longText(20000, '\xe4');
    Log::warn("%s|", longText.c_str());
    const char bytes[] = {'a', 'b', 'c', 'd'};
    Log::write(bytes, 3);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], longText + "|");
    EXPECT_EQ(log.lines()[1], "abc");
}
