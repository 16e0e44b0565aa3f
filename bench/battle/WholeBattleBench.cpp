// A whole headless battle: level 5 of war 4 (the campaign's longest), played by the scripted
// player with an upgraded profile. Reports battle seconds per wall second (target 500 on one
// core), the same without building the field, and the process's peak memory.
#include "support/battle/BattleRunner.h"

#include "app/CSingleton.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr int kLongestLevelOfWarFour = 40;

void BM_WholeBattle(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    ::setenv("KORVATH_RESOURCES", KORVATH_BENCH_RESOURCES, 0);
    double battleSeconds = 0, wallSeconds = 0, playSeconds = 0, playWall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::HeadlessApp app;
        engine::NotificationCenter::getInstance().setTrace(false);  // the trace is for tests
        if (!battlesupport::UseContentPack(app)) {
            state.SkipWithError("no content pack");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // The battle proper starts with the model's first tick, after the field is built.
        std::chrono::steady_clock::time_point firstTick{};
        double firstTickSeconds = 0;
        battlesupport::BattleSetup setup = battlesupport::UpgradedSetup(battlesupport::BattleMode::Campaign, kLongestLevelOfWarFour);
        setup.observe = [&](double seconds) {
            if (firstTick == std::chrono::steady_clock::time_point{}) {
                firstTick = std::chrono::steady_clock::now();
                firstTickSeconds = seconds;
            }
            return true;
        };
        const battlesupport::BattleOutcome outcome = battlesupport::PlayBattle(app, setup);
        const auto end = std::chrono::steady_clock::now();
        wallSeconds += std::chrono::duration<double>(end - start).count();
        battleSeconds += static_cast<double>(outcome.frames) / 60;
        playWall += std::chrono::duration<double>(end - firstTick).count();
        playSeconds += static_cast<double>(outcome.frames) / 60 - firstTickSeconds;
        benchmark::DoNotOptimize(outcome.kills);
        state.PauseTiming();
        CSingleton<CAllInfoData>::instance()->Unload();
        state.ResumeTiming();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["battle_s"] = battleSeconds / static_cast<double>(state.iterations());
    state.counters["speedup_x"] = wallSeconds > 0 ? battleSeconds / wallSeconds : 0;
    // Without building the field (map pictures decoded, units' sheets loaded).
    state.counters["play_speedup_x"] = playWall > 0 ? playSeconds / playWall : 0;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
