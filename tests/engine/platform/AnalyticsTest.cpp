// Analytics sinks: the recorder tests read, the log file the desktop writes.
#include "engine/Analytics.h"
#include "engine/AnalyticsLogFile.h"
#include "engine/AnalyticsRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

// The exact count and events()[1] need the default recorder to be empty on entry, since the sink
// is shared by the whole process.
TEST(Analytics, TheDefaultSinkRecordsUntilReplaced) {
    auto* recorder = dynamic_cast<AnalyticsRecorder*>(&Analytics::getInstance());
    ASSERT_NE(recorder, nullptr);
    Analytics::getInstance().record({"onChargeSuccess", {{"orderId", "42"}}});
    Analytics::getInstance().record({"onMissionBegin", {{"level", "3"}}});
    Analytics::getInstance().record({"onChargeSuccess", {{"orderId", "43"}}});
    EXPECT_EQ(recorder->count("onChargeSuccess"), 2u);
    EXPECT_EQ(recorder->events()[1], (AnalyticsEvent{"onMissionBegin", {{"level", "3"}}}));

    auto replacement = std::make_shared<AnalyticsRecorder>();
    Analytics::setInstance(replacement);
    Analytics::getInstance().record({"later", {}});
    EXPECT_EQ(replacement->events().size(), 1u);
}

// A space parts fields, = parts key from value and a newline ends an event, so these and the
// escape sign % are percent-encoded inside values: "a=b%" becomes a%3Db%25. Other bytes, such as
// UTF-8 text, stay as they are.
TEST(Analytics, LogFileWritesOneSplittableLinePerEvent) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "analytics.log";
    {
        AnalyticsLogFile log(path);
        log.record({"onPurchase", {{"item", "金条 x10"}, {"note", "a=b%\nc"}}});
        log.record({"onLevelUp", {}});
    }
    // The first log is closed by now, so this one proves that reopening a path appends. The
    // temporary dies with the statement, before the file is read.
    AnalyticsLogFile(path).record({"appended", {{"k", "v"}}});
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "onPurchase item=金条%20x10 note=a%3Db%25%0Ac\nonLevelUp\nappended k=v\n");
}
