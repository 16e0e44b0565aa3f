// The first war played again with the local game server answering wrongly: one run per way of
// answering wrongly, which spoils each kind of request the war's path sends in turn, as it comes
// up (the registration, the server time, the profile upload, the online-time draw, the war
// award's gold change). Whatever the answer, the game goes on (a box's button tapped, a request
// sent again by the player), never shows a box but the one the failed request calls for, and its
// gold is always the server's as the server last confirmed it.
#include "GameSession.h"
#include "LevelAttempt.h"

#include "game/net/LocalServer.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include "engine/UserDefault.h"
#include "net/GameTimeModel.h"
#include "net/MsgReqRes.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace {

using korvath::server::Fault;
using korvath::server::FaultRule;
using playthrough::FoughtBattle;
using playthrough::GameSession;
using testsupport::HeadlessApp;

constexpr int kLastLevel = 10;  // the first war
constexpr int kAttemptsPerLevel = 3;
constexpr double kLongestBattleSeconds = 600;
constexpr double kScreenSeconds = 30;
// A phone gives up on a silent server after a while; the late replies come after it has.
constexpr double kTransferTimeout = 1.0;
constexpr std::chrono::milliseconds kLate{2000};
// How long a player looks at a box before tapping its button.
constexpr int kBoxFrames = 30;
constexpr const char* kNoResponse = "服务器还没有响应,请连接网络并稍后再试";
constexpr const char* kRefusedName = "注册失败，请稍后再试";  // a refusal without a reason
// The server's refusal of a request signed with a time it did not send (one that did not read).
constexpr const char* kStale = "请求已过期";
constexpr const char* kWrongTypes = "object";  // the "info" object of a reply changed into a text

struct Mode {
    const char* name;
    Fault fault;
    // The box texts a request spoiled this way may show (none for the silent ones).
    std::set<std::string> boxes;
};

const Mode kModes[] = {
    {"BadToken", Fault::BadToken, {}},
    {"WrongTypes", Fault::WrongTypes, {kWrongTypes, "未知错误!", kStale}},
    {"EmptyArrays", Fault::EmptyArrays, {}},
    {"StatusZero", Fault::StatusZero, {kRefusedName, "成功"}},
    {"StatusTwo", Fault::StatusTwo, {kRefusedName, "成功"}},
    {"Http500", Fault::Http500, {kNoResponse}},
    {"Delay", Fault::Delay, {kNoResponse}},
    {"Drop", Fault::Drop, {kNoResponse}},
    {"Replay", Fault::Replay, {}},
};

// A kind of request of the war's path: the route its answer comes on.
struct Request {
    const char* name;
    const char* module;
    const char* action;
};
constexpr Request kRegistration{"registration", "User", "newgame"};
constexpr Request kServerTime{"server time", "Base", "getTimeStamp"};
constexpr Request kUpload{"profile upload", "User", "startGame"};
constexpr Request kOnlineDraw{"online-time draw", "Round", "addRound"};
constexpr Request kGoldChange{"gold change", "Money", "index"};

// For the test's name in failure messages.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class FaultRun : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        MsgReqRes::GetInstance()->SetTransferTimeout(kTransferTimeout);
        KRMessageBox::clearShown();
    }
    void TearDown() override {
        MsgReqRes::GetInstance()->SetTransferTimeout(0);
        KRMessageBox::clearShown();
    }

    // The next request of the kind is answered wrongly.
    void spoil(const Request& request) {
        const Mode& mode = GetParam();
        m_local.server().injectFault(
            FaultRule{mode.fault, request.module, request.action, 1, mode.fault == Fault::Delay ? kLate : std::chrono::milliseconds(0)});
        const std::string route = std::string(request.module) + "/" + request.action;
        m_spoiled.push_back({route, m_local.sent(route)});
    }
    // Spoilings met: a request of their route reached the server after them.
    int faultsMet() const {
        int met = 0;
        for (const auto& [route, sentBefore] : m_spoiled) met += m_local.sent(route) > sentBefore ? 1 : 0;
        return met;
    }
    bool spoilt(const Request& request) const {
        const std::string route = std::string(request.module) + "/" + request.action;
        for (const auto& [spoiledRoute, sentBefore] : m_spoiled)
            if (spoiledRoute == route && m_local.sent(route) > sentBefore) return true;
        return false;
    }

    // Every box shown must be one a spoiled request calls for; the player taps each away after a
    // look at it.
    void tapBoxes(GameSession& game, std::function<void()> alsoEveryFrame) {
        game.onFrame = [this, &game, alsoEveryFrame] {
            alsoEveryFrame();
            const auto& shown = KRMessageBox::shown();
            for (; m_boxesSeen < shown.size(); ++m_boxesSeen) {
                const std::string& text = shown[m_boxesSeen].text;
                EXPECT_EQ(GetParam().boxes.count(text), 1u) << "a box that no failed request calls for: " << text;
                std::printf("%s: box \"%s\"\n", GetParam().name, text.c_str());
            }
            KRMessageBox* box = KRMessageBox::getInstance();
            m_boxFrames = box ? m_boxFrames + 1 : 0;
            if (box && m_boxFrames >= kBoxFrames)
                game.app.tap(HeadlessApp::worldCenter(box->getMenu()->getChildren().front().get()));
        };
    }

    // The player's gold as the server's store has it.
    uint32_t serverGold() const { return m_local.player(ConfigData::GetInstance()->getUID())["gold"].asUInt(); }
    // The profile's gold is the server's as the server last confirmed it to the game: the
    // server's now, or, when a wrong answer came since the last look, the figure it had then.
    void expectServerGold(const std::string& when) {
        const uint32_t gold = ConfigData::GetInstance()->getGold();
        const int met = faultsMet();
        if (met == m_faultsMetAtLastLook || gold != m_goldAtLastLook) {
            EXPECT_EQ(gold, serverGold()) << when;
        }
        m_faultsMetAtLastLook = met;
        m_goldAtLastLook = gold;
    }
    // Gold the player is given on the server (by a payment elsewhere, say): the game learns of it
    // from the answer to its next profile upload.
    void grantOnServer(uint32_t gold) {
        m_local.server().editState([gold](korvath::server::ServerState& state) {
            Json::Value& player = *state.player(ConfigData::GetInstance()->getUID());
            player["gold"] = player["gold"].asUInt() + gold;
        });
    }

    // The nickname sent until the server registers it: after a wrong answer the player taps the
    // box away and sends the name again.
    void registerDespiteFaults(GameSession& game) {
        spoil(kRegistration);
        ConfigData* profile = ConfigData::GetInstance();
        for (int attempt = 1; attempt <= 3 && profile->GetIsNewPlayer(); ++attempt) {
            SCOPED_TRACE("registration attempt " + std::to_string(attempt));
            ASSERT_TRUE(game.stepUntil([&game] { return !KRMessageBox::isOpen() && game.app.findByTagPath("20/3"); },
                                       kScreenSeconds))
                << "the nickname panel takes a name";
            ASSERT_NO_FATAL_FAILURE(game.submitNickname("tester"));
            game.stepUntil([profile] { return !profile->GetIsNewPlayer() || KRMessageBox::isOpen(); }, kScreenSeconds);
            game.advance(kBoxFrames / 60.0 + 0.1);
        }
        ASSERT_FALSE(profile->GetIsNewPlayer()) << "the player is registered in the end";
        EXPECT_EQ(m_local.player(profile->getUID())["nickname"].asString(), "tester");
        expectServerGold("after the registration");
        game.advance(0.35);
    }

    // The levels of the war in order, each until won; `before(level)` runs in the town or on the
    // board before the level's first attempt.
    template <class Before>
    void playWar(GameSession& game, Before before) {
        for (int level = 1; level <= kLastLevel; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            before(level);
            bool won = false;
            for (int attempt = 1; !won && attempt <= kAttemptsPerLevel; ++attempt) {
                game.visitBarracks();
                ASSERT_FALSE(HasFatalFailure());
                const uint32_t silver = ConfigData::GetInstance()->getSilver();
                const FoughtBattle fought = playthrough::FightLevel(game, level, kLongestBattleSeconds);
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(fought.outcome.finished) << "the battle ends within " << kLongestBattleSeconds << " s";
                EXPECT_EQ(ConfigData::GetInstance()->getSilver(), silver + static_cast<uint32_t>(fought.outcome.silver))
                    << "a battle pays its own silver only";
                won = fought.outcome.win;
                ASSERT_NO_FATAL_FAILURE(playthrough::LeaveBattle(game, won));
                // Entering the town uploads the profile; its answer brings the server's gold.
                game.advance(1);
                expectServerGold("after the battle");
            }
            ASSERT_TRUE(won) << "won within " << kAttemptsPerLevel << " attempts";
        }
    }

    // From the war board to the war's award dialog, as the player would tap it open.
    void openAwardDialog(GameSession& game) {
        SelectWarBoard* board = nullptr;
        for (int look = 0; look < 4; ++look) {
            ASSERT_TRUE(game.stepUntil([&game] { return game.town() && game.town()->warBoard(); }, kScreenSeconds));
            game.advance(0.5);
            board = game.town()->warBoard();
            if (HeadlessApp::findByPicture(board, "warselect/GetBtn")) return;
            if (!board->isMapShown()) break;
            game.app.tap(HeadlessApp::worldCenter(HeadlessApp::findByPicture(board, "warselect/backTownBtn")));
        }
        engine::Node* award = HeadlessApp::findByPicture(board, "warselect/awardBtn2");
        ASSERT_NE(award, nullptr) << "the won war offers its award";
        ASSERT_TRUE(HeadlessApp::isTappable(award));
        game.app.tap(HeadlessApp::worldCenter(award));
        game.advance(0.5);
        ASSERT_NE(HeadlessApp::findByPicture(board, "warselect/GetBtn"), nullptr) << "the award dialog opens";
    }

    // The war's award claimed through its dialog, the gold change and then its time answered
    // wrongly first: each failure leaves the award to claim again (the dialog closed and opened
    // anew), and gold and silver come only with the server's proof, once.
    void claimAwardDespiteFaults(GameSession& game) {
        ConfigData* profile = ConfigData::GetInstance();
        const uint32_t silver = profile->getSilver();
        const uint32_t gold = serverGold();
        for (const Request* spoiledFirst : {&kGoldChange, &kServerTime, static_cast<const Request*>(nullptr)}) {
            SCOPED_TRACE(spoiledFirst ? spoiledFirst->name : "a right answer");
            ASSERT_NO_FATAL_FAILURE(openAwardDialog(game));
            if (spoiledFirst) spoil(*spoiledFirst);
            SelectWarBoard* board = game.town()->warBoard();
            engine::Node* get = HeadlessApp::findByPicture(board, "warselect/GetBtn");
            ASSERT_NE(get, nullptr);
            game.app.tap(HeadlessApp::worldCenter(get));
            game.advance(1);
            game.stepUntil([] { return !KRMessageBox::isOpen(); }, kScreenSeconds);
            if (profile->IsAwardGet(0)) break;
            // The award is still to claim, and nothing of it was paid.
            EXPECT_EQ(profile->getSilver(), silver);
            EXPECT_LE(profile->getGold(), serverGold());
            if (engine::Node* close = HeadlessApp::findByPicture(board, "CommonUI/closenew"))
                game.app.tap(HeadlessApp::worldCenter(close));
            game.advance(0.5);
        }
        ASSERT_TRUE(profile->IsAwardGet(0)) << "the award is claimed in the end";
        EXPECT_EQ(profile->getSilver(), silver + static_cast<uint32_t>(SelectWarBoard::AwardSilver(0))) << "paid once";
        expectServerGold("after the award");
        EXPECT_EQ(profile->getGold(), gold + static_cast<uint32_t>(SelectWarBoard::AwardGold(0))) << "paid once";
    }

    nettest::LocalServer m_local;
    testsupport::TempDir m_saves;
    std::vector<std::pair<std::string, int>> m_spoiled;  // route, its requests before the spoiling
    int m_faultsMetAtLastLook = 0;
    uint32_t m_goldAtLastLook = 0;
    std::size_t m_boxesSeen = 0;
    int m_boxFrames = 0;
};

TEST_P(FaultRun, TheFirstWarGoesOnWhateverTheServerAnswers) {
    auto session = std::make_unique<GameSession>(m_saves.path(), 5);
    GameSession& game = *session;
    ASSERT_TRUE(testsupport::SaveFinishedTutorial());
    // The player has been in the game most of the time today that earns the online-time draw, so
    // that the war's path asks for it: the next server time once the draw is near, and the draw
    // itself, are answered wrongly.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("isXmlFileExist", true);
    store->setIntegerForKey("todayonlinetime", GameTimeModel::kCountForDraw - 2);
    store->flush();
    bool drawTimeSpoiled = false;
    tapBoxes(game, [&] {
        if (drawTimeSpoiled || GameTimeModel::GetInstance()->getTodayOnline() < GameTimeModel::kCountForDraw - 1) return;
        drawTimeSpoiled = true;
        spoil(kServerTime);
    });
    spoil(kOnlineDraw);
    ASSERT_NO_FATAL_FAILURE(game.launch());
    ASSERT_NO_FATAL_FAILURE(registerDespiteFaults(game));
    // The town's profile upload is signed with a server time: first the time, then the upload.
    spoil(kServerTime);
    ASSERT_NO_FATAL_FAILURE(game.enterTown());
    game.advance(1);
    expectServerGold("in the town");
    playWar(game, [this](int level) {
        if (level == 1 || level == 2) grantOnServer(30);
        if (level == 2) spoil(kUpload);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(claimAwardDespiteFaults(game));
    EXPECT_TRUE(drawTimeSpoiled);
    for (const Request& request : {kRegistration, kServerTime, kUpload, kOnlineDraw, kGoldChange})
        EXPECT_TRUE(spoilt(request)) << request.name << " was answered wrongly on the way";
    std::printf("%s: online-time draw asked %d times\n", GetParam().name, m_local.sent("Round/addRound"));
    game.expectClean();

    // What was confirmed is saved: a relaunch reads it back.
    ConfigData* profile = ConfigData::GetInstance();
    const uint32_t gold = profile->getGold();
    const uint32_t silver = profile->getSilver();
    session.reset();
    profile->setUID(0);
    session = std::make_unique<GameSession>(m_saves.path(), 5);
    ASSERT_NO_FATAL_FAILURE(session->launch());
    EXPECT_NE(profile->getUID(), 0u);
    EXPECT_EQ(profile->getGold(), gold);
    EXPECT_EQ(profile->getSilver(), silver);
    EXPECT_TRUE(profile->IsAwardGet(0));
    EXPECT_EQ(profile->GetCurChapterOpen(), kLastLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWrongAnswer, FaultRun, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
