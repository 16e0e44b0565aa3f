/*
 * Carries a drop through its life as a chain of tagged actions. Drop starts the flight, whose end
 * calls dropCallback; that makes the drop pickable and starts the countdown to onDeadCallback.
 * Pick cuts the countdown short and flies the drop off to pickCallback, which ends in
 * onDeadCallback as well. m_bCanPick is set only between landing and the pick or removal.
 */
#include "view/map/mapItem/MapItemElement.h"

#include "vo/AssertBox.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlinks = 8;
constexpr float kBlinkStep = 0.3f;
constexpr uint8_t kDim = 100;
constexpr float kPickGrow = 1.5f;
constexpr float kPickFade = 0.5f;

const char* pictureOf(MapItemElement::ElementType type) {
    switch (type) {
    case MapItemElement::TYPE_SILVER: return "townUI/gold";
    case MapItemElement::TYPE_POINTS: return "townUI/money";
    case MapItemElement::TYPE_GREEN_STAR: return "FightSceneIcons/GStar";
    case MapItemElement::TYPE_BLUE_STAR: return "FightSceneIcons/BStar";
    case MapItemElement::TYPE_PURPLE_STAR: return "FightSceneIcons/PStar";
    case MapItemElement::TYPE_YELLOW_STAR: return "FightSceneIcons/YSatr";
    default: return nullptr;
    }
}

// Seconds to cover the distance at the speed, from whole-unit offsets.
float flightSeconds(const engine::Vec2& from, const engine::Vec2& to, float speed) {
    // The offsets lose their fractions first: (300.9, 400.5) counts as (300, 400), a distance of
    // 500, which takes 1 second at speed 500. A speed of 0 or less gives 0 seconds.
    const double dx = static_cast<int>(to.x - from.x);
    const double dy = static_cast<int>(to.y - from.y);
    return speed > 0 ? static_cast<float>(std::sqrt(dx * dx + dy * dy) / speed) : 0;
}

}  // namespace

MapItemElement* MapItemElement::create() { return engine::createAutoreleased<MapItemElement>(); }

void MapItemElement::Drop(const engine::Vec2& from, const engine::Vec2& to, float lifetime) {
    m_fLifetime = lifetime;
    stopActionByTag(kFlightTag);
    setPosition(from);
    SetFaceDir(static_cast<int>(to.x - from.x) < 0 ? FACE_LEFT : FACE_RIGHT);
    if (const char* picture = pictureOf(m_eType)) {
        // The position is put back after the picture is loaded, so the flight starts at `from`
        // whatever the loading does to it.
        const engine::Vec2 at = getPosition();
        initWithFile(picture, true);
        setPosition(at);
        // The star types come after the two coin types in the enum, so only stars have their scale
        // reset.
        if (m_eType >= TYPE_GREEN_STAR) setScale(1.0f);
    } else {
        // A type without a picture is reported, yet the drop still flies and lands.
        ShowAssertBox("Classes/view/map/mapItem/MapItemElement", "Drop", 96);
    }
    runAction(engine::Sequence::create(engine::MoveTo::create(flightSeconds(from, to, m_fDropSpeed), to),
                                       engine::CallFunc::create([this] { dropCallback(); }, this)))
        ->setTag(kFlightTag);
}

void MapItemElement::dropCallback() {
    stopActionByTag(kFadeTag);
    m_bCanPick = 1;
    // With a lifetime of 10 the drop waits 7.3 s, blinks 8 times 0.3 s and fades out in the last
    // 0.3 s. A lifetime under 2.7 still takes the full 2.7 s, because the wait is cut off at 0.
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(std::max(0.f, m_fLifetime - kBlinkSeconds))};
    for (int i = 0; i < kBlinks; ++i) steps.push_back(engine::FadeTo::create(kBlinkStep, i % 2 == 0 ? kDim : 255));
    steps.push_back(engine::FadeTo::create(kBlinkStep, 0));
    steps.push_back(engine::CallFunc::create([this] { onDeadCallback(); }, this));
    runAction(engine::Sequence::createWithVector(steps))->setTag(kFadeTag);
}

void MapItemElement::Pick(const engine::Vec2& from, const engine::Vec2& to) {
    // A drop still in flight, already picked or off the field is ignored, so one drop cannot be
    // picked twice.
    if (!getParent() || !m_bCanPick) return;
    m_bCanPick = 0;
    // Ends the countdown too, which would otherwise remove the drop in the middle of its flight.
    stopAllActions();
    setPosition(from);
    runAction(engine::Sequence::create(engine::MoveTo::create(flightSeconds(from, to, m_fPickSpeed), to),
                                       engine::CallFunc::create([this] { pickCallback(); }, this)))
        ->setTag(kFlightTag);
}

void MapItemElement::pickCallback() {
    stopAllActions();
    // The pick may have come during a blink, with the opacity anywhere down to 0.
    setOpacity(255);
    // Growing and fading run side by side for 0.5 s, and the end of the fade removes the drop.
    runAction(engine::ScaleTo::create(kPickFade, kPickGrow))->setTag(kFadeTag);
    runAction(engine::Sequence::create(engine::FadeOut::create(kPickFade),
                                       engine::CallFunc::create([this] { onDeadCallback(); }, this)))
        ->setTag(kFadeTag);
}

void MapItemElement::onDeadCallback() {
    // Leaving the parent and the list may release the last other references, and members are still
    // written after that.
    const engine::RefPtr<MapItemElement> self(this);
    stopAllActions();
    removeFromParent();
    RemoveMapItems(this);
    m_bCanPick = 0;
}
