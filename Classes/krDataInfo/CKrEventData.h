// The event table: act events keyed by event id (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrEventInfo.h"

class CKrEventData : public CKrTableData {
public:
    CKrEventData() : CKrTableData(krd::kEvent) {}

    CKrEventInfo* GetInfo(int id) const { return Find<CKrEventInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
