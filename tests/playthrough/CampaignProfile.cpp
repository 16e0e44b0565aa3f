/*
 * Writes a won campaign straight into the profile singleton, without running a battle. The rewards
 * come from the level table, which must be loaded first; they are summed over the levels, then
 * added and saved in one go, so a missing row stops the call before any honour or silver is paid.
 */
#include "CampaignProfile.h"

#include "app/CSingleton.h"
#include "app/KrInteger.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

namespace playthrough {

namespace {

// The silver of the four chapter awards (the war board's), claimed on the way.
constexpr int kChapterAwardSilver = 500 + 3500 + 15000 + 35000;

const CKrLevelInfo* levelRow(int level) {
    return CSingleton<CAllInfoData>::instance()->GetBattleLevelDataInfo(ConfigData::GetWarId(level),
                                                                        ConfigData::GetCurWarChapter(level));
}

}  // namespace

int FirstWinSilver(int level) {
    const CKrLevelInfo* row = levelRow(level);
    if (!row || !row->m_pRewards) return 0;
    int silver = 0;
    // Several entries under key 1 add up: 300 and 200 give 500. An entry whose value is not a
    // KrInteger counts as nothing.
    for (std::size_t i = 0; i < row->m_pRewards->count(); ++i) {
        const auto& [key, value] = row->m_pRewards->entryAt(i);
        if (const auto* amount = dynamic_cast<const KrInteger*>(value.get()); key == 1 && amount) silver += amount->getValue();
    }
    return silver;
}

void WinTheCampaign() {
    ConfigData* profile = ConfigData::GetInstance();
    int silver = 0;
    int honour = 0;
    for (int level = 1; level <= kCampaignLevels; ++level) {
        const CKrLevelInfo* row = levelRow(level);
        ASSERT_NE(row, nullptr) << "level " << level;
        // A star already held pays no honour or first-win silver again, but the drops below and
        // the chapter awards are added on every call.
        if (!profile->GetStarState(level, 1)) {
            profile->SetStarStateTrue(level, 1);
            honour += 10;
            silver += FirstWinSilver(level);
        }
        silver += row->m_iDropSilver;
        if (level >= profile->GetCurChapterOpen()) profile->AddCurChapterOpen();
    }
    silver += kChapterAwardSilver;
    profile->AddHonor(honour);
    profile->AddCoin(silver, "关卡掉落银元");
    ASSERT_TRUE(profile->SaveConfig());
    ASSERT_EQ(profile->GetCurChapterOpen(), kCampaignLevels + 1);
}

}  // namespace playthrough
