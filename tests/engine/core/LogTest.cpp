// Log lines from several threads arrive whole, and long or unterminated text is kept exactly.
#include "engine/Log.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace engine;
using testsupport::LogCapture;

// Each line carries its writer's letter and a running number, so a lost, torn or reordered line
// shows up in the checks after both joins.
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
        // The prefix is seven characters: letter, space, four digits, space. It stays that wide
        // because i ends at 999.
        ASSERT_EQ(line.size(), 7 + pad.size()) << line;
        const int who = line[0] == 'a' ? 0 : 1;
        char expected[16];
        // The counter is per thread: a and b may alternate freely, but each must count up from 0
        // without gaps.
        std::snprintf(expected, sizeof expected, "%c %04d ", line[0], next[who]++);
        EXPECT_EQ(line.substr(0, 7), std::string(expected)) << "each thread's lines keep their order";
        EXPECT_EQ(line.substr(7), pad);
    }
    EXPECT_EQ(next[0], kLines);
    EXPECT_EQ(next[1], kLines);
}

TEST(Log, LongAndUnterminatedTextIsKeptExactly) {
    LogCapture log;
    // A run of bare 0xE4 bytes is not valid UTF-8, so the text has to pass through byte for byte.
    const std::string longText(20000, '\xe4');
    Log::warn("%s|", longText.c_str());
    const char bytes[] = {'a', 'b', 'c', 'd'};
    // The array has no terminating zero, so the length alone ends the text and 'd' must not
    // appear.
    Log::write(bytes, 3);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], longText + "|");
    EXPECT_EQ(log.lines()[1], "abc");
}

TEST(Log, ASinkThatLogsDoesNotDeadlockOrLoop) {
    std::vector<std::string> seen;
    Log::setSink([&seen](LogLevel, const std::string& text) {
        seen.push_back(text);
        Log::warn("sink saw %zu bytes", text.size());  // printed, not handed back to the sink
        Log::setMinimumLevel(LogLevel::Debug);
    });
    std::thread writer([] { Log::info("from a thread"); });
    writer.join();
    Log::info("from the main thread");
    // The sink holds a reference to the local vector, so it must be detached before the test
    // returns.
    Log::setSink(nullptr);
    Log::setMinimumLevel(LogLevel::Info);
    EXPECT_EQ(seen, (std::vector<std::string>{"from a thread", "from the main thread"}));
}

TEST(Log, ASinkMayReplaceItself) {
    int calls = 0;
    Log::setSink([&calls](LogLevel, const std::string&) {
        ++calls;
        // This replaces the callable while it is still running, so nothing captured is touched
        // afterwards.
        Log::setSink(nullptr);
    });
    Log::info("one");
    Log::info("two");
    EXPECT_EQ(calls, 1);
}
