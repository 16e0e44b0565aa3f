// Keeps every analytics event in memory, for tests and headless runs.
#pragma once

#include "engine/Analytics.h"

#include <cstddef>
#include <string_view>

namespace engine {

class AnalyticsRecorder : public Analytics {
public:
    void record(const AnalyticsEvent& event) override { m_events.push_back(event); }

    const std::vector<AnalyticsEvent>& events() const { return m_events; }
    std::size_t count(std::string_view name) const;
    void clear() { m_events.clear(); }

private:
    std::vector<AnalyticsEvent> m_events;
};

}  // namespace engine
