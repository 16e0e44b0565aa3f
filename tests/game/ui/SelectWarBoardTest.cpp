// The war-select board on the full content pack: cards by progress, the level map, starting a
// battle, the chapter award, the new-war comic and the way back to the town.
#include "../scene/SceneFixture.h"

#include "app/GameConfig.h"
#include "app/events/BattleCartoonEvent.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "model/GameModel.h"
#include "support/ExchangeList.h"
#include "support/RunningLayer.h"
#include "view/scene/LoadingScene.h"
#include "view/ui/SelectWarBoard.h"
#include "view/widget/JDragLayer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

using scenetest::CTeachingMgrSteps;
using scenetest::SceneFixture;

// Pictures of the sprites under a node (depth first).
void collectPictures(const engine::Node* node, std::multiset<std::string>& out) {
    // Sprites without a source name are skipped. The multiset keeps duplicates, which the star and
    // card counts rely on.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && !sprite->sourceName().empty())
        out.insert(sprite->sourceName());
    for (const auto& child : node->getChildren()) collectPictures(child.get(), out);
}

// A null node gives an empty set, so a count on it is 0 instead of a crash.
std::multiset<std::string> picturesUnder(const engine::Node* node) {
    std::multiset<std::string> out;
    if (node) collectPictures(node, out);
    return out;
}

// Names must match in full, with or without ".png". A count of "warselect/cardmask" therefore does
// not take in "warselect/cardmask5".
int countOf(const std::multiset<std::string>& pictures, const std::string& name) {
    return int(pictures.count(name + ".png") + pictures.count(name));
}

// The board is a singleton that survives from one showing to the next, so tests reach it through
// openBoard or openMap, which clear it and hang it in a fresh town. The profile has to be prepared
// with openUpTo before that, because the cards are built from the progress.
class SelectWarBoardTest : public SceneFixture {
protected:
    using SceneFixture::SceneFixture;
    SelectWarBoard* openBoard(float slide = 0) {
        town = runTown();
        // As the town does: every showing starts from an empty board.
        SelectWarBoard* board = SelectWarBoard::GetInstance();
        board->SelectWarBoardClear();
        town->addChild(board, 5, 16);
        // The clock then runs a little past the slide, so callers get a board that has come to
        // rest.
        board->ShowPanel(slide);
        app.advance(slide + 0.05);
        return board;
    }
    // War numbers start at 0, so war 0 is the first card. A slide time of 0 opens the map without
    // the card animation.
    SelectWarBoard* openMap(int war) {
        SelectWarBoard* board = openBoard();
        board->WarSelect(SelectWarBoard::TAG_FIRST_CARD + war, 0);
        app.advance(0.05);
        return board;
    }
    static LoadingScene* loadingScene() { return testsupport::runningLayer<LoadingScene>(); }

    // Set by openBoard and null before it. Tests use it to see whether the board, under tag 16,
    // still hangs in the town.
    engine::Node* town = nullptr;
};

TEST_F(SelectWarBoardTest, CardsFollowTheOpenLevel) {
    struct Case {
        int open;
        std::set<int> masked;   // wars whose card is locked
        std::set<int> awarded;  // wars whose card offers the award
    };
    // The cases sit on the borders between wars. Level 10 still belongs to war 0, so nothing
    // changes from level 1; level 11 finishes war 0, which unmasks card 1 and offers the award on
    // card 0. Level 36 lies past war 2, so no card is masked and three awards wait.
    for (const Case& c : {Case{1, {1, 2, 3}, {}}, Case{10, {1, 2, 3}, {}}, Case{11, {2, 3}, {0}}, Case{36, {}, {0, 1, 2}}}) {
        SCOPED_TRACE(c.open);
        openUpTo(c.open);
        SelectWarBoard* board = openBoard();
        for (int war = 0; war < SelectWarBoard::kWarCount; ++war) {
            engine::Node* card = board->getCard(war);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->getChildByTag(SelectWarBoard::TAG_CARD_MASK) != nullptr, c.masked.contains(war)) << war;
            EXPECT_EQ(card->getChildByTag(SelectWarBoard::TAG_AWARD_MENU) != nullptr, c.awarded.contains(war)) << war;
            // A finished war loses its badge; an open war has its comic-replay button.
            const bool finished = war < ConfigData::GetInstance()->getCurrentBattle();
            EXPECT_EQ(card->getChildByTag(SelectWarBoard::TAG_CARD_BADGE) == nullptr, finished) << war;
            EXPECT_EQ(countOf(picturesUnder(card), "warselect/cartoonReplay"), c.masked.contains(war) ? 0 : 1) << war;
        }
        board->SelectWarBoardClear();
    }
}

TEST_F(SelectWarBoardTest, TheCardsLeaveFiveEqualGapsAndSlideInFromTheRight) {
    SelectWarBoard* board = openBoard();
    // The board is shown a second time, now with a slide, because openBoard returns only after the
    // movement is over and the start position could not be read any more.
    board->SelectWarBoardClear();
    town->addChild(board, 5, 16);
    board->ShowPanel(GameConfig::PANEL_CHANGE_TIME);
    // Read before the clock moves: the board starts one window width to the right and ends at 0.
    EXPECT_FLOAT_EQ(board->getPositionX(), 1024);
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.02);
    EXPECT_FLOAT_EQ(board->getPositionX(), 0);
    float previousRight = 0;
    for (int war = 0; war < SelectWarBoard::kWarCount; ++war) {
        const engine::Rect box = board->getCard(war)->boundingBox();
        const float left = box.minX() + 512;  // the row is centred on the window
        // Four cards make five gaps: this loop checks the left margin and the three gaps between
        // cards, and the line after the loop checks the right margin. Cards 200 wide, for example,
        // would need gaps of (1024 - 800) / 5 = 44.8.
        const float gap = left - previousRight;
        EXPECT_NEAR(gap, (1024 - 4 * box.size.width) / 5, 0.01) << war;
        previousRight = left + box.size.width;
    }
    EXPECT_NEAR(1024 - previousRight, (1024 - 4 * board->getCard(0)->boundingBox().size.width) / 5, 0.01);
}

TEST_F(SelectWarBoardTest, TheComicReplayButtonsLeaveTheCardTitlesReadable) {
    openUpTo(24);
    SelectWarBoard* board = openBoard();
    int replays = 0;
    for (int war = 0; war < SelectWarBoard::kWarCount; ++war) {
        engine::Node* card = board->getCard(war);
        const engine::Node* replay = nullptr;
        // A std::function, since a lambda held in auto could not call itself by name for the
        // descent into the children.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            // The tag decides which war the button belongs to; the cast leaves out nodes with the
            // same tag that are not menu items.
            if (node->getTag() == SelectWarBoard::TAG_FIRST_REPLAY + war && dynamic_cast<engine::MenuItem*>(node)) replay = node;
            for (const auto& child : node->getChildren()) walk(child.get());
        };
        walk(card);
        if (!replay) continue;
        ++replays;
        // The button's box in the card's points: below the title band, inside the card.
        const engine::Rect box = replay->boundingBox();
        const engine::Size cardSize = card->getContentSize();
        // y grows upwards, so the top edge of the button must stay under the card height less the
        // title band. The 0.01 absorbs float rounding.
        EXPECT_LE(box.maxY(), cardSize.height - SelectWarBoard::kCardTitleBand + 0.01f) << war;
        EXPECT_GE(box.minX(), 0) << war;
        EXPECT_LE(box.maxX(), cardSize.width) << war;
    }
    // Masked cards are skipped in the loop, so without this count the test would also pass on a
    // board with no replay button.
    EXPECT_EQ(replays, 3) << "wars 1 to 3 are open";
}

TEST_F(SelectWarBoardTest, TheTownTutorialHidesTheComicReplays) {
    CTeachingMgrSteps steps;
    // The step is set before the board opens, so the cards are built with the tutorial already
    // running.
    steps.town(3);
    SelectWarBoard* board = openBoard();
    EXPECT_EQ(countOf(picturesUnder(board), "warselect/cartoonReplay"), 0);
}

TEST_F(SelectWarBoardTest, TheMapShowsClearedCurrentAndLockedPointsWithTheirStars) {
    struct Case {
        int open;
        int war;
        // The three counts add up to the levels of the war: 10 for war 0 and 15 for war 2. With
        // level 24 open, war 2 has 21 to 23 cleared, 24 current and 11 locked. A finished war,
        // such as war 0 at level 11, has no current point.
        int cleared, current, locked;
    };
    for (const Case& c : {Case{1, 0, 0, 1, 9}, Case{10, 0, 9, 1, 0}, Case{11, 0, 10, 0, 0}, Case{24, 2, 3, 1, 11}}) {
        SCOPED_TRACE(c.open);
        openUpTo(c.open);
        SelectWarBoard* board = openMap(c.war);
        ASSERT_TRUE(board->isMapShown());
        ASSERT_NE(board->getWarMap(), nullptr);
        const auto pictures = picturesUnder(board->getWarMap());
        EXPECT_EQ(countOf(pictures, "warselect/alfightpoint"), c.cleared);
        EXPECT_EQ(countOf(pictures, "warselect/curfightpoint"), c.current);
        EXPECT_EQ(countOf(pictures, "warselect/lockfightpoint"), c.locked);
        const int levels = c.cleared + c.current + c.locked;
        // No star has been won in this profile, so five unlit stars are expected for each level,
        // locked ones included.
        EXPECT_EQ(countOf(pictures, "warselect/starN"), 5 * levels);
        // Only the cleared and current points are menu items.
        EXPECT_EQ(int(board->getLevelMenu()->getChildrenCount()), c.cleared + c.current);
        board->SelectWarBoardClear();
    }
}

TEST_F(SelectWarBoardTest, LitStarsShowTheirColourAndTheCurrentLevelsStarsSitHigher) {
    openUpTo(3);
    ConfigData* profile = ConfigData::GetInstance();
    // Star numbers run from 1 to 5 within a level. The three stars chosen have three different
    // colours, so each coloured picture must appear exactly once.
    profile->SetStarStateTrue(1, 1);
    profile->SetStarStateTrue(1, 5);
    profile->SetStarStateTrue(2, 3);
    SelectWarBoard* board = openMap(0);
    const auto pictures = picturesUnder(board->getWarMap());
    EXPECT_EQ(countOf(pictures, "warselect/starR"), 1);
    EXPECT_EQ(countOf(pictures, "warselect/starY"), 1);
    EXPECT_EQ(countOf(pictures, "warselect/starB"), 1);
    // A lit star takes the place of its unlit picture instead of covering it, so 50 - 3 = 47 unlit
    // ones remain.
    EXPECT_EQ(countOf(pictures, "warselect/starN"), 5 * 10 - 3);

    // Star 1 of each level: 30 above the point, 50 for the current level (3).
    std::vector<engine::Vec2> firstStars;
    // This gathers the positions of all star sprites on the map, not just the first of each level;
    // the search below picks out the expected ones.
    for (const auto& child : board->getWarMap()->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite && (sprite->sourceName().find("warselect/star") == 0)) firstStars.push_back(sprite->getPosition());
    }
    // One level of each kind: 1 is cleared, 3 is current and 4 is locked. LevelPoint counts from
    // 0, hence level - 1.
    for (int level : {1, 3, 4}) {
        const engine::Vec2 point = SelectWarBoard::LevelPoint(0, level - 1);
        const engine::Vec2 expected = point + engine::Vec2(-40, level == 3 ? 50.0f : 30.0f);
        EXPECT_TRUE(std::any_of(firstStars.begin(), firstStars.end(), [&](const engine::Vec2& p) { return p == expected; }))
            << "level " << level;
    }
}

TEST_F(SelectWarBoardTest, AMaskedCardIsRefusedAndAnOpenOneOpensItsMapByTouch) {
    SelectWarBoard* board = openBoard();
    // Sounds played while the board opened are dropped, so the counts below belong to the taps.
    clearSounds();
    tapNode(board->getCard(1));
    EXPECT_EQ(soundCount(1000004), 1);
    EXPECT_FALSE(board->isMapShown());

    tapNode(board->getCard(0));
    // A touch opens the map with the normal slide, unlike openMap, so the clock has to pass the
    // slide time before the final position and the hidden cards can be checked.
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_EQ(soundCount(1000001), 1);
    EXPECT_TRUE(board->isMapShown());
    EXPECT_FLOAT_EQ(board->getDragLayer()->getPositionX(), -1024);
    EXPECT_FALSE(board->getCard(1)->isVisible()) << "the other cards hide once the slide is over";
    EXPECT_NE(app.findByPicture("warselect/curfightpoint"), nullptr);
}

TEST_F(SelectWarBoardTest, TheMapDragStaysInsideTheMap) {
    SelectWarBoard* board = openMap(0);
    JDragLayer* drag = board->getDragLayer();
    app.advance(0.1);
    EXPECT_LE(board->dragMinX(), board->dragMaxX());
    EXPECT_EQ(board->dragMaxX(), -1024);
    const float mapWidth = board->getWarMap()->getContentSize().width * board->getWarMap()->getScaleX();
    // The scroll range covers twice the scaled width of the map node. With a scaled width of 900
    // this gives 1024 - (1024 + 1800) = -1800, so the layer could move between -1800 and -1024.
    EXPECT_EQ(board->dragMinX(), int(1024 - int(1024 + 2 * mapWidth)));
    // Far to the left and far to the right (from a point without level points).
    for (float dx : {-3000.0f, 3000.0f}) {
        app.touchDown(0, {512, 40});
        // The distance is split into ten moves to act like a finger; 3000 units are meant to
        // overshoot the bounds on both sides.
        for (int i = 1; i <= 10; ++i) app.touchMove(0, {512 + dx * float(i) / 10, 40});
        app.touchUp(0, {512 + dx, 40});
        app.advance(0.6);
        EXPECT_GE(drag->getPositionX(), float(board->dragMinX())) << dx;
        EXPECT_LE(drag->getPositionX(), float(board->dragMaxX())) << dx;
    }
    // The last drag went to the right, so the layer must rest exactly on the right bound.
    EXPECT_FLOAT_EQ(drag->getPositionX(), float(board->dragMaxX()));
}

TEST_F(SelectWarBoardTest, ALevelPointStartsTheLoadingWithTheChoiceAndTheAttackFlag) {
    struct Case {
        int level;
        bool attack;
    };
    // Neighbouring levels with different outcomes: level 5 is an ordinary battle and level 6 turns
    // the attack flag on. The false case comes first, and the flag is checked both times.
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.level);
        openUpTo(c.level);
        SelectWarBoard* board = openMap(0);
        // The handler takes the level from its sender, and the menu items carry the level number
        // as their tag, so the call equals a press on that point.
        board->AttackCallBack(board->getLevelMenu()->getChildByTag(c.level));
        EXPECT_EQ(ConfigData::GetInstance()->getCurChoose(), uint32_t(c.level));
        EXPECT_EQ(board->getChooseLevel(), c.level);
        EXPECT_EQ(GameConfig::IsAttackMode, c.attack);
        app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
        ASSERT_NE(loadingScene(), nullptr);
        EXPECT_EQ(loadingScene()->sceneType(), LoadingScene::SCENE_TYPE_PREWAR);
    }
}

TEST_F(SelectWarBoardTest, AContinuedEndlessRunLoadsTheBattleDirectly) {
    SelectWarBoard* board = openBoard();
    GameConfig::IsEndlessMode = true;
    EndlessData::GetInstance()->SetEndlessType(ENDLESS_CONTINUE);
    // A continued run has no level point behind it, so the sender may be null on this path.
    board->AttackCallBack(nullptr);
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    // Both modes are put back before the ASSERT, which returns at once when it fails and would
    // otherwise leave endless mode on for the next tests.
    GameConfig::IsEndlessMode = false;
    EndlessData::GetInstance()->SetEndlessType(ENDLESS_NONE);
    ASSERT_NE(loadingScene(), nullptr);
    EXPECT_EQ(loadingScene()->sceneType(), LoadingScene::SCENE_TYPE_FIGHT);
}

TEST_F(SelectWarBoardTest, TheChapterAwardIsPaidOnceThroughTheServersGoldChange) {
    openUpTo(11);
    // The server account starts with 20 gold, so the 5 gold of war 1 must bring both sides to 25.
    startServer(20);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetSilver(100);
    SelectWarBoard* board = openBoard();
    engine::Node* awardMenu = board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU);
    ASSERT_NE(awardMenu, nullptr);
    tapNode(awardMenu->getChildren().front().get());
    ASSERT_TRUE(board->isAwardDialogOpen());
    engine::Node* get = app.findByPicture("warselect/GetBtn");
    // The server's first answer is held back a little, so the second tap surely comes before it.
    local->server().injectFault({korvath::server::Fault::Delay, "", "", 1, std::chrono::milliseconds(300)});
    tapNode(get);
    tapNode(get);  // a double tap sends one request
    // While the request is under way the 500 silver is only set aside. The reply moves it into the
    // profile, 100 + 500 = 600, and the amount set aside returns to 0.
    EXPECT_EQ(profile->GetAwardSilver(), 500);
    ASSERT_TRUE(waitFor([profile] { return profile->IsAwardGet(0); }));
    EXPECT_EQ(serverGold(), 25u) << "war 1 pays 5 gold, once";
    EXPECT_EQ(profile->getGold(), 25u);
    EXPECT_EQ(profile->getSilver(), 600u);
    EXPECT_EQ(profile->GetAwardSilver(), 0);
    EXPECT_FALSE(board->isAwardDialogOpen());
    EXPECT_EQ(board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU), nullptr);
    EXPECT_EQ(app.findByPicture("warselect/GetBtn"), nullptr);
    // Time for a second request to arrive, if the double tap had sent one; the gold is then
    // compared again.
    nettest::LocalServer::settle();
    EXPECT_EQ(serverGold(), 25u);

    // A repeated confirmation sets the server's figure but pays nothing more.
    board->GetAwardDone(30);
    EXPECT_EQ(profile->getGold(), 30u);
    EXPECT_EQ(profile->getSilver(), 600u);
}

TEST_F(SelectWarBoardTest, AFailedAwardReleasesItsSilverAndItsGetWorksAgain) {
    openUpTo(11);
    startServer(20);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetSilver(100);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    SelectWarBoard* board = openBoard();
    tapNode(board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU)->getChildren().front().get());
    // The award can fail at two places: the Money request is refused, or the time stamp request
    // ends in an HTTP 500. Both must leave the award unclaimed and the dialog usable.
    const korvath::server::FaultRule faults[] = {{korvath::server::Fault::Refuse, "Money", "index"},
                                                 {korvath::server::Fault::Http500, "Base", "getTimeStamp"}};
    for (const korvath::server::FaultRule& fault : faults) {
        SCOPED_TRACE(fault.module);
        local->server().injectFault(fault);
        tapNode(app.findByPicture("warselect/GetBtn"));
        nettest::LocalServer::settle();
        EXPECT_FALSE(profile->IsAwardGet(0));
        ASSERT_TRUE(KRMessageBox::isOpen());
        // The failure box is closed first, so that the purchase and the next tap are made without
        // it in the way.
        KRMessageBox::getInstance()->onOkClick(nullptr);
        // The silver exchange is not held up by the award that failed.
        const uint32_t silver = profile->getSilver();
        profile->ShopBuy(0);
        nettest::LocalServer::settle();
        EXPECT_EQ(profile->getSilver(), silver + 2000);
        while (KRMessageBox::isOpen()) KRMessageBox::getInstance()->onOkClick(nullptr);
    }
    ASSERT_TRUE(board->isAwardDialogOpen());
    tapNode(app.findByPicture("warselect/GetBtn"));
    ASSERT_TRUE(waitFor([profile] { return profile->IsAwardGet(0); }));
    // The start of 100, one exchange of 2000 per failed round and the award once: 4600. Had a
    // failed try paid out, the sum would be 500 higher.
    EXPECT_EQ(profile->getSilver(), 100u + 2 * 2000 + 500);
    // The exchanges change the gold as well, so the profile is compared with the server instead of
    // a fixed figure.
    EXPECT_EQ(profile->getGold(), serverGold());
}

TEST_F(SelectWarBoardTest, TheAwardReplyLandsOnABoardThatWasRebuilt) {
    openUpTo(11);
    startServer(0);
    SelectWarBoard* board = openBoard();
    board->DoneAwardCallBack(board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU)->getChildren().front().get());
    // The delay keeps the reply away until the board has been cleared; without it the reply could
    // come first and the test would miss its case.
    local->server().injectFault({korvath::server::Fault::Delay, "", "", 1, std::chrono::milliseconds(300)});
    tapNode(app.findByPicture("warselect/GetBtn"));
    board->SelectWarBoardClear();  // the player left the board before the reply
    // Makes sure the reply is still outstanding at the moment the board is emptied. The award then
    // has to be booked to the profile without the card and dialog it came from.
    EXPECT_FALSE(ConfigData::GetInstance()->IsAwardGet(0));
    ASSERT_TRUE(waitFor([] { return ConfigData::GetInstance()->IsAwardGet(0); }));
    EXPECT_EQ(ConfigData::GetInstance()->getSilver(), 500u);
    EXPECT_EQ(ConfigData::GetInstance()->getGold(), 5u);
}

TEST_F(SelectWarBoardTest, NoNetworkRefusesTheAward) {
    openUpTo(11);
    SelectWarBoard* board = openBoard();
    ShowTip::SetNetOK(false);
    board->DoneAwardCallBack(board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU)->getChildren().front().get());
    // The flag is restored before the checks, so an ASSERT that fails cannot leave the network
    // off.
    ShowTip::SetNetOK(true);
    EXPECT_FALSE(board->isAwardDialogOpen());
    ASSERT_FALSE(boxTexts().empty());
    EXPECT_EQ(boxTexts().back(), "领取奖励需要连接网络！");
}

TEST_F(SelectWarBoardTest, ANewWarPlaysItsComicOnlyFromItsOwnCard) {
    // Level 21 is the first of war 2, which makes war 2 the newest and war 1 an older one that is
    // already open.
    openUpTo(21);
    GameConfig::IsCurWarNew = true;
    int comicWar = -1;
    engine::Ref observer;
    engine::NotificationCenter::getInstance().addObserver(
        &observer, [&comicWar](engine::Ref* o) { comicWar = static_cast<BattleCartoonEvent*>(o)->cartoonIndex; },
        BattleCartoonEvent::SHOW_BATTLE_CARTOON);
    SelectWarBoard* board = openBoard();
    board->WarSelect(SelectWarBoard::TAG_FIRST_CARD + 1, GameConfig::PANEL_CHANGE_TIME);
    EXPECT_EQ(comicWar, -1) << "an older war opens its map";
    EXPECT_TRUE(board->isMapShown());
    // Opening an older war must not use up the flag, or the comic of war 2 would never play.
    EXPECT_TRUE(GameConfig::IsCurWarNew);
    board->CloseMapCallBack();
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    // A weak reference watches the board without keeping it alive. After the next selection the
    // raw pointer is no longer used, since the board is expected to be destroyed.
    const engine::WeakRef<SelectWarBoard> old(board);
    EXPECT_EQ(town->getChildByTag(16), board);
    board->WarSelect(SelectWarBoard::TAG_FIRST_CARD + 2, GameConfig::PANEL_CHANGE_TIME);
    EXPECT_EQ(comicWar, 2);
    EXPECT_FALSE(GameConfig::IsCurWarNew);
    EXPECT_EQ(town->getChildByTag(16), nullptr) << "the board left the town";
    EXPECT_TRUE(old.expired()) << "and was let go";
    EXPECT_EQ(SelectWarBoard::GetInstance()->getCurWar(), -1) << "the next showing builds a new board";
    // The observer and comicWar are locals captured by the callback, so the registration has to
    // end before they go out of scope.
    engine::NotificationCenter::getInstance().removeObserver(&observer, BattleCartoonEvent::SHOW_BATTLE_CARTOON);
}

TEST_F(SelectWarBoardTest, AReplayButtonClosesTheBoardAndAsksForItsWarsComic) {
    openUpTo(11);
    int comicWar = -1;
    engine::Ref observer;
    engine::NotificationCenter::getInstance().addObserver(
        &observer, [&comicWar](engine::Ref* o) { comicWar = static_cast<BattleCartoonEvent*>(o)->cartoonIndex; },
        BattleCartoonEvent::SHOW_BATTLE_CARTOON);
    SelectWarBoard* board = openBoard();
    // The lambda is called on the spot, so replays is the finished list of buttons and not a
    // function.
    const auto replays = [&] {
        std::vector<engine::Node*> found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            // Any tag from the first replay tag upwards is taken, so a button too many would show
            // in the count below.
            if (node->getTag() >= SelectWarBoard::TAG_FIRST_REPLAY && dynamic_cast<engine::MenuItem*>(node)) found.push_back(node);
            for (const auto& child : node->getChildren()) walk(child.get());
        };
        walk(board);
        return found;
    }();
    ASSERT_EQ(replays.size(), 2u) << "wars 1 and 2 are open";
    engine::Node* second = *std::find_if(replays.begin(), replays.end(),
                                         [](engine::Node* n) { return n->getTag() == SelectWarBoard::TAG_FIRST_REPLAY + 1; });
    tapNode(second);
    engine::NotificationCenter::getInstance().removeObserver(&observer, BattleCartoonEvent::SHOW_BATTLE_CARTOON);
    EXPECT_EQ(comicWar, 1);
    EXPECT_EQ(town->getChildByTag(16), nullptr);
    // The board object is still there and empty, ready for the next showing; a new war's comic, by
    // contrast, lets the board go.
    EXPECT_EQ(board->getChildrenCount(), 0u);
}

TEST_F(SelectWarBoardTest, ASelectionWithoutSlideNeverPlaysAComic) {
    openUpTo(11);
    GameConfig::IsCurWarNew = true;
    SelectWarBoard* board = openBoard();
    clearSounds();
    // War 1 is the newest and the flag is set, so the slide time of 0 is the one thing that keeps
    // the comic and the card sound away.
    board->WarSelect(SelectWarBoard::TAG_FIRST_CARD + 1, 0);
    EXPECT_EQ(posts(BattleCartoonEvent::SHOW_BATTLE_CARTOON), 0);
    EXPECT_EQ(soundCount(1000001), 0);
    EXPECT_TRUE(board->isMapShown());
    GameConfig::IsCurWarNew = false;
}

TEST_F(SelectWarBoardTest, BackClosesTheMapFirstThenSlidesTheBoardOut) {
    SelectWarBoard* board = openMap(0);
    board->BackToTownCallBack();
    // The first press spends itself on the map. The town's menu is not told anything until the
    // board itself leaves.
    EXPECT_EQ(posts("SwitchMenuStateEnable"), 0);
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_FALSE(board->isMapShown());
    EXPECT_EQ(board->getWarMap(), nullptr);
    clearSounds();
    board->BackToTownCallBack();
    // The post goes out as soon as the slide begins, while the board is taken from the town and
    // emptied only when the slide has ended.
    EXPECT_EQ(posts("SwitchMenuStateEnable"), 1);
    EXPECT_EQ(soundCount(1000005), 1) << "war 1's opening sound, once per run";
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_EQ(board->getParent(), nullptr);
    EXPECT_EQ(board->getChildrenCount(), 0u);

    // Put back by hand because openBoard would build a new town. The second departure in the same
    // run must be silent.
    town->addChild(board, 5, 16);
    board->ShowPanel(0);
    clearSounds();
    board->BackToTownCallBack();
    EXPECT_EQ(soundCount(1000005), 0);
}

TEST_F(SelectWarBoardTest, TheFirstLevelStepOfTheTutorialIsToldWhereTheMapPutsItsPoint) {
    CTeachingMgrSteps steps;
    steps.town(4);
    // A starting value off the map: if no post arrives, the comparisons at the end fail instead of
    // passing by chance.
    engine::Vec2 pointer{-1, -1};
    engine::Ref observer;
    engine::NotificationCenter::getInstance().addObserver(
        &observer, [&pointer](engine::Ref* o) { pointer = static_cast<engine::Boxed<engine::Vec2>*>(o)->value(); },
        "changeFirstLevelTeachP");
    // The observer is registered before this call because the position is posted while the map
    // opens.
    SelectWarBoard* board = openMap(0);
    app.advance(GameConfig::PANEL_CHANGE_TIME);
    engine::NotificationCenter::getInstance().removeObserver(&observer, "changeFirstLevelTeachP");
    // Where the map's point (730, 520) stands once the map has slid in.
    const engine::Vec2 shown = board->getWarMap()->convertToWorldSpace({730, 520});
    EXPECT_FLOAT_EQ(board->getDragLayer()->getPositionX(), -1024);
    EXPECT_NEAR(pointer.x, shown.x, 0.5);
    EXPECT_NEAR(pointer.y, shown.y, 0.5);
    EXPECT_LT(pointer.x, 1024) << "on the screen";
}

TEST_F(SelectWarBoardTest, TheWarBoardStepsOfTheTutorialRefuseBackAndMapCards) {
    CTeachingMgrSteps steps;
    // The map is opened before the tutorial step is set, so the step can only affect the presses
    // that follow.
    SelectWarBoard* board = openMap(0);
    steps.town(4);
    board->WarSelect(SelectWarBoard::TAG_FIRST_CARD, 0.3f);
    app.advance(0.5);
    EXPECT_TRUE(board->isMapShown()) << "a card tap with the map open is refused";
    board->BackToTownCallBack();
    app.advance(0.5);
    EXPECT_FALSE(board->isMapShown()) << "back closes the map before the tutorial is asked";
    // With the map closed this press would leave the board, and now the tutorial step refuses it:
    // no post goes out and the board keeps its parent.
    board->BackToTownCallBack();
    app.advance(0.5);
    EXPECT_EQ(posts("SwitchMenuStateEnable"), 0);
    EXPECT_NE(board->getParent(), nullptr) << "leaving the board is refused";
    // The same press goes through once the step is 0, which shows that the step alone was holding
    // the board.
    steps.town(0);
    board->BackToTownCallBack();
    app.advance(0.5);
    EXPECT_EQ(board->getParent(), nullptr);
}

// 1280 x 800 is exactly 1.6, which the single-precision quotient puts above the double 1.6.
class WideSelectWarBoardTest : public SelectWarBoardTest {
protected:
    WideSelectWarBoardTest() : SelectWarBoardTest({1280, 800}) {}
};

TEST_F(WideSelectWarBoardTest, AWindowOfExactlyOnePointSixTakesTheWideCards) {
    SelectWarBoard* board = openBoard();
    EXPECT_TRUE(board->isWideScreen());
    const auto pictures = picturesUnder(board);
    // The card has one sprite for the normal state and one for the pressed state, so a single card
    // counts as 2.
    EXPECT_EQ(countOf(pictures, "warselect/card1b"), 2) << "normal and pressed";
    EXPECT_EQ(countOf(pictures, "warselect/card1s"), 0);
    // Only the first war is open in this profile, so three of the four cards carry the mask.
    EXPECT_EQ(countOf(pictures, "warselect/cardmask5"), 3);
}

// A window wider than the whole map: the bounds meet, so the map cannot be dragged off the window.
class VeryWideSelectWarBoardTest : public SelectWarBoardTest {
protected:
    VeryWideSelectWarBoardTest() : SelectWarBoardTest({2600, 768}) {}
};

TEST_F(VeryWideSelectWarBoardTest, AMapNarrowerThanTheWindowStaysPut) {
    SelectWarBoard* board = openMap(0);
    const float mapWidth = board->getWarMap()->getContentSize().width * board->getWarMap()->getScaleX();
    ASSERT_LT(2 * mapWidth, 2600) << "the map must be narrower than this window";
    // The usual formula would give a left bound of minus twice the map width, for example -1800,
    // which lies to the right of -2600. The left bound therefore has to be held at the right one.
    EXPECT_EQ(board->dragMinX(), board->dragMaxX());
    EXPECT_EQ(board->dragMaxX(), -2600);
    JDragLayer* drag = board->getDragLayer();
    // Both directions are tried, since a single wrong bound would let the map slip to one side
    // only.
    for (float dx : {-800.0f, 800.0f}) {
        app.touchDown(0, {1300, 40});
        for (int i = 1; i <= 8; ++i) app.touchMove(0, {1300 + dx * float(i) / 8, 40});
        app.touchUp(0, {1300 + dx, 40});
        app.advance(0.6);
        EXPECT_FLOAT_EQ(drag->getPositionX(), -2600) << dx;
    }
}

TEST_F(SelectWarBoardTest, AStandardWindowTakesTheNarrowCards) {
    SelectWarBoard* board = openBoard();
    // The default window of 1024 x 768 has a ratio of about 1.33, well under the 1.6 where the
    // wide cards begin.
    EXPECT_FALSE(board->isWideScreen());
    const auto pictures = picturesUnder(board);
    EXPECT_EQ(countOf(pictures, "warselect/card4s"), 2) << "normal and pressed";
    EXPECT_EQ(countOf(pictures, "warselect/cardmask"), 3);
}

}  // namespace
