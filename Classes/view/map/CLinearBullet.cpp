/*
 * Launches a level projectile and lands it when its move ends. A shot shows either the animation
 * of its texture id or, without one, a default arrow picture with a sound. The move's sequence
 * then calls the hit callback, which goes straight to the base bullet's landing.
 */
#include "view/map/CLinearBullet.h"

#include "app/CSound.h"
#include "view/map/CBaseCharacter.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Texture2D.h"

#include <cmath>

namespace {
constexpr const char* kDefaultArrow = "map/arrow.png";
constexpr int kArrowSound = 2000040;
}  // namespace

CLinearBullet* CLinearBullet::create() { return engine::createAutoreleased<CLinearBullet>(); }

void CLinearBullet::Shot(const engine::Vec2& start, const engine::Vec2& aim, CBaseCharacter* target) {
    SetTarget(target);
    stopActionByTag(kFlightTag);
    setPosition(start);
    const int dx = static_cast<int>(aim.x - start.x);
    SetFaceDir(dx < 0 ? FACE_LEFT : FACE_RIGHT);
    if (GetTextureId() != 0) {
        PlayAnim(CBaseCharacter::AnimOfTexture(GetTextureId()), kAnimActId, false);
    } else {
        engine::Sprite* arrow = nullptr;
        {
            // The inner braces end this guard right after the load, so the full-colour format
            // applies to the arrow alone and the former default returns.
            engine::ScopedPixelFormat full(engine::PixelFormat::RGBA8888);
            arrow = engine::Sprite::create(kDefaultArrow);
        }
        if (arrow) {
            // The arrow reaches forward from the projectile's origin; it is never mirrored.
            arrow->setPosition(arrow->getContentSize().width / 2, 0);
            addChild(arrow);
        }
        CSound::GetInstance()->PlaySound(kArrowSound);
    }
    // The time comes from the whole horizontal distance, while the move ends 87 earlier: from x 0
    // to an aim at 300 with speed 600, it takes 0.5 s and stops at 213. The aim's height is
    // ignored.
    const float seconds = GetSpeed() > 0 ? static_cast<float>(std::abs(dx)) / GetSpeed() : 0;
    engine::Action* flight = runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, {aim.x - kShortOfAim, getPositionY()}),
        engine::CallFunc::create([this] { onHit(); }, this)));
    flight->setTag(kFlightTag);
}

void CLinearBullet::onHit() { Land(); }
