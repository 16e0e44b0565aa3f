// Small typed settings kept in memory and written to "UserDefault.xml" in the writable folder
// on flush(). A corrupt file (or one nested too deeply to parse safely) is kept aside as
// "UserDefault.xml.corrupt" (".corrupt.1", ... when that name is taken) and the store starts
// empty; a value stored with another type reads as the caller's default.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    // The game's store, in the current writable folder: it follows the folder when it changes
    // (values set and not yet flushed come along), and stays in memory while none is set.
    static UserDefault* getInstance();
    // A store on its own file (tools; tests simulate a restart with a second one).
    explicit UserDefault(std::string filePath) : m_path(std::move(filePath)) {}
    // Flushes the instance if it exists and has unwritten changes (the director calls it at end).
    static void flushIfChanged();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the file atomically; false (and a log line) when it cannot.
    bool flush();
    const std::string& filePath() const { return m_path; }

private:
    enum class Type { Bool, Integer, Float, String };
    struct Value {
        Type type;
        std::string text;
    };
    void load();
    void readFile();
    void moveTo(std::string filePath);
    const std::string* find(const std::string& key, Type type);
    void set(const std::string& key, Type type, std::string text);

    std::string m_path;
    std::map<std::string, Value> m_values;
    std::map<std::string, Value> m_unflushed;  // set since the last flush
    bool m_loaded = false;
    bool m_changed = false;
};

}  // namespace engine
