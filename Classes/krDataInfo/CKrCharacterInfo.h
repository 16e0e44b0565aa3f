// One art set: its building flag, health-bar height and, per act, the texture and first event.
#pragma once

#include "engine/Containers.h"

#include <string>

class CKrCharacterInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    int m_iValue1 = 0;
    int m_iValue2 = 0;
    int m_iBuilding = 0;   // 1: an enemy that is a building
    int m_iBarHeight = 0;  // health-bar height above the unit's origin
    int m_iValue3 = 0;
    std::string m_strText;
    // Act n at index n-1, each a KrInteger.
    engine::RefPtr<engine::Array> m_pTextureIds;
    engine::RefPtr<engine::Array> m_pEventIds;

    int GetActCount() const { return m_pTextureIds ? static_cast<int>(m_pTextureIds->count()) : 0; }
    // Texture and first event of act n (from 1); 0 outside the acts.
    int GetActTextureId(int act) const;
    int GetActEventId(int act) const;
};
