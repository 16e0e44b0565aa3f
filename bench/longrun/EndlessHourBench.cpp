// One hour of endless battle time, headless, played by the scripted player with an upgraded
// profile (a run ends only when the base falls, some 24 minutes in; the next starts afresh). Every
// battle minute it prints the process's resident memory, the heap in use and the engine's live
// counts (nodes of the running scene, running actions, cached textures and their bytes, sprite
// frames, animations, notification observers, live effects, enemies on the field). At the end it
// says whether memory is flat after warm-up: the peaks of the last half hour exceed those of
// minutes 11-30 by less than kFlatPercent (else the exit status is 1).
// Usage: bench_endless_hour [battle minutes, default 60]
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
constexpr int kWarmUpMinutes = 10;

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

struct Peak {
    double rssMiB = 0;
    double heapMiB = 0;
    void add(const Sample& sample) {
        rssMiB = std::max(rssMiB, sample.rssMiB);
        heapMiB = std::max(heapMiB, sample.heapMiB);
    }
};

double growthPercent(double from, double to) { return from > 0 ? (to - from) / from * 100 : 0; }

}  // namespace

int main(int argc, char** argv) {
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
    if (minutes < 2) {
        std::fprintf(stderr, "usage: %s [battle minutes >= 2]\n", argv[0]);
        return 2;
    }
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    std::cout.rdbuf(nullptr);  // the effects print their live count on every change; it is a column here
    ::setenv("KORVATH_RESOURCES", KORVATH_BENCH_RESOURCES, 0);
    testsupport::HeadlessApp app;
    engine::NotificationCenter::getInstance().setTrace(false);  // the trace is for tests
    if (!battlesupport::UseContentPack(app)) {
        std::fprintf(stderr, "no content pack at %s\n", std::getenv("KORVATH_RESOURCES"));
        return 1;
    }

    std::vector<Sample> samples;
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

    // Flat after warm-up: the field's load swings the heap by some percent from minute to minute,
    // so the peaks are compared, the last half's against the one before it (after kWarmUpMinutes).
    const int half = minutes / 2;
    Peak before, after;
    for (const Sample& sample : samples) {
        if (sample.minute > half) after.add(sample);
        else if (sample.minute > std::min(kWarmUpMinutes, half - 1)) before.add(sample);
    }
    const double rssGrowth = growthPercent(before.rssMiB, after.rssMiB);
    const double heapGrowth = growthPercent(before.heapMiB, after.heapMiB);
    const bool flat = rssGrowth < kFlatPercent && heapGrowth < kFlatPercent;
    std::printf("# %.1f battle minutes in %d run(s), %.0f s wall (%.0fx)\n", played / 60, runs, wall,
                wall > 0 ? played / wall : 0);
    std::printf("# peaks, minutes %d-%d -> %d-%d: rss %.1f -> %.1f MiB (%+.2f%%), heap %.2f -> %.2f MiB (%+.2f%%): %s\n",
                std::min(kWarmUpMinutes, half - 1) + 1, half, half + 1, minutes, before.rssMiB, after.rssMiB,
                rssGrowth, before.heapMiB, after.heapMiB, heapGrowth, flat ? "flat" : "GROWING");
    return flat ? 0 : 1;
}
