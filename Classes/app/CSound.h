// Stand-in until the sound manager is built: effects asked for by id are recorded (and logged),
// so callers and tests can see what would play.
#pragma once

#include <vector>

using CSndEnum = int;

class CSound {
public:
    static CSound* GetInstance();
    void PlaySound(CSndEnum id);
    // Effect ids asked for so far, oldest first.
    const std::vector<CSndEnum>& played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }

private:
    std::vector<CSndEnum> m_played;
};
