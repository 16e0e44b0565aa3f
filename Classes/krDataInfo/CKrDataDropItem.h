// What a unit gives up when it dies: silver, battle points and a star.
#pragma once

class CKrDataDropItem {
public:
    int m_iSilver = 0;
    int m_iPoints = 0;
    int m_iStarType = 0;    // 3 to 6
    int m_iStarAmount = 0;
};
