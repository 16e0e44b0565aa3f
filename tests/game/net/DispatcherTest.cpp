// The dispatcher on replies the local server never sends: made-up bodies handed to MsgResponse
// as the engine's client would hand them.
#include "game/net/NetFixture.h"

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Node.h"
#include "net/MsgReqRes.h"
#include "model/GameModel.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

using nettest::NetFixture;

namespace {

// Puts a made-up reply through the same entry point as a real one. The request is never sent; it
// only carries the tag by which the dispatcher picks a handler. The transport flag stays true, so
// a caller makes a failure through `code` alone, such as 500.
void reply(const std::string& tag, const std::string& body, long code = 200) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setTag(tag);
    engine::HttpResult result;
    result.transportOk = true;
    result.code = code;
    result.body.assign(body.begin(), body.end());
    MsgReqRes::GetInstance()->MsgResponse(nullptr, engine::HttpResponse::create(request, result));
}

}  // namespace

TEST_F(NetFixture, RankingLinesTakeMissingScoresAsZeroAndAnEmptyListAsArray) {
    reply("GetRank", R"({"status":1,"info":{"1":{"uid":5,"nickname":"a","endlessScore":null},)"
                     R"("2":{"uid":"6","nickname":7,"endlessScore":""},"x":{"uid":[1]}}})");
    const auto& ranks = profile->GetRankMap();
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks.at(1).endlessScore, "0");
    EXPECT_EQ(ranks.at(2).uid, 6u);
    EXPECT_EQ(ranks.at(2).nickname, "7");
    EXPECT_EQ(ranks.at(2).endlessScore, "0");
    EXPECT_EQ(ranks.at(0).uid, 0u) << "a position that is not a number files as atoi does";

    // The list that held three lines comes back as an empty JSON array instead of an object. It
    // has to empty the map, not leave the old lines standing.
    reply("GetRank", R"({"status":1,"info":[]})");
    EXPECT_TRUE(profile->GetRankMap().empty());
}

TEST_F(NetFixture, RankingTextsAreCutOnCharacterBoundaries) {
    std::string nickname;
    for (int i = 0; i < 20; ++i) nickname += "字";  // 60 bytes
    reply("GetRank", R"({"status":1,"info":{"1":{"uid":1,"nickname":")" + nickname + R"(","endlessScore":"12345678901234567890123"}}})");
    // The nickname is 20 characters of three bytes each. Its limit of 48 bytes keeps 16 whole
    // characters, and the 23 digits of the score are cut to 21.
    const RankInfo& line = profile->GetRankMap().at(1);
    EXPECT_EQ(line.nickname, nickname.substr(0, 48));
    EXPECT_EQ(line.endlessScore, "123456789012345678901");
}

TEST_F(NetFixture, TheTargetIsClearedByAnyParsedReplyButNotByAFailureOrGarbage) {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    MsgReqRes* link = MsgReqRes::GetInstance();
    struct Case {
        const char* name;
        std::string body;
        long code;
        bool cleared;
    } cases[] = {
        {"not JSON", "<html>", 200, false},
        {"nested past the reader's limit", std::string(5000, '['), 200, false},
        {"transfer failed", "", 500, false},
        {"unmatched tag", R"({"status":1})", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link->MsgRequest("Nothing", (link->GetUrlHead() + "Base/getTimeStamp/").c_str(), "", node.get());
        // Withdraws the real request, so that the made-up reply below is what decides whether the
        // target set by MsgRequest stays.
        engine::HttpClient::getInstance().cancelByTag("Nothing");
        reply("Nothing", c.body, c.code);
        EXPECT_EQ(link->GetTargetNode() == nullptr, c.cleared);
    }
    // Read once after all four cases: a box shown for garbage or for the unmatched tag would make
    // this list longer than one.
    EXPECT_EQ(boxes(), std::vector<std::string>{"服务器还没有响应,请连接网络并稍后再试"});
}

TEST_F(NetFixture, AFailedDrawShowsItsBoxAndStillReachesTheLottery) {
    int draws = 0;
    // The hook refers to `draws`, so the guard is declared after it and is destroyed first.
    const nettest::ScopedHook kept(MsgReqRes::GetInstance()->Hooks().dialPrize, [&](const Json::Value&) { ++draws; });
    reply("Round/round/", R"({"status":0,"info":"抽奖次数不足"})");
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{"抽奖次数不足"});
}

TEST_F(NetFixture, AStartGameReplyWithoutANumberForGoldLeavesTheGold) {
    // Gold is missing, a word, an array, or text whose digit follows a letter. Each body has a
    // good status, so gold alone decides, and the starting 100 must stay.
    for (const char* body : {R"({"status":1})", R"({"status":1,"gold":"lots"})", R"({"status":1,"gold":[5]})",
                             R"({"status":"1","gold":"x5"})"}) {
        SCOPED_TRACE(body);
        reply("startGame", body);
        EXPECT_EQ(profile->getGold(), 100u);
    }
    // A number in quotes does count, and it replaces the old amount: 100 becomes 7, not 107.
    reply("startGame", R"({"status":"1","gold":"7"})");
    EXPECT_EQ(profile->getGold(), 7u);
}

TEST_F(NetFixture, AGoldChangeReplyHandedToTheDispatcherMatchesNoChange) {
    auto* list = new engine::Array();
    auto* pack = new ExchangeVO();
    pack->setType(EXCHANGE_SILVER_FOR_GOLD);
    // The pack gives 2000 silver for 10 gold, so the real answer has to end at silver 0 + 2000 and
    // gold 100 - 10 = 90.
    pack->setNumLeft(2000);
    pack->setNumRight(10);
    list->add(pack);
    pack->release();
    GameModel::GetInstance()->setExchangeList(list);
    // The server's own answer is slow; garbage and a made-up success come first under its tag.
    local->server().injectFault({korvath::server::Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(1000)});
    profile->SetSilver(0);
    profile->ShopBuy(0);
    // Waits until the server has the exchange request. From then on its delayed answer is
    // outstanding, and the made-up replies arrive before it.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] {
        const auto requests = local->server().requests();
        return !requests.empty() && requests.back().module == "Money";
    }));
    reply("ChangeGold", "<html>");
    reply("ChangeGold", R"({"status":1,"money":999})");
    EXPECT_EQ(profile->GetAddCoin(), 2000) << "the exchange still waits for its own answer";
    EXPECT_EQ(profile->getGold(), 100u);
    // Settling waits up to ten seconds, which covers the one-second delay of the real answer.
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getSilver(), 2000u);
    EXPECT_EQ(profile->getGold(), 90u);
}
