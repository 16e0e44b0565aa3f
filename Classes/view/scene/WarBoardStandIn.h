// Stand-in until the war-select board is built: what the town opens at town-layer tag 16. It
// covers the town, names what it shows (the war cards, or one war's level map) and has a back
// button that closes it the way the board does: the town's menus come back ("SwitchMenuStateEnable")
// and the town's touch flag is set again.
#pragma once

#include "engine/LayerColor.h"

class WarBoardStandIn : public engine::LayerColor {
public:
    static constexpr int kTownLayerTag = 16;

    static WarBoardStandIn* create() { return engine::createAutoreleased<WarBoardStandIn>(); }
    bool init() override;

    // The board shows its war cards again (the new-war mark follows GameConfig::IsCurWarNew).
    void SelectWarBoardClear();
    // Shows the board: a slide of `seconds` from the right, or at once for 0.
    void ShowPanel(float seconds);
    // Opens the level map of the war whose card carries `cardTag` (war number + 3).
    void WarSelect(int cardTag, float seconds);

    // The war whose level map is open (1-based), 0 while the war cards show.
    int openWar() const { return m_iOpenWar; }

private:
    void back();
    void refreshCaption();

    int m_iOpenWar = 0;
};
