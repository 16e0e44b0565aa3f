/*
 * Keeps the progress of the tutorial tracks in one array of integers and stores it as a file of
 * fixed size. A track's block starts at Base(track) with its current step, followed by one pass
 * counter per step. Init creates the record, without which loading, saving and step changes return
 * false. Load replaces it when the file is valid; NextStep and JumpTo change memory alone, so
 * progress lasts only once Save has run.
 */
#include "view/Teaching/CTeachingData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "vo/AssertBox.h"
#include "vo/SavedFile.h"

#include <limits>
#include <utility>
#include <vector>

namespace {
constexpr const char* kSource = "Classes/view/Teaching/CTeachingData";

void encode(int32_t value, unsigned char* out) {
    const auto bits = static_cast<uint32_t>(value);
    // Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int32_t decode(const unsigned char* in) {
    uint32_t bits = 0;
    // Widened to unsigned first, since a high byte shifted by 24 as an int could run into the sign
    // bit.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// A pass counter read from an edited file may stand at the top of its range: it stays there.
void countPass(int32_t& passes) {
    if (passes < std::numeric_limits<int32_t>::max()) ++passes;
}
}  // namespace

std::string CTeachingData::FilePath() { return engine::FileUtils::getInstance().writablePath() + kFileName; }

bool CTeachingData::Init() {
    // A repeated call keeps the progress already held.
    if (m_pRecord) return true;
    m_pRecord = std::make_unique<Record>();
    Reset();
    return true;
}

bool CTeachingData::Reset() {
    if (!m_pRecord) return false;
    m_pRecord->fill(0);
    for (Track track : {TRACK_TOWN, TRACK_PREWAR, TRACK_FIGHT}) (*m_pRecord)[Base(track)] = 1;
    return true;
}

bool CTeachingData::Valid(const Record& record) {
    for (auto [track, last] : {std::pair{TRACK_TOWN, kLastTownStep}, std::pair{TRACK_PREWAR, kLastPrewarStep},
                               std::pair{TRACK_FIGHT, kLastFightStep}}) {
        // Step 0 is never entered: a file of zeros is one whose save never reached the disk.
        const int32_t step = record[Base(track)];
        // One past the last step is valid and stands for a finished track: if last were 5, steps 1
        // to 6 would pass.
        if (step < 1 || step > last + 1) return false;
        // A pass count below zero would read as "no record" (-1) or worse.
        for (int s = 0; s < kTotalSteps; ++s)
            if (record[Base(track) + 1 + s] < 0) return false;
    }
    return true;
}

bool CTeachingData::Load() {
    if (!m_pRecord) return false;
    // Decoded apart from m_pRecord, so a rejected file does not leave it half overwritten. The
    // check below fills this as it validates, and the Loaded case copies it.
    Record loaded{};
    const auto whole = [&loaded](const std::vector<uint8_t>& bytes) {
        // The size is tested before decoding, which would otherwise read past the end of a short
        // file.
        if (bytes.size() != kFileBytes) return false;
        for (int i = 0; i < kRecordInts; ++i) loaded[i] = decode(bytes.data() + 4 * i);
        return Valid(loaded);
    };
    std::vector<uint8_t> image;
    m_bFileUnreadable = false;
    switch (SavedFile::Read(FilePath(), kFileBytes, whole, image)) {
    case SavedFile::Status::Loaded: *m_pRecord = loaded; return true;
    case SavedFile::Status::Missing: return true;  // first start
    case SavedFile::Status::SetAside:
        engine::Log::warn("Teaching: damaged progress file (%zu bytes), the tutorial starts afresh", image.size());
        break;
    // The flag makes Save refuse, so the fresh record set below does not replace a file that could
    // not be read.
    case SavedFile::Status::Unreadable: m_bFileUnreadable = true; break;
    }
    Reset();
    return false;
}

bool CTeachingData::Save() {
    if (!m_pRecord) return false;
    if (m_bFileUnreadable) {
        engine::Log::warn("Teaching: keeping the unreadable progress file as it is");
        return false;
    }
    unsigned char bytes[kFileBytes];
    for (int i = 0; i < kRecordInts; ++i) encode((*m_pRecord)[i], bytes + 4 * i);
    if (!engine::FileUtils::writeFileAtomically(FilePath(), bytes, kFileBytes)) {
        ShowAssertBox(kSource, "Save", __LINE__);
        return false;
    }
    return true;
}

bool CTeachingData::NextStep(Track track) {
    if (!m_pRecord) return false;
    Record& record = *m_pRecord;
    const int current = record[Base(track)];
    // Keeps the new step, and so its counter, inside this track's block.
    if (current + 1 >= kTotalSteps) return false;
    // NextStep counts the step it leaves, JumpTo the one it enters: from step 3, NextStep raises
    // the counter of 3 and moves to 4, while JumpTo(5) raises that of 5.
    countPass(record[Base(track) + 1 + current]);
    record[Base(track)] = current + 1;
    return true;
}

bool CTeachingData::JumpTo(Track track, int step) {
    if (!m_pRecord || step < 0 || step >= kTotalSteps) return false;
    Record& record = *m_pRecord;
    countPass(record[Base(track) + 1 + step]);
    record[Base(track)] = step;
    return true;
}

int CTeachingData::StepState(Track track) const { return GetStepPasses(track, CurStep(track)); }

int CTeachingData::GetStepPasses(Track track, int step) const {
    // -1 tells an unknown step apart from one with 0 passes.
    if (!m_pRecord || step < 0 || step >= kTotalSteps) return -1;
    return (*m_pRecord)[Base(track) + 1 + step];
}
