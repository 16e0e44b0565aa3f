// Where the game's analytics calls end up: named events with key/value pairs. Tests read them
// from an AnalyticsRecorder; the desktop host writes them to a log file (AnalyticsLogFile).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;  // in the order given
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void record(const AnalyticsEvent& event) = 0;

    // The process-wide sink; an AnalyticsRecorder until the host installs another.
    static Analytics& getInstance();
    // Null goes back to a fresh recorder.
    static void setInstance(std::shared_ptr<Analytics> sink);
};

}  // namespace engine
