/*
 * Plays one chapter comic as a chain of timed stages. onEnter builds the page holder, the caption
 * parts and the skip button, then starts stage 0 of the list; each stage runs its fades and calls
 * next() from the end of an action sequence. skip() cuts the current stage short, while destory()
 * gives up the whole comic. Both the last stage and destory() go through end(), which posts the
 * completion event that TownScene waits for.
 */
#include "view/story/BattleCartoonView.h"

#include "app/CGameScale.h"
#include "app/events/BattleCartoonEvent.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "view/map/CLowTexture.h"

#include <cmath>

namespace {
using Layout = BattleCartoonScript::Layout;
using Kind = BattleCartoonScript::StageKind;
constexpr const char* kFont = "STHeitiTC-Medium";

// The name must be longer than the extension: a bare ".png" does not count.
bool hasExtension(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0; }

engine::Sprite* picture(const std::string& name) { return engine::Sprite::create(name, !hasExtension(name)); }

// Cuts towards zero, so 187.9 becomes 187 and -3.7 becomes -3.
float whole(float value) { return std::trunc(value); }
}  // namespace

BattleCartoonView* BattleCartoonView::create() { return engine::createAutoreleased<BattleCartoonView>(); }

void BattleCartoonView::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Draw(renderer, nodeToWorld).solidRect({-win.width / 2, 0}, {win.width, win.height}, {0, 0, 0, 1});
}

void BattleCartoonView::onEnter() {
    engine::Layer::onEnter();
    // Entering the scene again must not build the parts twice or restart the comic.
    if (m_pPageHolder) return;
    // The comic's pictures are made as 16-bit textures; the default comes back once they are built.
    const CLowTexture low;
    m_winSize = engine::Director::getInstance()->getWinSize();
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    if (auto* skipItem = engine::MenuItemImage::create("warselect/skipBtn", "warselect/skipBtn",
                                                      [this](engine::Ref*) { destory(); }, true)) {
        skipItem->setAnchorPoint({1, 1});
        skipItem->setPosition(w - 10, h - 10);
        engine::Menu* menu = engine::Menu::create({skipItem});
        menu->setPosition(0, 0);
        // The window height as z order keeps the button above the pages and captions.
        addChild(menu, static_cast<int>(h));
        m_pSkipButton = skipItem;
    }
    engine::Sprite* pages = engine::Sprite::create();
    // The holder sits in the middle of the window, so page positions are offsets from there and
    // may be negative.
    pages->setPosition(w / 2, h / 2);
    pages->setAnchorPoint({0.5f, 0.5f});
    addChild(pages);
    m_pPageHolder = pages;
    engine::Sprite* captions = engine::Sprite::create();
    captions->setPosition(0, 0);
    addChild(captions);
    m_pCaptionHolder = captions;
    if (engine::Sprite* box = engine::Sprite::create("msgbox1", true)) {
        box->setAnchorPoint({0, 0});
        box->setPosition(0, 0);
        // Stretched in width alone, so the content height still serves to centre the text. A box
        // 512 wide in a 1024 window gets scale 2; the test avoids dividing by zero.
        if (box->getContentSize().width > 0) box->setScaleX(w / box->getContentSize().width);
        box->setOpacity(0);
        captions->addChild(box);
        m_pCaptionBox = box;
    }
    const float boxHeight = m_pCaptionBox ? m_pCaptionBox->getContentSize().height : 0;
    engine::Label* text = engine::Label::create(" ", kFont, 45 * CGameScale::ms_fRootNodeScale);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(20, boxHeight / 2);
    text->setOpacity(0);
    captions->addChild(text);
    m_pCaptionText = text;

    // An index without a chapter leaves the screen empty with no stage running; the skip button
    // can still end it, since end() needs no chapter.
    m_pChapter = BattleCartoonScript::chapter(m_iCartoon);
    if (m_pChapter && !m_pChapter->stages.empty()) runStage(0);
}

bool BattleCartoonView::isCaptionStage() const {
    return m_pChapter && m_iStage != 0 && m_pChapter->stages[m_uPosition].kind != Kind::Picture;
}

void BattleCartoonView::runStage(std::size_t position) {
    // Position and number are stored before the stage plays, because skip() and next() work from
    // them.
    m_uPosition = position;
    const BattleCartoonScript::Stage& stage = m_pChapter->stages[position];
    m_iStage = stage.number;
    if (stage.kind == Kind::Picture) playPicture(stage);
    else playCaption(stage);
}

void BattleCartoonView::next() {
    if (m_bEnded || !m_pChapter) return;
    // With 12 stages, position 11 is the last: 11 + 1 reaches the size and the comic ends.
    if (m_uPosition + 1 >= m_pChapter->stages.size()) {
        end();
        return;
    }
    runStage(m_uPosition + 1);
}

void BattleCartoonView::showPage(int page) {
    engine::Node* holder = m_pPageHolder.get();
    // Later stages of the same page return here, so pictures already faded in stay visible while
    // the next one joins them.
    if (!holder || page == m_iPage) return;
    const BattleCartoonScript::Page& layout = m_pChapter->pages[static_cast<std::size_t>(page)];
    m_iPage = page;
    // The portrait hangs on the caption holder, so clearing the page holder below would not remove
    // it.
    if (!layout.keepPortrait && m_pPortrait) {
        m_pPortrait->removeFromParent();
        m_pPortrait = nullptr;
        m_strPortrait.clear();
    }
    holder->removeAllChildren();
    m_vPictures.clear();
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    std::vector<engine::Sprite*> sprites;
    for (const std::string& name : layout.pictures) {
        engine::Sprite* sprite = picture(name);
        // An empty sprite stands in for a picture that did not load, so the indexes in m_vPictures
        // still match the script.
        if (!sprite) sprite = engine::Sprite::create();
        sprite->setOpacity(0);
        holder->addChild(sprite);
        sprites.push_back(sprite);
        m_vPictures.emplace_back(sprite);
    }
    // The first picture sets the scale and spacing for the whole page, so a page needs at least
    // one picture.
    const float H1 = sprites[0]->getContentSize().height;
    const float W1 = sprites[0]->getContentSize().width;
    // With a window 768 high, stacked pictures get whole(748 / 2) = 374 each and the other layouts
    // 748. A first picture 400 high is thus scaled by 0.935 or 1.87; one without height keeps
    // scale 1.
    const float s = layout.layout == Layout::TwoStacked ? (H1 > 0 ? whole((h - 20) / 2) / H1 : 1) : (H1 > 0 ? whole(h - 20) / H1 : 1);
    for (engine::Sprite* sprite : sprites) sprite->setScale(s);
    switch (layout.layout) {
        case Layout::TwoStacked: {
            // At a scaled height of 374, y is 187 - 20 = 167. The centres are 334 apart, so the
            // pictures overlap by 40.
            const float y = whole(H1 * s / 2 - 20);
            sprites[0]->setPosition(0, y);
            if (sprites.size() > 1) sprites[1]->setPosition(0, -y);
            break;
        }
        case Layout::TwoSideBySideCh4Page1:
            // Placed by their facing edges: in a window 1024 wide the first ends at 220 and the
            // second begins at 180, an overlap of 40 whatever their widths.
            sprites[0]->setAnchorPoint({1, 0.5f});
            sprites[0]->setPosition(w * 220 / 1024, 0);
            if (sprites.size() > 1) {
                sprites[1]->setAnchorPoint({0, 0.5f});
                sprites[1]->setPosition(w * 180 / 1024, 0);
            }
            break;
        case Layout::TwoSideBySide: {
            // A scaled width of 500 gives 250 - 30 = 220, so the pair overlaps by 60.
            const float c = whole(W1 * s / 2 - 30);
            sprites[0]->setPosition(-c, 0);
            if (sprites.size() > 1) sprites[1]->setPosition(c, 0);
            break;
        }
        case Layout::TwoSideBySideCh4Page2: {
            // In a 1024 window a scaled width of 600 gives c = 270, and the centres land at -190
            // and 190.
            const float c = whole(W1 * s / 2 - w * 30 / 1024);
            sprites[0]->setPosition(-c + w * 80 / 1024, 0);
            if (sprites.size() > 1) sprites[1]->setPosition(c - w * 80 / 1024, 0);
            break;
        }
        case Layout::ThreeInARow: {
            const float a = whole(W1 * s);
            // For a = 400 the centres are -340, -30 and 310, so the neighbours overlap by 90 and
            // then 60.
            const float xs[3] = {60 - a, -30, a - 90};
            for (std::size_t i = 0; i < sprites.size() && i < 3; ++i) sprites[i]->setPosition(xs[i], 0);
            break;
        }
        case Layout::Single:
            sprites[0]->setPosition(0, 0);
            break;
    }
}

void BattleCartoonView::playPicture(const BattleCartoonScript::Stage& stage) {
    showPage(stage.page);
    if (static_cast<std::size_t>(stage.picture) >= m_vPictures.size()) return;
    engine::Sprite* sprite = m_vPictures[static_cast<std::size_t>(stage.picture)].get();
    if (!sprite) return;
    // There is no fade out: the picture stays until its page is replaced. The callback at the end
    // moves the comic on.
    sprite->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds),
                                               engine::DelayTime::create(static_cast<float>(kHoldSeconds)),
                                               engine::CallFunc::create([this] { next(); }, this)));
}

void BattleCartoonView::placePortrait(const std::string& name, bool left) {
    engine::Node* captions = m_pCaptionHolder.get();
    if (!captions) return;
    // A speaker who talks again keeps the same sprite; another name replaces it, stopping its
    // actions first.
    if (!m_pPortrait || m_strPortrait != name) {
        if (engine::Sprite* old = m_pPortrait.get()) {
            old->stopAllActions();
            old->removeFromParent();
        }
        m_pPortrait = picture(name);
        m_strPortrait = name;
        if (m_pPortrait) captions->addChild(m_pPortrait.get());
    }
    engine::Sprite* portrait = m_pPortrait.get();
    if (!portrait) return;
    // Starts invisible for the coming fade in, standing in the lower left or lower right corner.
    portrait->setOpacity(0);
    portrait->setAnchorPoint(left ? engine::Vec2(0, 0) : engine::Vec2(1, 0));
    portrait->setPosition(left ? 0 : m_winSize.width, 0);
}

void BattleCartoonView::playCaption(const BattleCartoonScript::Stage& stage) {
    engine::Label* text = m_pCaptionText.get();
    engine::Sprite* box = m_pCaptionBox.get();
    if (!text) return;
    const float boxHeight = box ? box->getContentSize().height : 0;
    const float boxWidth = box ? box->getContentSize().width : 0;
    text->setString(stage.text);
    bool withPortrait = false;
    switch (stage.kind) {
        case Kind::SpeakerLeft:
            placePortrait(stage.portrait, true);
            // The text goes to the side away from the speaker: its right edge is 20 from the
            // window's right border for a left speaker, its left edge 20 from the left border for
            // a right one.
            text->setAnchorPoint({1, 0.5f});
            text->setPosition(m_winSize.width - 20, boxHeight / 2);
            withPortrait = m_pPortrait.get() != nullptr;
            break;
        case Kind::SpeakerRight:
            placePortrait(stage.portrait, false);
            text->setAnchorPoint({0, 0.5f});
            text->setPosition(20, boxHeight / 2);
            withPortrait = m_pPortrait.get() != nullptr;
            break;
        default:
            if (stage.removePortrait && m_pPortrait) {
                m_pPortrait->removeFromParent();
                m_pPortrait = nullptr;
                m_strPortrait.clear();
            }
            text->setAnchorPoint({0.5f, 0.5f});
            text->setPosition(boxWidth / 2, boxHeight / 2);
            break;
    }
    // Exactly one of the sequences started below may carry next(), or a caption would advance the
    // comic more than once. The portrait carries it when there is one; otherwise, as in narration
    // or when the portrait did not load, the text does. The box never does, as it may be missing.
    auto sequence = [](bool chained, BattleCartoonView* view) {
        auto* fade = engine::Sequence::create(engine::FadeIn::create(kFadeSeconds),
                                              engine::DelayTime::create(static_cast<float>(kHoldSeconds)),
                                              engine::FadeOut::create(kFadeSeconds));
        if (!chained) return fade;
        return engine::Sequence::create(fade, engine::CallFunc::create([view] { view->next(); }, view));
    };
    if (box) box->runAction(sequence(false, this));
    text->runAction(sequence(!withPortrait, this));
    if (withPortrait) m_pPortrait->runAction(sequence(true, this));
}

// All three must be stopped, since either the text or the portrait holds the pending next(), which
// would otherwise fire during the following stage.
void BattleCartoonView::stopCaption() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_pCaptionBox.get()), static_cast<engine::Node*>(m_pCaptionText.get()),
                               static_cast<engine::Node*>(m_pPortrait.get())}) {
        if (!node) continue;
        node->stopAllActions();
        node->setOpacity(0);
    }
}

void BattleCartoonView::skip() {
    if (m_bEnded || m_iStage == 0 || !m_pChapter) return;
    if (isCaptionStage()) {
        stopCaption();
    } else if (static_cast<std::size_t>(m_pChapter->stages[m_uPosition].picture) < m_vPictures.size()) {
        if (engine::Sprite* sprite = m_vPictures[static_cast<std::size_t>(m_pChapter->stages[m_uPosition].picture)].get()) {
            // Stopping the sequence drops its next(), so the call at the end of skip() is the
            // single step forward. Full opacity finishes the fade at once.
            sprite->stopAllActions();
            sprite->setOpacity(255);
        }
    }
    next();
}

void BattleCartoonView::destory() {
    if (engine::Node* pages = m_pPageHolder.get())
        for (const auto& child : pages->getChildren()) child->stopAllActions();
    if (engine::Node* captions = m_pCaptionHolder.get())
        for (const auto& child : captions->getChildren()) child->stopAllActions();
    end();
}

// The flag goes up before the event is posted, so the completion is reported once even if end() is
// reached again. Stage 0 makes skip() do nothing from here on.
void BattleCartoonView::end() {
    if (m_bEnded) return;
    m_bEnded = true;
    m_iStage = 0;
    // Must stay the last step: the town's handler removes this view from its parent while the
    // event is being posted.
    onBat_page_complete();
}

void BattleCartoonView::onBat_page_complete() {
    BattleCartoonEvent* event = BattleCartoonEvent::create();
    event->eventName = BattleCartoonEvent::CARTOON_PLAY_COMPLETE;
    event->cartoonIndex = 0;
    engine::NotificationCenter::getInstance().postNotification(BattleCartoonEvent::CARTOON_PLAY_COMPLETE, event);
}
