// The kung-fu master (1008): called beside the hero, he jumps in, strikes for 1.76 s kicking up to
// n enemies ahead within his reach (each at most once), jumps out and leaves the field.
#pragma once

#include "view/map/CSoldier.h"

#include <vector>

class GuoShuDaShi : public CSoldier {
public:
    static constexpr float kJumpInSeconds = 0.72f;
    static constexpr float kPoseSeconds = 0.56f;
    static constexpr float kFirstKick = 0.24f;
    static constexpr float kStrikeSeconds = 1.76f;
    static constexpr float kJumpOutSeconds = 0.72f;
    static constexpr float kKickWindow = 1.44f;
    static constexpr int kKickTag = 18001;

    static GuoShuDaShi* create();
    GuoShuDaShi();

    void setShadow(engine::Sprite* shadow) override;
    void LoadSetting(int unitId, int level) override;
    void Update(float) override {}
    // Only the walk act does anything: it starts the show.
    void PlayActById(int act) override;

    int GetKickCount() const { return m_iKickCount; }
    int GetKicksDone() const { return m_iKicksDone; }

private:
    void Pose();
    void Strike();
    void Kick();
    void JumpOut();

    int m_iKickDamage = 0;
    int m_iKickReach = 0;
    int m_iKickCount = 1;
    int m_iKicksDone = 0;
    float m_fKickInterval = 0;
    std::vector<engine::RefPtr<CBaseCharacter>> m_kickList;
};
