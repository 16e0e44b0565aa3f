// The root of the battlefield's object tree: a sprite whose one child shows frame animations, so
// the owner can move, fade and reorder itself while the child alone is flipped, anchored and
// animated. Plays cached animations by name (or ad hoc sheets), never restarts the act it is
// already playing, and queues the sound bound to an animation on the battle's delayed-sound list.
#pragma once

#include "engine/Animate.h"
#include "engine/Sprite.h"

#include <string>

class CBaseAnimSprite : public engine::Sprite {
public:
    static constexpr int kSpeedTag = 888;
    static constexpr float kLoopSpeed = 0.8f;  // looping cached animations without speed control

    static int ms_iTotalAnimSpriteCnt;

    static CBaseAnimSprite* create();
    CBaseAnimSprite();
    ~CBaseAnimSprite() override;

    // False when the act is already playing and not done, or the animation is missing (a box
    // then names it, and a one-shot play finishes at once so its owner never waits for it).
    virtual bool PlayAnim(const std::string& name, int actId, bool loop);
    // A one-shot play ended.
    virtual void onAnimationFinished() {}
    // An animation from a sheet of its own, not in the texture table and not cached.
    virtual bool PlayMyAnim(const std::string& name, const std::string& sheet, int frameCount, int anchorX,
                            int anchorY, int actId, bool loop);

    engine::Sprite* GetSprite() const { return m_pAnimSprite.get(); }
    int GetActId() const { return m_iActId; }
    int GetTotalFrames() const { return m_iTotalFrames; }
    // Mirrors the picture about its anchor point.
    void FlipX(bool flipped);
    // Later plays run inside a speed action tagged 888.
    void EanbleChangeActionSpeed(bool enabled) { m_bSpeedControl = enabled; }
    // Sets the speed of the running speed action tagged 888, if any. Plays started later run at 1.0 again.
    void ChangeActionSpeed(float speed);
    // Stops everything, detaches the sprite from its parent (with cleanup).
    void ReleaseAll();
    // The delay of the sound entry just queued: 0.16 s for "p001_attack", else 0.
    void PlayEffectSound();

protected:
    enum class PlayResult { Played, Refused, Missing };
    // PlayAnim with the reason it did not play.
    PlayResult PlayCachedAnim(const std::string& name, int actId, bool loop);

private:
    // Steps 1-4 of a play: false when the act is running; else the child is ready, unflipped,
    // and the returned flag tells whether it was flipped.
    bool PrepareChild(int actId, bool& wasFlipped);
    void RunOnChild(engine::Animation* animation, bool loop, bool loopAtNormalSpeed);
    void PlaceChild(int anchorX, int anchorY, int width, int height, bool wasFlipped);
    void FinishAtOnce();

    engine::RefPtr<engine::Sprite> m_pAnimSprite;
    engine::RefPtr<engine::Action> m_pCurAction;
    engine::WeakRef<engine::Animate> m_pCurAnimate;
    bool m_bSpeedControl = false;
    float m_fActionSpeed = 1;
    int m_iActId = 0;
    int m_iTotalFrames = 0;
};
