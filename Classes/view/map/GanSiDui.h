// The suicide bomber (2017): walks in untargetable, explodes next to the first normal unit or wall
// within its range, hurting every such unit in range, and leaves without dying (no kill, no drop).
#pragma once

#include "view/map/Enemy.h"

class GanSiDui : public Enemy {
public:
    static constexpr float kBlastDelay = 0.4f;
    static constexpr float kBlastSeconds = 0.72f;
    static constexpr float kBodySeconds = 1;

    static GanSiDui* create();
    GanSiDui();

    // No health bar.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override {
        CBaseCharacter::draw(renderer, nodeToWorld);
    }
    void Update(float dt) override;
    void PlayActById(int act) override;

    bool HasExploded() const { return m_bExploded; }

private:
    // A unit that sets the bomb off and takes its blast.
    bool InReach(const CBaseCharacter* unit) const;
    void Explode();

    engine::RefPtr<BaseEffect> m_pFlash;
    engine::RefPtr<BaseEffect> m_pBlast;
    engine::RefPtr<BaseEffect> m_pBody;
    bool m_bExploded = false;
};
