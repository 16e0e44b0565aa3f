// The opening story: every row a node, keyed by its row number from 1.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/KrStoryInfo.h"

class KrStoryData : public CKrTableData {
public:
    KrStoryData() : CKrTableData(krd::kEntryStory) {}

    KrStoryInfo* GetInfo(int id) const { return Find<KrStoryInfo>(id); }

protected:
    void ForgetOpenRecords() override { m_iNextNumber = 1; }
    void FileRow(const KrdRow& row) override;

private:
    int m_iNextNumber = 1;
};
