// Load and save times of the profile's three files and the endless snapshot, in µs. A save is
// split into its fsync-free part (record, cipher, write and rename) and the full atomic save,
// whose difference is the fsync. Uses the built content pack's tables when they exist.
#include "app/CSingleton.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "app/GameSettings.h"
#include "model/GameModel.h"
#include "vo/ConfigData.h"
#include "vo/EncipheredFile.h"
#include "vo/EndlessData.h"
#include "vo/SaveRecords.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The state shared by all benchmarks: loaded tables, a filled profile and a filled endless
// snapshot, with the writable path set before anything is loaded or saved.
struct Setup {
    Setup() {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        // mkdtemp writes the unique suffix over the X's in place, so the pattern has to be a
        // mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvath-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string("./");
        engine::FileUtils::getInstance().setWritablePath(folder);
        engine::FileUtils::getInstance().setResourceRoot(KORVATH_RESOURCES_DIR);
        // The result is not checked, so the run goes on without the tables.
        CSingleton<CAllInfoData>::instance()->Load();
        ConfigData* profile = ConfigData::GetInstance();
        profile->InitConfig();
        profile->InitConfig1();
        profile->InitConfig2();
        EndlessData* snapshot = EndlessData::GetInstance();
        // Fifty enemies and fifty soldiers give the snapshot a fixed load. Their last fields run
        // 0..49 and 100..149, so the two lists share no number.
        snapshot->InitLastFightData();
        for (int id = 0; id < 50; ++id) {
            snapshot->AddInEnemyList(
                std::make_unique<SCharacterData>(SCharacterData{1.0f * id, 2.0f, 100, 3, 2001, 1, id}));
            snapshot->AddInSoldierList(
                std::make_unique<SCharacterData>(SCharacterData{3.0f, 4.0f, 90, 2, 1001, 0, 100 + id}));
        }
        // Writes the snapshot once, so that BM_SnapshotLoad has a file to read even when it is run
        // alone through a filter.
        snapshot->SaveCurFightData();
    }
    ~Setup() { std::filesystem::remove_all(folder); }
    std::string folder;
};

// Built on the first call and destroyed at program exit. Each benchmark calls this before its
// timed loop, which keeps the table load and the filling out of the figures.
Setup& setup() {
    static Setup s_setup;
    return s_setup;
}

// Record, cipher, plain write and rename: everything a save does except the fsync.
void saveWithoutFsync(const ByteRecord& record, std::size_t fileSize, Setting key) {
    // Encoding and deriving the key happen on every call, so both are part of the measured time.
    const std::vector<uint8_t> image =
        EncipheredFile::Encode(record, fileSize, EncipheredFile::KeyFromText(GameSettings::get(key)));
    // A name of its own keeps these writes away from the files that the load benchmarks read.
    const std::string path = setup().folder + "nofsync";
    FILE* file = std::fopen((path + ".tmp").c_str(), "wb");
    std::fwrite(image.data(), 1, image.size(), file);
    // Closing hands the buffered bytes to the system without waiting for the disk, which is the
    // very part this variant leaves out. The rename then replaces the previous round's file.
    std::fclose(file);
    std::rename((path + ".tmp").c_str(), path.c_str());
}

void BM_MainSave(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(ConfigData::GetInstance()->SaveConfig());
}
// The record is built inside the loop, so the figure can be set against BM_MainSave.
void BM_MainSaveWithoutFsync(benchmark::State& state) {
    setup();
    for (auto _ : state)
        saveWithoutFsync(ConfigData::GetInstance()->BuildMainRecord(), SaveRecords::kProfileFileSize,
                         Setting::ProfileKey);
}
void BM_MainLoad(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        // A fresh local object takes the load, so the singleton that the save benchmarks write
        // stays as it was. The clearing of the GameModel below is inside the loop and counts
        // towards the time.
        ConfigData profile;
        benchmark::DoNotOptimize(profile.InitConfig());
        GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
    }
}
void BM_SecondSave(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(ConfigData::GetInstance()->SaveConfig1());
}
void BM_SecondSaveWithoutFsync(benchmark::State& state) {
    setup();
    for (auto _ : state)
        saveWithoutFsync(ConfigData::GetInstance()->BuildSecondRecord(), SaveRecords::kProfileFileSize,
                         Setting::ProfileKey);
}
// Both files are loaded in one round, so this gives a single figure for the pair.
void BM_SecondAndThirdLoad(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        ConfigData profile;
        profile.InitConfig1();
        profile.InitConfig2();
    }
}
// This save has no variant without fsync, so its fsync share cannot be read from the results.
void BM_ThirdSave(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(ConfigData::GetInstance()->SaveConfig2());
}
void BM_SnapshotSave(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(EndlessData::GetInstance()->SaveCurFightData());
}
void BM_SnapshotSaveWithoutFsync(benchmark::State& state) {
    setup();
    for (auto _ : state) saveWithoutFsync(EndlessData::GetInstance()->BuildRecord(), 4096, Setting::SnapshotKey);
}
void BM_SnapshotLoad(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        EndlessData snapshot;
        snapshot.InitLastFightData();
        // Reading the size gives the load a visible result.
        benchmark::DoNotOptimize(snapshot.GetMapEnemyList().size());
    }
}

}  // namespace

// Benchmarks run in the order registered here.
BENCHMARK(BM_MainSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSaveWithoutFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondSaveWithoutFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondAndThirdLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirdSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotSaveWithoutFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
