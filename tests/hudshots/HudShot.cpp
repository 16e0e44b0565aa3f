// Plays a battle of the content pack on the desktop host up to one moment of the HUD, for
// screenshots: hud_shot --stage battle|pause|settings|revive|win|lose followed by the host's own
// options (--screenshot, --frames, --resources, --data, --input for scripted mouse clicks, as
// the pause and settings stages' clicks). Units and skills are called through their
// buttons in the first 6 s; the hero falls at 3 s (revive, lose), the offer is refused at 8.5 s
// (lose) and a boss falls at 5 s (win).
#include "DesktopHost.h"
#include "HostOptions.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/widget/MyMenu.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <cstdio>
#include <algorithm>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {
// Set once by main before the host runs, then read by StageDriver on every step.
std::string g_stage = "battle";

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// Fills the model's unit and skill selection from the catalogue and the profile, so both must be
// loaded first. An id without its upgrade row or its level info is left out, and the battle goes
// on with fewer buttons.
void choose() {
    GameModel* model = GameModel::GetInstance();
    const ConfigData* profile = ConfigData::GetInstance();
    for (int id : {1001, 1002, 1003}) {
        // A unit the profile has at level 0 is looked up at level 1, so a fresh profile still
        // brings its units.
        const CKrUpCharacter* row = catalogue()->GetUpCharacter(id, std::max(1, profile->GetCurLevelByID(id)));
        const CKrLevelUpInfo* info = catalogue()->GetLevelUpDataInfo(id);
        if (!row || !info) continue;
        auto* icon = new SoldierIconVO();
        icon->id = id;
        icon->iconName = info->m_strIcon;
        icon->callCooldown = row->GetValue(CKrUpCharacter::CALL_COOLDOWN);
        icon->callCost = row->GetValue(CKrUpCharacter::CALL_COST);
        model->addSoliderSelItem(icon);
    }
    for (int id : {10001, 10002}) {
        const CKrUpSkill* row = catalogue()->GetUpSkill(id, 1);
        const CKrLevelUpInfo* info = catalogue()->GetLevelUpDataInfo(id);
        if (!row || !info) continue;
        auto* icon = new SkillIconVO();
        icon->id = id;
        icon->iconName = info->m_strIcon;
        icon->level = 1;
        icon->cooldown = row->GetParam(1);
        model->addSkillSelItem(icon);
    }
}

// FightScene is a child of the running engine scene, not that scene itself, so it is searched for
// by type. Null while no scene runs or the running one holds no battle.
FightScene* battle() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<FightScene*>(child.get())) return layer;
    return nullptr;
}

FightUILayer* hud() { return battle() ? dynamic_cast<FightUILayer*>(battle()->GetFightUILayer()) : nullptr; }

// Presses every call button a player could press now.
void pressUsableButtons() {
    // Without a battle or its menu there is nothing to press, and the next step tries again.
    FightUILayer* ui = hud();
    if (!ui || !ui->getHudMenu()) return;
    for (const auto& child : ui->getHudMenu()->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(child.get());
        if (!item) continue;
        // A unit needs its button ready and enough fight points, a skill only its button ready.
        // The points are read afresh for each unit, so whatever an earlier press in this loop has
        // spent already counts.
        if (auto* unit = dynamic_cast<FightSoldierIcon*>(item->getNormalImage());
            unit && unit->m_bReady && GameModel::GetInstance()->m_iFightPoint >= unit->getIconVO()->callCost)
            item->activate();
        if (auto* skill = dynamic_cast<FightSkillIcon*>(item->getNormalImage()); skill && skill->m_bReady) item->activate();
    }
}

// The damage is one more than the blood left, for example 301 for a hero with 300, and goes
// through the ordinary hurt path. Does nothing when there is no battle, field or hero.
void fellHero() {
    if (FightLayer* field = battle() ? battle()->GetFightLayer() : nullptr)
        if (CMainPlayer* hero = field->GetMainPlayer()) hero->beHurt(hero->GetBlood() + 1);
}

// The panel hangs on the running scene beside the battle. Null when no offer is showing.
RevivePanel* revivePanel() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* panel = dynamic_cast<RevivePanel*>(child.get())) return panel;
    return nullptr;
}

// The stage's course, second by second of battle time.
class StageDriver : public engine::Ref {
public:
    void start() {
        // Runs four times a second, so an event happens on the first step at or after its time.
        // The lambda keeps a bare pointer to this driver, which therefore has to outlive the
        // schedule.
        engine::Director::getInstance()->getScheduler().schedule(this, "drive", [this](float dt) { step(dt); }, 0.25f);
    }

private:
    void step(float dt) {
        // Time is the sum of the scheduler's steps, not the wall clock, so the course follows the
        // frames played.
        m_seconds += dt;
        if (m_seconds < 6) pressUsableButtons();
        if ((g_stage == "revive" || g_stage == "lose") && once(3)) fellHero();
        // The hero fell at 3 s, which leaves 5.5 s for the offer to appear before it is refused.
        // The mark is used up on this step whether or not a panel is found.
        if (g_stage == "lose" && once(8.5f))
            if (RevivePanel* panel = revivePanel()) panel->onCancenBtnClick();
        if (g_stage == "win" && once(5)) {
            FightLayer* field = battle()->GetFightLayer();
            // The result is written straight into the field, with a fallen boss as the reason, so
            // the win does not depend on how the fighting went.
            field->m_bFightOver = true;
            field->m_bWin = true;
            field->m_iOverReason = FightLayer::OVER_BOSS;
        }
    }
    bool once(float at) {
        // True on one step only for each time. The times are set keys compared exactly, which
        // works because each caller passes the same literal on every step. Call it last in a
        // condition, or a stage that does not match would use up the mark.
        if (m_seconds < at || m_done.count(at)) return false;
        m_done.insert(at);
        return true;
    }
    float m_seconds = 0;
    std::set<float> m_done;
};

class HudShowApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        CGameScale::Init(1024, 768);
        // The order matters: the catalogue and the profile come before choose(), which reads both,
        // and the selection is made before the battle scene is built.
        if (!catalogue()->Load()) return false;
        ConfigData::GetInstance()->InitConfig();
        ConfigData::GetInstance()->setCurChoose(1);
        GameModel::AddNumberSetPlist();
        choose();
        engine::Scene* scene = FightScene::scene();
        if (!scene) return false;
        director->runWithScene(scene);
        // Held in a member so that the driver lives on after this method returns, as its scheduled
        // step needs.
        m_driver = engine::RefPtr<StageDriver>::adopt(new StageDriver());
        m_driver->start();
        return true;
    }

private:
    engine::RefPtr<StageDriver> m_driver;
};

// The first call builds the application and starts the battle. Later calls find it already there
// and only reload the textures, so the battle goes on where it was.
bool rendererInit(int width, int height) {
    static std::unique_ptr<HudShowApp> app;
    if (app) {
        engine::TextureCache::getInstance().reloadAllTextures();
        return true;
    }
    // The window size has to be known before run(), since launching sets the design resolution on
    // the same view.
    engine::Director::getInstance()->getOpenGLView().setFrameSize(float(width), float(height));
    app = std::make_unique<HudShowApp>();
    return app->run();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::vector<std::string> stages = {"battle", "pause", "settings", "revive", "win", "lose"};
    // --stage and its value must be the first two arguments. Anything else, an unknown stage
    // included, prints the usage and exits with 2.
    if (arguments.size() < 2 || arguments[0] != "--stage" ||
        std::find(stages.begin(), stages.end(), arguments[1]) == stages.end()) {
        std::fputs("usage: hud_shot --stage battle|pause|settings|revive|win|lose [desktop host options]\n", stderr);
        return 2;
    }
    g_stage = arguments[1];
    // The two stage arguments are cut off, so the host's parser sees only its own options.
    auto options = desktop::HostOptions::parse({arguments.begin() + 2, arguments.end()});
    if (!options) return 2;
    desktop::DesktopHost host(*options, rendererInit);
    return host.run();
}
