// Stand-in until the tutorial is built: the town tutorial's question whether a barracks-panel
// action is blocked. Without the tutorial nothing is blocked.
#pragma once

#include "app/CSingleton.h"

class CTeachingMgr : public CSingleton<CTeachingMgr> {
public:
    // True when the tutorial blocks the action `value` of the barracks selection panel.
    bool OnTownSceneBarracksSelectPannel(int value) { return m_iBlockedValue != 0 && value == m_iBlockedValue; }
    // Tests block one action value (0: none).
    void SetBlockedValue(int value) { m_iBlockedValue = value; }

private:
    int m_iBlockedValue = 0;
};
