// The title scene: the timed title animation, the nickname panel and registration of a new
// player with the game server, the name plate, the settings panel (music, sound effects, health
// bars) and the contact box, and a tap anywhere that leads to the town.
#pragma once

#include "engine/ControlSwitch.h"
#include "engine/EditBox.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "net/ReplyHooks.h"
#include "view/map/BaseEffect.h"

#include <cstdint>
#include <string>

#include "view/scene/MyDialog.h"

class LoginScene : public engine::Layer, public engine::EditBoxDelegate, public RegisterReplyTarget {
public:
    // Tags: the layer in its scene, and the children other code finds.
    static constexpr int kSceneTag = 20;
    static constexpr int kMenuLayerTag = 1;
    static constexpr int kEditBoxTag = 3;
    static constexpr int kTapPromptTag = 15;
    static constexpr int kSettingsMenuTag = 16;
    static constexpr int kTouchLayerTag = 19;
    static constexpr int kContactMenuTag = 1;
    static constexpr int kMusicSwitchTag = 12;
    static constexpr int kSoundSwitchTag = 13;
    static constexpr int kBloodSwitchTag = 14;
    static constexpr int kStarCount = 7;
    static constexpr int kStarRuns = 16;

    static engine::Scene* scene();
    static engine::Scene* BackToLoginScene() { return scene(); }
    static LoginScene* create() { return engine::createAutoreleased<LoginScene>(); }
    bool init() override;
    void onEnter() override;
    void keyBackClicked() override;
    void editBoxReturn(engine::EditBox*) override {}

    // Title animation.
    void GameLogoShow();
    void ShowStar();
    void destoryStar();
    void PlayShineEffect();
    void DestroyShineEft();

    // Name step.
    void showName();
    void NameCallBack();
    void RegisterSuccess(uint32_t uid, uint32_t gold) override;
    void RegisterFaild(const std::string& text) override;
    void VisibleEditBox();
    void NameNext();

    // Panels.
    void MoveCurDialog(const engine::Vec2& to);
    void MovedCurDialogCallback();
    void SystemSetCallBack();
    void valueChanged(engine::ControlSwitch* control);
    void CloseSysSet();
    void CloseSysSetDelay();
    void ContectBox();
    void closeContectBox();

    void ChangeToTownScene();

    MyDialog* currentPanel() const { return m_pCurDialog.get(); }
    bool isPanelMoving() const { return m_bPanelMoving; }
    engine::Sprite* contactBox() const { return m_pContectBox.get(); }
    const std::string& registeringName() const { return m_strNickName; }

private:
    // The nickname edit box on the scene (z 9999, tag 3), known to the panel too.
    engine::EditBox* addEditBox(bool visible);
    // Empties the edit box, removes it from the scene and makes both forget it.
    void dropEditBox();
    // Drops the edit box and shows the text in a box whose OK brings back an empty one.
    void refuseName(const std::string& text);
    void removeCurrentPanel();
    void setTapLayerEnabled(bool enabled);
    void setMenusEnabled(bool enabled);
    void addSettingsRow(MyDialog* panel, float y, const char* caption, int tag, int profileSwitch);

    bool m_bPanelMoving = false;
    engine::RefPtr<MyDialog> m_pCurDialog;
    engine::WeakRef<engine::Sprite> m_pTitle;
    engine::WeakRef<BaseEffect> m_pShine;
    engine::WeakRef<engine::Sprite> m_pContectBox;
    int m_iStarStep = 0;
    std::string m_strNickName;
    // A registration is on its way: OK sends no second one.
    bool m_bRegistering = false;
};
