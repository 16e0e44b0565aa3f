/*
 * Filters messages by level, prints them to stderr and offers each printed line to an optional
 * sink. All entry points meet in line, which holds the lock through both printing and the sink
 * call, so output from different threads does not interleave.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace {
// Recursive: a sink may log, or change the level or the sink, from inside its call.
std::recursive_mutex g_mutex;
Log::Sink g_sink;
// Lines logged from inside the sink are printed but not handed to it again.
thread_local bool t_inSink = false;

LogLevel initialLevel() {
    const char* env = std::getenv("KORVATH_LOG");
    // Only the exact value "debug" lowers the threshold; an unset variable or other text leaves it
    // at Info.
    return (env && std::string(env) == "debug") ? LogLevel::Debug : LogLevel::Info;
}
LogLevel g_minimum = initialLevel();

const char* tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // vsnprintf consumes its argument list, so the measuring pass needs a copy.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error and an empty result both become an empty string, which is still logged as
    // a line.
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}
}  // namespace

void Log::line(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (level < g_minimum) return;
    // The view need not be null-terminated, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(text.size()), text.data());
    if (!g_sink || t_inSink) return;
    // A copy: the sink may replace itself.
    const Log::Sink sink = g_sink;
    // The flag is per thread: it marks lines the sink itself logs, which re-enter here because the
    // mutex is recursive.
    t_inSink = true;
    sink(level, std::string(text));
    t_inSink = false;
}

// A macro because va_start must run inside the variadic function itself.
#define KORVATH_LOG_BODY(level)                 \
    va_list args;                               \
    va_start(args, format);                     \
    std::string text = vformat(format, args);   \
    va_end(args);                               \
    line(level, text);

void Log::debug(const char* format, ...) { KORVATH_LOG_BODY(LogLevel::Debug) }
void Log::info(const char* format, ...) { KORVATH_LOG_BODY(LogLevel::Info) }
void Log::warn(const char* format, ...) { KORVATH_LOG_BODY(LogLevel::Warning) }
void Log::error(const char* format, ...) { KORVATH_LOG_BODY(LogLevel::Error) }

#undef KORVATH_LOG_BODY

void Log::write(const char* bytes, std::size_t length, LogLevel level) {
    line(level, std::string_view(bytes, length));
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_minimum = level;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace engine
