// Sprite frames by name, loaded from sprite-sheet plist + png pairs. A plist already loaded is
// ignored; a later frame with a known name replaces the earlier one.
#pragma once

#include "engine/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct SpriteSheet;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // The texture is the one the plist's metadata names (beside the plist), else the plist's
    // name with ".png". A missing or corrupt plist or texture adds nothing (logged).
    void addSpriteFramesWithFile(std::string_view plist);
    void addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile);
    void addSpriteFramesWithFile(std::string_view plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null and one log line (the first time) for an unknown name.
    SpriteFrame* spriteFrameByName(std::string_view name);
    bool hasSpriteFrame(std::string_view name) const { return m_frames.contains(name); }
    std::size_t frameCount() const { return m_frames.size(); }

    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrames();
    // Drops frames that only the cache holds; their plists may then load again.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;
    void addSheet(const std::string& plistPath, const SpriteSheet& sheet, Texture2D* texture);
    void forget(const std::string& frameName);

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string plist;  // full path of the plist it came from, "" for added frames
    };
    std::map<std::string, Entry, std::less<>> m_frames;
    std::set<std::string, std::less<>> m_loadedPlists;
};

}  // namespace engine
