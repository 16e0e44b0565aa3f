// The sound table: sound ids and their files (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrSoundInfo.h"

class CKrSoundData : public CKrTableData {
public:
    CKrSoundData() : CKrTableData(krd::kSound) {}

    CKrSoundInfo* GetInfo(int id) const { return Find<CKrSoundInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
