/*
 * Resolves an animation name in two steps: an index built from the texture table gives the record,
 * then the record's sheet is loaded and its frames become an engine animation. GetAnimation is the
 * way in; it fills the index when that is empty and has CreateAnimation store the result in
 * m_anims, which answers later requests. The preload queue takes the same path one name per call,
 * so loading and play share one set of records.
 */
#include "view/map/CAnimationCache.h"

#include "app/CSound.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "view/map/CLowTexture.h"

#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace {

// The slot is allocated once and not freed, so it stays valid during static destruction; Destroy
// empties it without removing it.
engine::RefPtr<CAnimationCache>& instanceSlot() {
    static auto* instance = new engine::RefPtr<CAnimationCache>();
    return *instance;
}

// "walk" with index 7 gives "walk0007". Four digits are a minimum, so 12345 keeps all five.
std::string frameName(const std::string& name, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.4d", index);
    return name + digits;
}

}  // namespace

CAnimationCache* CAnimationCache::GetInstance() {
    engine::RefPtr<CAnimationCache>& slot = instanceSlot();
    if (!slot) slot = engine::RefPtr<CAnimationCache>::adopt(new CAnimationCache());
    return slot.get();
}

void CAnimationCache::Destroy() { instanceSlot().reset(); }

void CAnimationCache::Load() { GetInstance()->LoadPlist(); }

void CAnimationCache::LoadPlist() {
    CAllInfoData* data = CAllInfoData::instance();
    engine::IntDictionary* ids = data->GetAllTextureID();
    if (!ids) return;
    for (const auto& entry : *ids) {
        const CKrTextureInfo* record = data->GetTextureDataInfo(entry.first);
        // emplace leaves an existing name alone, so the first id met keeps it and a second
        // LoadPlist changes nothing already mapped.
        if (record) m_textureIds.emplace(record->m_strAnimName, record->m_iId);
    }
}

CAnimationCache::CAnimData* CAnimationCache::GetAnimation(const std::string& name) {
    if (const auto cached = m_anims.find(name); cached != m_anims.end()) return cached->second.get();
    // Covers a request made before Load. If the table gave no names, the next request reads it
    // again.
    if (m_textureIds.empty()) LoadPlist();
    const auto id = m_textureIds.find(name);
    if (id == m_textureIds.end()) return nullptr;
    const CKrTextureInfo* record = CAllInfoData::instance()->GetTextureDataInfo(id->second);
    if (!record) return nullptr;
    if (!record->m_strSound.empty()) m_sounds[name] = record->m_strSound;
    {
        CLowTexture low;
        engine::Log::info("加载资源－－%s", name.c_str());
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(record->m_strSheet + ".plist",
                                                                       record->m_strSheet + ".png");
    }
    CreateAnimation(record->m_strAnimName, record->m_iFrames, record->m_iAnchorX, record->m_iAnchorY, kFrameDelay, 0);
    // Looked up again because a missing frame stores nothing; the caller then gets null.
    const auto built = m_anims.find(name);
    return built == m_anims.end() ? nullptr : built->second.get();
}

const char* CAnimationCache::GetSndOfAnim(const std::string& name) const {
    const auto found = m_sounds.find(name);
    return found == m_sounds.end() ? nullptr : found->second.c_str();
}

bool CAnimationCache::CreateAnimation(const std::string& name, int frameCount, int anchorX, int anchorY,
                                      float delay, int value) {
    if (m_anims.contains(name)) return false;
    std::vector<engine::Ref*> frames;
    engine::SpriteFrame* first = nullptr;
    {
        CLowTexture low;
        engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
        for (int i = 0; i < frameCount; ++i) {
            const std::string frame = frameName(name, i);
            engine::SpriteFrame* found = cache.spriteFrameByName(frame);
            if (!found) {
                engine::MessageBox(" 貼圖錯誤[" + frame + "] ", "當機了");
                return false;
            }
            if (!first) first = found;
            frames.push_back(found);
        }
    }
    // Reached with null when frameCount is 0 or less, since the loop above never ran.
    if (!first) return false;  // no frames: nothing could ever play
    auto* record = new CAnimData();
    record->m_pAnimation = engine::Animation::create(frames, delay);
    record->m_iAnchorX = anchorX;
    record->m_iAnchorY = anchorY;
    // Frame 0's size serves the whole animation: CBaseAnimSprite divides the pixel anchor by it.
    record->m_iWidth = static_cast<int>(first->originalSize().width);
    record->m_iHeight = static_cast<int>(first->originalSize().height);
    record->m_iFrameCount = frameCount;
    record->m_strFirstFrame = frameName(name, 0);
    record->m_iValue = value;
    m_anims.emplace(name, engine::RefPtr<CAnimData>::adopt(record));
    return true;
}

int CAnimationCache::AddToPreLoad(const std::string& name) {
    m_preload.push_back(name);
    m_iPreloadTotal = static_cast<int>(m_preload.size());
    return m_iPreloadTotal;
}

void CAnimationCache::PreLoadImageUpdate(float elapsed) {
    if (m_preload.empty()) {
        // Makes the percentage read 100 and the finished test hold once the queue is empty.
        m_iPreloadDone = m_iPreloadTotal;
        return;
    }
    const std::string name = m_preload.back();
    // The result is ignored, so a missing animation still counts as done and loading goes on. It
    // must come before GetSndOfAnim, because building is what records the sound.
    GetAnimation(name);
    engine::Log::info("加载资源＃%s＃ %f", name.c_str(), static_cast<double>(elapsed));
    if (const char* sound = GetSndOfAnim(name)) CSound::GetInstance()->PreloadSound(sound);
    m_preload.pop_back();
    ++m_iPreloadDone;
}

int CAnimationCache::getPreloadPercent() const {
    if (m_iPreloadTotal <= 0) return 100;
    // Whole percent, rounded down: 3 of 8 gives 37.
    return m_iPreloadDone * 100 / m_iPreloadTotal;
}
