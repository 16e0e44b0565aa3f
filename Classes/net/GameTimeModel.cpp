#include "net/GameTimeModel.h"

GameTimeModel* GameTimeModel::GetInstance() {
    static GameTimeModel s_instance;
    return &s_instance;
}

void GameTimeModel::onUpdate() {
    if (++m_calls < 7) return;
    m_calls = 0;
    ++m_minutes;
}
