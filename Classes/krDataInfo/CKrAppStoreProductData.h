// The store-product table (kept when > 0); it can load, but the catalogue never creates it.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrAppStoreProductInfo.h"

class CKrAppStoreProductData : public CKrTableData {
public:
    CKrAppStoreProductData() : CKrTableData(krd::kAppStoreProduct) {}

    CKrAppStoreProductInfo* GetInfo(int id) const { return Find<CKrAppStoreProductInfo>(id); }

protected:
    void FileRow(const KrdRow& row) override;
};
