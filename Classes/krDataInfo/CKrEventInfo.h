// One timed event of an act's chain: shot, effect, sound, trap, buff or random branch.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrEventInfo : public engine::Ref {
public:
    enum Type { TYPE_ATTACK = 1, TYPE_LINE_SHOT, TYPE_CURVE_SHOT, TYPE_EFFECT, TYPE_SOUND, TYPE_TRAP,
                TYPE_RANDOM_BRANCH, TYPE_BUFF };

    int m_iId = 0;
    int m_iType = 0;
    int m_iValue = 0;
    int m_iDelay = 0;  // frames of 0.08 s from the act's start
    std::array<int, 6> m_params{};
    std::array<std::string, 6> m_texts;
    int m_iNext = 0;
    int m_iSibling = 0;
    int m_iValue2 = 0;

    // Parameter and text n, from 1.
    int GetParam(int n) const { return n >= 1 && n <= 6 ? m_params[static_cast<std::size_t>(n - 1)] : 0; }
    const std::string& GetText(int n) const;

    // The four percent thresholds of a random branch, read from text 6 ("a,b,c,d"). Every one is
    // set: a part that is missing or not a number counts as 0, and such a text is logged.
    std::array<int, 4> GetBranchThresholds() const;
    // The branch (0-4) a roll from 0 to 99 picks under those thresholds.
    int PickBranch(int roll) const;
};
