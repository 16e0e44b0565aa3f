// One hour of endless battle time, headless, played by the scripted player with an upgraded
// profile (a run ends only when the base falls, some 24 minutes in; the next starts afresh). Every
// battle minute it prints the process's resident memory, the heap in use and the engine's live
// counts (nodes of the running scene, running actions, cached textures and their bytes, sprite
// frames, animations, notification observers, live effects, enemies on the field). At the end it
// says whether memory grows after warm-up, read from the lowest resident memory and heap of each
// ten-minute window (MemoryTrend.h): the last window's floors above the first's by kFlatPercent or
// more, and the highest of all windows, is growth (exit status 1).
// Usage: bench_endless_hour [battle minutes, default 60]
#include "MemoryTrend.h"

#include "support/ContentPack.h"
#include "support/battle/BattleRunner.h"

#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "view/map/BaseEffect.h"
#include "view/map/FightLayer.h"
#include "vo/ConfigData.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kFlatPercent = 3;
// The first window warms up; a run shorter than three windows is judged on windows of a third of it.
constexpr int kWindowMinutes = 10;

struct Sample {
    int minute = 0;
    double rssMiB = 0;
    double heapMiB = 0;
    std::size_t nodes = 0;
    std::size_t actions = 0;
    std::size_t textures = 0;
    double textureMiB = 0;
    std::size_t frames = 0;
    std::size_t animations = 0;
    std::size_t observers = 0;
    int effects = 0;
    int enemies = 0;
};

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void countTree(const engine::Node& node, Sample& sample) {
    ++sample.nodes;
    sample.actions += node.numberOfRunningActions();
    for (const auto& child : node.getChildren()) countTree(*child, sample);
}

Sample take(testsupport::HeadlessApp& app, int minute) {
    Sample sample;
    sample.minute = minute;
    sample.rssMiB = residentMiB();
    const struct mallinfo2 heap = ::mallinfo2();
    sample.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    if (const engine::Scene* scene = app.director().getRunningScene()) countTree(*scene, sample);
    sample.textures = engine::TextureCache::getInstance().cachedCount();
    sample.textureMiB = static_cast<double>(engine::TextureCache::liveTextureBytes()) / (1024.0 * 1024.0);
    sample.frames = engine::SpriteFrameCache::getInstance().frameCount();
    sample.animations = engine::AnimationCache::getInstance().count();
    sample.observers = engine::NotificationCenter::getInstance().observerCount();
    sample.effects = BaseEffect::memoryCount;
    sample.enemies = FightLayer::EnemyCount();
    return sample;
}

void print(const Sample& s) {
    std::printf("%6d %8.1f %8.1f %6zu %7zu %8zu %8.1f %7zu %6zu %9zu %7d %7d\n", s.minute, s.rssMiB, s.heapMiB,
                s.nodes, s.actions, s.textures, s.textureMiB, s.frames, s.animations, s.observers, s.effects,
                s.enemies);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
    if (minutes < 3) {
        std::fprintf(stderr, "usage: %s [battle minutes >= 3]\n", argv[0]);
        return 2;
    }
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    std::cout.rdbuf(nullptr);  // the effects print their live count on every change; it is a column here
    testsupport::HeadlessApp app;
    engine::NotificationCenter::getInstance().setTrace(false);  // the trace is for tests
    if (!battlesupport::UseContentPack(app)) {
        std::fprintf(stderr, "no content pack at %s\n", testsupport::ContentPackFolder().c_str());
        return 1;
    }

    // Room for every sample up front: a record that grows as the hour goes would be counted as
    // the game's heap growing.
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(minutes) + 1);
    std::printf("minute  rss_MiB heap_MiB  nodes actions textures  tex_MiB  frames  anims observers effects enemies\n");
    samples.push_back(take(app, 0));
    print(samples.back());

    // Endless runs one after another until the hour is up: a run ends only when the base falls, and
    // then, as on the endless panel, the next one starts afresh.
    battlesupport::BattleSetup setup = battlesupport::UpgradedSetup(battlesupport::BattleMode::Endless, 1);
    setup.revives = 1000000;
    setup.profile = [] {
        battlesupport::UpgradedProfile();
        ConfigData::GetInstance()->AddGold(1000000);  // every revive offer can be paid
    };
    double played = 0;
    int runs = 0;
    const auto start = std::chrono::steady_clock::now();
    while (played < minutes * 60.0 - 1e-9) {
        const double before = played;
        setup.maxSeconds = minutes * 60.0 - played;
        setup.observe = [&](double seconds) {
            played = before + seconds;
            const int minute = static_cast<int>(played / 60 + 1e-9);
            if (minute > samples.back().minute) {
                samples.push_back(take(app, minute));
                print(samples.back());
            }
            return true;
        };
        const battlesupport::BattleOutcome outcome = battlesupport::PlayBattle(app, setup);
        ++runs;
        played = before + static_cast<double>(outcome.frames) / 60;
        if (!outcome.finished) break;  // the hour ran out inside the battle
        std::printf("# the base fell at battle second %.0f: a new run starts\n", played);
        setup.profile = {};
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<longrun::MemorySample> figures;
    for (const Sample& sample : samples) figures.push_back({sample.minute, sample.rssMiB, sample.heapMiB});
    const int window = std::min(kWindowMinutes, minutes / 3);
    const longrun::MemoryTrend trend = longrun::JudgeMemory(figures, window, kFlatPercent);
    std::printf("# %.1f battle minutes in %d run(s), %.0f s wall (%.0fx)\n", played / 60, runs, wall,
                wall > 0 ? played / wall : 0);
    std::printf("# lowest of each %d-minute window after the first:", window);
    for (const longrun::WindowFloor& floor : trend.windows)
        std::printf(" %d-%d rss %.1f heap %.2f;", floor.first, floor.last, floor.rssMiB, floor.heapMiB);
    std::printf("\n# floors, first to last window: rss %+.2f%%, heap %+.2f%% (growth: %.0f%% or more, still rising): %s\n",
                trend.rssGrowthPercent, trend.heapGrowthPercent, kFlatPercent, trend.growing ? "GROWING" : "flat");
    return trend.growing ? 1 : 0;
}

