// The game's built-in secrets and addresses: salts, cipher keys, the analytics key, the default
// device id and the server base URLs. Each has a default and can be overridden from the
// environment (for the local server and tests). Values are never logged.
#pragma once

#include <string>
#include <string_view>

enum class Setting {
    AnalyticsAppKey,          // 32 upper-case hexadecimal characters
    ClientSalt,               // 9 characters, appended to every request token
    ServerSalt,               // 9 characters, appended when a reply's token is checked
    ProfileKey,               // 16 bytes, the three profile files
    SnapshotKey,              // 14 characters, the endless snapshot (two zero bytes follow)
    AccountKey,               // 16 bytes, the account file
    DefaultDeviceId,          // 40 lower-case hexadecimal digits, until the host reports the real id
    GameServerBaseUrl,        // ends in "game.php?"
    ListServerBaseUrl,        // path ends in "/korvath/"
    SecondListServerBaseUrl,  // the same lists on another host
};

class GameSettings {
public:
    // The value in force: the environment variable's if set and well-formed, else the default.
    static std::string get(Setting setting);
    static std::string_view defaultValue(Setting setting);
    // Name of the environment variable that overrides the setting.
    static std::string_view environmentName(Setting setting);
};
