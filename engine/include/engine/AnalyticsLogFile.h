// Appends each analytics event to a text file as one line: the name, then "key=value" fields,
// separated by spaces. Spaces, "=", "%" and control characters are percent-encoded, so a line
// always splits back into its fields; other UTF-8 text stays readable.
#pragma once

#include "engine/Analytics.h"

#include <fstream>
#include <string>

namespace engine {

class AnalyticsLogFile : public Analytics {
public:
    // Opens for appending; a file that cannot be opened is logged and events are dropped.
    explicit AnalyticsLogFile(const std::string& path);
    void record(const AnalyticsEvent& event) override;

    // One line without its end, as written.
    static std::string formatLine(const AnalyticsEvent& event);

private:
    std::ofstream m_out;
};

}  // namespace engine
