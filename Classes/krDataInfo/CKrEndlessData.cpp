// Endless rows: an opening entry part, then a step (fields 7-15) and a weighted enemy (16-18).
#include "krDataInfo/CKrEndlessData.h"

#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessStep.h"
#include "krDataInfo/KrdRow.h"

// Weight ranges start at 1 and positions at 0 again for each entry, since FileRow calls this
// before opening one.
void CKrEndlessData::ForgetOpenRecords() {
    m_pOpen.reset();
    m_iNextRangeStart = 1;
    m_iNextPosition = 0;
}

void CKrEndlessData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id != 0) {
        ForgetOpenRecords();
        m_pOpen = KrNew<CKrEndlessInfo>();
        m_pOpen->m_iId = id;
        m_pOpen->m_strName = row.s(2);
        for (std::size_t n = 0; n < m_pOpen->m_values.size(); ++n) m_pOpen->m_values[n] = row.i(3 + static_cast<int>(n));
        m_pOpen->m_pSteps = KrNew<engine::Array>();
        m_pOpen->m_pEnemies = KrNew<engine::Array>();
        m_pInfo->set(id, m_pOpen.get());
    }
    // Rows before the first entry have nothing to join and are dropped.
    if (!m_pOpen) return;
    // Step and enemy are tested separately, so one row may add both, either or neither.
    if (row.i(7) >= 1) {
        auto step = KrNew<CKrEndlessStep>();
        step->m_iMarker = row.i(7);
        step->m_iDrop = row.i(8);
        step->m_iStart = row.i(9);
        step->m_iEnd = row.i(10);
        step->m_iMinLevel = row.i(11);
        step->m_iMaxLevel = row.i(12);
        step->m_iMinCount = row.i(13);
        step->m_iMaxCount = row.i(14);
        step->m_iInterval = row.i(15);
        m_pOpen->m_pSteps->add(step.get());
    }
    // Each enemy takes as many consecutive numbers as its weight. Weights 10 and 5 give the ranges
    // 1 to 10 and 11 to 15 and a total of 15, so with positive weights a number from 1 to the
    // total falls in exactly one range.
    if (row.i(16) >= 1) {
        // Wrapping arithmetic: absurd weights must not be undefined behaviour; --check keeps them sane.
        const auto add = [](int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); };
        const int weight = row.i(17);
        auto enemy = KrNew<CKrEndlessEnemyInfo>();
        enemy->m_iPosition = m_iNextPosition++;
        enemy->m_iUnitId = row.i(16);
        enemy->m_iRangeStart = m_iNextRangeStart;
        // The end is inclusive, hence the -1; a weight of 0 puts it below the start, which leaves
        // an empty range.
        enemy->m_iRangeEnd = add(add(m_iNextRangeStart, weight), -1);
        enemy->m_iLevelCap = row.i(18);
        m_iNextRangeStart = add(m_iNextRangeStart, weight);
        m_pOpen->m_iTotalWeight = add(m_pOpen->m_iTotalWeight, weight);
        m_pOpen->m_pEnemies->add(enemy.get());
    }
}
