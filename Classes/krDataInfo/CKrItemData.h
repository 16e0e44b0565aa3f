// The item table: reward items keyed by item id (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrItemInfo.h"

class CKrItemData : public CKrTableData {
public:
    CKrItemData() : CKrTableData(krd::kItem) {}

    CKrItemInfo* GetInfo(int id) const { return Find<CKrItemInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
