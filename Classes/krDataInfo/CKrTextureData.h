// The texture table: animations keyed by texture id (kept when > 0), plus an id dictionary of
// every kept texture id for the animation cache and the loading scene to walk.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrTextureInfo.h"

class CKrTextureData : public CKrTableData {
public:
    CKrTextureData() : CKrTableData(krd::kTexture) {}
    ~CKrTextureData() override { Unload(); }

    // A successful load always leaves an id dictionary, empty when no row was kept.
    bool Load() override;
    void Unload() override;
    CKrTextureInfo* GetInfo(int id) const { return Find<CKrTextureInfo>(id); }
    // Texture id to an engine::Integer holding the same id; null before Load.
    engine::IntDictionary* GetAllId() const { return m_pIds.get(); }

protected:
    void FileRow(const KrdRow& row) override;

private:
    engine::RefPtr<engine::IntDictionary> m_pIds;
};
