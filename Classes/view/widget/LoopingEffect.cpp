/*
 * Loads a sheet into the shared frame cache, gathers the numbered frames and runs them on the
 * sprite without end, all within init.
 */
#include "view/widget/LoopingEffect.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <string>
#include <vector>

LoopingEffect* LoopingEffect::create(const std::string& animation, const std::string& sheet, int frames) {
    return engine::createAutoreleased<LoopingEffect>(animation, sheet, frames);
}

bool LoopingEffect::init(const std::string& animation, const std::string& sheet, int frames) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    std::vector<engine::Ref*> list;
    // Pads the number to four digits: "fire_" with 7 gives "fire_0007".
    auto frameName = [&animation](int i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s%.4d", animation.c_str(), i);
        return std::string(name);
    };
    for (int i = 0; i < frames; ++i) {
        // A missing later frame is left out, which shortens the loop instead of failing.
        if (engine::SpriteFrame* frame = cache.spriteFrameByName(frameName(i))) list.push_back(frame);
    }
    // Frame 0 is also the sprite's own picture, so without it creation fails even if others were
    // found.
    if (list.empty() || !initWithSpriteFrameName(frameName(0))) return false;
    runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(list, kFrameSeconds))));
    return true;
}

std::string LoopingEffect::sheetName(const char* format, int number) {
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
