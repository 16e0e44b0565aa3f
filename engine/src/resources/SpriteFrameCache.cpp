/*
 * Keeps sprite frames by name and fills that table from plist sheets, each tied to one texture.
 * The loading overloads resolve the plist to a full path, stop if it is already loaded, parse it
 * and end in addSheet(), which stores the frames. Each stored entry remembers its plist, so
 * removing frames also clears the loaded mark and lets the sheet load again.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteSheet.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
std::string folderOf(std::string_view path) {
    auto slash = path.rfind('/');
    // The slash is kept, so "ui/menu.plist" gives "ui/" and a file name can be appended directly.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string withoutExtension(std::string_view path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/hero" stays whole, while
    // "ui/menu.plist" becomes "ui/menu".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
    return std::string(path.substr(0, dot));
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    FileUtils& files = FileUtils::getInstance();
    std::string fullPath = files.fullPathForFilename(plist);
    if (fullPath.empty() || m_loadedPlists.contains(fullPath)) return;
    std::string xml = files.getStringFromFile(fullPath);
    auto sheet = SpriteSheet::parse(xml, plist);
    if (!sheet) return;
    // For "ui/menu.plist", a sheet that names "atlas.png" uses "ui/atlas.png"; one that names no
    // texture uses "ui/menu.png".
    std::string texture = sheet->textureFileName.empty() ? withoutExtension(plist) + ".png"
                                                         : folderOf(plist) + sheet->textureFileName;
    addSheet(fullPath, *sheet, TextureCache::getInstance().addImage(texture));
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(plist);
    // Checked here as well as in the overload below, so a sheet already loaded does not cause its
    // texture to be loaded again.
    if (fullPath.empty() || m_loadedPlists.contains(fullPath)) return;
    addSpriteFramesWithFile(plist, TextureCache::getInstance().addImage(textureFile));
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, Texture2D* texture) {
    FileUtils& files = FileUtils::getInstance();
    std::string fullPath = files.fullPathForFilename(plist);
    if (fullPath.empty() || m_loadedPlists.contains(fullPath)) return;
    if (auto sheet = SpriteSheet::parse(files.getStringFromFile(fullPath), plist)) addSheet(fullPath, *sheet, texture);
}

void SpriteFrameCache::addSheet(const std::string& plistPath, const SpriteSheet& sheet, Texture2D* texture) {
    // Returning before the plist is marked as loaded lets a later call try again with a texture.
    if (!texture) {
        Log::warn("SpriteFrameCache: no texture for %s", plistPath.c_str());
        return;
    }
    for (const SpriteFrameRecord& r : sheet.frames) {
        auto frame = RefPtr<SpriteFrame>::adopt(new SpriteFrame());
        if (!frame->init(texture, r.rect, r.rotated, r.offset, r.originalSize)) continue;
        // A name already present is taken over by this sheet, plist path included, so removing the
        // earlier plist then leaves this frame in place.
        m_frames.insert_or_assign(r.name, Entry{frame, plistPath});
    }
    m_loadedPlists.insert(plistPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames.insert_or_assign(name, Entry{RefPtr<SpriteFrame>(frame), {}});
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) {
    auto it = m_frames.find(name);
    // The cache keeps its reference; a caller that holds the frame beyond its removal here needs
    // one of its own.
    if (it != m_frames.end()) return it->second.frame.get();
    FileUtils::getInstance().noteMissing(name);
    return nullptr;
}

void SpriteFrameCache::forget(const std::string& frameName) {
    auto it = m_frames.find(frameName);
    if (it == m_frames.end()) return;
    // A plist that lost frames must be able to load again.
    if (!it->second.plist.empty()) m_loadedPlists.erase(it->second.plist);
    // The erase comes last because frameName may be a reference to this entry's own key, as it is
    // when called from removeSpriteFrameByName().
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) forget(it->first);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(plist);
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.plist == fullPath; });
    m_loadedPlists.erase(fullPath);
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_loadedPlists.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    // Names are gathered first because forget() erases from the map being walked. A count of 1
    // means that the cache holds the sole reference.
    for (const auto& [name, entry] : m_frames)
        if (entry.frame->referenceCount() == 1) unused.push_back(name);
    for (const auto& name : unused) forget(name);
}

}  // namespace engine
