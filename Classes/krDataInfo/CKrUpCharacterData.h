// The up-character table: unit values per level, grouped under |id|.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrUpCharacterInfo.h"

class CKrUpCharacterData : public CKrTableData {
public:
    CKrUpCharacterData() : CKrTableData(krd::kUpCharacter) {}

    CKrUpCharacterInfo* GetInfo(int id) const { return Find<CKrUpCharacterInfo>(id); }

protected:
    void ForgetOpenRecords() override { m_pOpen.reset(); }
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<CKrUpCharacterInfo> m_pOpen;
};
