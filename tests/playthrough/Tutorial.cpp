/*
 * Plays a new player's tutorial to its end with taps and a held finger, and reports what is on the
 * screen when a lesson does not answer. Guide::play() runs the stages in a fixed order: story,
 * town, pre-battle picks, guided battle, barracks, and a last check that the controls are free. A
 * lesson is usually waited for, its target tapped, and its end seen by a step counter or the
 * overlay. The counters belong to the tutorial's own singletons, which the game moves on while
 * GameSession runs frames, so each stage starts from the step the last one left.
 */
#include "Tutorial.h"

#include "GameSession.h"

#include "support/HeadlessApp.h"
#include "support/RunningLayer.h"
#include "support/TutorialRecord.h"
#include "support/battle/BattleRunner.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/Teaching/TeachingFightScene.h"
#include "view/Teaching/TeachingPrewarScene.h"
#include "view/Teaching/TeachingTownScene.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/TownScene.h"
#include "view/story/LevelStory.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/SkillIcon.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/ui/TableViewTestLayer.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;
using testsupport::runningLayer;

// Whether a lesson lights what it asks to be tapped, or takes the tap anywhere (or lets it
// through to a control it leaves alone).
constexpr bool kLit = true;
constexpr bool kUnlit = false;
// The longest a lesson may take to answer what it asked for.
constexpr double kLessonSeconds = 30;
// A lesson that waits on the battle (a wave to come and be cleared, a walk) gets longer.
constexpr double kBattleLessonSeconds = 120;
constexpr double kRestOfBattleSeconds = 600;
// The tutorial sends a lost first battle back to its first lesson; a player tries again.
constexpr int kGuidedAttempts = 3;
// The id of the finger held during the walk; its touch down and touch up must carry the same one.
constexpr int kFinger = 7;

CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
CTeachingMgr* router() { return CSingleton<CTeachingMgr>::instance(); }
// These read the tutorial's record on each call, so a condition built on them sees a step change
// while frames run.
int townStep() { return record()->GetCurTownSceneStep(); }
int prewarStep() { return record()->GetCurPrewarSceneStep(); }
int fightStep() { return record()->GetCurFightingSceneStep(); }
// Waits for a new scene join this to the test for its layer, so that taps do not start in the
// middle of a transition.
bool settled() { return !engine::Director::getInstance()->isInTransition(); }

// The overlay attached to the running screen, if any.
const CBaseTeachingLayer* overlayShown() {
    // The router has one overlay for each of three screens, and having one does not mean it is on
    // display. The overlay whose layer is a direct child of the running scene counts; null means
    // that no lesson is attached here.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (const CBaseTeachingLayer* overlay : std::initializer_list<const CBaseTeachingLayer*>{
             router()->GetTownOverlay(), router()->GetPrewarOverlay(), router()->GetFightOverlay()}) {
        const engine::Node* layer = overlay ? overlay->GetScreenLayer() : nullptr;
        if (layer && layer->getParent() == scene) return overlay;
    }
    return nullptr;
}

std::string screenName() {
    if (runningLayer<TownScene>()) return CommonDialog::GetInstance() ? "the town with a list dialog" : "the town";
    if (runningLayer<PrewarScene>()) return "the pre-battle scene";
    if (runningLayer<LoadingScene>()) return "the loading scene";
    if (runningLayer<FightScene>()) return "the battle";
    return "another screen";
}

// The holes of the spotlight shown now, in window points.
std::vector<engine::Rect> litHoles() {
    // The pre-battle overlay has a spotlight for each of its two lessons, so the visible one
    // decides whose holes are returned. Other overlays answer with a single list. An empty list
    // means that nothing is lit, and expectLit() then fails for whatever point it is given.
    const CBaseTeachingLayer* overlay = overlayShown();
    if (const auto* prewar = dynamic_cast<const TeachingPrewarScene*>(overlay)) {
        for (int step : {1, 2})
            if (prewar->GetSpotlight(step) && prewar->GetSpotlight(step)->isVisible()) return prewar->GetStepHoles(step);
        return {};
    }
    return overlay ? overlay->GetSpotlightHoles() : std::vector<engine::Rect>();
}

// A hole with its origin at (100, 200) and a size of 50 by 40 reads " [100, 150] x [200, 240]".
std::string describeHoles(const std::vector<engine::Rect>& holes) {
    std::ostringstream out;
    for (const engine::Rect& hole : holes)
        out << " [" << hole.minX() << ", " << hole.maxX() << "] x [" << hole.minY() << ", " << hole.maxY() << "]";
    return holes.empty() ? " none" : out.str();
}

// Where an invisible button of the overlay takes taps, in window points.
void describeButton(std::ostringstream& out, const engine::Node* button) {
    // boundingBox() is in the parent's coordinates, so the parent converts both corners;
    // converting the origin alone would lose any scale above the button. The button must have a
    // parent, as the menu's children passed here do.
    const engine::Rect box = button->boundingBox();
    const engine::Vec2 low = button->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high = button->getParent()->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height));
    out << " [" << low.x << ", " << high.x << "] x [" << low.y << ", " << high.y << "]";
}

// Where the tutorial stands and what its overlay shows: for the message of a stuck step.
std::string whatTheTutorialShows() {
    std::ostringstream out;
    out << "tutorial at town step " << townStep() << ", pre-battle step " << prewarStep() << ", battle step "
        << fightStep() << " on " << screenName();
    const CBaseTeachingLayer* overlay = overlayShown();
    if (!overlay) return out.str() + "; no lesson shown";
    out << "; spotlight holes" << describeHoles(litHoles());
    // Messages are numbered from 1, and the first null ends the loop; hidden ones are passed over.
    for (int i = 1; const engine::Label* message = overlay->GetMessage(i); ++i)
        if (message->isVisible()) out << ", message \"" << message->getString() << "\"";
    if (const engine::Menu* menu = overlay->GetMenu(); menu && menu->isVisible()) {
        out << "; taps taken over";
        for (const auto& button : menu->getChildren())
            if (button->isVisible()) describeButton(out, button.get());
    }
    return out.str();
}

template <class Wanted>
Wanted* findUnder(engine::Node* root) {
    // Searches depth first: a child, then everything beneath it, before the next child. The root
    // itself is not tested, and a null root gives null, so the result of a failed lookup can be
    // passed straight in.
    if (!root) return nullptr;
    for (const auto& child : root->getChildren()) {
        if (auto* found = dynamic_cast<Wanted*>(child.get())) return found;
        if (Wanted* found = findUnder<Wanted>(child.get())) return found;
    }
    return nullptr;
}

// Where a player would tap the node, when one could.
std::optional<engine::Vec2> tapPoint(const engine::Node* node) {
    // An empty result means "not yet" to tapUntil(), which runs more frames and asks again.
    // Callers can therefore hand in a null node without a test of their own.
    if (!node || !HeadlessApp::isTappable(node)) return std::nullopt;
    return HeadlessApp::worldCenter(node);
}

// Optional only in type, so that it can serve as a target of tapUntil() as it stands.
std::optional<engine::Vec2> windowCentre() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(window.width / 2, window.height / 2);
}

// The first card of the barracks' list and the face of it now shown.
engine::Node* barracksCardFace(bool back) {
    // Both faces are children of cell 0, told apart by their tags. Until the list has made that
    // cell the result is null, which tapPoint() turns into no target.
    const auto& cells = CommonDialog::getCellMap();
    const auto first = cells.find(0);
    if (first == cells.end() || !first->second) return nullptr;
    return first->second->getChildByTag(back ? CommonDialog::kBackTag : CommonDialog::kFrontTag);
}

// While a touched card is still listed the barracks lessons offer no target, so a tap does not
// land on a card in the middle of its turn.
bool cardsAtRest() { return CommonDialog::getTouchCellList().empty(); }

// The sum over all unlocked ids, so one upgrade shows whichever card it falls on: levels 1, 1 and
// 2 give 4 before it and 5 after.
int upgradeLevels() {
    const ConfigData* profile = ConfigData::GetInstance();
    int levels = 0;
    for (int id : profile->GetUnlockedIDs()) levels += profile->GetCurLevelByID(id);
    return levels;
}

class Guide {
public:
    Guide(GameSession& game, const GuidedBattleWatch& watch) : m_game(game), m_watch(watch) {}

    // An ASSERT leaves only the function it stands in. Each stage is therefore wrapped, so that a
    // stage that failed ends the whole run instead of letting the next one tap on the wrong
    // screen.
    void play() {
        ASSERT_NO_FATAL_FAILURE(openingStory());
        ASSERT_NO_FATAL_FAILURE(townToFirstLevel());
        ASSERT_NO_FATAL_FAILURE(prebattlePicks());
        bool won = false;
        for (int attempt = 1; !won && attempt <= kGuidedAttempts; ++attempt) {
            SCOPED_TRACE("guided battle, attempt " + std::to_string(attempt));
            if (attempt > 1) {
                // The first attempt is already in the battle that the pre-battle picks led to. A
                // lost one has gone back to the town, so attempts 2 and 3 enter the level from
                // there.
                ASSERT_NO_FATAL_FAILURE(m_game.startLevel(1));
            }
            // guidedBattle() returns false for a loss and for a failed check alike; the macro ends
            // the run on a fatal failure, so that it is not played again as a lost battle.
            ASSERT_NO_FATAL_FAILURE(won = guidedBattle());
        }
        ASSERT_TRUE(won) << "the guided battle is won within " << kGuidedAttempts << " attempts";
        ASSERT_NO_FATAL_FAILURE(barracksLessons());
        ASSERT_NO_FATAL_FAILURE(expectLetGo());
    }

private:
    // Runs frames until `shown` holds, failing after `seconds` with what the tutorial shows.
    void waitFor(const std::string& lesson, const std::function<bool()>& shown, double seconds = kLessonSeconds) {
        // The description is built only when the wait has failed, so it shows the screen as it was
        // at that moment.
        ASSERT_TRUE(m_game.stepUntil(shown, seconds)) << lesson << ": not shown within " << seconds << " s; "
                                                     << whatTheTutorialShows();
        m_game.expectClean();
    }

    // Taps what the lesson shows until the tutorial answers (`moved`), a tap a second at most; a
    // target a player could not tap is waited for.
    // `pointedAt`: the lesson lights the target with its spotlight, which the first tap checks.
    void tapUntil(const std::string& lesson, const std::function<std::optional<engine::Vec2>()>& target,
                  const std::function<bool()>& moved, bool pointedAt, double seconds = kLessonSeconds) {
        // `moved` is tested before each tap, so a lesson that has already answered gets no further
        // one, which could hit the next lesson. A round either runs its full second or ends the
        // loop, so the default limit of 30 s means at most 30 taps.
        for (double spent = 0; spent < seconds && !moved(); spent += 1) {
            if (const std::optional<engine::Vec2> at = target()) {
                // Checked for the first tap that has a target and then dropped, because the
                // spotlight may change once the lesson has been tapped. A miss is recorded without
                // stopping the tap.
                if (pointedAt) expectLit(lesson, *at);
                pointedAt = false;
                m_game.app.tap(*at);
            }
            m_game.stepUntil(moved, 1);
        }
        ASSERT_TRUE(moved()) << lesson << ": no answer to taps within " << seconds << " s; " << whatTheTutorialShows();
        m_game.expectClean();
    }

    static void expectLit(const std::string& lesson, const engine::Vec2& at) {
        const std::vector<engine::Rect> holes = litHoles();
        // One hole that contains the point is enough. Holes and tap points are both in window
        // points, so they compare without conversion.
        const bool lit = std::any_of(holes.begin(), holes.end(), [&at](const engine::Rect& hole) { return hole.containsPoint(at); });
        EXPECT_TRUE(lit) << lesson << ": what it asks for, at (" << at.x << ", " << at.y
                         << "), lies outside the spotlight's holes:" << describeHoles(holes) << "; " << whatTheTutorialShows();
    }

    // The overlay is looked up anew for each tap, since it differs from screen to screen. No
    // overlay, or a button that takes no tap now, gives no target.
    static std::optional<engine::Vec2> continueButton() {
        const CBaseTeachingLayer* overlay = overlayShown();
        return overlay ? tapPoint(overlay->GetContinueButton()) : std::nullopt;
    }
    static std::optional<engine::Vec2> frameButton() {
        const CBaseTeachingLayer* overlay = overlayShown();
        return overlay ? tapPoint(overlay->GetFrameButton()) : std::nullopt;
    }
    // Tested beside the step number in several waits, because a step can be counted before its
    // spotlight is up.
    static bool spotlightShown() {
        const CBaseTeachingLayer* overlay = overlayShown();
        return overlay && overlay->GetBackdrop() && overlay->GetBackdrop()->isVisible();
    }

    void openingStory() {
        TownScene* town = m_game.town();
        ASSERT_NE(town, nullptr);
        ASSERT_NE(town->getChildByTag(TownScene::kEntryStoryTag), nullptr) << "a new player's town opens with its story";
        // The story offers no node to look up, so a fixed point is tapped until the node with the
        // story's tag has left the town.
        tapUntil("the opening story", [] { return engine::Vec2(512, 600); },
                 [town] { return town->getChildByTag(TownScene::kEntryStoryTag) == nullptr; }, kUnlit);
    }

    // Town lessons 1-4: the start button, the first war, its first level.
    void townToFirstLevel() {
        waitFor("town lesson 1", [] { return townStep() == 1 && spotlightShown(); });
        tapUntil("town lesson 1", continueButton, [] { return townStep() == 2; }, kUnlit);
        tapUntil("town lesson 2 (the start button)", frameButton, [] { return townStep() == 3; }, kLit);
        TownScene* town = m_game.town();
        // The step is already 3 here, but there is nothing to tap until the board exists and the
        // transition is over.
        waitFor("town lesson 3 (the war board)", [town] { return town->warBoard() && settled(); });
        // The board slides in and the lesson lights its first war after its delay.
        m_game.advance(GameConfig::PANEL_CHANGE_TIME + 0.7);
        tapUntil("town lesson 3 (the first war)",
                 [town] { return tapPoint(HeadlessApp::findByPicture(town->warBoard(), "warselect/card1s")); },
                 [] { return townStep() == 4; }, kLit);
        waitFor("town lesson 4 (the first level)", [town] {
            return town->warBoard() && town->warBoard()->isMapShown() && spotlightShown();
        });
        // The tap point comes from the node's present position, so the panel gets its sliding time
        // first; in mid-slide the level could lie outside its hole.
        m_game.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
        tapUntil("town lesson 4 (the first level)",
                 [town] { return tapPoint(HeadlessApp::findByPicture(town->warBoard(), "warselect/curfightpoint")); },
                 [] { return townStep() == 5; }, kLit);
        // The saved text reads town/pre-battle/battle, so this is town step 5 with the other two
        // still at their first step.
        EXPECT_EQ(testsupport::SavedTutorialSteps(), "5/1/1") << "the town lessons up to the attack are saved";
    }

    // Pre-battle lessons: a soldier, then a skill, each picked where the lesson lights it.
    void prebattlePicks() {
        waitFor("the pre-battle scene", [] { return runningLayer<PrewarScene>() && settled(); });
        m_game.advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
        PrewarScene* scene = runningLayer<PrewarScene>();
        ASSERT_NE(scene, nullptr);
        const TeachingPrewarScene* overlay = router()->GetPrewarOverlay();
        ASSERT_NE(overlay, nullptr) << "a new player's pre-battle scene has its lessons";
        // A scene without a back button passes as well as one that hides it.
        EXPECT_FALSE(scene->getBackButton() && scene->getBackButton()->isVisible()) << "no way back during the lessons";
        ASSERT_TRUE(overlay->GetSpotlight(1) && overlay->GetSpotlight(1)->isVisible()) << whatTheTutorialShows();
        tapUntil("pre-battle lesson 1 (a soldier)",
                 [scene] {
                     // An empty panel gives no target, which also keeps front() off an empty list.
                     // A soldier card is tapped on its first child, while a skill card further
                     // down is tapped itself.
                     const auto& cards = scene->getSoldierPanel()->getCards();
                     return cards.empty() ? std::nullopt : tapPoint(cards.front()->getChildren().front().get());
                 },
                 [] { return prewarStep() == 2; }, kLit);
        // The pick has already moved the step to 2, so the answer to this tap is the second
        // spotlight coming up, not the counter.
        tapUntil("pre-battle lesson 1 (continue)", [scene] { return tapPoint(scene->getContinueButton()); },
                 [overlay] { return overlay->GetSpotlight(2) && overlay->GetSpotlight(2)->isVisible(); }, kUnlit);
        // Two panel moves with the settling pause between them, and a small margin, so that the
        // skill cards are at rest when the tap point is read.
        m_game.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
        tapUntil("pre-battle lesson 2 (a skill)",
                 [scene] {
                     const auto& cards = scene->getSkillPanel()->getCards();
                     return cards.empty() ? std::nullopt : tapPoint(cards.front());
                 },
                 [] { return prewarStep() == 3; }, kLit);
        EXPECT_EQ(testsupport::SavedTutorialSteps(), "5/3/1") << "the pre-battle lessons are saved";
        // tapUntil() tests for the end before it asks for a target, so `scene` is no longer
        // touched once the pre-battle scene has stopped running.
        tapUntil("pre-battle lesson 2 (continue)", [scene] { return tapPoint(scene->getContinueButton()); },
                 [] { return runningLayer<PrewarScene>() == nullptr; }, kUnlit);
        waitFor("the first battle", [this] { return m_game.inBattle() && settled(); });
    }

    const TeachingFightScene* fightLessons() const { return router()->GetFightOverlay(); }

    // The battle lessons 1-7 as they come, then the rest of the battle as any other; true for a win.
    bool guidedBattle() {
        // In place before the first tap, so that a battle that ends in the middle of a lesson is
        // noticed too: `over` holds as soon as the catcher has a record.
        const engine::RefPtr<battlesupport::ResultCatcher> result =
            engine::RefPtr<battlesupport::ResultCatcher>::adopt(new battlesupport::ResultCatcher());
        const uint64_t start = m_game.app.frame();
        if (m_watch.started) m_watch.started();
        const auto over = [&result] { return result->record != nullptr; };
        // at(3) holds from step 3 on, or once the battle has ended. Without the second case a
        // battle decided early would keep a lesson waiting until its limit, as a loss sets the
        // step back to 1. The lambdas refer to the local `result` and must not outlive this call.
        const auto at = [over](int step) { return [over, step] { return over() || fightStep() >= step; }; };
        EXPECT_EQ(fightStep(), 1) << "the first battle starts at its first lesson";
        // While the level's story is up its dialogue is tapped at the window's centre. After it
        // there is no target, and the remaining rounds only run frames until the first lesson's
        // spotlight shows.
        tapUntil("the level's opening dialogue", [] {
            const FightScene* battle = runningLayer<FightScene>();
            return battle && battle->GetLevelStory() ? windowCentre() : std::nullopt;
        }, [this] { return fightLessons() && spotlightShown(); }, kUnlit);
        // The helpers fail inside themselves and return, and this function cannot use ASSERT
        // because it returns a value. So the failure is asked for here, and again before the later
        // lessons, which are also skipped once the battle is over.
        if (::testing::Test::HasFatalFailure()) return false;
        EXPECT_TRUE(findPauseHidden()) << "no pause during the battle's lessons";
        lessonTaps("battle lesson 1", 2, over);
        if (!over() && !::testing::Test::HasFatalFailure()) walkPractice(at(3));
        lessonTaps("battle lesson 3", 4, over);
        if (!over() && !::testing::Test::HasFatalFailure())
            waitFor("battle lesson 4 (the first wave)", at(5), kBattleLessonSeconds);
        if (!over() && !::testing::Test::HasFatalFailure()) hudLesson<FightSkillIcon>("battle lesson 5 (a skill)", 6, over);
        if (!over() && !::testing::Test::HasFatalFailure()) hudLesson<FightSoldierIcon>("battle lesson 6 (a soldier)", 7, over);
        // Lesson 7 is ready for its tap only in phase 2 with the spotlight up; the phase is not
        // asked for once the battle is over.
        if (!over() && !::testing::Test::HasFatalFailure())
            waitFor("battle lesson 7", [over, this] { return over() || (fightLessons()->GetPhase() == 2 && spotlightShown()); },
                    kBattleLessonSeconds);
        lessonTaps("battle lesson 7", 8, over);
        if (::testing::Test::HasFatalFailure()) return false;
        FoughtBattle fought;
        if (!over()) {
            // With the lessons through, the battle still has to be fought to its result under a
            // limit of its own.
            fought = FightToResult(m_game.app, [this] { m_game.step(); }, battlesupport::BattleMode::Campaign,
                                   kRestOfBattleSeconds);
        } else {
            // The battle ended during the lessons, so the caught record fills the same fields, and
            // the code below treats both cases alike.
            battlesupport::ReadRecord(*result->record, fought.outcome);
            fought.silverPicked = result->record->silverPicked;
            fought.starCounts = result->record->starCounts;
        }
        // Set for both cases to the frames since this attempt began, lessons included: a start at
        // frame 1000 and an end at 8200 give 7200.
        fought.outcome.frames = m_game.app.frame() - start;
        EXPECT_TRUE(fought.outcome.finished) << "the guided battle ends; " << whatTheTutorialShows();
        // A battle without a result has nothing to report, so the `ended` hook is not called for
        // it.
        if (!fought.outcome.finished) return false;
        if (m_watch.ended) m_watch.ended(fought);
        if (!fought.outcome.win) {
            EXPECT_EQ(fightStep(), 1) << "a lost first battle starts its lessons again";
            // The result and then the fail story have to be left before the town is back, which is
            // where play() starts the next attempt.
            LeaveResult(m_game.app, [this] { m_game.step(); });
            m_game.leaveByFailStory();
            waitFor("the town after the lost guided battle", [this] { return m_game.town() && settled(); });
            return false;
        }
        EXPECT_EQ(fightStep(), 9);
        EXPECT_EQ(testsupport::SavedTutorialSteps(), "5/3/9") << "the won battle's lessons are saved";
        // While the town's lessons go on, the result's first tap leads straight to the town.
        tapUntil("the result of the guided battle", windowCentre, [this] { return m_game.town() && settled(); }, kUnlit);
        return true;
    }

    // The pause button stays hidden while the battle's lessons run.
    static bool findPauseHidden() {
        // A pause picture that is not found gives false, so the check cannot pass merely because
        // the button is missing.
        FightUILayer* hud = findUnder<FightUILayer>(runningLayer<FightScene>());
        const engine::Node* pause = HeadlessApp::findByPicture(hud, "FightSceneIcons/pause");
        return pause && !HeadlessApp::isTappable(pause);
    }

    // A lesson ended by a tap anywhere: its whole-window continue button.
    void lessonTaps(const std::string& lesson, int next, const std::function<bool()>& over) {
        if (over() || ::testing::Test::HasFatalFailure()) return;
        // A step beyond `next` counts as well, so a counter that moves on twice between two looks
        // does not leave the lesson waiting.
        tapUntil(lesson, continueButton, [over, next] { return over() || fightStep() >= next; }, kUnlit);
    }

    // Lesson 2: the hero walked back and forth, a finger held on the free middle of the window.
    void walkPractice(const std::function<bool()>& done) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // The finger rests 100 points in from either side at half height: on a window of 1024 by
        // 768, at (924, 384) and (100, 384).
        const engine::Vec2 sides[] = {{window.width - 100, window.height / 2}, {100, window.height / 2}};
        int side = 0;
        // A full point away from the 0 that stands for "no hero found", so the first round does
        // not turn round on that value.
        float lastX = -1;
        HeadlessApp& app = m_game.app;
        app.touchDown(kFinger, sides[side]);
        for (double spent = 0; spent < kBattleLessonSeconds && !done(); spent += 0.5) {
            m_game.advance(0.5);
            const FightLayer* field = battlesupport::RunningBattlefield(app);
            const float x = field && field->GetMainPlayer() ? field->GetMainPlayer()->getPositionX() : 0;
            // Less than one point of movement in half a second means that the hero has stopped:
            // positions 500, 560 and 560.4 turn him at the third. The finger is lifted where it
            // was put down before it goes to the other side, as 1 - side swaps 0 and 1.
            if (std::abs(x - lastX) < 1) {  // at an end of the field: the other way
                app.touchUp(kFinger, sides[side]);
                side = 1 - side;
                app.touchDown(kFinger, sides[side]);
            }
            lastX = x;
        }
        // Lifted before the check below, which may leave the function; otherwise a failed lesson
        // would keep the finger down.
        app.touchUp(kFinger, sides[side]);
        ASSERT_TRUE(done()) << "battle lesson 2 (the walk): not ended within " << kBattleLessonSeconds << " s; "
                            << whatTheTutorialShows();
        m_game.expectClean();
    }

    // Lessons 5 and 6: the wave comes and stands frozen, then the HUD button the spotlight lights
    // (a skill, a soldier) is pressed, and the wave is fought.
    template <class Icon>
    void hudLesson(const std::string& lesson, int next, const std::function<bool()>& over) {
        const TeachingFightScene* overlay = fightLessons();
        // Phase 1 is the wave standing frozen. The end of the battle is tested first, so the
        // overlay is not asked after it.
        waitFor(lesson + ": its wave", [over, overlay] { return over() || overlay->GetPhase() == 1; }, kBattleLessonSeconds);
        if (over() || ::testing::Test::HasFatalFailure()) return;
        // The first icon of this type in the HUD's tree is taken for the one the lesson means; the
        // lit check on the first tap confirms that it lies in a hole.
        const Icon* icon = findUnder<Icon>(runningLayer<FightScene>());
        ASSERT_NE(icon, nullptr) << lesson << ": no such button in the HUD";
        // The values are read here, before the first tap, so a failure message tells whether the
        // button was ready and how many battle points there were when the lesson began.
        SCOPED_TRACE(::testing::Message() << "its button at (" << HeadlessApp::worldCenter(icon).x << ", "
                                          << HeadlessApp::worldCenter(icon).y << "), ready " << icon->isReady()
                                          << ", battle points " << GameModel::GetInstance()->m_iFightPoint);
        // The press is answered by the overlay's menu going away. The step is no use here, as it
        // is waited for only afterwards, while the wave is being cleared.
        tapUntil(lesson, [icon] { return tapPoint(icon); },
                 [over, overlay] { return over() || !overlay->GetMenu()->isVisible(); }, kLit);
        if (over() || ::testing::Test::HasFatalFailure()) return;
        waitFor(lesson + ": its wave cleared", [over, next] { return over() || fightStep() >= next; }, kBattleLessonSeconds);
    }

    // Town lessons 5-10: into the barracks, a card turned over and back, its first upgrade.
    void barracksLessons() {
        waitFor("town lesson 5", [] { return townStep() == 5 && spotlightShown(); });
        tapUntil("town lesson 5", continueButton, [] { return townStep() == 6; }, kUnlit);
        // The step alone is not enough: the list dialog and the spotlight of lesson 7 must be
        // there too, since the next tap is on a card in that list.
        tapUntil("town lesson 6 (the barracks)", frameButton,
                 [] { return townStep() == 7 && CommonDialog::GetInstance() && spotlightShown(); }, kLit);
        EXPECT_TRUE(GameConfig::IsTeaching) << "the barracks' list holds still for the lessons";
        m_game.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
        // Lesson 7 taps the front face and lesson 8 the back one. Asking for the face by its side
        // keeps a late second tap from turning the card the wrong way.
        tapUntil("town lesson 7 (turn a card)", [] { return cardsAtRest() ? tapPoint(barracksCardFace(false)) : std::nullopt; },
                 [] { return townStep() == 8; }, kLit);
        tapUntil("town lesson 8 (turn it back)", [] { return cardsAtRest() ? tapPoint(barracksCardFace(true)) : std::nullopt; },
                 [] { return townStep() == 9; }, kLit);
        // Both figures are taken before the upgrade, so the checks after it measure this one
        // purchase and not what the battle brought in.
        const uint32_t silver = ConfigData::GetInstance()->getSilver();
        const int levels = upgradeLevels();
        tapUntil("town lesson 9 (the upgrade)",
                 [] {
                     // The upgrade button is a child of the front face, so it can be tapped only
                     // after lesson 8 has turned the card back. A missing face or button becomes
                     // null, and the lesson waits.
                     engine::Node* front = cardsAtRest() ? barracksCardFace(false) : nullptr;
                     return tapPoint(front ? front->getChildByTag(CommonDialog::kUpgradeButtonTag) : nullptr);
                 },
                 [] { return townStep() == 10; }, kLit);
        EXPECT_EQ(upgradeLevels(), levels + 1) << "the lesson's upgrade is made";
        EXPECT_LT(ConfigData::GetInstance()->getSilver(), silver) << "and paid in silver";
        tapUntil("town lesson 10", continueButton, [] { return townStep() == 11; }, kUnlit);
        // Closed by a direct call, not a tap, and given a panel's time to leave before
        // expectLetGo() looks at the town's own buttons.
        CommonDialog::Close();
        m_game.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    }

    // What the finished tutorial leaves: its record saved finished, the first level won and the
    // second open, the town's own buttons free.
    void expectLetGo() {
        // Each counter ends past its lessons: ten in the town leave 11 and two before the battle
        // leave 3, while the battle, at 8 after its seventh lesson, stands at 9 once won.
        EXPECT_EQ(townStep(), 11);
        EXPECT_EQ(prewarStep(), 3);
        EXPECT_EQ(fightStep(), 9);
        EXPECT_EQ(testsupport::SavedTutorialSteps(), "11/3/9");
        EXPECT_FALSE(router()->IsTownSceneTutorialProgress() || router()->IsPrewarSceneTutorialProgress() ||
                     router()->IsFightingSceneTutorialProgress());
        EXPECT_FALSE(GameConfig::IsTeaching);
        EXPECT_TRUE(ConfigData::GetInstance()->GetStarState(1, 1)) << "the first level is won";
        EXPECT_EQ(ConfigData::GetInstance()->GetCurChapterOpen(), 2) << "the second level is open";
        const CBaseTeachingLayer* overlay = overlayShown();
        // An overlay may still be attached, as long as it has no backdrop and its menu is hidden.
        // With no overlay at all, neither is asked for.
        EXPECT_FALSE(overlay && (overlay->GetBackdrop() || overlay->GetMenu()->isVisible())) << whatTheTutorialShows();
        EXPECT_TRUE(HeadlessApp::isTappable(m_game.app.findByPicture("townUI/start"))) << "the town's menus take taps";
        m_game.expectClean();
    }

    // Held by reference, so the session and the watch must outlive the Guide.
    GameSession& m_game;
    const GuidedBattleWatch& m_watch;
};

}  // namespace

// The Guide is a temporary that lives until the end of this statement, so both references stay
// valid for the whole run.
void PlayTutorial(GameSession& game, const GuidedBattleWatch& watch) { Guide(game, watch).play(); }

}  // namespace playthrough
