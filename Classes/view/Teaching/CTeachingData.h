// The player's progress through the three tutorial tracks (town, pre-battle, battle): for each
// the current step and a pass counter per step, 78 int32 in all. It lives in memory and reaches
// the file "Teaching" in the writable folder only when a track's fixed save point calls Save.
#pragma once

#include "app/CSingleton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CTeachingData : public CSingleton<CTeachingData> {
public:
    static constexpr int kTotalSteps = 25;
    static constexpr int kTrackInts = 1 + kTotalSteps;
    static constexpr int kRecordInts = 3 * kTrackInts;
    static constexpr std::size_t kFileBytes = kRecordInts * sizeof(int32_t);
    static constexpr const char* kFileName = "Teaching";
    // The last step of each track's lessons; the step after it means the track is finished.
    static constexpr int kLastTownStep = 10;
    static constexpr int kLastPrewarStep = 2;
    static constexpr int kLastFightStep = 8;

    enum Track { TRACK_TOWN = 0, TRACK_PREWAR = 1, TRACK_FIGHT = 2 };

    ~CTeachingData() override = default;

    // Makes a fresh record when there is none; always true.
    bool Init();
    void Fini() {
        m_pRecord.reset();
        m_bFileUnreadable = false;
    }
    // A missing file keeps the record as it is (true). A file of any size but the record's own,
    // with a current step outside the steps its track uses (1 to the step after its last
    // lesson) or a pass counter below 0, is damaged: it is kept aside as "Teaching.damaged[N]"
    // and the record starts afresh (false). A file that exists but cannot be read is left as it
    // is and never saved over; the record starts afresh (false).
    bool Load();
    // Replaces "Teaching" atomically (a crash leaves the old file); a failure shows the "Assert
    // error" box and gives false.
    bool Save();
    // Every counter 0, every track at step 1; false without a record.
    bool Reset();

    int GetCurTownSceneStep() const { return CurStep(TRACK_TOWN); }
    int GetCurPrewarSceneStep() const { return CurStep(TRACK_PREWAR); }
    int GetCurFightingSceneStep() const { return CurStep(TRACK_FIGHT); }
    int GetTotalTownSceneStep() const { return kTotalSteps; }
    int GetTotalPrewarSceneStep() const { return kTotalSteps; }
    int GetTotalFightingSceneStep() const { return kTotalSteps; }
    // Count one pass of the step left and move on; false at the last step or without a record.
    // A counter at the top of its range stays there.
    bool GotoTownSceneNextStep() { return NextStep(TRACK_TOWN); }
    bool GotoPrewarSceneNextStep() { return NextStep(TRACK_PREWAR); }
    bool GotoFightingSceneNextStep() { return NextStep(TRACK_FIGHT); }
    // Count one pass of the step entered and go there; false outside 0..24 or without a record.
    bool GotoTownSceneStep(int step) { return JumpTo(TRACK_TOWN, step); }
    bool GotoPrewarSceneStep(int step) { return JumpTo(TRACK_PREWAR, step); }
    bool GotoFightingSceneStep(int step) { return JumpTo(TRACK_FIGHT, step); }
    // The pass counter of the current step; -1 without a record.
    int GetCurTownSceneStepState() const { return StepState(TRACK_TOWN); }
    int GetCurPrewarSceneStepState() const { return StepState(TRACK_PREWAR); }
    int GetCurFightingSceneStepState() const { return StepState(TRACK_FIGHT); }
    // The pass counter of any step of a track; -1 without a record or outside 0..24.
    int GetStepPasses(Track track, int step) const;

    static std::string FilePath();

private:
    using Record = std::array<int32_t, kRecordInts>;

    int CurStep(Track track) const { return m_pRecord ? (*m_pRecord)[Base(track)] : -1; }
    bool NextStep(Track track);
    bool JumpTo(Track track, int step);
    int StepState(Track track) const;
    static int Base(Track track) { return static_cast<int>(track) * kTrackInts; }
    static bool Valid(const Record& record);

    std::unique_ptr<Record> m_pRecord;
    // The file on disk could not be read: what it holds is not ours to replace.
    bool m_bFileUnreadable = false;
};
