// A boss announcement ("bossNotify", with its display name) or its arrival ("bossComing", no name).
#pragma once

#include "app/events/Event.h"

#include <string_view>

class BossNotifyEvent : public Event {
public:
    static const char* const BOSS_NOTIFY;
    static const char* const Boss_COMING;
    static constexpr int kNameSize = 200;

    // Every field zeroed.
    static BossNotifyEvent* create();
    // Copies the name, cut to 199 bytes plus the terminating zero.
    void SetBossName(std::string_view name);

    char bossName[kNameSize] = {};
};
