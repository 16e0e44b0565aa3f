/*
 * Builds a skill button from an entry and drives its cooldown. setData stacks cell, icon, veil and
 * sweep in that order and ends in use(), which starts the sweep. The sweep's end calls
 * cdOnComplete, which makes the button ready until the next use().
 */
#include "view/ui/FightSkillIcon.h"

#include "app/GameConfig.h"

namespace {
const char* const kCell = "SoldierSkillSelect/skillcell";
const char* const kReadyAnim = "e033_jn";
const engine::Vec2 kEffectPlace{70, 70};
constexpr uint8_t kVeilOpacity = 127;
}  // namespace

FightSkillIcon* FightSkillIcon::create() { return engine::createAutoreleased<FightSkillIcon>(); }

void FightSkillIcon::setData(SkillIconVO* entry) {
    m_pIconVO = engine::RefPtr<SkillIconVO>::adopt(entry);
    if (!initWithFile(kCell, true)) return;
    const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    if (engine::Sprite* picture = engine::Sprite::create(entry->iconName, true)) {
        picture->setPosition(centre);
        addChild(picture);
    }
    if (engine::Sprite* veil = engine::Sprite::create(kCell, true)) {
        veil->setOpacity(kVeilOpacity);
        veil->setColor({0, 0, 0});
        veil->setPosition(centre);
        addChild(veil);
        m_pVeil = veil;
    }
    if (engine::Sprite* copy = engine::Sprite::create(entry->iconName, true)) {
        if (engine::ProgressTimer* timer = makeCooldown(copy)) {
            timer->setPosition(centre);
            addChild(timer);
            m_pCooldown = timer;
        }
    }
    use();
}

void FightSkillIcon::use() {
    m_bReady = false;
    // Debug mode overwrites the entry's own cooldown, so the 1 second stays for later uses.
    if (GameConfig::Debug && m_pIconVO) m_pIconVO->cooldown = 1;
    const float seconds = m_pIconVO ? static_cast<float>(m_pIconVO->cooldown) : 0;
    sweep(seconds, kCooldownPercent, [this] { cdOnComplete(); });
}

void FightSkillIcon::cdOnComplete() {
    // The sweep halts at 85, so the rest is uncovered in one jump. Standing at 100 is also what
    // makes the next sweep start from 0.
    if (engine::ProgressTimer* timer = m_pCooldown.get()) timer->setPercentage(100);
    m_bReady = true;
    playReadyEffect(kReadyAnim, this, kEffectPlace, 1, kEffectLifetime);
}
