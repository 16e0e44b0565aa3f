// Stand-in until the town scene is built: the town layer (child tag 1 of its scene), which
// remembers the war-select choice it was opened with.
#pragma once

#include "view/scene/StandInLayer.h"

class TownScene : public StandInLayer {
public:
    static constexpr int kLayerTag = 1;

    static engine::Scene* scene();
    // A town scene with the war-select board open at the choice.
    static engine::Scene* BackToWarSelect(int curChoose);
    // A town scene that opens with the level-rush panel.
    static engine::Scene* BackToLevelRush();
    static TownScene* create();
    bool init() override;

    // The choice the war-select board was opened at; -1 when it is closed.
    int warSelectChoice() const { return m_warSelectChoice; }
    bool levelRushOpen() const { return m_bLevelRush; }

private:
    int m_warSelectChoice = -1;
    bool m_bLevelRush = false;
};
