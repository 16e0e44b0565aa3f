// A whole headless battle: level 5 of war 4 (the campaign's longest), played by the scripted
// player with an upgraded profile. Reports battle seconds per wall second (target 500 on one
// core) and the process's peak memory.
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
    double battleSeconds = 0, wallSeconds = 0;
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
        const battlesupport::BattleOutcome outcome =
            battlesupport::PlayBattle(app, battlesupport::UpgradedSetup(battlesupport::BattleMode::Campaign, kLongestLevelOfWarFour));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        battleSeconds += static_cast<double>(outcome.frames) / 60;
        benchmark::DoNotOptimize(outcome.kills);
        state.PauseTiming();
        CSingleton<CAllInfoData>::instance()->Unload();
        state.ResumeTiming();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["battle_s"] = battleSeconds / static_cast<double>(state.iterations());
    state.counters["speedup_x"] = wallSeconds > 0 ? battleSeconds / wallSeconds : 0;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
