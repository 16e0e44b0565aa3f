// The tutorial-text table, keyed by message id (kept when > 0).
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrTeachingMsgInfo.h"

class CKrTeachingMsgData : public CKrTableData {
public:
    CKrTeachingMsgData() : CKrTableData(krd::kTeachingMsg) {}

    CKrTeachingMsgInfo* GetInfo(int id) const { return Find<CKrTeachingMsgInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
