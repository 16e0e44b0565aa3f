// Frame animations by name, built from the texture table the first time a name is asked for:
// the record's sheet is loaded (RGBA4444), its frames "<name>%.4d" collected at 0.08 s each and
// kept with the record's pixel anchor, the untrimmed size of frame 0 and the bound sound. Also
// the preload queue that the loading scene drains one animation per tick.
#pragma once

#include "engine/Animation.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <vector>

class CAnimationCache : public engine::Ref {
public:
    static constexpr float kFrameDelay = 0.08f;  // seconds per frame

    class CAnimData : public engine::Ref {
    public:
        engine::RefPtr<engine::Animation> m_pAnimation;
        int m_iAnchorX = 0;  // pixels from the frame's left edge
        int m_iAnchorY = 0;  // pixels from the frame's top edge
        int m_iWidth = 0;    // untrimmed pixel size of frame 0
        int m_iHeight = 0;
        int m_iFrameCount = 0;
        std::string m_strFirstFrame;
        int m_iValue = 0;  // kept, never read
    };

    // The one cache; built on first use.
    static CAnimationCache* GetInstance();
    // Forgets the cache and every record it built; the next GetInstance starts empty.
    static void Destroy();
    static void Load();

    bool init() { return true; }
    // Maps every animation name of the texture table to its record, walking ids upwards: the
    // lower id wins a name used twice.
    void LoadPlist();
    // Null when the table has no such name or a frame is missing (then nothing is cached, so a
    // later request tries again).
    CAnimData* GetAnimation(const std::string& name);
    // The sound file bound to an animation already built, or null.
    const char* GetSndOfAnim(const std::string& name) const;
    // From frames already in the sprite-frame cache; false when the name is cached or a frame is missing.
    bool CreateAnimation(const std::string& name, int frameCount, int anchorX, int anchorY, float delay,
                         int value);

    // Queues a name and returns the queue's length, which becomes the preload total.
    int AddToPreLoad(const std::string& name);
    // Builds the last queued animation (the queue drains from its end) and preloads its sound.
    void PreLoadImageUpdate(float elapsed);
    bool isPreLoadFinished() const { return m_iPreloadDone >= m_iPreloadTotal; }
    // 100 with nothing queued.
    int getPreloadPercent() const;

private:
    std::map<std::string, int> m_textureIds;
    std::map<std::string, std::string> m_sounds;
    std::map<std::string, engine::RefPtr<CAnimData>> m_anims;
    std::vector<std::string> m_preload;
    int m_iPreloadTotal = 0;
    int m_iPreloadDone = 0;
};
