// The level-story table: dialogues grouped by a nonzero story id.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/KrLevelStoryInfo.h"

class KrLevelStoryData : public CKrTableData {
public:
    KrLevelStoryData() : CKrTableData(krd::kLevelStory) {}

    KrLevelStoryInfo* GetInfo(int id) const { return Find<KrLevelStoryInfo>(id); }

protected:
    void ForgetOpenRecords() override { m_pOpen.reset(); }
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<KrLevelStoryInfo> m_pOpen;
};
