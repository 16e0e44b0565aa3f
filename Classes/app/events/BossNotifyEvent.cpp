/*
 * Defines the boss event names and copies a boss name into the event's own fixed buffer.
 */
#include "app/events/BossNotifyEvent.h"

#include <algorithm>
#include <cstring>

const char* const BossNotifyEvent::BOSS_NOTIFY = "bossNotify";
const char* const BossNotifyEvent::Boss_COMING = "bossComing";

BossNotifyEvent* BossNotifyEvent::create() { return engine::createAutoreleased<BossNotifyEvent>(); }

void BossNotifyEvent::SetBossName(std::string_view name) {
    // Keeps at most kNameSize - 1 bytes, which leaves room for the terminator; a longer name is
    // cut.
    const std::size_t n = std::min(name.size(), static_cast<std::size_t>(kNameSize - 1));
    std::memcpy(bossName, name.data(), n);
    bossName[n] = '\0';
}
