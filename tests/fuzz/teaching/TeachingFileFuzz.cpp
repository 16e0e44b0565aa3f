// Arbitrary bytes as the tutorial's progress file "Teaching". The first byte says how many
// steps the player then takes on each track and whether the rest is the file as it stands or
// cut or padded with zeros to the record's size (so that most inputs reach the record). Whatever the file holds, the
// tutorial loads it or starts afresh, every current step stays in 0..24, every pass counter is
// readable, and what it saves loads back the same when its steps are ones the tracks use (else it
// loads as damaged, afresh).
#include "app/CSingleton.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Track = CTeachingData::Track;
constexpr std::array<Track, 3> kTracks = {CTeachingData::TRACK_TOWN, CTeachingData::TRACK_PREWAR,
                                          CTeachingData::TRACK_FIGHT};

CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }

int currentStep(Track track) {
    switch (track) {
    case CTeachingData::TRACK_TOWN: return record()->GetCurTownSceneStep();
    case CTeachingData::TRACK_PREWAR: return record()->GetCurPrewarSceneStep();
    default: return record()->GetCurFightingSceneStep();
    }
}

void checkRecord() {
    for (Track track : kTracks) {
        const int step = currentStep(track);
        if (step < 0 || step >= CTeachingData::kTotalSteps) std::abort();
        for (int s = 0; s < CTeachingData::kTotalSteps; ++s)
            if (record()->GetStepPasses(track, s) < 0) std::abort();
    }
}

// Every step's pass counter and every track's current step, as the file keeps them.
std::array<int, CTeachingData::kRecordInts> snapshot() {
    std::array<int, CTeachingData::kRecordInts> values{};
    std::size_t i = 0;
    for (Track track : kTracks) {
        values[i++] = currentStep(track);
        for (int s = 0; s < CTeachingData::kTotalSteps; ++s) values[i++] = record()->GetStepPasses(track, s);
    }
    return values;
}

bool stepsTheTracksUse() {
    const int town = record()->GetCurTownSceneStep();
    const int prewar = record()->GetCurPrewarSceneStep();
    const int fight = record()->GetCurFightingSceneStep();
    return town >= 1 && town <= CTeachingData::kLastTownStep + 1 && prewar >= 1 &&
           prewar <= CTeachingData::kLastPrewarStep + 1 && fight >= 1 && fight <= CTeachingData::kLastFightStep + 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-teaching-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    engine::FileUtils::getInstance().setWritablePath(pattern + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int moves = data[0] % 32;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 0x80) file.resize(CTeachingData::kFileBytes, '\0');
    {
        std::ofstream out(CTeachingData::FilePath(), std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    CTeachingMgr* tutorial = CSingleton<CTeachingMgr>::instance();
    tutorial->Fini();
    tutorial->Init();
    // A damaged file is kept aside; one copy of it is enough here.
    std::filesystem::remove(CTeachingData::FilePath() + ".damaged");
    checkRecord();
    (void)tutorial->IsTownSceneTutorialProgress();
    (void)tutorial->IsPrewarSceneTutorialProgress();
    (void)tutorial->IsFightingSceneTutorialProgress();
    // The player goes on: steps forward, a jump back to the step a scene restarts from.
    for (int i = 0; i < moves; ++i) {
        record()->GotoTownSceneNextStep();
        record()->GotoPrewarSceneNextStep();
        record()->GotoFightingSceneNextStep();
        (void)record()->GetCurTownSceneStepState();
        (void)record()->GetCurPrewarSceneStepState();
        (void)record()->GetCurFightingSceneStepState();
    }
    record()->GotoTownSceneStep(moves % CTeachingData::kTotalSteps);
    checkRecord();
    const auto saved = snapshot();
    const bool loadsBack = stepsTheTracksUse();
    if (!record()->Save()) std::abort();
    tutorial->Fini();
    if (tutorial->Init() != loadsBack) std::abort();
    if (loadsBack ? snapshot() != saved : !stepsTheTracksUse()) std::abort();
    std::filesystem::remove(CTeachingData::FilePath() + ".damaged");
    return 0;
}
