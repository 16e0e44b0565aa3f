/*
 * Finds the battle's buttons in the live scene and presses the ones a player could use. Lookups go
 * from the director's running scene to the battle layer and on to the HUD or the result panel,
 * giving null once a step fails. Menu items are told apart by the class of the picture they show,
 * and a pass over them tests each item right before pressing it.
 */
#include "support/battle/HudButtons.h"

#include "support/RunningLayer.h"

#include "model/GameModel.h"
#include "view/scene/FightScene.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/widget/JButton.h"
#include "view/widget/MyMenu.h"

namespace battlesupport {

namespace {

template <class Icon>
std::vector<engine::MenuItemSprite*> itemsShowing(const FightUILayer* hud) {
    // A menu item counts when its normal image is an Icon; other children fail a cast and are
    // skipped. The order is that of the menu's children, and a null HUD or a HUD without a menu
    // gives an empty list.
    std::vector<engine::MenuItemSprite*> items;
    if (!hud || !hud->getHudMenu()) return items;
    for (const auto& child : hud->getHudMenu()->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child.get()); item && dynamic_cast<Icon*>(item->getNormalImage()))
            items.push_back(item);
    return items;
}

template <class Press>
int pressUsable(const FightUILayer* hud, const Press& press) {
    int presses = 0;
    for (engine::MenuItemSprite* item : SoldierButtons(hud)) {
        // Tested here and not when the list is built, because an earlier press may have changed
        // the battle points or an icon's state.
        if (!UsableSoldierButton(item)) continue;
        press(item);
        ++presses;
    }
    // This list is collected only after the unit presses, so it shows the menu as they left it.
    for (engine::MenuItemSprite* item : SkillButtons(hud)) {
        if (!UsableSkillButton(item)) continue;
        press(item);
        ++presses;
    }
    return presses;
}

}  // namespace

FightScene* RunningFightScene(const testsupport::HeadlessApp& app) {
    engine::Scene* running = app.director().getRunningScene();
    if (!running || running->getTag() != FightScene::kSceneTag) return nullptr;
    return testsupport::runningLayer<FightScene>();
}

FightUILayer* RunningHud(const testsupport::HeadlessApp& app) {
    FightScene* scene = RunningFightScene(app);
    return scene ? dynamic_cast<FightUILayer*>(scene->GetFightUILayer()) : nullptr;
}

CFightResultUILayer* RunningResultPanel(const testsupport::HeadlessApp& app) {
    FightScene* scene = RunningFightScene(app);
    return scene ? dynamic_cast<CFightResultUILayer*>(scene->GetResultLayer()) : nullptr;
}

RevivePanel* RunningRevivePanel() { return testsupport::runningLayer<RevivePanel>(); }

std::vector<engine::MenuItemSprite*> SoldierButtons(const FightUILayer* hud) { return itemsShowing<FightSoldierIcon>(hud); }

std::vector<engine::MenuItemSprite*> SkillButtons(const FightUILayer* hud) {
    // The skill buttons are added from the last entry to the first.
    std::vector<engine::MenuItemSprite*> items = itemsShowing<FightSkillIcon>(hud);
    // Children added for entries 3, 2, 1 come back as 1, 2, 3.
    return {items.rbegin(), items.rend()};
}

bool UsableSoldierButton(const engine::MenuItemSprite* item) {
    const auto* icon = item ? dynamic_cast<const FightSoldierIcon*>(item->getNormalImage()) : nullptr;
    // An icon without a grey-out node counts as not greyed. Points equal to the cost are enough:
    // 50 points pay for a callCost of 50.
    return icon && icon->m_bReady && !(icon->getGreyOut() && icon->getGreyOut()->isVisible()) &&
           GameModel::GetInstance()->m_iFightPoint >= icon->getIconVO()->callCost &&
           testsupport::HeadlessApp::isTappable(item);
}

bool UsableSkillButton(const engine::MenuItemSprite* item) {
    const auto* icon = item ? dynamic_cast<const FightSkillIcon*>(item->getNormalImage()) : nullptr;
    return icon && icon->m_bReady && testsupport::HeadlessApp::isTappable(item);
}

int TapUsableButtons(testsupport::HeadlessApp& app, const FightUILayer* hud) {
    return pressUsable(hud, [&app](const engine::MenuItemSprite* item) {
        app.tap(testsupport::HeadlessApp::worldCenter(item));
    });
}

int ActivateUsableButtons(const FightUILayer* hud) {
    // activate() is called directly, without a touch, so the menu's own switch is tested first.
    if (!hud || !hud->getHudMenu() || !hud->getHudMenu()->isEnabled()) return 0;
    return pressUsable(hud, [](engine::MenuItemSprite* item) { item->activate(); });
}

void TapButtonFace(testsupport::HeadlessApp& app, const JButton* button) {
    // The tap aims at the first child, so a button without children is left alone.
    if (!button || button->getChildren().empty()) return;
    app.tap(testsupport::HeadlessApp::worldCenter(button->getChildren().front().get()));
}

}  // namespace battlesupport
