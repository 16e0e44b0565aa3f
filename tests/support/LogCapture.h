// Captures engine log lines for the lifetime of the object.
#pragma once

#include "engine/Log.h"

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    // Number of captured lines that contain `text`.
    int count(const std::string& text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace testsupport
