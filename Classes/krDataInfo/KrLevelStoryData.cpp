// Level-story rows: a nonzero id opens a story; every row's node joins the open story.
#include "krDataInfo/KrLevelStoryData.h"

#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "krDataInfo/KrStoryNodeReader.h"

void KrLevelStoryData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id != 0) {
        m_pOpen = KrNew<KrLevelStoryInfo>();
        m_pOpen->m_iId = id;
        m_pOpen->m_pNodes = KrNew<engine::Array>();
        m_pInfo->set(id, m_pOpen.get());
    }
    if (!m_pOpen) return;
    auto node = KrNew<KrLevelStoryNodeInfo>();
    KrReadStoryNode(row, 2, *node);
    RefuseUnsafeName(node->m_strRole, m_pOpen->m_iId, "role");
    m_pOpen->m_pNodes->add(node.get());
}
