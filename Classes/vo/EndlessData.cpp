#include "vo/EndlessData.h"

#include "app/GameSettings.h"
#include "engine/Log.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "vo/AssertBox.h"
#include "vo/EncipheredFile.h"

#include <cmath>

namespace {

constexpr std::size_t kFileSize = 4096;
constexpr std::size_t kRecordSize = 2836;
constexpr std::size_t kMaxUnits = 50;
constexpr std::size_t kUnitSize = 28;
constexpr std::size_t kEnemies = 36;
constexpr std::size_t kSoldiers = 1436;

SaveKey snapshotKey() { return EncipheredFile::KeyFromText(GameSettings::get(Setting::SnapshotKey)); }

// A damaged file must not put NaN or infinite positions into the battle.
float finite(float value, const char* field) {
    if (std::isfinite(value)) return value;
    engine::Log::warn("endless snapshot: %s is not a number; using 0", field);
    return 0;
}

std::size_t writeUnits(ByteRecord& r, std::size_t base, const EndlessData::UnitMap& units, bool withDrop) {
    std::size_t place = 0;
    for (const auto& [key, unit] : units) {
        if (place == kMaxUnits) break;
        const std::size_t at = base + place * kUnitSize;
        r.setF32(at, unit->x);
        r.setF32(at + 4, unit->y);
        r.setI32(at + 8, unit->health);
        r.setU8(at + 12, unit->level);
        r.setI32(at + 16, unit->characterId);
        r.setU8(at + 20, withDrop ? unit->drop : 0);
        r.setI32(at + 24, key);
        ++place;
    }
    return place;
}

// Units read back get fresh unique ids from the battle model; the stored ids are not reused.
template <class Add>
void readUnits(const ByteRecord& r, std::size_t base, uint32_t storedCount, Add add) {
    std::size_t count = storedCount;
    if (count > kMaxUnits) {
        engine::Log::warn("endless snapshot: %u units stored; taking %zu", storedCount, kMaxUnits);
        count = kMaxUnits;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = base + i * kUnitSize;
        auto unit = std::make_unique<SCharacterData>();
        unit->uniqueId = GameModel::GetInstance()->GetCurUniqueID();
        unit->characterId = r.i32(at + 16);
        unit->level = r.u8(at + 12);
        unit->health = r.i32(at + 8);
        unit->x = finite(r.f32(at), "unit x");
        unit->y = finite(r.f32(at + 4), "unit y");
        unit->drop = r.u8(at + 20);
        add(std::move(unit));
    }
}

}  // namespace

EndlessData* EndlessData::GetInstance() {
    static EndlessData s_instance;
    return &s_instance;
}

void EndlessData::AddInEnemyList(std::unique_ptr<SCharacterData> record) {
    if (record) m_mapEnemies.try_emplace(record->uniqueId, std::move(record));
}

void EndlessData::AddInSoldierList(std::unique_ptr<SCharacterData> record) {
    if (record) m_mapSoldiers.try_emplace(record->uniqueId, std::move(record));
}

void EndlessData::InitFightProgressData() {
    if (m_eMode == ENDLESS_NEW) {
        m_iStep = 1;
        m_fTimeInStep = 0;
        m_fTimeSinceSpawn = 0;
    }
    GameModel* model = GameModel::GetInstance();
    model->m_iEndlessStep = m_iStep;
    model->m_icurTime = m_fTimeInStep;
    model->m_fEndlessSpawnTime = m_fTimeSinceSpawn;
}

void EndlessData::SetFightProgressData() {
    GameModel* model = GameModel::GetInstance();
    m_iStep = model->m_iEndlessStep;
    m_fTimeInStep = model->m_icurTime;
    m_fTimeSinceSpawn = model->m_fEndlessSpawnTime;
}

ByteRecord EndlessData::BuildRecord() const {
    ByteRecord r(kRecordSize);
    r.setF32(0, m_playerPos.x);
    r.setF32(4, m_playerPos.y);
    r.setI32(8, m_iPlayerBlood);
    r.setU8(12, static_cast<uint8_t>(m_iCallCoin));
    r.setU8(13, static_cast<uint8_t>(m_iStep));
    r.setF32(16, m_fTimeInStep);
    r.setF32(20, m_fTimeSinceSpawn);
    r.setU32(24, static_cast<uint32_t>(writeUnits(r, kEnemies, m_mapEnemies, true)));
    r.setU32(28, static_cast<uint32_t>(writeUnits(r, kSoldiers, m_mapSoldiers, false)));
    r.setU8(32, m_bSaved);
    return r;
}

void EndlessData::ApplyRecord(const ByteRecord& r) {
    m_fTimeInStep = finite(r.f32(16), "time in step");
    m_iCallCoin = r.u8(12);
    m_fTimeSinceSpawn = finite(r.f32(20), "time since spawn");
    m_playerPos = {finite(r.f32(0), "hero x"), finite(r.f32(4), "hero y")};
    m_iPlayerBlood = r.i32(8);
    m_iStep = r.u8(13);
    if (m_iStep < 1) {
        engine::Log::warn("endless snapshot: step 0; using 1");
        m_iStep = 1;
    }
    const uint8_t saved = r.u8(32);
    if (saved > 1) engine::Log::warn("endless snapshot: saved flag %d is not a flag; the run is not continued", saved);
    m_bSaved = saved == 1;
    m_mapEnemies.clear();
    readUnits(r, kEnemies, r.u32(24), [this](auto unit) { AddInEnemyList(std::move(unit)); });
    m_mapSoldiers.clear();
    readUnits(r, kSoldiers, r.u32(28), [this](auto unit) { AddInSoldierList(std::move(unit)); });
}

void EndlessData::InitLastFightData() {
    engine::Log::info("InitLastFightData---");
    m_strPath = CMyUtils::Instance()->getFullPathFromWritablePathForGame(CMyUtils::md5hashfile("qlt40"));
    ByteRecord plain(kRecordSize);
    switch (EncipheredFile::Read(m_strPath, kFileSize, snapshotKey(), plain)) {
    case EncipheredFile::Status::SetAside:
        ShowAssertBox("Classes/vo/EndlessModeData", "InitLastFightData", __LINE__);
        [[fallthrough]];
    case EncipheredFile::Status::Missing:
        SaveCurFightData();
        m_bSaved = false;
        return;
    case EncipheredFile::Status::Unreadable:
        engine::Log::error("endless snapshot exists but cannot be read: starting afresh and not saving over it");
        ShowAssertBox("Classes/vo/EndlessModeData", "InitLastFightData", __LINE__);
        m_bUnreadable = true;
        m_bSaved = false;
        return;
    case EncipheredFile::Status::Loaded: break;
    }
    ApplyRecord(plain);
    engine::Log::info("InitConfig---end");
}

bool EndlessData::SaveCurFightData() {
    if (m_bUnreadable) {
        engine::Log::warn("SaveCurFightData: keeping the unreadable snapshot file as it is");
        return false;
    }
    if (m_strPath.empty() || !EncipheredFile::Write(m_strPath, BuildRecord(), kFileSize, snapshotKey())) {
        ShowAssertBox("Classes/vo/EndlessModeData", "SaveCurFightData", 247);
        return false;
    }
    m_bSaved = true;
    engine::Log::info("Save---end");
    return true;
}
