/*
 * Plays a short warning and then removes itself. init() builds a background with a sign in its
 * middle and a strip in each of two opposite corners. onEnter starts the movements, and the sign's
 * sequence ends in onWarnShow, which takes the node from its parent.
 */
#include "view/ui/WarningNotify.h"

#include "engine/Actions.h"
#include "view/widget/ViewScaleTool.h"

namespace {
constexpr float kSignStartScale = 0.2f;
constexpr float kStripSlide = 180;
constexpr float kStep = 0.3f;
}  // namespace

WarningNotify* WarningNotify::create() { return engine::createAutoreleased<WarningNotify>(); }

bool WarningNotify::init() {
    if (!engine::Sprite::init()) return false;
    engine::Sprite* bg = engine::Sprite::create("warning/bg", true);
    engine::Sprite* sign = engine::Sprite::create("warning/bigWarn", true);
    engine::Sprite* top = engine::Sprite::create("warning/warn", true);
    engine::Sprite* bottom = engine::Sprite::create("warning/warn", true);
    if (!bg || !sign || !top || !bottom) return false;
    ViewScaleTool::FullScreenByWidth(bg);
    addChild(bg);
    // The parts are children of the background, so they are placed by its unscaled size and
    // stretch along with it.
    const engine::Size size = bg->getContentSize();
    sign->setPosition(size.width / 2, size.height / 2);
    sign->setScale(kSignStartScale);
    bg->addChild(sign);
    top->setAnchorPoint({1, 1});
    top->setPosition(size.width, size.height);
    bg->addChild(top);
    bottom->setAnchorPoint({0, 0});
    bottom->setPosition(0, 0);
    bg->addChild(bottom);
    m_pBigWarn = sign;
    m_pStripTop = top;
    m_pStripBottom = bottom;
    return true;
}

void WarningNotify::onEnter() {
    engine::Sprite::onEnter();
    // The sign grows from 0.2 to 1, dips to 0.8 and back, holds, then shrinks to 0.1. The steps
    // add up to 0.3 + 0.1 + 0.1 + 0.5 + 0.3 = 1.3 seconds, which is how long the notice stays.
    if (engine::Sprite* sign = m_pBigWarn.get())
        sign->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kStep, 1), engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1),
            engine::DelayTime::create(0.5f), engine::ScaleTo::create(kStep, 0.1f),
            engine::CallFunc::create([this] { onWarnShow(); }, this)));
    if (engine::Sprite* top = m_pStripTop.get()) top->runAction(engine::MoveBy::create(kStep, {kStripSlide, 0}));
    if (engine::Sprite* bottom = m_pStripBottom.get()) bottom->runAction(engine::MoveBy::create(kStep, {-kStripSlide, 0}));
}

void WarningNotify::onExit() {
    // Parts already gone give null and are passed over. onEnter does not build them again, so a
    // notice serves for one showing.
    for (engine::Sprite* part : {m_pBigWarn.get(), m_pStripTop.get(), m_pStripBottom.get()})
        if (part) part->removeFromParentAndCleanup(true);
    engine::Sprite::onExit();
}

void WarningNotify::onWarnShow() { removeFromParentAndCleanup(true); }
