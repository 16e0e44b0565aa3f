// The town's two mode panels as the playthrough reaches them: opened by the town's own buttons,
// their figures read off their number rows, their buttons tapped where their pictures are.
#pragma once

#include "GameSession.h"

#include <string>

class JButton;
class LevelRushPanel;
class SpecialModeUILayer;

namespace playthrough {

// The panel open on the running town, or null.
LevelRushPanel* RushPanel(GameSession& game);
SpecialModeUILayer* EndlessPanel(GameSession& game);

// Taps the town's rush (endless) button once the town has come to rest; fails when no panel opens.
LevelRushPanel* OpenRushPanel(GameSession& game);
SpecialModeUILayer* OpenEndlessPanel(GameSession& game);

// The number row of `board` at height `y` of its own space, or "" when there is none.
std::string NumberRow(const engine::Node* board, float y);

// A tap on the picture a JButton shows.
void TapButton(GameSession& game, const JButton* button);

// Waits until no scene fade runs and the town is up.
bool TownAtRest(GameSession& game);

}  // namespace playthrough
