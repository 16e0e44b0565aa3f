// The up-skill table: skill parameters per level, grouped under |id|.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrUpSkillInfo.h"

class CKrUpSkillData : public CKrTableData {
public:
    CKrUpSkillData() : CKrTableData(krd::kUpSkill) {}

    CKrUpSkillInfo* GetInfo(int id) const { return Find<CKrUpSkillInfo>(id); }

protected:
    void ForgetOpenRecords() override { m_pOpen.reset(); }
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<CKrUpSkillInfo> m_pOpen;
};
