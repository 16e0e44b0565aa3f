// A soldier that only walks where it is told (title screen, story dialogues): no targets, no
// fighting, no lane. On entering the scene it stands at its start and walks to its target x,
// unless that is -999; with run-to-hide it removes itself on arrival.
#pragma once

#include "view/map/CSoldier.h"

#include <cstdint>

class AutoMoveSoldier : public CSoldier {
public:
    static constexpr int kStay = -999;

    static AutoMoveSoldier* create();

    void onEnter() override;
    void Update(float dt) override { CBaseCharacter::Update(dt); }
    void runToCallback() override;

    // Also turns the walker (home facing and picture) right or left.
    void setPosInfo(int startX, int laneY, int targetX, bool facesRight);
    void setTargetPosX(int x) { m_iTargetX = x; }
    int getTargetPosX() const { return m_iTargetX; }
    void setRoleUid(int uid) { m_iRoleUid = uid; }
    int getRoleUid() const { return m_iRoleUid; }
    void setRunToHide(bool hide) { m_bRunToHide = hide ? 1 : 0; }

private:
    int m_iStartX = 0;
    int m_iLaneY = 0;
    int m_iTargetX = kStay;
    uint8_t m_bFacesRight = 1;
    int m_iRoleUid = 0;
    uint8_t m_bRunToHide = 0;
};
