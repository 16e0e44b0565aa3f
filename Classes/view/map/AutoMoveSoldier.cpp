/*
 * Walks a soldier from a set start to a target x at one height. setPosInfo has to be called before
 * the soldier enters the scene, because onEnter reads the stored start and target.
 */
#include "view/map/AutoMoveSoldier.h"

AutoMoveSoldier* AutoMoveSoldier::create() { return engine::createAutoreleased<AutoMoveSoldier>(); }

void AutoMoveSoldier::setPosInfo(int startX, int laneY, int targetX, bool facesRight) {
    m_iStartX = startX;
    m_iLaneY = laneY;
    m_iTargetX = targetX;
    m_bFacesRight = facesRight ? 1 : 0;
    const FaceDir face = facesRight ? FACE_RIGHT : FACE_LEFT;
    SetCampDir(face);
    SetFaceDir(face);
}

void AutoMoveSoldier::onEnter() {
    CSoldier::onEnter();
    setPosition(static_cast<float>(m_iStartX), static_cast<float>(m_iLaneY));
    if (m_iTargetX != kStay) MoveToDest(static_cast<float>(m_iTargetX), static_cast<float>(m_iLaneY));
}

void AutoMoveSoldier::runToCallback() {
    // Keeps the soldier alive until this method returns, as removeFromParent may drop the last
    // other reference.
    const engine::RefPtr<AutoMoveSoldier> self(this);
    CSoldier::runToCallback();
    if (m_bRunToHide) removeFromParent();
}
