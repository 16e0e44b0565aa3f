// A battlefield picture that plays one animation and, when asked, removes itself when it ends:
// muzzle flashes, impacts, sparks, skill blasts. Self-removing effects are listed so the battle's
// end can release those still playing.
#pragma once

#include "view/map/CBaseEntity.h"

class CBaseCharacter;

class BaseEffect : public CBaseEntity {
public:
    static int memoryCount;

    static BaseEffect* create();
    BaseEffect();
    ~BaseEffect() override;

    // Adds the effect to the parent; with `removeWhenDone` it also joins the effect list and
    // leaves the field and the list when its play ends.
    void PlayOnce(engine::Node* parent, bool removeWhenDone);
    void onAnimationFinished() override;

    // The usual one-shot: `anim` once, facing like its source, at `position` in `parent` (at `z`),
    // removing itself when done.
    static BaseEffect* PlayAt(const std::string& anim, FaceDir face, engine::Node* parent, const engine::Vec2& position,
                              int z);
    // Removes itself `seconds` after now, timed on the effect itself so stopping its owner's
    // actions never leaves it on screen.
    void RemoveAfter(float seconds);

    // The unit a sky net holds (kept alive while held).
    void SetUnit(CBaseCharacter* unit);
    CBaseCharacter* GetUnit() const;

private:
    bool m_bRemoveWhenDone = false;
    engine::RefPtr<engine::Ref> m_pUnit;
};
