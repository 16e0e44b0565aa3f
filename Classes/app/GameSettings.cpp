// Defaults of the built-in settings and their environment overrides.
#include "app/GameSettings.h"

#include "engine/Log.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace {

// UpperHex and LowerHex check both the length and each character, Length checks the size alone,
// and Any accepts whatever is not empty.
enum class Shape { Any, Length, UpperHex, LowerHex };

// One row per setting. The views point at string literals, so they stay valid for the whole run.
struct Entry {
    Setting setting;
    std::string_view environment;
    std::string_view value;
    Shape shape;
    std::size_t length;  // for every shape but Any
};

// The local game server (server/) listens on this address by default and shares the salts.
constexpr std::array<Entry, 10> kEntries = {{
    {Setting::AnalyticsAppKey, "KORVATH_ANALYTICS_APP_KEY", "4BFCE73ABCFA7B56269631FDF2D12E5A", Shape::UpperHex, 32},
    {Setting::ClientSalt, "KORVATH_CLIENT_SALT", "kv7Rq2mXa", Shape::Length, 9},
    {Setting::ServerSalt, "KORVATH_SERVER_SALT", "sP4wT9zLe", Shape::Length, 9},
    {Setting::ProfileKey, "KORVATH_PROFILE_KEY", "KrvProfileKey#16", Shape::Length, 16},
    {Setting::SnapshotKey, "KORVATH_SNAPSHOT_KEY", "KrvEndlessSnap", Shape::Length, 14},
    {Setting::AccountKey, "KORVATH_ACCOUNT_KEY", "KrvAccountKey#16", Shape::Length, 16},
    {Setting::DefaultDeviceId, "KORVATH_DEVICE_ID", "5f1c8a0e3b7d492c6a18e0f47b2d9c35a6e1f082", Shape::LowerHex, 40},
    {Setting::GameServerBaseUrl, "KORVATH_GAME_SERVER_URL", "http://127.0.0.1:18650/game.php?", Shape::Any, 0},
    {Setting::ListServerBaseUrl, "KORVATH_LIST_SERVER_URL", "http://127.0.0.1:18650/korvath/", Shape::Any, 0},
    {Setting::SecondListServerBaseUrl, "KORVATH_LIST_SERVER_URL_TC", "http://localhost:18650/korvath/", Shape::Any, 0},
}};

// Linear search over the ten rows; a new enumerator needs its own row, or it would get the first
// row's value.
const Entry& entry(Setting setting) {
    for (const Entry& e : kEntries) {
        if (e.setting == setting) return e;
    }
    return kEntries.front();  // every enumerator has a row; unreachable
}

// Length counts bytes, not characters: a 3-byte override for a 9-byte salt is refused. Empty is
// refused for every shape, Any included.
bool wellFormed(const Entry& e, std::string_view value) {
    if (value.empty()) return false;
    if (e.shape == Shape::Any) return true;
    if (value.size() != e.length) return false;
    // Read as unsigned char because std::isdigit is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    for (unsigned char c : value) {
        if (e.shape == Shape::UpperHex && !(std::isdigit(c) || (c >= 'A' && c <= 'F'))) return false;
        if (e.shape == Shape::LowerHex && !(std::isdigit(c) || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

// Reads the environment on each call and caches nothing. The name is copied into a std::string
// because getenv needs a terminated string, which a string_view does not promise.
std::string GameSettings::get(Setting setting) {
    const Entry& e = entry(setting);
    const char* overridden = std::getenv(std::string(e.environment).c_str());
    // An unset variable gives the default silently; one set to an empty string fails wellFormed
    // and is logged before the default is returned.
    if (!overridden) return std::string(e.value);
    if (wellFormed(e, overridden)) return overridden;
    // Only the variable's name is logged, never its value.
    engine::Log::warn("settings: %.*s is malformed; the built-in value is used",
                      static_cast<int>(e.environment.size()), e.environment.data());
    return std::string(e.value);
}

std::string_view GameSettings::defaultValue(Setting setting) { return entry(setting).value; }

std::string_view GameSettings::environmentName(Setting setting) { return entry(setting).environment; }
