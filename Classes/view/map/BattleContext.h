// What one battle shares and the units reach by name: the object lists, the battle-decided
// flag, the delayed-sound list and the battle's random streams. One battle runs at a time;
// BeginBattle resets all of it, so battles run one after another in one process never see
// each other's state. CBaseEntity's static lists and flag are views of these fields.
#pragma once

#include "view/map/sEffectSoundinfo.h"

#include "engine/Containers.h"
#include "engine/Random.h"

#include <cstdint>
#include <vector>

class BattleContext {
public:
    static BattleContext& Get();

    // A battlefield is being built: creates or empties every list, clears the decided flag and the
    // sound list, and reseeds both streams. Seed 0 draws the seed from the engine's "battle" stream,
    // so a run with one master seed replays every battle the same.
    void BeginBattle(uint64_t seed = 0);
    // The lists exist: from BeginBattle to the release of the battle's objects.
    bool IsRunning() const { return m_pMilitary != nullptr; }
    // Releases and forgets the lists and empties the sound list (the objects are the caller's job).
    void EndBattle();

    // Draws that can change what happens in the battle (jitter, branches, walk starts, traps).
    engine::Random& Outcome() { return m_outcome; }
    // Draws that change only what is seen or heard (voices, shakes); they never shift Outcome().
    engine::Random& Cosmetic() { return m_cosmetic; }
    uint64_t Seed() const { return m_seed; }

    // Queues an animation's bound sound; ignored while no battle runs (nothing would drain it).
    void QueueSound(const sEffectSoundinfo& entry);
    // One pass of the battle scene's 0.08 s sound drain: every entry whose delay was 0 or less
    // before this pass plays the sound bound to its animation and leaves; the rest wait 0.08 s less.
    void PlayDueSounds();

    engine::RefPtr<engine::Array> m_pMilitary;
    engine::RefPtr<engine::Array> m_pEnemies;
    engine::RefPtr<engine::Array> m_pMapItems;
    engine::RefPtr<engine::Array> m_pBullets;
    engine::RefPtr<engine::Array> m_pEffects;
    engine::RefPtr<engine::Array> m_pDefense;
    engine::RefPtr<engine::Array> m_pEnemyDefense;
    bool m_bGameOver = false;
    std::vector<sEffectSoundinfo> m_psndList;

private:
    BattleContext() = default;

    engine::Random m_outcome;
    engine::Random m_cosmetic;
    uint64_t m_seed = 0;
};
