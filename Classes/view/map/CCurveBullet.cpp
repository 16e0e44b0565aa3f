/*
 * Launches an arcing projectile and handles its landing. A shot sets up three things over the same
 * flight time: the shell animation, a Bezier path and a two-part tilt. The path's sequence ends in
 * the hit callback, which posts the screen shake and then hands over to the base bullet's landing.
 */
#include "view/map/CCurveBullet.h"

#include "view/map/CAnimationCache.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/ScreenShakeEvent.h"

#include "engine/BezierTo.h"
#include "engine/CallFunc.h"
#include "engine/NotificationCenter.h"
#include "engine/RotateTo.h"
#include "engine/Sequence.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr const char* kDefaultShell = "e003_fire";
constexpr float kTilt = 45;  // degrees on leaving and on landing
}  // namespace

CCurveBullet* CCurveBullet::create() { return engine::createAutoreleased<CCurveBullet>(); }

void CCurveBullet::Shot(const engine::Vec2& start, const engine::Vec2& aim, CBaseCharacter* target) {
    SetTarget(target);
    // Both tagged actions of an earlier shot are stopped first; otherwise two paths would move the
    // projectile and the old one would still call the hit.
    stopActionByTag(kFlightTag);
    stopActionByTag(kTiltTag);
    setPosition(start);
    const int dx = static_cast<int>(aim.x - start.x);
    const int dy = static_cast<int>(aim.y - start.y);
    SetFaceDir(dx < 0 ? FACE_LEFT : FACE_RIGHT);
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // Speed is distance per second: 300 at speed 600 takes 0.5 s. A speed of zero or less gives an
    // instant flight instead of a division by zero.
    const float seconds = GetSpeed() > 0 ? static_cast<float>(std::fabs(distance / GetSpeed())) : 0;

    EanbleChangeActionSpeed(true);
    const std::string anim = GetTextureId() != 0 ? CBaseCharacter::AnimOfTexture(GetTextureId()) : kDefaultShell;
    PlayAnim(anim, kAnimActId, false);
    // One play of the animation spans the whole flight; an instant flight keeps the normal speed.
    if (seconds > 0) ChangeActionSpeed(static_cast<float>(GetTotalFrames()) * CAnimationCache::kFrameDelay / seconds);

    // Both control points lie a third of the horizontal distance above the start. From (400, 100)
    // to (100, 100), dx is -300 and rise is 100, so they are (300, 200) and (200, 200).
    const float rise = static_cast<float>(std::abs(dx) / 3);
    engine::BezierConfig arc;
    arc.controlPoint1 = {start.x + static_cast<float>(dx / 3), start.y + rise};
    arc.controlPoint2 = {start.x + static_cast<float>(2 * (dx / 3)), start.y + rise};
    arc.endPosition = aim;
    engine::Action* flight = runAction(engine::Sequence::create(
        engine::BezierTo::create(seconds, arc), engine::CallFunc::create([this] { onHit(); }, this)));
    flight->setTag(kFlightTag);

    // A shot to the right turns from -45 through 0 at half time to 45; a shot to the left runs
    // from 45 to -45.
    const float w = GetFaceDir() == FACE_LEFT ? -1.f : 1.f;
    setRotation(-kTilt * w);
    engine::Action* tilt = runAction(engine::Sequence::create(engine::RotateTo::create(seconds / 2, 0),
                                                              engine::RotateTo::create(seconds / 2, kTilt * w)));
    tilt->setTag(kTiltTag);
}

void CCurveBullet::onHit() {
    engine::NotificationCenter::getInstance().postNotification(ScreenShakeEvent::SCREEN_SHAKE);
    Land();
}
