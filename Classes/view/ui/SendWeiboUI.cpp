/*
 * Composes a microblog post on a board over the running scene and passes the result to the host.
 * GetInstance installs the hooks through which the host builds, shows and reads the dialog.
 * InitDialog has to run before showDialog, because it creates the board that showDialog reveals.
 * The character counter follows UPDATE_NUMBER_EVENT, which leads to UpdateCount, and closeDialog
 * copies the field's text into m_strShareText before the board goes. The board and its parts are
 * held by weak references, so the handlers test them before use.
 */
#include "view/ui/SendWeiboUI.h"

#include "app/KeepForever.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "engine/Utf8.h"
#include "net/Platform.h"
#include "tools/RandomPercent.h"
#include "view/widget/CursorTextField.h"
#include "view/widget/MyMenu1.h"

#include <array>

namespace {

// Board layout, in the board's own points (its picture is 960 x 640).
constexpr float kTitleFromTop = 50;
constexpr float kTitleSize = 40;
constexpr engine::Size kTextFieldSize{830, 200};
constexpr float kTextFieldRaise = 80;
constexpr float kTextSize = 35;
constexpr float kButtonFromSide = 70;
constexpr float kButtonFromTop = 50;
constexpr float kButtonCaptionSize = 30;
constexpr float kPictureY = 160;
constexpr float kPictureScale = 2;
constexpr engine::Vec2 kRemovePicturePos{575, 240};
constexpr engine::Vec2 kCounterPos{630, 240};
constexpr float kCounterSize = 20;
constexpr engine::Vec2 kClearPos{670, 240};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kRed{255, 0, 0};

const char* const kShareLink = "http://www.qltgames.com/korvath";
const char* const kShareAccount = "@Korvath塔防";

const std::array<std::string, 3> kShareTexts = {
    std::string("我在玩塔防新作《Korvath》，守城杀敌停不下来！快来试试，看你能不能超过我！") + kShareLink + " " +
        kShareAccount,
    std::string("又轻轻松松通过了《Korvath》的一关，这点难度可难不倒我！") + kShareLink + " " + kShareAccount,
    std::string("在《Korvath》里闯关，靠的不只是毅力，还有技巧！") + kShareLink + " " + kShareAccount,
};

// The dialog draws from a stream of its own.
int drawPercent() { return tools::drawPercent(engine::Random::stream("sendWeibo")); }

// A missing picture leaves an empty sprite (the loader lists it), so the dialog still works.
engine::Sprite* picture(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

const char* const SendWeiboUI::UPDATE_NUMBER_EVENT = "UpdateWeiBoNumber";

// The initialiser runs once, on the first call, so the hooks are installed once too. They capture
// a plain pointer, which stays valid because keepForever holds the dialog.
SendWeiboUI* SendWeiboUI::GetInstance() {
    static SendWeiboUI* s_instance = [] {
        SendWeiboUI* dialog = keepForever(engine::createAutoreleased<SendWeiboUI>());
        // The host bridge builds, shows and reads the dialog through these.
        ShareDialogHooks& hooks = Platform::ShareDialog();
        // A host value other than WEIBO_SINA is taken as WEIBO_TENCENT, so a 7 would open the
        // Tencent form.
        hooks.initDialog = [dialog](int kind) { dialog->InitDialog(kind == WEIBO_SINA ? WEIBO_SINA : WEIBO_TENCENT); };
        hooks.showDialog = [dialog] { dialog->showDialog(); };
        hooks.text = [dialog] { return dialog->GetString(); };
        return dialog;
    }();
    return s_instance;
}

// The index wraps over the three texts, so a raw percent draw can be passed in: 58 gives 58 % 3 =
// 1, the second text. The reference points into a constant array and stays valid for the run.
const std::string& SendWeiboUI::shareText(int index) {
    return kShareTexts.at(static_cast<std::size_t>(index) % kShareTexts.size());
}

// Goes negative once the text is too long: 150 characters give -10. Without a field the whole
// limit of 140 is left.
int SendWeiboUI::remainingCharacters() const {
    CursorTextField* field = m_pTextField.get();
    const std::size_t used = field ? engine::utf8::length(field->getTextCopy()) : 0;
    return kMaxCharacters - static_cast<int>(used);
}

// m_pMenu must be set before this is called, since the new item is added to it. One picture file
// serves both states of the button, and a null caption leaves it without a label.
engine::MenuItem* SendWeiboUI::addButton(const char* file, const char* caption, engine::Vec2 at,
                                         void (SendWeiboUI::*action)()) {
    auto* item = engine::MenuItemSprite::create(picture(file), picture(file), [this, action](engine::Ref*) {
        (this->*action)();
    });
    if (caption) {
        engine::Label* label = engine::Label::create(caption, "Arial", kButtonCaptionSize);
        const engine::Size size = item->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        item->addChild(label);
    }
    item->setPosition(at);
    m_pMenu->addChild(item);
    return item;
}

void SendWeiboUI::InitDialog(WeiBoType kind) {
    // A board that left with its scene still counts as built and keeps its observer: close it too.
    if (m_pBoard || m_bBuilt) closeDialog();
    // The scene is tested before the pixel format is changed, so the early return leaves the
    // format alone.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    m_eKind = kind;
    // The board's pictures are created with 8 bits per channel; the default goes to RGBA4444 once
    // they are built. A picture added after that second call would get the coarser format.
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* board = picture("WeiBoUI/bg_land@2x.png");
    board->setPosition(win.width / 2, win.height / 2);
    board->setVisible(false);
    scene->addChild(board);
    m_pBoard = board;
    const engine::Size size = board->getContentSize();
    const float w = size.width, h = size.height;

    engine::Label* title = engine::Label::create(kind == WEIBO_SINA ? "新浪微博" : "腾讯微博", "Arial", kTitleSize);
    title->setColor(kBlack);
    title->setTag(kTitleTag);
    title->setPosition(w / 2, h - kTitleFromTop);
    board->addChild(title);

    CursorTextField* field =
        CursorTextField::textFieldWithPlaceHolder(" ", kTextFieldSize, engine::TextHAlignment::Left, "Arial", kTextSize);
    field->setPosition(w / 2, h / 2 + kTextFieldRaise);
    field->setColor(kBlack);
    board->addChild(field);
    // Keeps the raw draw, not the index of the text; shareText does the wrapping. A draw of 58 is
    // stored as 58 although the second text is shown.
    m_iTextNumber = drawPercent();
    field->setText(shareText(m_iTextNumber));
    field->setVisible(false);
    m_pTextField = field;

    MyMenu1* menu = MyMenu1::create();
    // With anchor and position at zero, the button positions below are plain board coordinates.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    board->addChild(menu, 1);
    m_pMenu = menu;
    addButton("WeiBoUI/btn@2x.png", "关闭", {kButtonFromSide, h - kButtonFromTop}, &SendWeiboUI::closeDialog);
    addButton("WeiBoUI/btn@2x.png", "发送", {w - kButtonFromSide, h - kButtonFromTop}, &SendWeiboUI::OnSend);

    // The remainder plus one gives 1 to kPictureCount: a draw of 57 becomes 57 % 5 + 1 = 3, so
    // weixin3.jpg is shown and "3" is what OnSend later passes on.
    m_iPictureNumber = drawPercent() % kPictureCount + 1;
    engine::Sprite* shot = picture(("weixin" + std::to_string(m_iPictureNumber) + ".jpg").c_str());
    shot->setScale(kPictureScale);
    shot->setPosition(w / 2, kPictureY);
    board->addChild(shot);
    m_pPicture = shot;
    m_pRemovePicture = addButton("WeiBoUI/close@2x.png", nullptr, kRemovePicturePos, &SendWeiboUI::closeImage);

    engine::Label* counter = engine::Label::create(std::to_string(remainingCharacters()), "Arial", kCounterSize);
    // UpdateCount finds the label by this tag, so the tag has to be set before the call below
    // colours it.
    counter->setTag(kCounterTag);
    counter->setPosition(kCounterPos);
    board->addChild(counter);
    addButton("WeiBoUI/delete@2x.png", nullptr, kClearPos, &SendWeiboUI::ClearString);
    UpdateCount();

    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    // closeDialog removes this observer. InitDialog closes a built dialog first, so rebuilding
    // does not leave two of them registered.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { UpdateCount(); }, UPDATE_NUMBER_EVENT);
    m_bBuilt = true;
}

// The field joins the touch dispatcher here and not in InitDialog, so a board that is built but
// still hidden takes no text taps. closeDialog takes it out again.
void SendWeiboUI::showDialog() {
    engine::Sprite* board = m_pBoard.get();
    if (!board) return;
    board->setVisible(true);
    if (CursorTextField* field = m_pTextField.get())
        engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(field, kTextFieldTouchPriority, true);
}

// Works in two situations. With a live board, the text is saved and the board removed; if the
// board already went with its scene, m_strShareText keeps its earlier value and just the observer
// and the built flag are cleared.
void SendWeiboUI::closeDialog() {
    if (CursorTextField* field = m_pTextField.get()) {
        field->unscheduleUpdateLabel();
        engine::Director::getInstance()->getTouchDispatcher().removeDelegate(field);
    }
    if (engine::Sprite* board = m_pBoard.get()) {
        // The text has to be read before removeAllChildren, which takes the field off the board
        // and may end its life.
        if (CursorTextField* field = m_pTextField.get()) m_strShareText = field->getTextCopy();
        board->removeAllChildren();
        board->removeFromParent();
        m_pBoard.reset();
        m_pTextField.reset();
    }
    engine::NotificationCenter::getInstance().removeObserver(this, UPDATE_NUMBER_EVENT);
    m_bBuilt = false;
}

// A text of exactly 140 characters leaves 0 and is sent; 141 leaves -1 and is refused with the
// board still open.
void SendWeiboUI::OnSend() {
    if (!m_pTextField || remainingCharacters() < 0) return;
    // Closing first is what fills m_strShareText, the string the host fetches through the text
    // hook. It must therefore happen before the empty check and before either send call.
    closeDialog();
    if (m_strShareText.empty()) m_strShareText = shareText(0);
    const std::string pictureNumber = std::to_string(m_iPictureNumber);
    if (m_eKind == WEIBO_SINA) Platform::Sina_weiboSend(pictureNumber);
    else Platform::TC_weiboSend(pictureNumber);
}

void SendWeiboUI::closeImage() {
    if (engine::Sprite* shot = m_pPicture.get()) shot->setVisible(false);
    if (engine::MenuItem* item = m_pRemovePicture.get()) item->setVisible(false);
}

void SendWeiboUI::ClearString() {
    CursorTextField* field = m_pTextField.get();
    if (!field) return;
    field->SetStringEmpty();
    // The recount goes through the notification, so the label is refreshed by the observer that
    // InitDialog registered.
    engine::NotificationCenter::getInstance().postNotification(UPDATE_NUMBER_EVENT);
}

// Does nothing when the board or its counter is gone, so a late notification is harmless. A text
// of 145 characters shows -5 in red, while exactly 140 shows 0 in black.
void SendWeiboUI::UpdateCount() {
    engine::Sprite* board = m_pBoard.get();
    auto* counter = board ? dynamic_cast<engine::Label*>(board->getChildByTag(kCounterTag)) : nullptr;
    if (!counter) return;
    const int remaining = remainingCharacters();
    counter->setString(std::to_string(remaining));
    counter->setColor(remaining < 0 ? kRed : kBlack);
}

// The touch is claimed even when the menu does not want it. m_bMenuTouch remembers the menu's
// answer, so moves and the end of a touch are forwarded just when the menu accepted its start.
bool SendWeiboUI::ccTouchBegan(engine::Touch* touch) {
    engine::Menu* menu = m_pMenu.get();
    m_bMenuTouch = menu && menu->ccTouchBegan(touch);
    return true;
}

void SendWeiboUI::ccTouchMoved(engine::Touch* touch) {
    if (engine::Menu* menu = m_pMenu.get(); menu && m_bMenuTouch) menu->ccTouchMoved(touch);
}

void SendWeiboUI::ccTouchEnded(engine::Touch* touch) {
    if (engine::Menu* menu = m_pMenu.get(); menu && m_bMenuTouch) menu->ccTouchEnded(touch);
}

void SendWeiboUI::ccTouchCancelled(engine::Touch* touch) { ccTouchEnded(touch); }

// The back key is logged and leaves the board open.
void SendWeiboUI::keyBackClicked() { engine::Log::info("SendWeiboUI keyBackClicked"); }
