// The battle's result panel over a dimmed screen: the win or lose plate, the stars earned in
// this battle appearing one every 0.2 s, the silver gained, a third figure (always 0) and the
// honour gained, and after a win three share buttons. Taps count from 1.5 s after it is shown;
// a tap shows the newest item the battle unlocked, if any, and the next one closes the panel
// with "fightOver".
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <array>

class ShowFightResultEvent;

class CFightResultUILayer : public engine::Layer {
public:
    static constexpr int kTag = 1;  // its tag on the battle scene's layer
    static constexpr int kTouchPriority = 2;
    static constexpr int kShowActionTag = 999999;
    static constexpr int kStarEffectTag = 1;
    enum Star { STAR_RED, STAR_GREEN, STAR_BLUE, STAR_PURPLE, STAR_YELLOW, STAR_COUNT };

    static CFightResultUILayer* create();
    ~CFightResultUILayer() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

    // Builds the panel from the record and starts the show.
    void ShowResult(const ShowFightResultEvent* record);
    void FadeInStep1();
    void ShowStar();
    void allowTouch();
    void ShowNewOpenDialog();
    void onXinLang(engine::Ref* = nullptr);
    void onWeiXin(engine::Ref* = nullptr);
    void onTengXun(engine::Ref* = nullptr);

    // The caption above a newly unlocked item, by its item class.
    static const char* NewItemKind(int id);

    engine::Sprite* getResultBg() const { return m_pResultBg.get(); }
    engine::Sprite* getStar(Star star) const { return m_pStars[star].get(); }

    bool m_bNewOpenShown = false;
    bool m_bEntered = false;
    bool m_bWin = false;

private:
    void onTap();
    void share(int kind, const char* offlineText, const char* log, void (*hostCall)());

    engine::WeakRef<engine::Sprite> m_pResultBg;
    std::array<engine::WeakRef<engine::Sprite>, STAR_COUNT> m_pStars;
};
