/*
 * Carries references to launcher and target until the hit lands. Land then hands the hit to the
 * launcher, shows the impact effect and removes the bullet, in that order.
 */
#include "view/map/CBaseBullet.h"

#include "view/map/BaseEffect.h"
#include "view/map/CBaseCharacter.h"

int CBaseBullet::ms_iTotalBulletCnt = 0;

namespace {
constexpr int kImpactZ = 768;
}

CBaseBullet* CBaseBullet::create() { return engine::createAutoreleased<CBaseBullet>(); }

CBaseBullet::CBaseBullet() { ++ms_iTotalBulletCnt; }

CBaseBullet::~CBaseBullet() {
    m_pLauncher.reset();
    m_pTarget.reset();
    --ms_iTotalBulletCnt;
}

void CBaseBullet::ReleaseKeepObject() {
    m_pLauncher.reset();
    m_pTarget.reset();
}

void CBaseBullet::SetLauncher(CBaseCharacter* launcher) {
    m_pLauncher = launcher;
    if (launcher) m_eFaceDir = launcher->GetFaceDir();
}

void CBaseBullet::SetTarget(CBaseCharacter* target) { m_pTarget = target; }

void CBaseBullet::Land() {
    // Keeps the bullet alive to the end of this method, even if the hit handling or RemoveBullet
    // drops the other references.
    const engine::RefPtr<CBaseBullet> keep(this);
    if (const engine::RefPtr<CBaseCharacter> launcher = m_pLauncher) launcher->ProcessBulletHitResult(this);
    if (m_iHitEffectTex != 0) {
        const std::string anim = CBaseCharacter::AnimOfTexture(m_iHitEffectTex);
        // Needs the parent and position, so it comes before the removal.
        if (!anim.empty()) BaseEffect::PlayAt(anim, m_eFaceDir, getParent(), getPosition(), kImpactZ);
    }
    RemoveBullet(this);
}
