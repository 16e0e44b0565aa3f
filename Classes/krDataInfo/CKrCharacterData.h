// The character table: art sets keyed by character id (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrCharacterInfo.h"

class CKrCharacterData : public CKrTableData {
public:
    CKrCharacterData() : CKrTableData(krd::kCharacter) {}

    CKrCharacterInfo* GetInfo(int id) const { return Find<CKrCharacterInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
