/*
 * Copies engine log lines into a member vector through a sink that captures `this`, which the
 * destructor therefore has to clear.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    engine::Log::setSink([this](engine::LogLevel, const std::string& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { engine::Log::setSink(nullptr); }

int LogCapture::count(const std::string& text) const {
    int n = 0;
    for (const auto& line : m_lines) n += line.find(text) != std::string::npos;
    return n;
}

}  // namespace testsupport
