/*
 * Draws a progress line as a frame and a fill whose texture rectangle is cut to the elapsed share
 * of the wave time. The fill hangs from its top right corner and shows the right-hand part of its
 * picture, which makes it grow leftwards. init() records the full fill size that later updates
 * rely on, while onEnter and onExit add and remove the observer that feeds oneWaveCome.
 */
#include "view/ui/TimeLineBar.h"

#include "app/GameConfig.h"
#include "app/events/WaveEnemyShoweEvent.h"
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace {
// Where the fill's top right corner sits, measured from the frame's top left corner at the origin.
const engine::Vec2 kFillCorner{460, -11};
constexpr float kMarkerScale = 1.8f;
constexpr float kMarkerDrop = 10;
}  // namespace

TimeLineBar* TimeLineBar::create() { return engine::createAutoreleased<TimeLineBar>(); }

bool TimeLineBar::init() {
    if (!engine::Sprite::init()) return false;
    engine::Sprite* frame = engine::Sprite::create("FightSceneIcons/ProgressFrame", true);
    engine::Sprite* fill = engine::Sprite::create("FightSceneIcons/ProgressBar", true);
    if (!frame || !fill) return false;
    frame->setAnchorPoint({0, 1});
    frame->setPosition(0, 0);
    addChild(frame);
    fill->setAnchorPoint({1, 1});
    fill->setPosition(kFillCorner);
    addChild(fill);
    m_pFill = fill;
    // Read before the rectangle is cut to zero width, because each later share is taken of the
    // full width.
    m_iFillWidth = static_cast<int>(fill->getContentSize().width);
    m_iFillHeight = static_cast<int>(fill->getContentSize().height);
    fill->setTextureRect({static_cast<float>(m_iFillWidth), 0, 0, static_cast<float>(m_iFillHeight)});
    // The frame hangs below the origin, so the line's own size is that of the frame.
    setContentSize(frame->getContentSize());

    if (!GameConfig::IsEndlessMode && !GameConfig::IsAttackMode) {
        if (engine::Sprite* marker = engine::Sprite::create("FightSceneIcons/bosspoint", true)) {
            marker->setAnchorPoint({0.5f, 0});
            marker->setScale(kMarkerScale);
            // The time line draws no picture of its own: its own height counts as 0 here.
            marker->setPosition(0, -kMarkerDrop);
            // As a child of the fill at x 0, the marker moves with the fill's left edge and needs
            // no update of its own.
            fill->addChild(marker);
        }
    }
    return true;
}

void TimeLineBar::onEnter() {
    engine::Sprite::onEnter();
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](engine::Ref* object) {
            // The cast gives null for a notification without an object or with another type, and
            // it is then ignored.
            if (const auto* event = dynamic_cast<const WaveEnemyShoweEvent*>(object))
                oneWaveCome(event->totalTime, event->curTime);
        },
        WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW);
}

void TimeLineBar::onExit() {
    engine::NotificationCenter::getInstance().removeObserver(this, WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW);
    engine::Sprite::onExit();
}

float TimeLineBar::ShownShare(float total, float elapsed) {
    // Also keeps the division below from having a zero divisor.
    if (total <= 0) return 0;
    const float share = std::clamp(elapsed / total, 0.0f, 1.0f);
    // Elapsed 1 of 3 gives 33.33, cut to 33, so the share is 0.33.
    return static_cast<float>(static_cast<int>(share * 100)) / 100;
}

void TimeLineBar::oneWaveCome(float total, float elapsed) {
    engine::Sprite* fill = m_pFill.get();
    if (!fill) return;
    const int shown = static_cast<int>(static_cast<float>(m_iFillWidth) * ShownShare(total, elapsed));
    // The rectangle starts where the hidden part ends: a width of 400 and a share of 0.25 show
    // 100, from x 300 on.
    fill->setTextureRect({static_cast<float>(m_iFillWidth - shown), 0, static_cast<float>(shown),
                          static_cast<float>(m_iFillHeight)});
}

void TimeLineBar::gameWin() {
    if (engine::Sprite* fill = m_pFill.get())
        fill->setTextureRect({0, 0, static_cast<float>(m_iFillWidth), static_cast<float>(m_iFillHeight)});
}
