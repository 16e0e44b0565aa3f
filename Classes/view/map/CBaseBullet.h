// Carries one unit's hit from launch to landing: the launcher, the target and a copy of the
// launcher's attack parameters. A melee hit uses a bare carrier for an instant.
#pragma once

#include "view/map/CAttackParams.h"
#include "view/map/CBaseEntity.h"

class CBaseCharacter;

class CBaseBullet : public CBaseEntity, public CAttackParams {
public:
    static constexpr int kFlightTag = 1001;
    static constexpr int kTiltTag = 1002;
    static constexpr int kAnimActId = 999;

    static int ms_iTotalBulletCnt;

    static CBaseBullet* create();
    CBaseBullet();
    ~CBaseBullet() override;

    void ReleaseKeepObject() override;
    // No per-frame logic: the flight is an action.
    virtual void Update(float) {}
    virtual void onHit() {}

    // Also takes the launcher's facing (the picture is not mirrored).
    void SetLauncher(CBaseCharacter* launcher);
    CBaseCharacter* GetLauncher() const { return m_pLauncher.get(); }
    void SetTarget(CBaseCharacter* target);
    CBaseCharacter* GetTarget() const { return m_pTarget.get(); }
    void SetSpeed(float speed) { m_fSpeed = speed; }
    float GetSpeed() const { return m_fSpeed; }
    void SetTextureId(int id) { m_iTextureId = id; }
    int GetTextureId() const { return m_iTextureId; }

protected:
    // Steps shared by both kinds on landing: the launcher's hit, the impact effect, leaving the battle.
    void Land();

private:
    engine::RefPtr<CBaseCharacter> m_pLauncher;
    engine::RefPtr<CBaseCharacter> m_pTarget;
    float m_fSpeed = 0;   // pixels per second
    int m_iTextureId = 0; // 0: the default picture
};
