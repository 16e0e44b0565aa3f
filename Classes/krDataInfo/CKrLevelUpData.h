// The level-up table: upgradable items with their level rows, grouped under |id|.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrLevelUpInfo.h"

class CKrLevelUpData : public CKrTableData {
public:
    CKrLevelUpData() : CKrTableData(krd::kLevelUp) {}

    CKrLevelUpInfo* GetInfo(int id) const { return Find<CKrLevelUpInfo>(id); }

protected:
    void ForgetOpenRecords() override { m_pOpen.reset(); }
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<CKrLevelUpInfo> m_pOpen;
};
