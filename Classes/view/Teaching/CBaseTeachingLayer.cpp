/*
 * Builds what a tutorial step shows on a screen and swaps it from step to step. Attach comes
 * first, since it records the screen layer and window size used for the layout; pictures, messages
 * and the menu are then added hidden, and a step reveals them. A spotlight goes from
 * PrepareBackdrop, which draws in the message box, through CutHoles, which cuts the holes and
 * records their boxes, to ShowBackdrop, which puts it in place of the former one. Much of what
 * sits on the screen layer is held by weak references, so it is tested for null at each use.
 */
#include "view/Teaching/CBaseTeachingLayer.h"

#include "app/CGameScale.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/MenuItemSprite.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrTeachingMsgInfo.h"
#include "view/widget/CMaskSprite.h"

const char* const CBaseTeachingLayer::ms_cszFontName = "STHeitiTC-Medium";
// Names ending in .png are loaded as they stand; a name without an ending, such as msgbox1, is
// created with addExtension set.
const char* const CBaseTeachingLayer::ms_cszBG = "alphaBg.png";
const char* const CBaseTeachingLayer::ms_cszBGMask = "alphaMask01.png";
const char* const CBaseTeachingLayer::ms_cszBGShadowPng = "black";
const char* const CBaseTeachingLayer::ms_cszArrowPng = "arrow1.png";
const char* const CBaseTeachingLayer::ms_cszLeftRightArrowPng = "arrow.png";
const char* const CBaseTeachingLayer::ms_cszWarningPng = "warning.png";
const char* const CBaseTeachingLayer::ms_cszMsgBoxPng = "msgbox1";
const char* const CBaseTeachingLayer::ms_cszFramePng = "frame1";
const char* const CBaseTeachingLayer::kTapHintPng = "LoginUI/ClickBtn";

void ReplaceToNewline(std::string& text) {
    // The pattern is two characters, a backslash and an n, not a line feed. For a pair at index 1,
    // bytes 1 and 2 become CR and LF and the search resumes at 3.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2)) {
        text[at] = '\r';
        text[at + 1] = '\n';
    }
}

CBaseTeachingLayer::~CBaseTeachingLayer() = default;

bool CBaseTeachingLayer::TriggerTutorial(engine::Node*) { return true; }

bool CBaseTeachingLayer::RunStep(int) { return false; }

void CBaseTeachingLayer::onEnter() { engine::Layer::onEnter(); }

void CBaseTeachingLayer::onExit() {
    m_vMessages.clear();
    // From here on AddPicture, GetBackdrop and ShowBackdrop find no layer and do nothing, and
    // Attach would accept a node again.
    m_pScreenLayer = nullptr;
    m_pBG = nullptr;
    m_pBGMask = nullptr;
    m_pMsgBox = nullptr;
    engine::Layer::onExit();
}

bool CBaseTeachingLayer::Attach(engine::Node* node) {
    if (m_pScreenLayer || !node) return false;
    m_pScreenLayer = node;
    node->addChild(this);
    m_winSize = engine::Director::getInstance()->getWinSize();
    m_fRootScale = CGameScale::ms_fRootNodeScale;
    return true;
}

void CBaseTeachingLayer::LoadSpotlightPictures() {
    const engine::ScopedPixelFormat full(engine::PixelFormat::RGBA8888);
    // The backdrop, mask and box are sources for off-screen drawing and are not added to the layer
    // here, so the RefPtr members keep them alive until onExit. The arrow belongs to the layer,
    // and a weak reference is enough for it.
    m_pBG = engine::Sprite::create(ms_cszBG);
    m_pBGMask = engine::Sprite::create(ms_cszBGMask);
    if (m_pBGMask) m_pBGMask->setScale(m_fRootScale);
    m_pMsgBox = engine::Sprite::create(ms_cszMsgBoxPng, true);
    if (engine::Sprite* arrow = AddPicture(ms_cszArrowPng, false, true)) {
        arrow->setScale(m_fRootScale);
        arrow->setOpacity(1);
        m_pArrow = arrow;
    }
}

engine::Sprite* CBaseTeachingLayer::AddPicture(const char* name, bool addExtension, bool blink) {
    engine::Node* layer = m_pScreenLayer.get();
    engine::Sprite* picture = layer ? engine::Sprite::create(name, addExtension) : nullptr;
    if (!picture) return nullptr;
    picture->setVisible(false);
    layer->addChild(picture, ms_ciItemZ);
    if (blink) Blink(picture, m_fStepDelay);
    return picture;
}

engine::MenuItem* CBaseTeachingLayer::InvisibleButton(const char* picture, std::function<void()> callback) {
    engine::Sprite* face = engine::Sprite::create(picture, true);
    // When the picture is missing, an empty sprite stands in, so there is still a face to build
    // the item from.
    if (!face) face = engine::Sprite::create();
    face->setOpacity(m_cButtonOpacity);
    // The callback is copied into the lambda because it runs on a later tap, after this call has
    // returned.
    auto* item = engine::MenuItemSprite::create(face, nullptr, [callback](engine::Ref*) { callback(); });
    if (item) item->setOpacity(m_cButtonOpacity);
    return item;
}

void CBaseTeachingLayer::AddMenu(std::initializer_list<engine::MenuItem*> items) {
    engine::Node* layer = m_pScreenLayer.get();
    engine::Menu* menu = layer ? engine::Menu::create() : nullptr;
    if (!menu) return;
    for (engine::MenuItem* item : items)
        if (item) menu->addChild(item);
    menu->setPosition(0, 0);
    // Stays hidden until ResetSharedPictures shows it.
    menu->setVisible(false);
    layer->addChild(menu, ms_ciMenuZ);
    m_pMenu = menu;
}

int CBaseTeachingLayer::RootScaledFontSize() const {
    // Truncated to a whole size: a root scale of 1 gives 36, and 0.7 gives 25 from 25.2.
    return static_cast<int>(static_cast<float>(ms_ciFontSize) * 1.2f * m_fRootScale);
}

engine::Label* CBaseTeachingLayer::AddMessageToArray(const std::string& text, const char* fontName, int fontSize) {
    std::string copy = text;
    ReplaceToNewline(copy);
    // A window 320 high gets a box of 110 and a message height of 44 (110 / 2.5); one 768 high
    // gets 150 and 60.
    const float height = m_winSize.height <= 480 ? 110.0f : 150.0f;
    engine::Label* label = engine::Label::create(copy, fontName, static_cast<float>(fontSize), {0, height},
                                                 engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    if (!label) return nullptr;
    m_vMessages.emplace_back(label);
    m_fMessageY = height / 2.5f;
    label->setPosition(m_winSize.width / 2, m_fMessageY);
    return label;
}

void CBaseTeachingLayer::BuildMessages(int first, int last) {
    engine::Node* layer = m_pScreenLayer.get();
    if (!layer) return;
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    // Messages are numbered by creation, not by id: starting from an empty list, ids 201 to 207
    // become GetMessage(1) to GetMessage(7). The empty label for an absent record also holds its
    // place in that numbering.
    for (int id = first; id <= last; ++id) {
        const CKrTeachingMsgInfo* record = data->GetTeachingMsgDataInfo(id);
        // A message missing from the table shows as an empty line rather than failing the lesson.
        engine::Label* label = AddMessageToArray(record ? record->m_strText2 : std::string(), ms_cszFontName,
                                                 RootScaledFontSize());
        if (!label) continue;
        label->setVisible(false);
        layer->addChild(label, ms_ciItemZ);
    }
}

engine::Label* CBaseTeachingLayer::GetMessage(int i) const {
    if (i < 1 || i > static_cast<int>(m_vMessages.size())) return nullptr;
    return m_vMessages[static_cast<std::size_t>(i - 1)].get();
}

void CBaseTeachingLayer::ShowMessage(int i, float fadeSeconds) {
    engine::Label* label = GetMessage(i);
    if (!label) return;
    const std::optional<engine::Rect> panel = GetPanelBox();
    // In a box along the top the message keeps its height within the box: 60 above a panel that
    // starts at 576 gives 636. Along the bottom the panel starts at 0, so nothing is added.
    label->setPositionY(m_fMessageY + (m_ePanelPlace == PanelPlace::Top && panel ? panel->minY() : 0));
    label->setVisible(true);
    FadeIn(label, fadeSeconds);
}

void CBaseTeachingLayer::HideMessages() {
    // AddMessageToArray stores no null label, so none is tested for here.
    for (const auto& label : m_vMessages) label->setVisible(false);
}

void CBaseTeachingLayer::FadeOutMessage(int i) {
    // Fading changes the opacity and leaves the label marked visible; HideMessages clears that
    // mark later.
    if (engine::Label* label = GetMessage(i)) label->runAction(engine::FadeOut::create(m_fStepDelay));
}

engine::Sprite* CBaseTeachingLayer::PrepareBackdrop() const {
    engine::Sprite* bg = m_pBG.get();
    engine::Sprite* box = m_pMsgBox.get();
    // Without a box picture the step still gets the plain backdrop; without a backdrop the result
    // is null.
    if (!bg || !box) return bg;
    const float bgH = bg->getContentSize().height;
    const float boxH = box->getContentSize().height;
    // The offset from centre to centre that sets the box flush with an edge: a backdrop 640 high
    // and a box 160 high give 320 - 80 = 240, so the box spans 160 to 320 above the centre, up to
    // the top edge.
    const float fromCentre = bgH / 2 - boxH / 2;
    return CMaskSprite::maskSpriteBlending(bg, box, 0, m_ePanelPlace == PanelPlace::Top ? fromCentre : -fromCentre);
}

std::optional<engine::Rect> CBaseTeachingLayer::GetPanelBox() const {
    const engine::Sprite* bg = m_pBG.get();
    const engine::Sprite* box = m_pMsgBox.get();
    // A height of zero would divide by zero below.
    if (!bg || !box || bg->getContentSize().height <= 0) return std::nullopt;
    // The backdrop, and the box drawn onto it, are stretched over the window.
    const float height = box->getContentSize().height * m_winSize.height / bg->getContentSize().height;
    return engine::Rect(0, m_ePanelPlace == PanelPlace::Top ? m_winSize.height - height : 0, m_winSize.width, height);
}

engine::Sprite* CBaseTeachingLayer::ShowSpotlight(std::initializer_list<Hole> holes, bool fadeIn) {
    // A kept backdrop has its box where the panel place stood when it was prepared, so
    // SetPanelPlace has to come before KeepPreparedBackdrop.
    engine::Sprite* base = m_pPreparedBG ? m_pPreparedBG.get() : PrepareBackdrop();
    return ShowBackdrop(CutHoles(base, holes), fadeIn);
}

void CBaseTeachingLayer::ShowArrow(float rotation, const engine::Vec2& at, bool fadeIn) {
    engine::Sprite* arrow = m_pArrow.get();
    if (!arrow) return;
    arrow->setRotation(rotation);
    arrow->setPosition(at);
    arrow->setVisible(true);
    if (fadeIn) FadeIn(arrow, m_fStepDelay);
}

void CBaseTeachingLayer::ResetSharedPictures() {
    if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(false);
    if (engine::MenuItem* next = m_pContinueBtn.get()) next->setVisible(true);
    // An overlay that has no such button, or whose button is gone, skips it.
    for (engine::MenuItem* item : {m_pTopStrip.get(), m_pBottomStrip.get(), m_pExtraBtn.get(), m_pFrameBtn.get()})
        if (item) item->setVisible(false);
    if (engine::Menu* menu = m_pMenu.get()) menu->setVisible(true);
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setVisible(false);
    if (m_iLastFinishedStep > 0) HideMessages();
}

engine::Size CBaseTeachingLayer::BgSize() const { return m_pBG ? m_pBG->getContentSize() : engine::Size(); }
engine::Size CBaseTeachingLayer::MaskSize() const { return m_pBGMask ? m_pBGMask->getContentSize() : engine::Size(); }
engine::Size CBaseTeachingLayer::ArrowSize() const { return m_pArrow ? m_pArrow->getContentSize() : engine::Size(); }

engine::Sprite* CBaseTeachingLayer::CutHoles(engine::Sprite* base, std::initializer_list<Hole> holes,
                                            bool keepMaskScale) {
    engine::Sprite* mask = m_pBGMask.get();
    // Without a mask the base comes back uncut, and the record of the last cut stays as it was.
    if (!base || !mask) return base;
    // The mask is shared by later cuts, so its scale is remembered. Within one list, a hole
    // without a scale takes the one left by the hole before it.
    const engine::Vec2 previous(mask->getScaleX(), mask->getScaleY());
    engine::RefPtr<engine::Sprite> picture(base);
    std::vector<engine::Rect> boxes;
    // The cut is drawn at the hole's offset from the centre of a texture of the base's size.
    const int width = int(base->getContentSize().width * base->getScaleX());
    const int height = int(base->getContentSize().height * base->getScaleY());
    const float toWindowX = width > 0 ? m_winSize.width / float(width) : 1;
    const float toWindowY = height > 0 ? m_winSize.height / float(height) : 1;
    for (const Hole& hole : holes) {
        if (hole.scale) {
            mask->setScaleX(hole.scale->x);
            mask->setScaleY(hole.scale->y);
        }
        // Every hole is cut into the result of the cut before it, so the holes add up in one
        // picture. A cut that fails leaves the picture as it was and records no box. Offsets are
        // truncated to whole pixels here and in the box below, which keeps the two in line.
        if (engine::Sprite* cut = CMaskSprite::maskSpriteWithSprite(picture.get(), mask, static_cast<float>(int(hole.x)),
                                                                   static_cast<float>(int(hole.y)))) {
            picture = cut;
            const float holeW = mask->getContentSize().width * mask->getScaleX();
            const float holeH = mask->getContentSize().height * mask->getScaleY();
            // Turns the centre offset into a lower left corner. For an unscaled base of 960x640, a
            // mask of 200x100 and a hole at (100, -50): x = 480 + 100 - 100 = 480 and y = 320 - 50
            // - 50 = 220. In a window of 1024x768 the box starts at (512, 264) and measures about
            // 213 by 120.
            const float x = float(width / 2) + float(int(hole.x)) - holeW / 2;
            const float y = float(height / 2) + float(int(hole.y)) - holeH / 2;
            boxes.emplace_back(x * toWindowX, y * toWindowY, holeW * toWindowX, holeH * toWindowY);
        }
    }
    if (!keepMaskScale) {
        mask->setScaleX(previous.x);
        mask->setScaleY(previous.y);
    }
    // Ties the boxes to this picture, so that HolesOf does not give them out for another one.
    m_pLastCut = picture.get();
    m_vLastCutHoles = std::move(boxes);
    return picture.get();
}

std::vector<engine::Rect> CBaseTeachingLayer::HolesOf(const engine::Sprite* picture) const {
    // The null test matters: an expired m_pLastCut also reads as null and would match a null
    // picture.
    return picture && picture == m_pLastCut.get() ? m_vLastCutHoles : std::vector<engine::Rect>();
}

void CBaseTeachingLayer::StretchToWindow(engine::Node* node) const {
    const engine::Size size = node->getContentSize();
    // The axes are scaled separately, so the picture may be distorted: 960x640 in a window of
    // 1024x768 takes about 1.07 and 1.2. A side of zero keeps its scale instead of dividing by
    // zero.
    if (size.width > 0) node->setScaleX(m_winSize.width / size.width);
    if (size.height > 0) node->setScaleY(m_winSize.height / size.height);
    node->setPosition(m_winSize.width / 2, m_winSize.height / 2);
}

engine::Sprite* CBaseTeachingLayer::ShowBackdrop(engine::Sprite* picture, bool fadeIn) {
    engine::Node* layer = m_pScreenLayer.get();
    if (!layer || !picture) return nullptr;
    // The old backdrop must go before the new one is recorded and added: removal clears
    // m_vShownHoles, and both pictures carry the same tag, by which GetBackdrop finds them.
    RemoveBackdrop();
    m_vShownHoles = HolesOf(picture);
    StretchToWindow(picture);
    picture->setVisible(true);
    layer->addChild(picture, ms_ciBGItemZ, ms_ciBGMaskTag);
    if (fadeIn) FadeIn(picture, m_fStepDelay);
    return picture;
}

engine::Node* CBaseTeachingLayer::GetBackdrop() const {
    engine::Node* layer = m_pScreenLayer.get();
    return layer ? layer->getChildByTag(ms_ciBGMaskTag) : nullptr;
}

void CBaseTeachingLayer::RemoveBackdrop() {
    engine::Node* old = GetBackdrop();
    if (!old) return;
    m_vShownHoles.clear();
    // The layer may hold the last reference, and the sprite's texture is still needed after the
    // removal.
    engine::RefPtr<engine::Node> keep(old);
    old->removeFromParentAndCleanup(true);
    // Every spotlight is a texture of its own: drop it with its picture.
    auto* sprite = dynamic_cast<engine::Sprite*>(old);
    // The plain backdrop's texture is spared because PrepareBackdrop can return m_pBG itself, and
    // later spotlights are drawn from it.
    if (sprite && sprite->getTexture() && sprite->getTexture() != (m_pBG ? m_pBG->getTexture() : nullptr))
        engine::TextureCache::getInstance().removeTexture(sprite->getTexture());
}

void CBaseTeachingLayer::FadeIn(engine::Node* node, float seconds) const {
    if (!node) return;
    // Starting from zero keeps the node from flashing at full opacity before the action's first
    // update.
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(seconds));
}

void CBaseTeachingLayer::RunDelayed(std::function<void()> callback) {
    // At most one delayed callback is pending: a second call within the delay cancels the first,
    // whose callback then does not run.
    stopActionByTag(kDelayTag);
    engine::Action* delayed =
        runAction(engine::Sequence::create(engine::DelayTime::create(m_fStepDelay), engine::CallFunc::create(std::move(callback), this)));
    if (delayed) delayed->setTag(kDelayTag);
}

void CBaseTeachingLayer::Blink(engine::Node* node, float stepDelay) {
    if (!node) return;
    // One cycle lasts stepDelay: with 0.6, the node takes 0.3 seconds to fade out and 0.3 to fade
    // in.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(stepDelay / 2), engine::FadeIn::create(stepDelay / 2))));
}
