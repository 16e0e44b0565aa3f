// Where the battle's own buttons are, for tests that play through them as a player taps: the
// HUD's unit and skill buttons, the revive offer's two buttons and the result panel.
#pragma once

#include "support/HeadlessApp.h"

#include "engine/MenuItemSprite.h"

#include <vector>

class CFightResultUILayer;
class FightScene;
class FightUILayer;
class JButton;
class RevivePanel;

namespace battlesupport {

// The running battle scene's layer, its HUD, its result panel; null when there is none.
FightScene* RunningFightScene(const testsupport::HeadlessApp& app);
FightUILayer* RunningHud(const testsupport::HeadlessApp& app);
CFightResultUILayer* RunningResultPanel(const testsupport::HeadlessApp& app);
// The revive offer on the running scene, or null.
RevivePanel* RunningRevivePanel();

// The HUD menu's unit buttons and skill buttons, each in the order of its selection list.
std::vector<engine::MenuItemSprite*> SoldierButtons(const FightUILayer* hud);
std::vector<engine::MenuItemSprite*> SkillButtons(const FightUILayer* hud);
// What the HUD shows of a button: ready, not greyed, paid for by the battle points, tappable.
bool UsableSoldierButton(const engine::MenuItemSprite* item);
bool UsableSkillButton(const engine::MenuItemSprite* item);

// Taps every usable unit and skill button once, as a player watching the HUD would; each tap
// runs its two frames. The number of taps.
int TapUsableButtons(testsupport::HeadlessApp& app, const FightUILayer* hud);
// The same presses without touches or frames: each button's own callback runs (none while the
// HUD's menu is off, as a paused battle has it).
int ActivateUsableButtons(const FightUILayer* hud);
// A tap on a two-image button's picture (the revive offer's OK and cancel).
void TapButtonFace(testsupport::HeadlessApp& app, const JButton* button);

}  // namespace battlesupport
