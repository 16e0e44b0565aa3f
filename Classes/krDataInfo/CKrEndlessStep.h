// One time window of an endless run: enemy levels and counts, spawn interval and drop.
#pragma once

#include "engine/Ref.h"

class CKrEndlessStep : public engine::Ref {
public:
    int m_iMarker = 0;
    int m_iDrop = 0;       // battle points each enemy spawned in the step drops
    int m_iStart = 0;      // s of endless battle time, inclusive
    int m_iEnd = 0;        // s, exclusive; reaching it starts the next step
    int m_iMinLevel = 0;
    int m_iMaxLevel = 0;
    int m_iMinCount = 0;
    int m_iMaxCount = 0;
    int m_iInterval = 0;   // s between spawns
};
