// The bullet table: how ranged units shoot, keyed by the shooter's up-character id (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrFarAttackBulletInfo.h"

class CKrFarAttackData : public CKrTableData {
public:
    CKrFarAttackData() : CKrTableData(krd::kBullet) {}

    CKrFarAttackBulletInfo* GetInfo(int id) const { return Find<CKrFarAttackBulletInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
