// The HUD's pause menu and settings panel. Pausing is the director's global pause: the
// battlefield's step, the model's tick, the sound queue and every action stop together, the
// sound effects pause and the music plays on.
#include "view/scene/SceneFade.h"
#include "view/ui/FightUILayer.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "view/map/MainPlayerHurtEvent.h"
#include "view/scene/FightSceneEvent.h"
#include "view/scene/TownScene.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightPointBar.h"
#include "view/widget/MyMenu.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

namespace {
// Opacities are 8-bit, with 255 fully opaque, so 200 lets about a fifth of the frozen battlefield
// show through the cover, and 230 leaves the settings panel nearly solid.
constexpr uint8_t kCoverOpacity = 200;
constexpr uint8_t kPanelOpacity = 230;
constexpr float kCaptionSize = 45, kCaptionDrop = 45;
const engine::Size kCaptionBox{512, 64};
constexpr float kSettingsItemMargin = 30;
constexpr float kPanelOffstage = 300;
constexpr float kCloseInset = 20;
constexpr float kRowX = 320, kRowLabelX = 70;
constexpr int kCloseSound = 1000009;

struct SwitchRow {
    int tag;
    // Index handed to getSystemState when the switch is built. valueChanged writes the same
    // setting back with literal numbers, so the two must agree.
    int setting;  // SystemSet_Type
    float y;
    const char* caption;
};
// Each row pairs a switch tag with its setting number, and the rows sit 65 apart (210, 145, 80). A
// new row also needs a case in valueChanged; without one its tag falls to the default branch and
// nothing is stored.
constexpr SwitchRow kRows[] = {
    {FightUILayer::kMusicSwitchTag, 1, 210, "音乐"},
    {FightUILayer::kSoundSwitchTag, 2, 145, "音效"},
    {FightUILayer::kBloodSwitchTag, 3, 80, "血条"},
};

// Returns null when the images give no item, so callers check before placing it. A null caption
// gives a bare button, as the settings item uses. The caption is a child of the button and so
// moves and hides with it.
engine::MenuItemImage* pauseButton(const char* normal, const char* selected, const char* caption,
                                   engine::MenuItem::Callback callback) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, std::move(callback), true);
    if (!item || !caption) return item;
    if (engine::Label* label = engine::Label::create(caption, "Arial", kCaptionSize, kCaptionBox,
                                                     engine::TextHAlignment::Center, engine::TextVAlignment::Center)) {
        label->setPosition(item->getContentSize().width / 2, -kCaptionDrop);
        item->addChild(label);
    }
    return item;
}
}  // namespace

// Builds the menu once, hidden and disabled; pausing and resuming then flip those two flags. The
// order of the addChild calls is the order PauseItem names (cover, back, restart, resume,
// settings), so a new or moved item means changing that enum too.
void FightUILayer::buildPauseMenu() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    MyMenu* menu = MyMenu::create();
    if (!menu) return;
    if (engine::MenuItemImage* cover = engine::MenuItemImage::create("black", "black", [](engine::Ref*) {}, true)) {
        cover->setPosition(0, 0);
        // Scale is window size over image size, so the cover fills the window whatever the image
        // measures: a 100-wide image in a 960-wide window is stretched 9.6 times.
        cover->setScaleX(win.width / cover->getContentSize().width);
        cover->setScaleY(win.height / cover->getContentSize().height);
        cover->setEnabled(false);
        cover->setOpacity(kCoverOpacity);
        menu->addChild(cover);
    }
    // The caption is fixed here, when the menu is built, while backCallBack reads the mode again
    // at the press; the two match as long as the mode doesn't change during a battle.
    const char* backCaption = GameConfig::IsEndlessMode ? "保存退出" : "返回关卡";
    struct Button {
        const char* normal;
        const char* selected;
        const char* caption;
        float x;
        engine::MenuItem::Callback callback;
    };
    // The x values are offsets from the middle of the window: at a width of 960 the buttons stand
    // at -240, 0 and 240. The callbacks hold a raw this, so the items must not outlive the layer.
    const Button buttons[] = {
        {"FightSceneIcons/BtnBack", "FightSceneIcons/BtnBackCur", backCaption, -win.width / 4,
         [this](engine::Ref* s) { backCallBack(s); }},
        {"FightSceneIcons/BtnRestart", "FightSceneIcons/BtnRestartCur", "重新开始", 0,
         [this](engine::Ref* s) { restartCallBack(s); }},
        {"FightSceneIcons/BtnResume", "FightSceneIcons/BtnResumeCur", "继续游戏", win.width / 4,
         [this](engine::Ref* s) { resumeCallBack(s); }},
    };
    for (const Button& button : buttons) {
        // The callback is copied into the item, so it stays valid after the local array is gone.
        if (engine::MenuItemImage* item = pauseButton(button.normal, button.selected, button.caption, button.callback)) {
            item->setPosition(button.x, 0);
            menu->addChild(item);
        }
    }
    if (engine::MenuItemImage* settings =
            pauseButton("LoginUI/set", "LoginUI/setCur", nullptr, [this](engine::Ref* s) { SystemSet(s); })) {
        // With the anchor in the corner, the margin is measured to the button's edge and not its
        // centre: in a 960 by 640 window the corner lands at (-450, -290).
        settings->setAnchorPoint({0, 0});
        settings->setPosition(-win.width / 2 + kSettingsItemMargin, -win.height / 2 + kSettingsItemMargin);
        menu->addChild(settings);
    }
    menu->setVisible(false);
    menu->setEnabled(false);
    addChild(menu, kPauseMenuZ);
    // The member is a weak reference and the layer's child list keeps the menu alive, which is why
    // each use fetches it and checks for null.
    m_pPauseMenu = menu;
}

// Does nothing while the layer has no parent, since the result screen is looked up among the
// parent's children.
void FightUILayer::paseCallBack(engine::Ref*) {
    engine::Node* parent = getParent();
    if (!parent) return;
    engine::Director* director = engine::Director::getInstance();
    // The cast gives null both when no child has the tag and when the child is of another type;
    // either way the normal pause follows. So does a result layer whose m_bEntered is still false.
    const auto* result = dynamic_cast<const CFightResultUILayer*>(parent->getChildByTag(CFightResultUILayer::kTag));
    if (result && result->m_bEntered) {
        // The battle is over and its result shows: a pause request only resumes.
        director->resume();
        CSound::GetInstance()->ApplicationResume();
        director->startAnimation();
        return;
    }
    CSound::GetInstance()->ApplicationPause(false);
    director->pause();
    if (MyMenu* menu = m_pPauseMenu.get()) {
        menu->setVisible(true);
        menu->setEnabled(true);
    }
    // The HUD's buttons stay off for as long as the battle is paused. Each path that lets the
    // battle go on has to turn them on again, as resumeCallBack does.
    if (MyMenu* hud = m_pHudMenu.get()) hud->setEnabled(false);
}

void FightUILayer::resumeCallBack(engine::Ref*) {
    engine::Director* director = engine::Director::getInstance();
    // Nothing is touched unless the director is paused. After leaveBattle has resumed it, a late
    // call here can't switch the HUD's buttons back on during the change of scene.
    if (!director->isPaused()) return;
    CSound::GetInstance()->ApplicationResume();
    director->resume();
    if (MyMenu* menu = m_pPauseMenu.get()) {
        menu->setVisible(false);
        menu->setEnabled(false);
    }
    if (MyMenu* hud = m_pHudMenu.get()) hud->setEnabled(true);
}

// Both ways out of the battle call this first, before the director runs again. The mode picks the
// last observer to drop: the score in endless mode, the countdown otherwise.
void FightUILayer::stopFollowing() {
    if (FightPointBar* bar = m_pPointBar.get()) bar->destory();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.removeObserver(this, FightPointIncreaseEvent::UPDATE_POINT);
    center.removeObserver(this, MainPlayerHurtEvent::SELF_BE_HURT);
    center.removeObserver(this, GameConfig::IsEndlessMode ? FightSceneEvent::ADD_SCORE : FightSceneEvent::UPDATE_TIME);
}

// The pause belongs to the director and not to this scene, so without the resume the next scene
// would start frozen. Disabling the menu keeps a second press from leaving twice; it stays
// visible.
void FightUILayer::leaveBattle() {
    CSound::GetInstance()->ApplicationResume();
    engine::Director::getInstance()->resume();
    if (MyMenu* menu = m_pPauseMenu.get()) menu->setEnabled(false);
}

void FightUILayer::backCallBack(engine::Ref*) {
    stopFollowing();
    if (GameConfig::IsEndlessMode) {
        ConfigData::GetInstance()->SaveConfig();
        CSound::GetInstance()->StopSound();
        // The board is built before the battle is let go, and a null result is handled below.
        engine::Scene* board = TownScene::BackToWarSelect(static_cast<int>(ConfigData::GetInstance()->getCurChoose()));
        leaveBattle();
        if (board) {
            fadeToScene(board);
        } else {
            // No board to go to: the battle goes on, with its controls back.
            if (MyMenu* menu = m_pPauseMenu.get()) menu->setVisible(false);
            if (MyMenu* hud = m_pHudMenu.get()) hud->setEnabled(true);
        }
        return;
    }
    // This layer must still exist when the post returns, because leaveBattle goes on to use its
    // members.
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::CHANGE_TO_PREWAR_SCENE);
    leaveBattle();
}

void FightUILayer::restartCallBack(engine::Ref*) {
    stopFollowing();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    if (GameConfig::IsEndlessMode) {
        // The stored enemies and soldiers are dropped and the type set to new before the
        // notification goes out, so whoever handles it already finds a fresh run and not the old
        // snapshot.
        EndlessData* snapshot = EndlessData::GetInstance();
        snapshot->DeleteMapEnemyList();
        snapshot->DeleteMapSoldierList();
        snapshot->SetEndlessType(ENDLESS_NEW);
        center.postNotification(FightSceneEvent::CHANGE_TO_PREWAR_SCENE);
    } else {
        center.postNotification(FightSceneEvent::RESTART_SCENE);
    }
    leaveBattle();
}

// The panel is built anew at each opening and destroyed at closing, so its switches start from the
// profile's current values. The director stays paused throughout.
void FightUILayer::SystemSet(engine::Ref*) {
    // The menu goes while the panel is open: its captions would show through the panel.
    if (MyMenu* menu = m_pPauseMenu.get()) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    engine::Sprite* panel = engine::Sprite::create("LoginUI/setbg", true);
    if (!panel) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel->setOpacity(kPanelOpacity);
    panel->setPosition(win.width + kPanelOffstage, win.height / 2);
    const engine::Size size = panel->getContentSize();
    if (engine::MenuItemImage* close = engine::MenuItemImage::create("CommonUI/closenew", "CommonUI/closecur",
                                                                     [this](engine::Ref* s) { CloseSysSet(s); }, true)) {
        if (engine::Menu* closeMenu = engine::Menu::create({close})) {
            closeMenu->setPosition(size.width - kCloseInset, size.height - kCloseInset);
            panel->addChild(closeMenu);
        }
    }
    const ConfigData* profile = ConfigData::GetInstance();
    for (const SwitchRow& row : kRows) {
        if (engine::Sprite* mask = engine::Sprite::create("LoginUI/mask", true)) {
            mask->setPosition(kRowX, row.y);
            panel->addChild(mask);
        }
        engine::ControlSwitch* control = engine::ControlSwitch::create(
            engine::Sprite::create("LoginUI/mask1", true), engine::Sprite::create("LoginUI/switch-on", true),
            engine::Sprite::create("LoginUI/switch-off", true), engine::Sprite::create("LoginUI/switch-thumb", true),
            engine::Label::create("On", "黑体", 30), engine::Label::create("Off", "黑体", 30));
        if (control) {
            control->setPosition(kRowX, row.y);
            // The tag is all valueChanged has to tell the three switches apart.
            control->setTag(row.tag);
            // The stored state is set before the handler is attached, so filling in the panel
            // can't run valueChanged and write the settings back.
            control->setOn(profile->getSystemState(row.setting), true);
            control->setValueChangedHandler([this](engine::ControlSwitch* c) { valueChanged(c); });
            panel->addChild(control);
        }
        if (StrokeLabel* caption =
                StrokeLabel::create(row.caption, 40, {0, 0, 0}, {0, 0.5f}, GameConfig::GAME_FONT, {220, 220, 60})) {
            caption->setPosition(kRowLabelX, row.y);
            panel->addChild(caption);
        }
    }
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel, kSettingsZ);
    m_pSettingsPanel = panel;
}

// valueChanged has already applied each switch as it was flipped; closing the panel is where
// SaveConfig is called, once for all of them. The pause menu returns last, when the panel is gone.
void FightUILayer::CloseSysSet(engine::Ref*) {
    CSound::GetInstance()->PlaySound(kCloseSound);
    ConfigData::GetInstance()->SaveConfig();
    CloseSysSetDelay();
    SysSetclose();
}

// The panel is removed within this call. With no panel open it merely clears the reference, so
// calling it twice does no harm.
void FightUILayer::CloseSysSetDelay() {
    if (engine::Sprite* panel = m_pSettingsPanel.get()) {
        panel->removeAllChildrenWithCleanup(true);
        panel->removeFromParentAndCleanup(true);
    }
    m_pSettingsPanel = nullptr;
}

// Brings back the pause menu that SystemSet hid. The battle is still paused and the HUD still
// disabled until resumeCallBack.
void FightUILayer::SysSetclose() {
    if (MyMenu* menu = m_pPauseMenu.get()) {
        menu->setEnabled(true);
        menu->setVisible(true);
    }
}

// Needs a non-null control. The numbers 1, 2 and 3 written below are the setting column of kRows.
void FightUILayer::valueChanged(engine::ControlSwitch* control) {
    const bool on = control->isOn();
    engine::Log::info(on ? "On" : "Off");
    ConfigData* profile = ConfigData::GetInstance();
    CSound* sound = CSound::GetInstance();
    switch (control->getTag()) {
    case kMusicSwitchTag:
        engine::Log::info(on ? "Music On" : "Music Off");
        if (on) {
            profile->setSystemStatetrue(1);
            sound->SetMuteMusic(false);
        } else {
            profile->setSystemStatefalse(1);
            sound->PauseMusic();
            sound->SetMuteMusic(true);
        }
        break;
    case kSoundSwitchTag:
        engine::Log::info(on ? "Sound On" : "Sound Off");
        if (on) profile->setSystemStatetrue(2); else profile->setSystemStatefalse(2);
        // The profile stores "on" while the sound player takes "mute", hence the negation: a
        // switch turned on stores true and passes false.
        sound->SetMuteSound(!on);
        break;
    // Unlike the two sound switches, this one changes the profile and nothing else here.
    case kBloodSwitchTag:
        engine::Log::info(on ? "Blood On" : "Blood Off");
        if (on) profile->setSystemStatetrue(3); else profile->setSystemStatefalse(3);
        break;
    default: break;
    }
}
