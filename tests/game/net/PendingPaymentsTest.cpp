// A payment the host reported is kept in its own file until the server confirms it: a failed
// time request, lost answers, a refusal and a restart between attempts all end with the gold
// credited once.
#include "game/net/NetFixture.h"

#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "net/PendingPayments.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using korvath::server::Fault;
using korvath::server::FaultRule;
using nettest::LocalServer;
using nettest::NetFixture;

TEST_F(NetFixture, APaidPurchaseIsKeptUntilTheServerConfirmsIt) {
    struct Case {
        const char* name;
        FaultRule fault;
        bool creditedAtOnce;
        int keptSignedTime;  // -1: any time but 0
    } cases[] = {
        {"the time request fails", {Fault::Http500, "Base", "getTimeStamp"}, false, 0},
        {"the answer and its repeat are lost", {Fault::Drop, "Money", "index", 2}, false, -1},
        {"refused", {Fault::Refuse, "Money", "index"}, false, 0},
        {"answered", {Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(1)}, true, 0},
    };
    std::int64_t now = LocalServer::kStartTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->setNow(now += 10);
        const std::uint32_t before = serverGold();
        local->server().injectFault(c.fault);
        HostEntry::paySuccess(60);
        LocalServer::settle();
        local->server().clearFaults();
        const auto kept = PendingPayments::list();
        if (c.creditedAtOnce) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(kept[0].gold, 60);
            if (c.keptSignedTime < 0) EXPECT_NE(kept[0].signedTime, 0);
            else EXPECT_EQ(kept[0].signedTime, c.keptSignedTime);
        }
        // The town's next arrival sends what is kept.
        MsgReqRes::GetInstance()->ReqGameInfo();
        LocalServer::settle();
        EXPECT_TRUE(PendingPayments::list().empty());
        EXPECT_FALSE(std::filesystem::exists(PendingPayments::filePath())) << "nothing waiting, no file";
        EXPECT_EQ(serverGold(), before + 60) << "credited once";
        EXPECT_EQ(profile->getGold(), serverGold());
        boxes();
    }
}

TEST_F(NetFixture, APaymentKeptByAnEarlierRunIsSentOnTheFirstUpload) {
    {
        std::ofstream file(PendingPayments::filePath());
        file << "4 60 0\n7 60 0\n";  // packs the store offers
    }
    MsgReqRes::GetInstance()->ReqGameInfo();
    LocalServer::settle();
    EXPECT_TRUE(PendingPayments::list().empty());
    EXPECT_EQ(serverGold(), 220u);
    EXPECT_EQ(profile->getGold(), 220u);
}
