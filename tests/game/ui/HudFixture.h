// Battles of the content pack entered through the battle scene and played through the HUD: the
// fixture chooses the units and skills as the pre-battle panels do, enters the battle, finds
// the HUD's buttons and taps them where a player would.
#pragma once

#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"

#include "engine/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FightLayer;
class FightScene;
class FightUILayer;
class JButton;
class RevivePanel;
class CFightResultUILayer;

namespace hudtest {

enum class Mode { Campaign, Attack, Endless, Rush };

class HudFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The chosen units and skills for the next battle, with their icons and table values.
    void Choose(const std::vector<int>& soldiers, const std::vector<int>& skills);
    // Enters a battle of campaign level `level` (or the mode's) from a blank scene; true when
    // the HUD is up.
    bool Enter(Mode mode = Mode::Campaign, int level = 1);

    FightScene* scene() const;
    FightLayer* battlefield() const;
    FightUILayer* hud() const;
    RevivePanel* revivePanel() const;
    CFightResultUILayer* resultPanel() const;

    // The HUD menu's items: the unit buttons (list order), the skill buttons (list order).
    std::vector<engine::MenuItemSprite*> soldierItems() const;
    std::vector<engine::MenuItemSprite*> skillItems() const;
    // A tap at the node's centre, and one frame more for what it posts.
    void tapNode(const engine::Node* node);
    // A tap on a two-image button's picture.
    void tapButton(const JButton* button);
    // Kills the hero and runs the 4 s end delay: the revive offer is up in normal battles.
    void FellHero();
    // Seconds of battle.
    void Run(double seconds) { m_app.advance(seconds); }
    // Steps until the result record is posted (at most `seconds`).
    bool RunUntilResult(double seconds);

    testsupport::HeadlessApp m_app;
    std::unique_ptr<testsupport::HeadlessServices> m_services;
};

}  // namespace hudtest
