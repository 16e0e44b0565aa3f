/*
 * Plays the timed title intro, settles the player's name, then shows the start screen with its tap
 * layer, settings panel and contact box. GameLogoShow sets the whole intro on timers, and
 * PlayShineEffect ends it by calling showName. A new player goes through NameCallBack, the
 * server's reply and RegisterSuccess, while a returning one goes straight to NameNext, which
 * builds the start screen. The name panel and the settings panel share m_pCurDialog, and
 * m_bPanelMoving keeps settings from opening or closing during a slide. ChangeToTownScene applies
 * the saved sound switches and fades to the town.
 */
#include "view/scene/LoginScene.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Utf8.h"
#include "net/CMyUtils.h"
#include "net/DeviceInfoDelegate.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "platform/TDCCAccount.h"
#include "view/scene/MyDialog.h"
#include "view/scene/NicknameRules.h"
#include "view/scene/PictureCaches.h"
#include "view/scene/SceneEffects.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TouchLayer.h"
#include "view/scene/TownScene.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"

#include <array>
#include <cstdio>

namespace {

// Notification that asks for a new edit box after a refusal has removed the old one. showName
// starts listening for it and NameNext stops.
constexpr const char* kEditVisible = "LoginSceneEditVisible";
// Goes into both the token and the "os" field of the registration, so the two stay equal.
constexpr const char* kOs = "android";
constexpr const char* kRegisterPath = "User/newgame/";
constexpr const char* kNoNetwork = "注册昵称需要连接网络！";
// Shown when the server refuses a name without saying why.
constexpr const char* kRefusedWithoutText = "注册失败，请稍后再试";

// The contact box's values, fixed for the build.
constexpr const char* kContactText = "官方玩家群：188650321\n客服电话：400-820-8650";
constexpr float kContactTextFromTop = 100;

// Layout in design units (origin bottom left); r is the root-node scale.
constexpr float kPanelOffscreen = 500;
constexpr engine::Size kEditBoxSize{300, 50};
constexpr float kEditBoxRaise = 35;
// In the name panel's own coordinates, since the button's menu sits at the panel's origin.
constexpr engine::Vec2 kNameOk{250, 90};
// Points in the title picture's coordinates, because the stars are the title's children and so
// move and scale with it.
constexpr std::array<engine::Vec2, 10> kStarPoints{{{800, 250}, {700, 200}, {530, 160}, {450, 160}, {300, 50},
                                                    {250, 280}, {20, 20}, {900, 180}, {900, 100}, {720, 20}}};
constexpr engine::Color3B kSettingsText{220, 220, 60};

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }
float r() { return CGameScale::ms_fRootNodeScale; }
// Scale of the start screen's buttons and their offsets from the edges, kept apart from the
// root-node scale r().
float u() { return CGameScale::ms_fScaleRatioUI; }
// The title's resting scale: 0.8 of the width on a 1136-wide layout.
float titleScale() { return 0.8f * window().width / 1136 * r(); }

// The result can be null; code that places a picture tests for that and leaves out just that
// piece.
engine::Sprite* sprite(const char* picture) { return engine::Sprite::create(picture, true); }

}  // namespace

// When the layer cannot be created the scene is still returned, only empty, so the caller gets a
// scene in either case.
engine::Scene* LoginScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoginScene* layer = create()) scene->addChild(layer, 0, kSceneTag);
    return scene;
}

bool LoginScene::init() {
    if (!engine::Layer::init()) return false;
    purgePictureCaches();
    m_bPanelMoving = false;
    m_pCurDialog = nullptr;
    // Without this the layer would not receive the back key that keyBackClicked answers.
    setKeypadEnabled(true);
    return true;
}

void LoginScene::onEnter() {
    engine::Layer::onEnter();
    // The intro is built from a scheduled call rather than inside onEnter, so the layer has
    // finished entering before its children and timers are added.
    scheduleOnce("LoginScene::GameLogoShow", [this](float) { GameLogoShow(); });
}

void LoginScene::keyBackClicked() {
    engine::Log::info("LoginScene::keyBackClicked");
    Platform::showCloseDialog();
}

// Builds the intro and starts its timers together, so the delays below all count from this call.
// With r() at 1, the stars start at 1.8 s, the side figures slide in at 2.2 s, the title shrinks
// and the shine begins at 2.5 s, and the stars are removed at 2.8 s. Changing one time means
// checking it against the others.
void LoginScene::GameLogoShow() {
    const engine::Size w = window();
    const engine::Vec2 centre{w.width / 2, w.height / 2};

    if (engine::Sprite* back = sprite("LoginUI/LoginSceneBg")) {
        back->setPosition(centre);
        back->setScale(1.3f * r());
        back->runAction(engine::ScaleTo::create(1.5f, r()));
        addChild(back, 0);
    }
    if (engine::Sprite* front = sprite("LoginUI/frontbg")) {
        front->setAnchorPoint({0.5f, 0});
        front->setPosition({w.width / 2, 0});
        addChild(front, 2);
    }
    // Added empty. NameNext later puts the settings and contact buttons in it, and setMenusEnabled
    // finds them through this tag.
    addChild(engine::Layer::create(), 2, kMenuLayerTag);

    const float resting = titleScale();
    engine::Sprite* title = sprite("LoginUI/GameName");
    // Stored even when null; ShowStar, destoryStar and PlayShineEffect each test it before use.
    m_pTitle = title;
    if (title) {
        title->setPosition({w.width / 2, w.height / 2 + 60 * r()});
        title->setScale(1.2f * r());
        // The title settles for 1.8 s, rests for 0.7 s, then drops to 0.2 and springs back within
        // 0.2 s, ending at 2.7 s at its resting scale.
        title->runAction(engine::Sequence::create(engine::ScaleTo::create(1.8f, resting), engine::DelayTime::create(0.7f),
                                                  engine::ScaleTo::create(0.05f, 0.2f * r()),
                                                  engine::ScaleTo::create(0.15f, resting)));
        addChild(title, 1);
        // Tags run from 1 to kStarCount, the same range ShowStar and destoryStar look up. The
        // stars stay hidden until the first ShowStar.
        for (int tag = 1; tag <= kStarCount; ++tag) {
            engine::Sprite* star = sprite("LoginUI/star");
            if (!star) break;
            star->setVisible(false);
            title->addChild(star, 0, tag);
        }
    }
    if (engine::Sprite* flash = engine::Sprite::create("alphaMask01.png")) {
        flash->setPosition(centre);
        flash->setScale(10 * r());
        // Starts at 100 out of 255, so the flash is a partial veil that fades out in 1.2 s.
        flash->setOpacity(100);
        flash->runAction(engine::FadeTo::create(1.2f, 0));
        addChild(flash, 1);
    }
    // Reset before scheduling, because ShowStar counts its own runs to recognise the last one.
    m_iStarStep = 0;
    // The repeat count excludes the first call, so kStarRuns - 1 repeats give kStarRuns runs in
    // all.
    schedule("LoginScene::ShowStar", [this](float) { ShowStar(); }, 0.05f * r(), kStarRuns - 1, 1.8f * r());
    scheduleOnce("LoginScene::destoryStar", [this](float) { destoryStar(); }, 2.8f);

    const float walkY = w.height / 3;
    if (engine::Sprite* zhanlang = sprite("LoginUI/zhanlang")) {
        zhanlang->setScale(r());
        // Starts beyond the right edge. On a window 1136 wide it moves from x 1586 to x 1016 in
        // 0.1 s, after waiting 2.2 s.
        zhanlang->setPosition({w.width + 450, walkY + 20 * r()});
        zhanlang->runAction(engine::Sequence::create(
            engine::DelayTime::create(2.2f),
            engine::MoveTo::create(0.1f, {w.width - 120 * w.width / 1136, walkY + 20 * r()})));
        addChild(zhanlang, 0);
    }
    if (engine::Sprite* wangai = sprite("LoginUI/wangai")) {
        wangai->setScale(r());
        // Comes from beyond the left edge: on a window 1136 wide, from x -350 to x 220, timed with
        // the figure on the right.
        wangai->setPosition({-350, walkY});
        wangai->runAction(engine::Sequence::create(engine::DelayTime::create(2.2f),
                                                   engine::MoveTo::create(0.1f, {220 * w.width / 1136, walkY})));
        addChild(wangai, 0);
    }
    scheduleOnce("LoginScene::PlayShineEffect", [this](float) { PlayShineEffect(); }, 2.5f);
}

// Moves the stars to random points on each run and hides them on the last, when the step reaches
// kStarRuns. Two stars may draw the same point.
void LoginScene::ShowStar() {
    ++m_iStarStep;
    engine::Random& random = engine::Random::stream("title stars");
    for (int tag = 1; tag <= kStarCount; ++tag) {
        // Drawn before the star is looked up, so a run takes kStarCount numbers from the stream
        // even when stars are missing or being hidden.
        const uint32_t point = random.below(static_cast<uint32_t>(kStarPoints.size()));
        engine::Sprite* title = m_pTitle.get();
        engine::Node* star = title ? title->getChildByTag(tag) : nullptr;
        if (!star) continue;
        star->setVisible(m_iStarStep < kStarRuns);
        if (m_iStarStep < kStarRuns) star->setPosition(kStarPoints[point]);
    }
}

void LoginScene::destoryStar() {
    engine::Sprite* title = m_pTitle.get();
    if (!title) return;
    for (int tag = 1; tag <= kStarCount; ++tag) title->removeChildByTag(tag);
}

// Adds the lasting glow around the title, then hands over to the name step. showName is called
// whether or not the pictures loaded, since the start screen depends on it.
void LoginScene::PlayShineEffect() {
    const engine::Size w = window();
    const engine::Vec2 glow{w.width / 2, w.height / 2 + 60 * r()};
    if (engine::Sprite* title = m_pTitle.get()) {
        if (BaseEffect* shine = SceneEffects::loop("shine", "effect/shine", 5)) {
            shine->setPosition({200, 200});
            title->addChild(shine);
            // Kept so that DestroyShineEft can release the looping effect before the scene
            // changes.
            m_pShine = shine;
        }
    }
    if (engine::Sprite* lights = sprite("LoginUI/lights")) {
        lights->setPosition(glow);
        lights->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 10)));
        addChild(lights, 0);
    }
    if (engine::Sprite* point = sprite("LoginUI/lightspoint")) {
        point->setPosition(glow);
        point->setScale(1.4f * r());
        addChild(point, 0);
    }
    showName();
}

// May be called again or without a shine: the pointer is tested first and cleared afterwards.
void LoginScene::DestroyShineEft() {
    if (BaseEffect* shine = m_pShine.get()) shine->ReleaseAll();
    m_pShine = nullptr;
}

// Only a new player gets the panel. It is created off the right edge and slid to the centre once
// its button, edit box and observer are in place.
void LoginScene::showName() {
    if (!ConfigData::GetInstance()->GetIsNewPlayer()) {
        NameNext();
        return;
    }
    const engine::Size w = window();
    removeCurrentPanel();
    m_pCurDialog = MyDialog::create("LoginUI/name");
    if (!m_pCurDialog) return;
    m_pCurDialog->setOpacity(230);
    m_pCurDialog->setPosition({w.width + kPanelOffscreen, w.height / 2});
    addChild(m_pCurDialog.get(), 3);
    if (auto* ok = engine::MenuItemImage::create("LoginUI/SureBtn", "LoginUI/SureBtnCur",
                                                 [this](engine::Ref*) { NameCallBack(); }, true)) {
        ok->setPosition(kNameOk);
        engine::Menu* menu = engine::Menu::create({ok});
        menu->setPosition({0, 0});
        m_pCurDialog->addChild(menu);
    }
    // Hidden at first because the box is a child of the layer, not of the panel, and would not
    // slide along. MovedCurDialogCallback shows it when the panel arrives. The panel must already
    // exist here, as addEditBox links the box to it.
    addEditBox(false);
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { VisibleEditBox(); }, kEditVisible);
    MoveCurDialog({w.width / 2, w.height / 2});
}

// Creates the box at the panel's resting place in window coordinates and records it in the current
// panel. That link is what later code tests to learn whether a box exists. Returns null when the
// frame or the box cannot be made.
engine::EditBox* LoginScene::addEditBox(bool visible) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("CommonUI/Editbg.png");
    engine::EditBox* box = frame ? engine::EditBox::create(kEditBoxSize, frame) : nullptr;
    if (!box) return nullptr;
    box->setMaxLength(NicknameRules::kMaxBytes);
    box->setDelegate(this);
    box->setText("");
    box->setPosition({window().width / 2, window().height / 2 + kEditBoxRaise});
    box->setVisible(visible);
    addChild(box, 9999, kEditBoxTag);
    if (m_pCurDialog) m_pCurDialog->setEditBox(box);
    return box;
}

// Keeps the text within a limit counted in bytes, not characters.
void LoginScene::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (text.size() <= NicknameRules::kMaxBytes) return;
    // Drops whole characters from the end, so a multi-byte character is not split. With a limit of
    // 10 bytes, say, four 3-byte characters (12 bytes) would be cut to three (9 bytes).
    std::size_t characters = engine::utf8::length(text);
    while (characters > 0 && engine::utf8::prefix(text, characters).size() > NicknameRules::kMaxBytes) --characters;
    box->setText(engine::utf8::prefix(text, characters));
}

// Removes the box and also clears the panel's link to it. VisibleEditBox makes a new box only when
// that link is null, so the two steps belong together.
void LoginScene::dropEditBox() {
    if (auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag))) {
        box->closeKeyboard();
        box->setText("");
        removeChild(box);
    }
    if (m_pCurDialog) m_pCurDialog->setEditBox(nullptr);
}

// The box is drawn at order 9999, so it is removed before the message appears. The name panel
// stays, and the kEditVisible notification brings back an empty box.
void LoginScene::refuseName(const std::string& text) {
    dropEditBox();
    KRMessageBox::showMsgBox(MSG_TYPE_LOGIN_TIP, text);
}

// Checks the network, then the name, and only then sends. A refusal at either check leaves
// m_bRegistering false, so the player can try again.
void LoginScene::NameCallBack() {
    // One registration at a time: its reply pairs the uid the server gave with the name sent.
    if (m_bRegistering) return;
    if (!ShowTip::CheckNetOK()) {
        refuseName(kNoNetwork);
        return;
    }
    auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag));
    // With no edit box the name is empty and goes through the same rules as a typed one.
    const std::string name = box ? box->getText() : std::string();
    if (const std::string refused = NicknameRules::refusal(name); !refused.empty()) {
        refuseName(refused);
        return;
    }
    // Kept for RegisterSuccess, which saves it; the edit box is emptied as soon as the request is
    // sent.
    m_strNickName = name;
    const std::string device = DeviceInfoDelegate::GetMacAddress();
    MsgReqRes* link = MsgReqRes::GetInstance();
    // Computed over the raw name and device id, whereas the body carries them URL-encoded.
    // Encoding them before this step would change the token.
    const std::string token = CMyUtils::md5hashfile(name + device + kOs + link->GetKey());
    // The device id comes from the host: encoded like the name, so that no "&" in it adds a field.
    const std::string body = "nickname=" + StringTool::UrlEncode(name) +
                             "&mac=" + StringTool::UrlEncode(device) + "&os=" + kOs + "&token=" + token;
    // The request layer logs the body with the device id and the token left out.
    ServerRequestSetup setup;
    setup.tag = "Register";
    setup.path = kRegisterPath;
    setup.body = [body](int) { return body; };
    setup.owner = this;
    setup.onReply = [this](const Json::Value& reply) {
        // Cleared before the answer is handled, so a refused name can be followed by another
        // attempt.
        m_bRegistering = false;
        MsgReqRes::AnswerRegistration(reply, *this);
    };
    // No answer arrived, so nothing is saved. The panel and its emptied edit box stay for another
    // attempt.
    setup.onFailure = [this](const ServerRequestFailure&) {
        m_bRegistering = false;
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, MsgReqRes::kNoResponse);
    };
    // Set before sending: if a callback ran inside send, setting it afterwards would overwrite the
    // callback's false and block further attempts.
    m_bRegistering = true;
    ServerRequest::send(std::move(setup));
    if (box) box->setText("");
}

// Slides the name panel out to the left, stores the new account, reports it to the analytics and
// opens the start screen. m_pCurDialog still holds the off-screen panel until removeCurrentPanel
// is next called.
void LoginScene::RegisterSuccess(uint32_t uid, uint32_t gold) {
    const engine::Size w = window();
    if (m_pCurDialog) m_pCurDialog->runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {-kPanelOffscreen, w.height / 2}));
    dropEditBox();
    ConfigData* profile = ConfigData::GetInstance();
    profile->setUID(uid);
    profile->SetNickName(m_strNickName);
    profile->SetIsFirstFalse();
    profile->SetGold(gold);
    // One save after the uid, name, first-run flag and gold are all set, so they are written
    // together.
    profile->SaveConfig();
    // The largest 32-bit uid, 4294967295, takes ten digits and a terminator, which fits in 16.
    char account[16];
    std::snprintf(account, sizeof account, "%u", uid);
    TDCCAccount* analytics = TDCCAccount::setAccount(account);
    analytics->setAccountType(1);
    analytics->setAccountName(profile->GetName().c_str());
    analytics->setLevel(static_cast<int>(profile->getHonor() / 10));
    analytics->setGender(0);
    engine::Log::info("=-=-=-=注册成功-=-=-=-=-");
    // Waits as long as the panel's slide, so the start screen appears once the panel has gone.
    scheduleOnce("LoginScene::NameNext", [this](float) { NameNext(); }, GameConfig::PANEL_CHANGE_TIME);
}

void LoginScene::RegisterFaild(const std::string& text) {
    refuseName(text.empty() ? kRefusedWithoutText : text);
}

// Does nothing when there is no panel or its box is still there, so a repeated notification does
// not add a second box. The new box is visible at once because the panel is already in place.
void LoginScene::VisibleEditBox() {
    if (!m_pCurDialog || m_pCurDialog->editBox()) return;
    addEditBox(true);
}

// Builds the start screen: the name on its plate, the settings and contact buttons, the blinking
// prompt and the tap layer. Reached directly for a returning player and after the slide for a
// newly registered one.
void LoginScene::NameNext() {
    const engine::Size w = window();
    m_pContectBox = nullptr;
    if (m_pCurDialog && m_pCurDialog->editBox()) m_pCurDialog->editBox()->setVisible(false);

    const engine::Vec2 plateAt{w.width / 2, w.height / 3 - 20};
    engine::Label* name = engine::Label::create(ConfigData::GetInstance()->GetName(), "Arial", 40);
    if (engine::Sprite* plate = sprite("CommonUI/bt")) {
        plate->setPosition(plateAt);
        // Stretches the plate to the name plus 20 units: a name 200 wide on a plate 110 wide gives
        // a scale of 2. The test avoids dividing by zero.
        if (plate->getContentSize().width > 0)
            plate->setScaleX((name->getContentSize().width + 20) / plate->getContentSize().width);
        addChild(plate, 3);
    }
    name->setPosition(plateAt);
    addChild(name, 3);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition({0, 0});
    if (auto* settings = engine::MenuItemImage::create("LoginUI/set", "LoginUI/setCur",
                                                       [this](engine::Ref*) { SystemSetCallBack(); }, true)) {
        settings->setPosition({100 * u(), 100 * u()});
        settings->setScale(u());
        menu->addChild(settings);
    }
    if (auto* contact = engine::MenuItemImage::create("LoginUI/contect", "LoginUI/contectcur",
                                                      [this](engine::Ref*) { ContectBox(); }, true)) {
        contact->setAnchorPoint({1, 0.5f});
        contact->setPosition({w.width, 100 * u()});
        contact->setScale(u());
        menu->addChild(contact);
    }
    if (engine::Node* menuLayer = getChildByTag(kMenuLayerTag)) menuLayer->addChild(menu, 0, kSettingsMenuTag);

    if (engine::Sprite* prompt = sprite("LoginUI/startclick")) {
        prompt->setPosition({w.width / 2, 150 * u()});
        prompt->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(1), engine::FadeIn::create(1))));
        addChild(prompt, 2, kTapPromptTag);
    }
    // Added only now, so the tap layer does not exist while a name is still being chosen.
    addChild(TouchLayer::create(), 3, kTouchLayerTag);
    engine::NotificationCenter::getInstance().removeObserver(this, kEditVisible);
}

// Slides the current panel and marks it as moving. Only the callback at the end of the sequence
// clears the mark, so a panel removed in mid-slide would leave the settings button and its close
// button without effect.
void LoginScene::MoveCurDialog(const engine::Vec2& to) {
    if (!m_pCurDialog) return;
    m_bPanelMoving = true;
    m_pCurDialog->runAction(engine::Sequence::create(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, to),
                                                     engine::CallFunc::create([this] { MovedCurDialogCallback(); }, this)));
}

// Runs after every MoveCurDialog, including the one that closes the settings. That panel has no
// edit box linked, so only the flag changes there.
void LoginScene::MovedCurDialogCallback() {
    if (m_pCurDialog && m_pCurDialog->editBox()) m_pCurDialog->editBox()->setVisible(true);
    m_bPanelMoving = false;
}

void LoginScene::removeCurrentPanel() {
    if (!m_pCurDialog) return;
    m_pCurDialog->removeFromParent();
    m_pCurDialog = nullptr;
}

// Does nothing until NameNext has added the tap layer.
void LoginScene::setTapLayerEnabled(bool enabled) {
    if (auto* tap = dynamic_cast<TouchLayer*>(getChildByTag(kTouchLayerTag))) tap->setEnabled(enabled);
}

// Switches the start screen's buttons and, when a contact box is recorded, that box's own menu as
// well. Callers rely on this when choosing the moment to set or clear m_pContectBox.
void LoginScene::setMenusEnabled(bool enabled) {
    engine::Node* menuLayer = getChildByTag(kMenuLayerTag);
    if (auto* menu = dynamic_cast<engine::Menu*>(menuLayer ? menuLayer->getChildByTag(kSettingsMenuTag) : nullptr))
        menu->setEnabled(enabled);
    engine::Sprite* contact = m_pContectBox.get();
    if (auto* menu = dynamic_cast<engine::Menu*>(contact ? contact->getChildByTag(kContactMenuTag) : nullptr))
        menu->setEnabled(enabled);
}

// Opens the settings panel over the start screen, with the tap layer and the buttons behind it
// disabled until CloseSysSetDelay. Any earlier panel is removed first, because m_pCurDialog holds
// just one.
void LoginScene::SystemSetCallBack() {
    if (m_bPanelMoving) return;
    const engine::Size w = window();
    setTapLayerEnabled(false);
    CSound::GetInstance()->PlaySound(1000001);
    removeCurrentPanel();
    m_pCurDialog = MyDialog::create("LoginUI/setbg");
    if (!m_pCurDialog) return;
    m_pCurDialog->setOpacity(230);
    // Fitted to the window's height: at 768 the scale is 1, at 1152 it is 1.5. The children's
    // positions below are in unscaled panel units.
    m_pCurDialog->setScale(w.height / 768);
    m_pCurDialog->setPosition({w.width + kPanelOffscreen, w.height / 2});
    addChild(m_pCurDialog.get(), 4);
    const engine::Size panel = m_pCurDialog->getContentSize();
    if (auto* close = engine::MenuItemImage::create("CommonUI/closenew", "CommonUI/closecur",
                                                    [this](engine::Ref*) { CloseSysSet(); }, true)) {
        close->setAnchorPoint({1, 1});
        close->setPosition({panel.width - 20, panel.height - 20});
        engine::Menu* menu = engine::Menu::create({close});
        menu->setPosition({0, 0});
        m_pCurDialog->addChild(menu, 2);
    }
    // The last argument is the switch's number in the profile: 1 music, 2 sound, 3 blood.
    // valueChanged and ChangeToTownScene use the same numbers.
    addSettingsRow(m_pCurDialog.get(), 210, "音乐", kMusicSwitchTag, 1);
    addSettingsRow(m_pCurDialog.get(), 145, "音效", kSoundSwitchTag, 2);
    addSettingsRow(m_pCurDialog.get(), 80, "血条", kBloodSwitchTag, 3);
    setMenusEnabled(false);
    MoveCurDialog({w.width / 2, w.height / 2});
}

void LoginScene::addSettingsRow(MyDialog* panel, float y, const char* caption, int tag, int profileSwitch) {
    if (engine::Sprite* frame = sprite("LoginUI/mask")) {
        frame->setPosition({320, y});
        panel->addChild(frame);
    }
    engine::ControlSwitch* control = engine::ControlSwitch::create(
        sprite("LoginUI/mask1"), sprite("LoginUI/switch-on"), sprite("LoginUI/switch-off"), sprite("LoginUI/switch-thumb"),
        engine::Label::create("On", "黑体", 30), engine::Label::create("Off", "黑体", 30));
    if (control) {
        control->setPosition({320, y});
        // The saved state is set before the handler is attached, so showing the panel does not
        // count as a change by the player.
        control->setOn(ConfigData::GetInstance()->getSystemState(profileSwitch));
        control->setValueChangedHandler([this](engine::ControlSwitch* changed) { valueChanged(changed); });
        panel->addChild(control, 1, tag);
    }
    StrokeLabel* label = StrokeLabel::create(caption, 40, kSettingsText, {0, 0.5f}, GameConfig::GAME_FONT, {0, 0, 0});
    label->setPosition({70, y});
    panel->addChild(label, 1);
}

// Applies a switch at once. The tag tells which row changed; music and sound also act on CSound,
// while the blood switch only updates the profile.
void LoginScene::valueChanged(engine::ControlSwitch* control) {
    ConfigData* profile = ConfigData::GetInstance();
    CSound* sound = CSound::GetInstance();
    const bool on = control->isOn();
    engine::Log::info(on ? "On" : "Off");
    switch (control->getTag()) {
        case kMusicSwitchTag:
            if (on) {
                profile->setSystemStatetrue(1);
                sound->SetMuteMusic(false);
                engine::Log::info("Music On");
            } else {
                profile->setSystemStatefalse(1);
                // Turning music off pauses it as well as muting it, while turning it on only lifts
                // the mute here.
                sound->PauseMusic();
                sound->SetMuteMusic(true);
                engine::Log::info("Music Off");
            }
            break;
        case kSoundSwitchTag:
            if (on) profile->setSystemStatetrue(2);
            else profile->setSystemStatefalse(2);
            sound->SetMuteSound(!on);
            engine::Log::info(on ? "Sound On" : "Sound Off");
            break;
        case kBloodSwitchTag:
            if (on) profile->setSystemStatetrue(3);
            else profile->setSystemStatefalse(3);
            engine::Log::info(on ? "Blood On" : "Blood Off");
            break;
        default: break;
    }
}

void LoginScene::CloseSysSet() {
    if (m_bPanelMoving) return;
    CSound::GetInstance()->PlaySound(1000009);
    // The switches are written out here, once for the whole visit to the panel, rather than in
    // valueChanged.
    ConfigData::GetInstance()->SaveConfig();
    MoveCurDialog({-300, window().height / 2});
    // The wait is longer than the slide by SCENE_CHANGE_TIME, so the move's callback has cleared
    // m_bPanelMoving before the panel is removed. The tap layer and buttons stay disabled until
    // then.
    scheduleOnce("LoginScene::CloseSysSetDelay", [this](float) { CloseSysSetDelay(); },
                 GameConfig::PANEL_CHANGE_TIME + GameConfig::SCENE_CHANGE_TIME);
}

void LoginScene::CloseSysSetDelay() {
    removeCurrentPanel();
    setTapLayerEnabled(true);
    setMenusEnabled(true);
}

// Shows the contact text in a box above everything but the edit box, with the tap layer and the
// buttons behind it disabled.
void LoginScene::ContectBox() {
    const engine::Size w = window();
    setTapLayerEnabled(false);
    // Comes before the box is recorded and its menu added, because setMenusEnabled also covers
    // that menu and would disable the box's OK button.
    setMenusEnabled(false);
    engine::Sprite* box = sprite("CommonUI/MessageBoxBg");
    if (!box) return;
    box->setScale(w.height / 768);
    box->setPosition({w.width / 2, w.height / 2});
    addChild(box, 10);
    m_pContectBox = box;
    const engine::Size size = box->getContentSize();
    engine::Label* text = engine::Label::create(kContactText, "Arial", 40);
    // Under the box's title, where a message box starts its text.
    text->setAnchorPoint({0.5f, 1});
    text->setPosition({size.width / 2, size.height - kContactTextFromTop});
    box->addChild(text);
    if (auto* ok = engine::MenuItemImage::create("LoginUI/SureBtn", "LoginUI/SureBtnCur",
                                                 [this](engine::Ref*) { closeContectBox(); }, true)) {
        ok->setPosition({size.width / 2, 70});
        engine::Menu* menu = engine::Menu::create({ok});
        menu->setPosition({0, 0});
        box->addChild(menu, 1, kContactMenuTag);
    }
}

// Undoes ContectBox: forgets the box, enables the start screen again and removes the box.
void LoginScene::closeContectBox() {
    engine::Sprite* box = m_pContectBox.get();
    // Cleared first, so setMenusEnabled acts only on the start screen's menu and not on the
    // closing box. The layer still holds the box as a child until it is removed below.
    m_pContectBox = nullptr;
    setTapLayerEnabled(true);
    setMenusEnabled(true);
    if (box) box->removeFromParent();
}

// Releases the shine before leaving, since it is a looping effect, and then fades to the town.
void LoginScene::ChangeToTownScene() {
    DestroyShineEft();
    ConfigData* profile = ConfigData::GetInstance();
    CSound* sound = CSound::GetInstance();
    // Switches 2 and 1 are sound and music. These lines only mute; a switch that is on leaves the
    // current state alone. They come before PlaySound so that the start sound obeys the setting
    // too.
    if (!profile->getSystemState(2)) sound->SetMuteSound(true);
    if (!profile->getSystemState(1)) sound->SetMuteMusic(true);
    sound->PlaySound(1000002);
    fadeToScene(TownScene::scene());
}
