// The screen between the war-select board and the battle: the level's map as a backdrop, its
// enemies standing on the right, the level number, and two panels in turn (soldiers, then
// skills) with Back and Continue. The selection lives in the battle model's two lists.
#pragma once

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

class SoldierSelectPanel;
class SkillSelectPanel;

class PrewarScene : public engine::Layer {
public:
    static constexpr int kMenuTag = 4;
    static constexpr float kTimeTickSeconds = 10;
    // The extra wait after a panel's slide before the next one comes.
    static constexpr float kPanelSettleSeconds = 0.2f;

    static engine::Scene* scene();
    static PrewarScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void continueBtnTouchCallback(engine::Ref* sender);
    void backBtnTouchCallback(engine::Ref* sender);
    void selfShowComplete();
    void panelHideCompelte();
    void onUpdate(float dt);
    void showCurrentLevelEnemy();
    void SetEnableClick(bool enable) { m_bEnableClick = enable; }

    int getStep() const { return m_iStep; }
    bool isClickEnabled() const { return m_bEnableClick; }
    SoldierSelectPanel* getSoldierPanel() const { return m_pSoldierPanel.get(); }
    SkillSelectPanel* getSkillPanel() const { return m_pSkillPanel.get(); }
    engine::MenuItem* getBackButton() const { return m_pBackBtn.get(); }
    engine::MenuItem* getContinueButton() const { return m_pContinueBtn.get(); }

private:
    void addBackdrop();
    // Slides `panel` in at the panel depth (it was created once and may be re-added).
    void showPanel(engine::Layer* panel);

    int m_iStep = 1;
    engine::RefPtr<SoldierSelectPanel> m_pSoldierPanel;
    engine::RefPtr<SkillSelectPanel> m_pSkillPanel;
    engine::WeakRef<engine::MenuItem> m_pBackBtn;
    engine::WeakRef<engine::MenuItem> m_pContinueBtn;
    bool m_bEnableClick = true;
};
