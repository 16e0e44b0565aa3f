// The request sequences of the online features, each as its screen sends it, against the local
// game server: first purchase, invitation, sign-in and lottery.
#include "game/net/NetFixture.h"

#include "engine/Containers.h"
#include "engine/NotificationCenter.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

using nettest::LocalServer;
using nettest::NetFixture;
using nettest::ScopedHook;

namespace {

// Sends a request as the screens do: path and tag, a body and the token of `tokenInput`.
void send(const char* tag, const char* path, const std::string& fields, const std::string& tokenInput) {
    // The link is the one shared MsgReqRes, so replies reach the same hooks, boxes and
    // notifications that the screens listen to.
    MsgReqRes* link = MsgReqRes::GetInstance();
    std::string body = fields;
    // An empty `tokenInput` sends no token at all, as for the time request. Otherwise the token is
    // made from the raw values joined without separators, while `fields` carries them url-encoded
    // where needed.
    if (!tokenInput.empty()) body += "&token=" + StringTool::MakeMD5TokenStr(tokenInput);
    link->MsgRequest(tag, (link->GetUrlHead() + path).c_str(), body.c_str(), nullptr);
    // Callers read what was observed right after this function returns, so the exchange has to be
    // finished here.
    LocalServer::settle();
}

// Records the integer (or text) objects posted under the names.
class Observed : public engine::Ref {
public:
    // The lambdas keep the bare pointers to the names, so the names must outlive this object; the
    // tests pass string literals.
    explicit Observed(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](engine::Ref* object) {
                    // An Integer 0 posted as PayFirst is kept as "PayFirst=0". A null object or
                    // one of another type fails both casts and leaves no entry.
                    if (auto* number = dynamic_cast<engine::Integer*>(object)) {
                        values.push_back(std::string(name) + "=" + std::to_string(number->getValue()));
                    } else if (auto* text = dynamic_cast<engine::String*>(object)) {
                        values.push_back(std::string(name) + "=" + text->getCString());
                    }
                },
                name);
        }
    }
    // The observers hold `this`, so they must be gone before the object is.
    ~Observed() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    // Hands over the entries and leaves the list empty, so each expectation sees just what was
    // posted since the previous take, in order.
    std::vector<std::string> take() { return std::exchange(values, {}); }
    std::vector<std::string> values;
};

// Used as the signed time of most requests. Sending the same values with the same time again
// counts as a repeat, which is why the second attempts below use kLater.
const std::string kTime = std::to_string(LocalServer::kStartTime);
// A second later: a request that is not a repeat of one signed at kTime.
const std::string kLater = std::to_string(LocalServer::kStartTime + 1);

}  // namespace

// PayFirst is expected to read 0 before a payment, 2 once a payment has made the prize claimable
// and 1 after the claim.
TEST_F(NetFixture, FirstPurchaseIsClaimedOnceAfterAPaymentWithTheServersProof) {
    Observed seen{"PayFirst", "GetServerTime_firstPay", "PayFirst_getPrize"};
    const std::string id = std::to_string(uid);
    send("PayFirst", "PayFirst/", "uid=" + id, id);
    EXPECT_EQ(seen.take(), std::vector<std::string>{"PayFirst=0"});

    // The payment of 60 gold is what moves the status from 0 to 2.
    MsgReqRes::GetInstance()->ReqChangeGold(60, PAY_GOLD, 0, 1);
    LocalServer::settle();
    send("PayFirst", "PayFirst/", "uid=" + id, id);
    send("GetServerTime_firstPay", "Base/getTimeStamp/", "", "");
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"PayFirst=2", "GetServerTime_firstPay=" + kTime}));

    // The claim carries the server time fetched just before, both as a field and as the end of the
    // token input.
    send("PayFirst_getPrize", "PayFirst/getPrize/", "uid=" + id + "&time=" + kTime, id + kTime);
    const auto claimed = seen.take();
    ASSERT_EQ(claimed.size(), 1u);
    // The server proves its answer with its own token over the same id and time, so the expected
    // text can be computed here instead of being copied from a reply.
    EXPECT_EQ(claimed[0], "PayFirst_getPrize=" + StringTool::MakeMD5TokenStr_Server(id + kTime));

    // The status now says claimed, yet the same signed claim is answered a second time with the
    // identical proof.
    send("PayFirst", "PayFirst/", "uid=" + id, id);
    send("PayFirst_getPrize", "PayFirst/getPrize/", "uid=" + id + "&time=" + kTime, id + kTime);
    // Soon after, a claim whose answer may have been lost gets the prize answer again.
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"PayFirst=1", claimed[0]}));
    // One second past the window, so the repeat answer no longer applies.
    local->setNow(LocalServer::kStartTime + korvath::server::GameApi::kTimeWindow + 1);
    const std::string late = std::to_string(LocalServer::kStartTime + korvath::server::GameApi::kTimeWindow + 1);
    // The claim is signed with the new current time, so it is refused for being late after the
    // first claim and not for carrying an old time. A refusal posts nothing under the observed
    // names.
    send("PayFirst_getPrize", "PayFirst/getPrize/", "uid=" + id + "&time=" + late, id + late);
    EXPECT_EQ(seen.take(), std::vector<std::string>{}) << "a claim long after is refused";
}

// In the CheckRate answers, CheckRateRes counts the friends who named this player, and
// SomeOneInvited tells whether this player has named an inviter. The friend therefore reads 0 and
// 1, the inviter 1 and 0.
TEST_F(NetFixture, AnInvitationCountsForTheInviterWhoClaimsEachTierOnce) {
    Observed seen{"CheckRateRes", "SomeOneInvited", "InvitedRes", "GetAwardsRes"};
    const std::uint32_t inviter = uid;
    // The nickname holds & and =, which separate fields in a form body, besides text outside
    // ASCII.
    const std::uint32_t friendUid = local->addPlayer("好友&=1", 0);
    const std::string friendId = std::to_string(friendUid);
    // The friend names the inviter (the typed nickname is encoded in the body, raw in the token).
    send("Invite", "Invite/invited", "uid=" + friendId + "&nickname=" + StringTool::UrlEncode("player") + "&time=" + kTime,
         friendId + "player" + kTime);
    // Signed a second later, this is a new invitation and not a repeat. The friend has already
    // named an inviter, so it is answered with 0.
    send("Invite", "Invite/invited", "uid=" + friendId + "&nickname=player&time=" + kLater, friendId + "player" + kLater);
    send("CheckRate", "Invite/checkRate", "uid=" + friendId + "&time=" + kTime, friendId + kTime);
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"InvitedRes=1", "InvitedRes=0", "CheckRateRes=0", "SomeOneInvited=1"}));

    // The profile goes back to the inviter before the inviter's own requests are sent.
    ConfigData::GetInstance()->setUID(inviter);
    const std::string id = std::to_string(inviter);
    send("CheckRate", "Invite/checkRate", "uid=" + id + "&time=" + kTime, id + kTime);
    // Tier 1 is paid at kTime and refused at kLater because it is already claimed. Tier 2 was
    // never claimed, but it is refused too with just one invitation counted.
    for (const auto& [tier, time] : {std::pair{1, kTime}, std::pair{1, kLater}, std::pair{2, kTime}}) {
        // The body calls the tier `class`; the token joins uid, tier and time in that order.
        send("getAwards", "Invite/prize", tools::formatText("uid=%s&class=%d&time=%s", id.c_str(), tier, time.c_str()),
             id + std::to_string(tier) + time);
    }
    EXPECT_EQ(seen.take(), (std::vector<std::string>{"CheckRateRes=1", "SomeOneInvited=0", "GetAwardsRes=1",
                                                     "GetAwardsRes=0", "GetAwardsRes=0"}));
}

TEST_F(NetFixture, SignInMakeUpAndClaimFollowTheServersCalendar) {
    std::vector<Json::Value> records;
    int prizes = 0;
    ReplyHooks& hooks = MsgReqRes::GetInstance()->Hooks();
    const auto record = [&](const Json::Value& r) { records.push_back(r); };
    // Three kinds of reply go into one list, so its size shows how many were accepted. The hooks
    // are declared after the variables they write to and are therefore destroyed before them.
    const ScopedHook keptRecord(hooks.signRecord, record), keptToday(hooks.signToday, record),
        keptPatch(hooks.signPatch, record);
    const ScopedHook keptPrize(hooks.signPrize, [&] { ++prizes; });
    // 2026-01-03 10:00 in the players' zone.
    local->setNow(LocalServer::kStartTime + 2 * 86400 + 2 * 3600);
    const std::string time = std::to_string(LocalServer::kStartTime + 2 * 86400 + 2 * 3600);
    const std::string id = std::to_string(uid);
    // The caller owns this string. Its text is copied into `month` before the release, because
    // getCString points into it.
    engine::String* monthNumber = StringTool::MakeDoubleNumberStr(1);
    const std::string month = std::string("2026-") + monthNumber->getCString();
    monthNumber->release();
    const std::string secondLater = std::to_string(LocalServer::kStartTime + 2 * 86400 + 2 * 3600 + 1);
    send("Sign/sign/", "Sign/sign/", "uid=" + id + "&time=" + time, id + time);
    // The later second makes this a second sign-in on the same day, which is refused with a box,
    // and not a repeat of the first.
    send("Sign/sign/", "Sign/sign/", "uid=" + id + "&time=" + secondLater, id + secondLater);
    EXPECT_EQ(boxes(), std::vector<std::string>{"今天已经签到过了"});
    // Day 1 has passed without a sign-in and can be made up; day 4 is still to come on the 3rd, so
    // the next request is refused.
    send("Sign/patch/", "Sign/patch/", "uid=" + id + "&date=2026-01-01&time=" + time, id + "2026-01-01" + time);
    send("Sign/patch/", "Sign/patch/", "uid=" + id + "&date=2026-01-04&time=" + time, id + "2026-01-04" + time);
    EXPECT_EQ(boxes(), std::vector<std::string>{"只能补签本月之前的日子"});
    send("Sign/signRecord", "Sign/signRecord", "uid=" + id + "&month=" + month + "&time=" + time, id + month + time);
    // Five requests leave three records: the accepted sign-in, the accepted make-up and the
    // month's record. The two refusals only show a box.
    ASSERT_EQ(records.size(), 3u);
    const Json::Value& last = records.back();
    // The made-up day comes before the day signed first, and days are sent as text.
    EXPECT_EQ(last["sign"][0][0].asString(), "1");
    EXPECT_EQ(last["sign"][1][0].asString(), "3");
    // Days 1 and 3 make two signed days. The prize for two is open with status 0, while the next
    // one, at -1, is not reached yet.
    EXPECT_EQ(last["prize"][1]["sign"].asInt(), 2);
    EXPECT_EQ(last["prize"][1]["status"].asInt(), 0);
    EXPECT_EQ(last["prize"][2]["status"].asInt(), -1);

    // The first claim for two days is paid. The second is signed a second later and finds it
    // taken, and the claim for three days comes too early, so the hook runs once.
    send("Sign/receive/", "Sign/receive/", "uid=" + id + "&day=2&month=" + month + "&time=" + time, id + "2" + month + time);
    send("Sign/receive/", "Sign/receive/", "uid=" + id + "&day=2&month=" + month + "&time=" + secondLater,
         id + "2" + month + secondLater);
    send("Sign/receive/", "Sign/receive/", "uid=" + id + "&day=3&month=" + month + "&time=" + time, id + "3" + month + time);
    EXPECT_EQ(prizes, 1);
}

TEST_F(NetFixture, ALotteryDrawPaysGoldOnlyOnceAndPostsOnlyForPhysicalPrizes) {
    std::vector<Json::Value> draws;
    std::vector<int> chances;
    std::vector<Json::Value> own;
    ReplyHooks& hooks = MsgReqRes::GetInstance()->Hooks();
    const ScopedHook keptPrize(hooks.dialPrize, [&](const Json::Value& r) { draws.push_back(r); });
    const ScopedHook keptChance(hooks.dialChance, [&](int n) { chances.push_back(n); });
    const ScopedHook keptOwn(hooks.dialSelfPrizeInfo, [&](const Json::Value& r) { own.push_back(r); });
    // The new player gets 40 chances, as many as the loop below may use.
    local->server().editState([&](korvath::server::ServerState& state) { (*state.player(uid))["chances"] = 40; });
    const std::string id = std::to_string(uid);
    send("Round/chance/", "Round/chance/", "uid=" + id + "&time=" + kTime, id + kTime);
    EXPECT_EQ(chances, std::vector<int>{40});

    // Draw until a gold prize comes up; every draw is proven by the server's token.
    int goldPrize = 0;
    // Stops at the first gold prize, so at most one gold prize is waiting when the claim is made.
    for (int i = 0; i < 40 && goldPrize == 0; ++i) {
        send("Round/round/", "Round/round/", "uid=" + id + "&time=" + kTime, id + kTime);
        // This reference points into `draws` and is valid only until the next reply is added, so
        // it is taken anew in each round.
        const Json::Value& r = draws.back();
        // The token covers uid, log id, prize and time, so an answer altered in its prize or log
        // entry would not match.
        EXPECT_EQ(r["token"].asString(),
                  StringTool::MakeMD5TokenStr_Server(id + std::to_string(r["logid"].asUInt()) +
                                                     std::to_string(r["prize"].asInt()) + kTime));
        // Prize 4 is worth 288 gold and prize 5 is worth 120; other prizes leave `goldPrize` at 0
        // and the loop goes on.
        if (r["prize"].asInt() == 4) goldPrize = 288;
        if (r["prize"].asInt() == 5) goldPrize = 120;
    }
    // Without a gold prize in all the draws there is nothing to claim, so the test stops here.
    ASSERT_GT(goldPrize, 0);
    MsgReqRes::GetInstance()->ReqChangeGold(goldPrize, DIAL_PRIZE_GOLD, 0, 0);
    LocalServer::settle();
    // The player starts with 100 gold, so a prize of 288 must give 388.
    EXPECT_EQ(profile->getGold(), 100u + static_cast<unsigned>(goldPrize));
    local->setNow(LocalServer::kStartTime + 1);  // a second claim, not the first one sent again
    MsgReqRes::GetInstance()->ReqChangeGold(goldPrize, DIAL_PRIZE_GOLD, 0, 0);
    LocalServer::settle();
    EXPECT_EQ(profile->getGold(), 100u + static_cast<unsigned>(goldPrize)) << "a claimed draw pays once";
    EXPECT_EQ(boxes(), std::vector<std::string>{"没有可领取的奖品"});

    send("Round/checkPrize/", "Round/checkPrize/", "uid=" + id + "&time=" + kTime, id + kTime);
    ASSERT_EQ(own.size(), 1u);
    const Json::Value& list = own[0]["info"];
    // The list holds each draw made, the claimed gold prize included.
    ASSERT_EQ(list.size(), draws.size());
    EXPECT_TRUE(list[0]["id"].isString());
    // A virtual prize takes no postal details; a posted one takes them once.
    const std::string addr = "省_市_区_路1号&=";
    for (const Json::Value& prize : list) {
        const std::string prizeId = prize["id"].asString();
        // The address contains & and =, so it must be encoded in the body or it would split into
        // extra fields. The token below takes the same values unencoded.
        const std::string fields = "id=" + prizeId + "&addr=" + StringTool::UrlEncode(addr) + "&name=" +
                                   StringTool::UrlEncode("张三") + "&phone=123&post=100000&time=" + kTime;
        send("Round/postInfo/", "Round/postInfo/", fields, prizeId + addr + "张三" + "123" + "100000" + kTime);
        const auto shown = boxes();
        // Details for a prize whose `obj` is 1 are accepted without a box. For other prizes they
        // are refused with one.
        EXPECT_EQ(shown.size(), prize["obj"].asInt() == 1 ? 0u : 1u) << prizeId;
    }
}
