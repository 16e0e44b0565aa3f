// Fills the nine story-node fields from a row whose node starts at a given field.
#pragma once

#include "krDataInfo/KrStoryNode.h"
#include "krDataInfo/KrdRow.h"

inline void KrReadStoryNode(const KrdRow& row, int first, KrStoryNode& node) {
    node.m_strType = row.s(first);
    node.m_strRole = row.s(first + 1);
    node.m_strWords = row.s(first + 2);
    node.m_iUnit = row.i(first + 3);
    node.m_iRoleNumber = row.i(first + 4);
    node.m_iX1 = row.i(first + 5);
    node.m_iY = row.i(first + 6);
    node.m_iX2 = row.i(first + 7);
    node.m_iValue = row.i(first + 8);
}
