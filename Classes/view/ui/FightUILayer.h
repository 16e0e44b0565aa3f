// The battle HUD over the battlefield: the hero's health bar with its percentage and low-health
// overlay, the unit and skill call buttons built from the battle model's selection lists, the
// battle-point gauge, the wave time line, the pause button and, by mode, the endless score with
// the charging-box button or the attack countdown. Presses become "soldierSelect" and
// "useSkill" for the battlefield after the checks below. It also holds the pause menu and the
// settings panel (FightUILayerPause.cpp).
#pragma once

#include "engine/Containers.h"
#include "engine/ControlSwitch.h"
#include "engine/Layer.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

class FightPointBar;
class FightSkillIcon;
class FightSoldierIcon;
class MyMenu;
class NumberSprite;
class TimeLineBar;

class FightUILayer : public engine::Layer {
public:
    // Tags and depths other code relies on.
    static constexpr int kHudMenuTag = 1;
    static constexpr int kPauseItemTag = 1;
    static constexpr int kScorePlateTag = 4;
    static constexpr int kCountdownPlateTag = 5;
    static constexpr int kNumberTag = 1;  // the number in a plate and in the percent sign
    static constexpr int kPauseMenuZ = 100;
    static constexpr int kSettingsZ = 200;
    static constexpr int kMusicSwitchTag = 12;
    static constexpr int kSoundSwitchTag = 13;
    static constexpr int kBloodSwitchTag = 14;
    // The pause menu's items, in their order in the menu.
    enum PauseItem { PAUSE_COVER, PAUSE_BACK, PAUSE_RESTART, PAUSE_RESUME, PAUSE_SETTINGS };

    static FightUILayer* create();
    ~FightUILayer() override;
    bool init() override;
    void onExit() override;

    // ---- Read-outs ----------------------------------------------------------------------------
    void selfBeHurtHandler(engine::Ref* event);
    void fightPointUpdateHandler(engine::Ref* event);
    void bossNotifyHandler(engine::Ref* event);
    void onBossComing(engine::Ref*) {}
    void AddScore(engine::Ref*);
    void UpdateRemainingTime(engine::Ref*);
    // A boss died: the time line shows its whole fill.
    void gameWin(engine::Ref*);
    void bloodWarning();
    void updateSoldierValid();

    // ---- Buttons ------------------------------------------------------------------------------
    void soilderClickCallBack(engine::Ref* item);
    void useSkillHanler(engine::Ref* item);
    void ChongDianClick(engine::Ref* item);
    // true turns the HUD menu's touches off.
    void SetPause(bool pause);
    void onPauseFightUILayer(engine::Ref* event);
    // Debug: every enemy takes damage equal to its health. No control calls it.
    void onKillAllClick();

    // ---- What the tutorial's skill and unit lessons ask ------------------------------------
    // Whether a press of the first skill button (the right-most one) fires, now or once its
    // running cooldown has ended; false without one.
    bool CanFireFirstSkill() const { return m_pFirstSkillIcon.get() != nullptr; }
    // Whether a press of the first unit button (the left-most one) calls, now or once its
    // running cooldown has ended: the battle points pay for the call and it is no hero who
    // stands on the field. False without one.
    bool CanCallFirstUnit() const;

    // ---- Pause menu and settings (FightUILayerPause.cpp) --------------------------------------
    void paseCallBack(engine::Ref* = nullptr);
    void onAppPauseGame(engine::Ref* = nullptr) { paseCallBack(); }
    void resumeCallBack(engine::Ref* = nullptr);
    void backCallBack(engine::Ref* = nullptr);
    void restartCallBack(engine::Ref* = nullptr);
    void SystemSet(engine::Ref* = nullptr);
    void CloseSysSet(engine::Ref* = nullptr);
    void CloseSysSetDelay();
    void valueChanged(engine::ControlSwitch* control);
    void SysSetclose();

    // ---- Figures the read-outs show -----------------------------------------------------------
    // The health percentage text of blood h of m: ratio cut to 0 below, "%.2d" above 9.
    static std::string PercentText(float blood, float total);
    // Minutes, seconds and milliseconds of the attack countdown.
    struct Countdown {
        int minutes = 0;
        int seconds = 0;
        int ms = 0;
    };
    static Countdown SplitRemainingTime(float seconds);
    // The boss text as the strip shows it: "\n" (backslash, n) becomes a line break, and a
    // character cut at the end of the event's buffer is dropped.
    static std::string BossText(std::string_view raw);

    // Read by the pause logic, the screens and the tests.
    MyMenu* getHudMenu() const { return m_pHudMenu.get(); }
    MyMenu* getPauseMenu() const { return m_pPauseMenu.get(); }
    engine::Sprite* getSettingsPanel() const { return m_pSettingsPanel.get(); }
    FightPointBar* getPointBar() const { return m_pPointBar.get(); }
    TimeLineBar* getTimeLine() const { return m_pTimeLine.get(); }
    engine::Sprite* getHpFill() const { return m_pHpFill.get(); }
    engine::Sprite* getHpWarning() const { return m_pHpWarning.get(); }
    engine::Sprite* getHpPercent() const { return m_pHpPercent.get(); }
    engine::Sprite* getBossNotice() const { return m_pBossNotice.get(); }
    NumberSprite* getSupplyCount() const { return m_pSupplyCount.get(); }
    float getHpFillWidth() const { return m_fHpFillWidth; }
    engine::Array* getSoldierIcons() const { return m_pSoldierIcons.get(); }
    engine::MenuItemSprite* getPauseItem() const;

private:
    void showIcons();
    void buildHealthBar();
    void buildCallButtons();
    void buildModePlates(engine::MenuItem* pauseItem);
    void buildPauseMenu();
    void registerObservers();
    void removeObservers();
    // Leaving the battle: the point gauge and the HUD stop following points, health and the
    // mode's figure.
    void stopFollowing();
    void leaveBattle();
    engine::Node* plate(int tag) const { return getChildByTag(tag); }

    engine::WeakRef<MyMenu> m_pHudMenu;
    engine::WeakRef<MyMenu> m_pPauseMenu;
    engine::WeakRef<engine::Sprite> m_pSettingsPanel;
    engine::WeakRef<FightPointBar> m_pPointBar;
    engine::WeakRef<engine::Sprite> m_pHpFill;
    engine::WeakRef<engine::Sprite> m_pHpFrame;
    engine::WeakRef<TimeLineBar> m_pTimeLine;
    float m_fHpFillWidth = 0;
    engine::RefPtr<engine::Array> m_pSoldierIcons;
    engine::WeakRef<FightSkillIcon> m_pFirstSkillIcon;
    engine::WeakRef<engine::Sprite> m_pHpWarning;
    engine::WeakRef<engine::Sprite> m_pHpPercent;
    engine::WeakRef<engine::Sprite> m_pBossNotice;
    engine::WeakRef<NumberSprite> m_pSupplyCount;
};
