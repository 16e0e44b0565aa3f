/*
 * Reaches the town's mode panels through the scene tree: a panel counts as open when it is a
 * direct child of the town's UI layer with the wanted dynamic type. One template does that search,
 * and a second waits, taps the button found by its picture and searches again. The exported
 * functions only choose the panel type and the picture. The returned pointers are borrowed from
 * the tree, so they must not be used once the panel has closed.
 */
#include "ModePanels.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "view/scene/TownScene.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/SpecialModeUILayer.h"
#include "view/widget/JButton.h"
#include "view/widget/NumberSprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace playthrough {

namespace {

constexpr double kScreenSeconds = 30;

template <class Panel>
Panel* onTownUi(GameSession& game) {
    TownScene* town = game.town();
    engine::Layer* ui = town ? town->uiLayer() : nullptr;
    if (!ui) return nullptr;
    for (const auto& child : ui->getChildren())
        if (auto* panel = dynamic_cast<Panel*>(child.get())) return panel;
    return nullptr;
}

template <class Panel>
Panel* openBy(GameSession& game, const char* picture) {
    EXPECT_TRUE(TownAtRest(game));
    // TownAtRest covers only the scene change, so one more panel change time and a small margin
    // pass before the tap.
    game.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    game.tapOn(game.app.findByPicture(picture));
    if (::testing::Test::HasFatalFailure()) return nullptr;
    game.step();
    Panel* panel = onTownUi<Panel>(game);
    EXPECT_NE(panel, nullptr) << picture << " opens its panel";
    return panel;
}

}  // namespace

LevelRushPanel* RushPanel(GameSession& game) { return onTownUi<LevelRushPanel>(game); }
SpecialModeUILayer* EndlessPanel(GameSession& game) { return onTownUi<SpecialModeUILayer>(game); }

LevelRushPanel* OpenRushPanel(GameSession& game) { return openBy<LevelRushPanel>(game, "townUI/RushIcon"); }
SpecialModeUILayer* OpenEndlessPanel(GameSession& game) { return openBy<SpecialModeUILayer>(game, "townUI/EndlessIcoin"); }

std::string NumberRow(const engine::Node* board, float y) {
    if (!board) return "";
    // Rows are told apart by height alone, within half a unit: for y = 365 a row at 364.6 matches
    // and one at 364.5 does not. The first match in child order wins.
    for (const auto& child : board->getChildren())
        if (const auto* row = dynamic_cast<const NumberSprite*>(child.get()); row && std::abs(row->getPositionY() - y) < 0.5f)
            return row->getString();
    return "";
}

void TapButton(GameSession& game, const JButton* button) {
    ASSERT_NE(button, nullptr);
    const engine::Node* face = nullptr;
    // The first visible child is the face. With none visible, face stays null and goes to tapOn as
    // it is.
    for (const auto& picture : button->getChildren())
        if (!face && picture->isVisible()) face = picture.get();
    game.tapOn(face);
}

bool TownAtRest(GameSession& game) {
    return game.stepUntil([&game] { return game.town() && !engine::Director::getInstance()->isInTransition(); },
                          kScreenSeconds);
}

}  // namespace playthrough
