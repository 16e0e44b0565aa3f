/*
 * Holds what a whole battle shares: the unit lists, two random generators and the queue of delayed
 * sounds. BeginBattle prepares them, EndBattle lets go of the lists and the queue.
 */
#include "view/map/BattleContext.h"

#include "app/CSound.h"
#include "view/map/CAnimationCache.h"

namespace {

constexpr std::size_t kListCapacity = 50;
constexpr float kSoundPass = 0.08f;  // seconds between two drains
// Two sequences from one seed: cosmetic draws do not shift the numbers that decide the outcome.
constexpr uint64_t kOutcomeSequence = 1;
constexpr uint64_t kCosmeticSequence = 2;

void resetList(engine::RefPtr<engine::Array>& list) {
    // An existing list is emptied and kept; a new one is made only at first use or after
    // EndBattle.
    if (list) list->removeAll();
    else list = engine::Array::createWithCapacity(kListCapacity);
}

}  // namespace

BattleContext& BattleContext::Get() {
    // Never freed: units may still reach it while the program ends.
    static auto* context = new BattleContext();
    return *context;
}

void BattleContext::BeginBattle(uint64_t seed) {
    for (auto* list : {&m_pMilitary, &m_pEnemies, &m_pMapItems, &m_pBullets, &m_pEffects, &m_pDefense,
                       &m_pEnemyDefense}) {
        resetList(*list);
    }
    m_bGameOver = false;
    m_psndList.clear();
    // Seed 0 asks for a random seed, made of two 32-bit draws.
    m_seed = seed != 0 ? seed : (static_cast<uint64_t>(engine::Random::stream("battle").nextU32()) << 32 |
                                 engine::Random::stream("battle").nextU32());
    m_outcome = engine::Random(m_seed, kOutcomeSequence);
    m_cosmetic = engine::Random(m_seed, kCosmeticSequence);
}

void BattleContext::EndBattle() {
    for (auto* list : {&m_pMilitary, &m_pEnemies, &m_pMapItems, &m_pBullets, &m_pEffects, &m_pDefense,
                       &m_pEnemyDefense}) {
        list->reset();
    }
    m_psndList.clear();
}

void BattleContext::QueueSound(const sEffectSoundinfo& entry) {
    if (IsRunning()) m_psndList.push_back(entry);
}

void BattleContext::PlayDueSounds() {
    std::vector<std::string> due;
    for (auto it = m_psndList.begin(); it != m_psndList.end();) {
        // The delay is tested before this pass is taken off: 0.1 becomes 0.02, then -0.06, and
        // plays on the third pass, while 0 plays on the first.
        const float delay = it->m_fDelay;
        it->m_fDelay = delay - kSoundPass;
        if (delay <= 0) {
            due.push_back(it->m_strAnimName);
            it = m_psndList.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& name : due) {
        if (const char* file = CAnimationCache::GetInstance()->GetSndOfAnim(name)) CSound::GetInstance()->PlaySound(file);
    }
}
