// Boot-time loading of the whole table pack, against a baseline of only reading the same files.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrdSchema.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The environment variable takes precedence over the folder built into the program.
void useBuiltResources() {
    const char* root = std::getenv("KORVATH_RESOURCES");
    engine::FileUtils::getInstance().setResourceRoot(root ? root : KORVATH_BENCH_RESOURCES);
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
}

// Summing the sizes uses each file's data. The difference from LoadCatalogue is roughly the cost
// of turning the files into tables.
void ReadTableFiles(benchmark::State& state) {
    useBuiltResources();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const krd::TableSchema* schema : krd::kAllTables) {
            bytes += engine::FileUtils::getInstance().getFileData(std::string(schema->file)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void LoadCatalogue(benchmark::State& state) {
    useBuiltResources();
    CAllInfoData* data = CAllInfoData::instance();
    for (auto _ : state) {
        if (!data->Load()) state.SkipWithError("the catalogue failed to load");
        // Unloading is kept out of the time, yet has to happen in every round so that the next
        // Load starts from an empty catalogue.
        state.PauseTiming();
        data->Unload();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(ReadTableFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
