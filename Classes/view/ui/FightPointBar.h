// The HUD's battle-point gauge: a ball that fills from the bottom with the points and shows
// their number. It follows "updatePoint" from creation until destory().
#pragma once

#include "engine/Sprite.h"

class NumberSprite;

class FightPointBar : public engine::Sprite {
public:
    static FightPointBar* create();
    ~FightPointBar() override;
    bool init() override;

    // Shows `points` against `ceiling`; a ceiling below 1 leaves the ball as it is.
    void upatePoint(int points, int ceiling);
    // Stops following the points.
    void destory();

    // The share of the ball shown, as its fill rule computes it: points over the ceiling, kept
    // within 0..1 (a call may post points below 0, a pick-up points above the ceiling).
    static float FillRatio(int points, int ceiling);

    engine::Sprite* getBall() const { return m_pBall.get(); }
    NumberSprite* getPointNumber() const { return m_pPointNumber.get(); }

private:
    void setFill(float ratio);

    engine::WeakRef<engine::Sprite> m_pBall;
    engine::WeakRef<NumberSprite> m_pPointNumber;
    float m_fBallWidth = 0;
    float m_fBallHeight = 0;  // the fill's full height, design units
};
