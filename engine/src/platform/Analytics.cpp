// Analytics: the process-wide sink, and the two sinks the engine offers.
#include "engine/Analytics.h"

#include "engine/AnalyticsLogFile.h"
#include "engine/AnalyticsRecorder.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
// The pointer is never null, because setInstance() replaces null with a fresh recorder;
// getInstance() can therefore dereference it unchecked.
std::shared_ptr<Analytics>& sink() {
    static std::shared_ptr<Analytics> instance = std::make_shared<AnalyticsRecorder>();
    return instance;
}

// Escapes the characters that structure a log line, so "a b=c" becomes "a%20b%3Dc" and a newline
// becomes "%0A". Escaping '%' itself keeps the result unambiguous to decode.
void appendEscaped(std::string& out, const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    for (const char ch : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes could be negative and pass the
        // control-character test.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte <= 0x20 || byte == 0x7F || ch == '=' || ch == '%') {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += ch;
        }
    }
}
}  // namespace

Analytics& Analytics::getInstance() { return *sink(); }

void Analytics::setInstance(std::shared_ptr<Analytics> replacement) {
    sink() = replacement ? std::move(replacement) : std::make_shared<AnalyticsRecorder>();
}

std::size_t AnalyticsRecorder::count(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(m_events.begin(), m_events.end(), [name](const AnalyticsEvent& e) { return e.name == name; }));
}

// Append mode keeps the lines of earlier runs, and binary mode keeps '\n' as a single byte on
// every platform.
AnalyticsLogFile::AnalyticsLogFile(const std::string& path) : m_out(path, std::ios::app | std::ios::binary) {
    if (!m_out) Log::warn("Analytics: cannot open %s; events are not kept", path.c_str());
}

// An event "level up" with stage = 3 gives "level%20up stage=3".
std::string AnalyticsLogFile::formatLine(const AnalyticsEvent& event) {
    std::string line;
    appendEscaped(line, event.name);
    for (const auto& [key, value] : event.values) {
        line += ' ';
        appendEscaped(line, key);
        line += '=';
        appendEscaped(line, value);
    }
    return line;
}

void AnalyticsLogFile::record(const AnalyticsEvent& event) {
    if (!m_out) return;
    m_out << formatLine(event) << '\n';
    m_out.flush();  // a crash must not lose the events before it
}

}  // namespace engine
