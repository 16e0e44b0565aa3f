/*
 * Plays the game from boot to battle by tapping nodes and running frames at 60 to the second.
 * launch() comes first, then registerAs() for a new player, then enterTown(); the barracks, store
 * and level methods start from the town. Those first bring the town to a known state through
 * closeBoard() or toBoardMap(), which look at what is shown and tap accordingly. Waiting goes
 * through step(), so HTTP replies and onFrame are served on the way. A fatal assertion only
 * returns from the method it is in, so callers check for failure before they go on.
 */
#include "GameSession.h"

#include "support/RunningLayer.h"

#include "app/CGameScale.h"
#include "app/GameConfig.h"
#include "app/GameEntry.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Jni.h"
#include "engine/Scene.h"
#include "engine/curl/CurlHttpTransport.h"
#include "model/GameModel.h"
#include "net/HostEntry.h"
#include "view/scene/FightScene.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/TownScene.h"
#include "view/story/LevelStory.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/SkillIcon.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/widget/JButton.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;

constexpr const char* kDevice = "0123456789abcdef0123456789abcdef01234567";
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Long enough for any fade, panel slide or loading queue of the content pack.
constexpr double kScreenSeconds = 30;
// Real time, unlike kScreenSeconds, which is counted in frames: 30 seconds there are 1800 frames
// however long they take.
constexpr std::chrono::milliseconds kReplyWait{5000};

using testsupport::runningLayer;

// Waits for a scene pair this with a runningLayer check, so that no tap is sent while the
// transition is still under way.
bool settled() { return !engine::Director::getInstance()->isInTransition(); }

// Ids are compared whatever the item's type, so a list should hold soldiers or skills, not both;
// an empty list gives false.
bool listed(const engine::Array* list, int id) {
    for (engine::Ref* item : *list) {
        if (auto* soldier = dynamic_cast<SoldierIconVO*>(item); soldier && soldier->id == id) return true;
        if (auto* skill = dynamic_cast<SkillIconVO*>(item); skill && skill->id == id) return true;
    }
    return false;
}

}  // namespace

// `services` is built from `app`, so `app` has to stay declared before it in the class.
GameSession::GameSession(const std::string& saveFolder, uint64_t seed)
    : app(testsupport::HeadlessApp::Options{{kWidth, kHeight}, {kWidth, kHeight}, seed}), services(app) {
    // Unset or empty, the variable leaves the resource root as it is.
    const char* pack = std::getenv("KORVATH_RESOURCES");
    if (pack && *pack) engine::FileUtils::getInstance().setResourceRoot(pack);
    engine::FileUtils::getInstance().setWritablePath(saveFolder);
    // The local server answers over loopback, as it does for the desktop host.
    engine::HttpClient::getInstance().setTransport(std::make_shared<engine::CurlHttpTransport>());
    // The handlers hold `this`, so they must not be called once the session is gone. A method's
    // count starts at zero with its first lookup in hostCalls.
    for (const char* method : {"playVideo", "showCloseDialog"}) {
        engine::jni::registerStaticMethod("com/qltgames/korvath/Korvath", method, "()V",
                                          [this, method](const engine::jni::Object&, auto) {
                                              ++hostCalls[method];
                                              return engine::jni::Value{};
                                          });
    }
}

// The body runs before the members are destroyed, so the game is taken down while `app` and
// `services` still exist. A session that was never launched has no application to destroy.
GameSession::~GameSession() {
    engine::HttpClient::getInstance().setTransport(nullptr);
    if (m_launched) GameEntry::destroyApplication();
}

void GameSession::step() {
    // The server on loopback answers within the frame, as a phone's player would not notice:
    // replies come on the frame after their request, whatever the machine's load.
    engine::HttpClient& http = engine::HttpClient::getInstance();
    // The count is taken once, before waiting, and the frame runs even if the wait gives up after
    // kReplyWait. With nothing pending there is no wait.
    if (const std::size_t pending = http.pendingCount(); pending > 0) http.waitForReplies(pending, kReplyWait);
    app.step();
    // onFrame may be empty. It must not call step() unconditionally, since step() would call it
    // again without end.
    if (onFrame) onFrame();
}

void GameSession::advance(double seconds) {
    // The small subtraction keeps a product a hair above a whole number from costing an extra
    // frame: 6.0000000001 gives 6, not 7. So 0.35 seconds is 21 frames, and zero or less runs
    // none.
    for (int frame = static_cast<int>(std::ceil(seconds * 60 - 1e-6)); frame > 0; --frame) step();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool GameSession::stepUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (done()) return true;
        step();
    }
    return done();
}

// Null while any other layer runs. Fetch it again after running frames, as the scene may have been
// replaced.
TownScene* GameSession::town() const { return runningLayer<TownScene>(); }
bool GameSession::inBattle() const { return runningLayer<FightScene>() != nullptr; }

// These failures are not fatal, so the walk goes on. front() is evaluated only when the check
// fails, hence never on an empty list. Nothing is cleared here, so a later call reports the same
// trouble again.
void GameSession::expectClean() const {
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty())
        << "missing: " << engine::FileUtils::getInstance().missingResources().front();
    for (const engine::MessageBoxRecord& box : app.messageBoxes()) ADD_FAILURE() << box.title << ": " << box.text;
}

void GameSession::tapOn(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(testsupport::HeadlessApp::isTappable(node));
    app.tap(testsupport::HeadlessApp::worldCenter(node));
}

void GameSession::launch() {
    // Set before anything can fail, so that the destructor also takes down a launch that stopped
    // halfway.
    m_launched = true;
    GameEntry::onSurfaceCreated(kWidth, kHeight);
    // Runs the frame directly on the app, without the reply wait or onFrame that step() adds.
    app.step();
    ASSERT_NE(runningLayer<PatchScene>(), nullptr);
    advance(0.1);
    ASSERT_EQ(hostCalls["playVideo"], 1);
    // The registered handler only counts the request and plays nothing, so the end of the video
    // has to be reported by hand for the login scene to come.
    HostEntry::logoVideoComplete(kDevice);
    ASSERT_TRUE(stepUntil([] { return runningLayer<LoginScene>() != nullptr && settled(); }, kScreenSeconds));
    // The title's animation and the panel's slide.
    advance(2.9);
    expectClean();
}

// Returns once the button is tapped, without waiting for an answer; registerAs() does that
// waiting.
void GameSession::submitNickname(const std::string& name) {
    auto* edit = dynamic_cast<engine::EditBox*>(app.findByTagPath("20/3"));
    ASSERT_NE(edit, nullptr) << "a new player is asked for a nickname";
    ASSERT_NO_FATAL_FAILURE(tapOn(edit));
    app.typeText(name);
    ASSERT_NO_FATAL_FAILURE(tapOn(app.findByPicture("LoginUI/SureBtn")));
}

void GameSession::registerAs(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(submitNickname(name));
    ConfigData* profile = ConfigData::GetInstance();
    // The profile ceasing to be that of a new player is the sign that the answer has arrived; only
    // then is its name compared.
    ASSERT_TRUE(stepUntil([profile] { return !profile->GetIsNewPlayer(); }, kScreenSeconds)) << "the server registered the player";
    ASSERT_EQ(profile->GetName(), name);
    advance(0.35);
}

void GameSession::enterTown() {
    // A nickname panel still open means registration is not finished, so a new player has to go
    // through registerAs() first.
    ASSERT_EQ(app.findByTagPath("20/3"), nullptr) << "no nickname panel left";
    ASSERT_NE(app.findByTagPath("20/15"), nullptr) << "the tap prompt shows";
    app.tap({kWidth / 2.0f, 560});
    ASSERT_TRUE(stepUntil([this] { return town() != nullptr && settled(); }, kScreenSeconds));
    expectClean();
}

void GameSession::toBoardMap(int war) {
    // Whatever the town shows (the menus, a comic, the war cards, another war's map), on to the
    // level map of `war`.
    const std::string card = "warselect/card" + std::to_string(war) + "s";
    // Each look takes at most one action and then judges the screen afresh. From the menus: the
    // start button, the war's card, then the map is found and the method returns. From another
    // war's map the back button comes first. The bound of 20 turns a screen that never changes
    // into a failure.
    for (int look = 0; look < 20; ++look) {
        // What slides or fades comes to rest first.
        ASSERT_TRUE(stepUntil(settled, kScreenSeconds));
        advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
        TownScene* scene = town();
        ASSERT_NE(scene, nullptr);
        // Checked before the board, so that no button is looked for while a comic plays.
        if (scene->playingCartoon() >= 0) {
            app.tap({kWidth / 2.0f, kHeight / 2.0f});  // a tap skips the comic page
        } else if (!scene->warBoard()) {
            ASSERT_NO_FATAL_FAILURE(tapOn(app.findByPicture("townUI/start")));
        } else if (SelectWarBoard* board = scene->warBoard(); board->isMapShown()) {
            // The board counts wars from 0 and `war` from 1: for war 2 the card is
            // "warselect/card2s" and getCurWar() must be 1.
            if (board->getCurWar() == war - 1) return;
            ASSERT_NO_FATAL_FAILURE(tapOn(HeadlessApp::findByPicture(board, "warselect/backTownBtn")));  // closes the map
        } else {
            engine::Node* picture = HeadlessApp::findByPicture(board, card);
            ASSERT_NE(picture, nullptr) << card;
            // A card that cannot be tapped yet is no failure; the next look tries again.
            if (testsupport::HeadlessApp::isTappable(picture)) app.tap(testsupport::HeadlessApp::worldCenter(picture));
        }
    }
    FAIL() << "the board never showed the map of war " << war;
}

void GameSession::closeBoard() {
    // An open map needs three looks: one closes the map, one slides the board out, one finds it
    // gone. The fourth is spare.
    for (int look = 0; look < 4; ++look) {
        ASSERT_TRUE(stepUntil(settled, kScreenSeconds));
        advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
        TownScene* scene = town();
        ASSERT_NE(scene, nullptr);
        if (!scene->warBoard()) return;
                // The first tap closes a war's map, the next slides the board out.
        ASSERT_NO_FATAL_FAILURE(tapOn(HeadlessApp::findByPicture(scene->warBoard(), "warselect/backTownBtn")));
    }
    FAIL() << "the board does not let the player back to the town";
}

std::vector<Upgrade> GameSession::visitBarracks() {
    closeBoard();
    // ASSERT macros need a void function, so methods that return a value test for failure this way
    // and hand back an empty result. An earlier fatal failure in the same test counts too.
    if (::testing::Test::HasFatalFailure()) return {};
    std::vector<Upgrade> made = SpendSilverOnUpgrades(app, [this] { step(); });
    expectClean();
    return made;
}

std::optional<Purchase> GameSession::visitStore(const std::function<uint32_t()>& serverGold) {
    closeBoard();
    if (::testing::Test::HasFatalFailure()) return std::nullopt;
    // The lambda makes the store's frames go through step(), which keeps the reply wait and
    // onFrame working there.
    std::optional<Purchase> bought = BuyInTheStore(app, [this] { step(); }, serverGold);
    expectClean();
    return bought;
}

void GameSession::orderGold(int gold) {
    ASSERT_NO_FATAL_FAILURE(closeBoard());
    ASSERT_NO_FATAL_FAILURE(OrderGoldInTheStore(app, [this] { step(); }, gold));
    expectClean();
}

// Works in two passes on one scene, soldiers and then skills, with the continue button ending
// each. It must start with the soldier panel at rest.
void GameSession::chooseEverything() {
    PrewarScene* scene = runningLayer<PrewarScene>();
    ASSERT_NE(scene, nullptr);
    GameModel* model = GameModel::GetInstance();
    for (SoldierIcon* card : scene->getSoldierPanel()->getCards()) {
        // The count is read again for each card, so the tapping stops as soon as the slots are
        // full, including those filled beforehand.
        if (model->m_pSoldierSelItems->count() >= GameConfig::SOLDIER_ALLOW_COUNT) break;
        if (listed(model->m_pSoldierSelItems.get(), card->getData()->id)) continue;
        // A soldier is tapped on its card's first child, which must exist, while a skill below is
        // tapped on the card itself.
        engine::Node* face = card->getChildren().front().get();
        if (testsupport::HeadlessApp::isTappable(face)) app.tap(testsupport::HeadlessApp::worldCenter(face));
    }
    // At least one soldier is required to go on; the skill pass has no such check.
    ASSERT_GT(model->m_pSoldierSelItems->count(), 0u);
    ASSERT_NO_FATAL_FAILURE(tapOn(scene->getContinueButton()));
    // Covers two panel changes and the settling between them, so the skill cards are in place
    // before they are tapped.
    advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
    for (SkillIcon* card : scene->getSkillPanel()->getCards()) {
        if (listed(model->m_pSkillSelItems.get(), card->getData()->id)) continue;
        if (testsupport::HeadlessApp::isTappable(card)) app.tap(testsupport::HeadlessApp::worldCenter(card));
    }
    ASSERT_NO_FATAL_FAILURE(tapOn(scene->getContinueButton()));
}

void GameSession::startLevel(int level) {
    ASSERT_NO_FATAL_FAILURE(toBoardMap(ConfigData::GetWarId(level)));
    engine::Node* point = app.findByPicture("warselect/curfightpoint");
    ASSERT_NE(point, nullptr) << "level " << level << " is the open one";
    ASSERT_NE(point->getParent(), nullptr);
    // The open point's parent carries the level number as its tag, so a save that stands at
    // another level fails here instead of starting the wrong battle.
    ASSERT_EQ(point->getParent()->getTag(), level);
    ASSERT_NO_FATAL_FAILURE(tapOn(point));
    ASSERT_NO_FATAL_FAILURE(enterBattleThroughPrewar());
}

void GameSession::enterBattleThroughPrewar() {
    ASSERT_TRUE(stepUntil([] { return runningLayer<PrewarScene>() != nullptr && settled(); }, kScreenSeconds))
        << "the pre-battle scene follows its loading";
    advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
    ASSERT_NO_FATAL_FAILURE(chooseEverything());
    // The loading scene need only appear, settled or not; the battle must also finish its
    // transition before it is used.
    ASSERT_TRUE(stepUntil([] { return runningLayer<LoadingScene>() != nullptr; }, kScreenSeconds));
    ASSERT_TRUE(stepUntil([this] { return inBattle() && settled(); }, kScreenSeconds)) << "the battle follows its loading";
    expectClean();
}

void GameSession::leaveByFailStory() {
    // Any link in the chain may still be null while the battle plays out, so each is tested on
    // every frame.
    const auto failStory = [] {
        const FightScene* battle = runningLayer<FightScene>();
        return battle && battle->GetLevelStory() && battle->GetLevelStory()->upgradeButton();
    };
    ASSERT_TRUE(stepUntil(failStory, kScreenSeconds)) << "the fail dialogue offers its buttons";
    advance(2);
    // The dialogue takes taps on the button's face, which hangs left of and above its position.
    const JButton* button = runningLayer<FightScene>()->GetLevelStory()->upgradeButton();
    const engine::Size size = button->getContentSize();
    const float scale = button->getScale();
    // For a button 100 by 40 at scale 1 placed at (500, 300), the tap lands on (465, 314). The
    // method ends with the tap; the caller waits for the town.
    app.tap({button->getPositionX() - size.width * scale * 0.35f, button->getPositionY() + size.height * scale * 0.35f});
}

}  // namespace playthrough
