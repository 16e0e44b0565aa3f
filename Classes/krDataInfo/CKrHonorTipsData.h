// The honour-tip table: every row kept under its id, whatever its value.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrHonorTipsInfo.h"

class CKrHonorTipsData : public CKrTableData {
public:
    CKrHonorTipsData() : CKrTableData(krd::kHonorTips) {}

    CKrHonorTipsInfo* GetInfo(int id) const { return Find<CKrHonorTipsInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
