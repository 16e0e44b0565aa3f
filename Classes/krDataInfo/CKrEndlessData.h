// The endless table: entries with their steps and weighted enemies, grouped by a nonzero id.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrEndlessInfo.h"

class CKrEndlessData : public CKrTableData {
public:
    CKrEndlessData() : CKrTableData(krd::kEndless) {}

    CKrEndlessInfo* GetInfo(int id) const { return Find<CKrEndlessInfo>(id); }

protected:
    void ForgetOpenRecords() override;
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<CKrEndlessInfo> m_pOpen;
    int m_iNextRangeStart = 1;
    int m_iNextPosition = 0;
};
