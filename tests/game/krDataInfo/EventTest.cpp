// Random-branch thresholds of act events.
#include "krDataInfo/CKrEventInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Builds a random-branch event whose thresholds are the text in slot 5. adopt() takes over the
// reference from new instead of adding one.
engine::RefPtr<CKrEventInfo> branchEvent(const char* thresholds) {
    auto event = engine::RefPtr<CKrEventInfo>::adopt(new CKrEventInfo());
    event->m_iId = 21031;
    event->m_iType = CKrEventInfo::TYPE_RANDOM_BRANCH;
    event->m_texts[5] = thresholds;
    return event;
}

// The branch is the position of the first threshold that the roll reaches, equality included, and
// 4 when it reaches none. For "80,60,40,20" a roll of 79 misses 80 but reaches 60, so it gives 1.
// A last threshold of 0 catches every remaining roll, so 10 gives 3 there.
TEST(CKrEventInfo, BranchByRoll) {
    struct Case {
        const char* thresholds;
        int roll;
        int branch;
    };
    const Case cases[] = {
        {"80,60,40,20", 99, 0}, {"80,60,40,20", 80, 0}, {"80,60,40,20", 79, 1}, {"80,60,40,20", 60, 1},
        {"80,60,40,20", 59, 2}, {"80,60,40,20", 40, 2}, {"80,60,40,20", 39, 3}, {"80,60,40,20", 20, 3},
        {"80,60,40,20", 19, 4}, {"80,60,40,20", 0, 4},  {"80,50,20,0", 85, 0},  {"80,50,20,0", 60, 1},
        {"80,50,20,0", 10, 3},  {"90,90,90,90", 89, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thresholds) + " roll " + std::to_string(c.roll));
        EXPECT_EQ(branchEvent(c.thresholds)->PickBranch(c.roll), c.branch);
    }
}

// A part that is missing, not a number or too large for an int becomes 0, and the others keep
// their places: "70,x,20,10" gives 70, 0, 20, 10. Spaces are accepted. A fifth part is ignored but
// still logged, once for the whole text.
TEST(CKrEventInfo, MalformedThresholdsLeaveNothingUnset) {
    struct Case {
        const char* thresholds;
        std::array<int, 4> values;
        bool logged;
    };
    const Case cases[] = {
        {"70,40,20,10", {70, 40, 20, 10}, false},
        {" 70, 40 ,20,10", {70, 40, 20, 10}, false},
        {"", {0, 0, 0, 0}, true},
        {"70,40", {70, 40, 0, 0}, true},
        {"70,x,20,10", {70, 0, 20, 10}, true},
        {"70,40,20,10,5", {70, 40, 20, 10}, true},
        {"99999999999,1,1,1", {0, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thresholds);
        testsupport::LogCapture log;
        EXPECT_EQ(branchEvent(c.thresholds)->GetBranchThresholds(), c.values);
        EXPECT_EQ(log.count("is not four integers"), c.logged ? 1 : 0);
    }
}

}  // namespace
