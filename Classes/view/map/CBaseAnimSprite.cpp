/*
 * Plays frame animations on a child sprite, one act at a time. A play clears the child in
 * PrepareChild, gets frames from the cache or from a sheet of its own, builds the action in
 * RunOnChild and sets anchor and mirroring in PlaceChild. Both the normal path and FinishAtOnce
 * store the started action in m_pCurAction, which PrepareChild asks whether the act is still
 * running. One-shot plays report their end through onAnimationFinished, which derived classes
 * override.
 */
#include "view/map/CBaseAnimSprite.h"

#include "view/map/BattleContext.h"
#include "view/map/CAnimationCache.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

int CBaseAnimSprite::ms_iTotalAnimSpriteCnt = 0;

namespace {

constexpr const char* kDelayedSoundAnim = "p001_attack";
constexpr float kDelayedSoundDelay = 0.16f;

// Normalised anchor of a pixel anchor whose y is measured from the top; the centre for a frame
// without size, which has no pixel to anchor on.
engine::Vec2 normalisedAnchor(int anchorX, int anchorY, int width, int height, bool mirrored) {
    if (width <= 0 || height <= 0) return {0.5f, 0.5f};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Anchor (30, 80) in a 120 x 100 frame gives x 0.25 and y 0.2; mirrored, x becomes 0.75, which
    // is the same picture pixel seen from the other side.
    const float x = mirrored ? (w - static_cast<float>(anchorX)) / w : static_cast<float>(anchorX) / w;
    return {x, (h - static_cast<float>(anchorY)) / h};
}

}  // namespace

CBaseAnimSprite* CBaseAnimSprite::create() { return engine::createAutoreleased<CBaseAnimSprite>(); }

// The child is made here but attached by the first PrepareChild.
CBaseAnimSprite::CBaseAnimSprite() : m_pAnimSprite(engine::Sprite::create()) { ++ms_iTotalAnimSpriteCnt; }

// The child's one-shot action holds a callback that captures this, so the child's actions are
// stopped here even if something else still holds the child.
CBaseAnimSprite::~CBaseAnimSprite() {
    stopAllActions();
    ReleaseAll();
    m_pCurAction.reset();
    if (m_pAnimSprite) {
        m_pAnimSprite->stopAllActions();
        m_pAnimSprite->removeFromParent();
    }
    --ms_iTotalAnimSpriteCnt;
    engine::Log::info("ms_iTotalAnimSpriteCnt = %d", ms_iTotalAnimSpriteCnt);
}

// Folds Refused and Missing into false; PlayCachedAnim keeps them apart for derived classes.
bool CBaseAnimSprite::PlayAnim(const std::string& name, int actId, bool loop) {
    return PlayCachedAnim(name, actId, loop) == PlayResult::Played;
}

bool CBaseAnimSprite::PrepareChild(int actId, bool& wasFlipped) {
    // A loop is never done, so asking for the looping act again is refused, while a finished
    // one-shot may play again. Before the first play m_pCurAction is null, so act 0 is not
    // mistaken for the initial m_iActId of 0.
    if (actId == m_iActId && m_pCurAction && !m_pCurAction->isDone()) return false;
    m_pCurAction.reset();
    if (m_pAnimSprite) m_pAnimSprite->stopAllActions();
    else m_pAnimSprite = engine::Sprite::create();
    if (!m_pAnimSprite->getParent()) addChild(m_pAnimSprite.get());
    // The flip is taken off while the new picture is set up; PlaceChild puts it back together with
    // the matching anchor.
    wasFlipped = m_pAnimSprite->isFlipX();
    m_pAnimSprite->setFlipX(false);
    return true;
}

CBaseAnimSprite::PlayResult CBaseAnimSprite::PlayCachedAnim(const std::string& name, int actId, bool loop) {
    bool wasFlipped = false;
    if (!PrepareChild(actId, wasFlipped)) return PlayResult::Refused;
    CAnimationCache::CAnimData* data = CAnimationCache::GetInstance()->GetAnimation(name);
    if (!data) {
        engine::MessageBox("错误，找不到资源...", name);
        // PrepareChild has already stopped the old act, so without this no end would ever be
        // reported to an owner waiting for the one-shot. A loop has no end to wait for.
        if (!loop) FinishAtOnce();
        return PlayResult::Missing;
    }
    m_pAnimSprite->initWithSpriteFrameName(data->m_strFirstFrame);
    m_iTotalFrames = data->m_iFrameCount;
    RunOnChild(data->m_pAnimation.get(), loop, false);
    PlaceChild(data->m_iAnchorX, data->m_iAnchorY, data->m_iWidth, data->m_iHeight, wasFlipped);
    m_iActId = actId;
    if (CAnimationCache::GetInstance()->GetSndOfAnim(name)) {
        // Queue first, then set the delay: PlayEffectSound works on the last entry of the list.
        BattleContext::Get().QueueSound({name, 0});
        PlayEffectSound();
    }
    return PlayResult::Played;
}

bool CBaseAnimSprite::PlayMyAnim(const std::string& name, const std::string& sheet, int frameCount, int anchorX,
                                 int anchorY, int actId, bool loop) {
    bool wasFlipped = false;
    if (!PrepareChild(actId, wasFlipped)) return false;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    std::vector<engine::Ref*> frames;
    for (int i = 0; i < frameCount; ++i) {
        char frame[256];
        std::snprintf(frame, sizeof frame, "%s%.4d", name.c_str(), i);
        engine::SpriteFrame* found = cache.spriteFrameByName(frame);
        if (!found) {
            engine::MessageBox(std::string(" 貼圖錯誤[") + frame + "] ", "當機了");
            if (!loop) FinishAtOnce();
            return false;
        }
        frames.push_back(found);
    }
    if (frames.empty()) return false;
    auto* first = static_cast<engine::SpriteFrame*>(frames.front());
    m_pAnimSprite->initWithSpriteFrame(first);
    m_iTotalFrames = frameCount;
    // Passing true keeps a loop at 0.08 s per frame instead of slowing it. This path queues no
    // sound.
    RunOnChild(engine::Animation::create(frames, CAnimationCache::kFrameDelay), loop, true);
    PlaceChild(anchorX, anchorY, static_cast<int>(first->originalSize().width),
               static_cast<int>(first->originalSize().height), wasFlipped);
    m_iActId = actId;
    return true;
}

void CBaseAnimSprite::RunOnChild(engine::Animation* animation, bool loop, bool loopAtNormalSpeed) {
    engine::Animate* animate = engine::Animate::create(animation);
    m_pCurAnimate.reset(animate);
    engine::Action* action = nullptr;
    if (loop) {
        // The slowed loop repeats an animate whose frames last 0.08 / 0.8 s: the pace of Speed(0.8)
        // over the loop, with each frame's time exact where a speed action rounds every step.
        if (!m_bSpeedControl && !loopAtNormalSpeed) {
            // A copy is slowed because the cached animation is shared by every sprite that plays
            // the name. Ten frames of one delay unit then take 1.0 s a round instead of 0.8 s.
            engine::Animation* slowed = engine::Animation::create();
            for (const engine::AnimationFrame& frame : animation->getFrames()) slowed->addFrame(frame.frame.get(), frame.delayUnits);
            slowed->setDelayPerUnit(animation->getDelayPerUnit() / kLoopSpeed);
            animate = engine::Animate::create(slowed);
            m_pCurAnimate.reset(animate);
        }
        action = engine::RepeatForever::create(animate);
        if (m_bSpeedControl) {
            // Starts at 1.0 without the 0.8 slowdown; the tag is how ChangeActionSpeed finds it.
            action = engine::Speed::create(action, 1.0f);
            action->setTag(kSpeedTag);
        }
    } else {
        // The callback sits inside the sequence, so under speed control the end report comes
        // earlier or later along with the frames.
        engine::Sequence* once = engine::Sequence::create(
            animate, engine::CallFunc::create([this] { onAnimationFinished(); }, this));
        if (m_bSpeedControl) {
            action = engine::Speed::create(once, 1.0f);
            action->setTag(kSpeedTag);
        } else {
            action = once;
        }
    }
    m_pCurAction = m_pAnimSprite->runAction(action);
}

void CBaseAnimSprite::PlaceChild(int anchorX, int anchorY, int width, int height, bool wasFlipped) {
    // The anchor pixel lies on the owner's origin, so the owner's position is where that pixel
    // appears, whatever the size of the frame.
    m_pAnimSprite->setPosition(0, 0);
    m_pAnimSprite->setAnchorPoint(normalisedAnchor(anchorX, anchorY, width, height, wasFlipped));
    if (wasFlipped) m_pAnimSprite->setFlipX(true);
}

// The end report goes through an action on the child, like that of a normal one-shot, rather than
// being called directly from inside the play.
void CBaseAnimSprite::FinishAtOnce() {
    m_pCurAction = m_pAnimSprite->runAction(engine::CallFunc::create([this] { onAnimationFinished(); }, this));
}

void CBaseAnimSprite::FlipX(bool flipped) {
    // Without this test a repeated call with the same value would mirror the anchor again, 0.25 to
    // 0.75 and back, while the picture stayed flipped.
    if (!m_pAnimSprite || m_pAnimSprite->isFlipX() == flipped) return;
    const engine::Vec2 anchor = m_pAnimSprite->getAnchorPoint();
    m_pAnimSprite->setAnchorPoint({1 - anchor.x, anchor.y});
    m_pAnimSprite->setFlipX(flipped);
}

void CBaseAnimSprite::ChangeActionSpeed(float speed) {
    m_fActionSpeed = speed;
    if (!m_pAnimSprite) return;
    // The cast gives null when no tagged action runs, as with plays started before speed control
    // was enabled; the call then only stores the speed.
    if (auto* control = dynamic_cast<engine::Speed*>(m_pAnimSprite->getActionByTag(kSpeedTag))) control->setSpeed(speed);
}

void CBaseAnimSprite::ReleaseAll() {
    stopAllActions();
    m_pCurAction.reset();
    if (m_pAnimSprite) m_pAnimSprite->stopAllActions();
    m_pCurAnimate.reset();
    // Last, because the parent may hold the final reference and this object may be gone
    // afterwards.
    removeFromParent();
}

void CBaseAnimSprite::PlayEffectSound() {
    std::vector<sEffectSoundinfo>& sounds = BattleContext::Get().m_psndList;
    // QueueSound drops the entry when no battle runs, which can leave the list empty.
    if (sounds.empty()) return;
    sEffectSoundinfo& last = sounds.back();
    // With the 0.08 s drain, 0.16 falls to 0 after two passes and the sound plays on the third; a
    // delay of 0 plays on the first.
    last.m_fDelay = last.m_strAnimName == kDelayedSoundAnim ? kDelayedSoundDelay : 0;
}
