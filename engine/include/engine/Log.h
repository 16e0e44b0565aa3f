// Thread-safe, printf-style logging to stderr, with a capture hook for tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Writes bytes that need not be terminated (file contents, network data) as one line.
    static void write(const char* bytes, std::size_t length, LogLevel level = LogLevel::Info);
    static void line(LogLevel level, std::string_view text);

    // Lines below this level are dropped. Default: Info (Debug with KORVATH_LOG=debug).
    static void setMinimumLevel(LogLevel level);

    // Receives every line after it is written; tests use it to assert on log output.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void setSink(Sink sink);
};

}  // namespace engine
