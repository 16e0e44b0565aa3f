#include "view/Teaching/CTeachingData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "vo/AssertBox.h"

#include <cstdio>
#include <limits>

namespace {
constexpr const char* kSource = "Classes/view/Teaching/CTeachingData";

void encode(int32_t value, unsigned char* out) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int32_t decode(const unsigned char* in) {
    uint32_t bits = 0;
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
    for (Track track : {TRACK_TOWN, TRACK_PREWAR, TRACK_FIGHT}) {
        const int32_t step = record[Base(track)];
        if (step < 0 || step >= kTotalSteps) return false;
        // A pass count below zero would read as "no record" (-1) or worse.
        for (int s = 0; s < kTotalSteps; ++s)
            if (record[Base(track) + 1 + s] < 0) return false;
    }
    return true;
}

bool CTeachingData::Load() {
    if (!m_pRecord) return false;
    std::FILE* file = std::fopen(FilePath().c_str(), "rb");
    if (!file) return true;  // first start
    unsigned char bytes[kFileBytes + 1];
    const std::size_t read = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    Record loaded{};
    if (read == kFileBytes) {
        for (int i = 0; i < kRecordInts; ++i) loaded[i] = decode(bytes + 4 * i);
        if (Valid(loaded)) {
            *m_pRecord = loaded;
            return true;
        }
    }
    engine::Log::warn("Teaching: damaged progress file (%zu bytes), the tutorial starts afresh", read);
    Reset();
    return false;
}

bool CTeachingData::Save() {
    if (!m_pRecord) return false;
    const std::string path = FilePath();
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        ShowAssertBox(kSource, "Save", __LINE__);
        return false;
    }
    unsigned char bytes[kFileBytes];
    for (int i = 0; i < kRecordInts; ++i) encode((*m_pRecord)[i], bytes + 4 * i);
    const bool written = std::fwrite(bytes, 1, kFileBytes, file) == kFileBytes;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool CTeachingData::NextStep(Track track) {
    if (!m_pRecord) return false;
    Record& record = *m_pRecord;
    const int current = record[Base(track)];
    if (current + 1 >= kTotalSteps) return false;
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
    if (!m_pRecord || step < 0 || step >= kTotalSteps) return -1;
    return (*m_pRecord)[Base(track) + 1 + step];
}
