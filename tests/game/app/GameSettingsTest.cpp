/*
 * Checks that each setting has a default of a fixed shape, that an environment variable can
 * override it, and that a malformed override is ignored. Tests change real process variables, so
 * each change goes through ScopedEnv, which puts the old state back at the end of its scope.
 */
#include "app/GameSettings.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Restores the environment variable a test changed.
class ScopedEnv {
public:
    // A null value removes the variable. The old text is copied first, because the pointer from
    // getenv may not survive the change; an empty optional means the variable was not set, which
    // differs from being set to an empty text.
    ScopedEnv(std::string_view name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(m_name.c_str())) m_old = old;
        value ? setenv(m_name.c_str(), value, 1) : unsetenv(m_name.c_str());
    }
    ~ScopedEnv() { m_old ? setenv(m_name.c_str(), m_old->c_str(), 1) : unsetenv(m_name.c_str()); }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(GameSettings, DefaultsHaveTheirShapes) {
    struct Case {
        Setting setting;
        std::size_t length;
    };
    const Case cases[] = {{Setting::AnalyticsAppKey, 32}, {Setting::ClientSalt, 9},      {Setting::ServerSalt, 9},
                          {Setting::ProfileKey, 16},      {Setting::SnapshotKey, 14},    {Setting::AccountKey, 16},
                          {Setting::DefaultDeviceId, 40}};
    for (const Case& c : cases) {
        // Removes any override for this turn of the loop only, so the length measured is that of
        // the default.
        ScopedEnv clear(GameSettings::environmentName(c.setting), nullptr);
        EXPECT_EQ(GameSettings::get(c.setting).size(), c.length) << GameSettings::environmentName(c.setting);
    }
    // npos means no character falls outside the set: the app key uses upper-case hex digits, the
    // device id on the next line lower-case ones.
    EXPECT_EQ(GameSettings::get(Setting::AnalyticsAppKey).find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(GameSettings::get(Setting::DefaultDeviceId).find_first_not_of("0123456789abcdef"), std::string::npos);
    const std::string game = GameSettings::get(Setting::GameServerBaseUrl);
    EXPECT_EQ(game.substr(game.size() - 9), "game.php?");
}

TEST(GameSettings, EnvironmentOverrides) {
    // Nine characters, the length the salt must have; a different length would risk being rejected
    // as malformed.
    ScopedEnv salt(GameSettings::environmentName(Setting::ClientSalt), "abcdefghi");
    ScopedEnv url(GameSettings::environmentName(Setting::GameServerBaseUrl), "http://127.0.0.1:1/game.php?");
    EXPECT_EQ(GameSettings::get(Setting::ClientSalt), "abcdefghi");
    EXPECT_EQ(GameSettings::get(Setting::GameServerBaseUrl), "http://127.0.0.1:1/game.php?");
    EXPECT_NE(GameSettings::defaultValue(Setting::ClientSalt), "abcdefghi");
}

TEST(GameSettings, MalformedOverrideFallsBackWithoutLoggingTheValue) {
    testsupport::LogCapture log;
    // 14 characters where 16 are required, so the length rule rejects it. The app key below fails
    // on its lower-case letters, which are not upper-case hex digits.
    ScopedEnv key(GameSettings::environmentName(Setting::ProfileKey), "tooShortSecret");
    ScopedEnv appKey(GameSettings::environmentName(Setting::AnalyticsAppKey), "lowercase0000000000000000000000ab");
    EXPECT_EQ(GameSettings::get(Setting::ProfileKey), GameSettings::defaultValue(Setting::ProfileKey));
    EXPECT_EQ(GameSettings::get(Setting::AnalyticsAppKey), GameSettings::defaultValue(Setting::AnalyticsAppKey));
    // The log names the variable once, so the user can find the mistake, but contains neither the
    // rejected value nor the default used in its place.
    EXPECT_EQ(log.count("KORVATH_PROFILE_KEY"), 1);
    EXPECT_EQ(log.count("tooShortSecret"), 0);
    EXPECT_EQ(log.count(std::string(GameSettings::defaultValue(Setting::ProfileKey))), 0);
}
