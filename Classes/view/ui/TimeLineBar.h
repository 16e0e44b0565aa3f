// The HUD's wave time line: a fill that grows leftwards with the elapsed share of the level's
// wave time, with a boss marker riding its leading end outside endless and attack battles.
// It follows "oneWaveEnemy" while it is on the scene.
#pragma once

#include "engine/Sprite.h"

class TimeLineBar : public engine::Sprite {
public:
    static TimeLineBar* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Elapsed `elapsed` of `total` (both ms): the fill shows that share cut to two decimals.
    void oneWaveCome(float total, float elapsed);
    // The whole fill (a boss died).
    void gameWin();

    // The share shown for elapsed of total: at most 1, cut (never rounded) to two decimals; a
    // total of 0 or less shows nothing.
    static float ShownShare(float total, float elapsed);

    engine::Sprite* getFill() const { return m_pFill.get(); }
    int getFillWidth() const { return m_iFillWidth; }

private:
    engine::WeakRef<engine::Sprite> m_pFill;
    int m_iFillWidth = 0;
    int m_iFillHeight = 0;
};
