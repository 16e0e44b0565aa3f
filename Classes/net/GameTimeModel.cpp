#include "net/GameTimeModel.h"

#include "engine/Log.h"

GameTimeModel::GameTimeModel() { engine::Log::info("singleton GameTimeModel created"); }

GameTimeModel* GameTimeModel::GetInstance() {
    static GameTimeModel s_instance;
    return &s_instance;
}

void GameTimeModel::onUpdate() {
    if (++m_calls < 7) return;
    m_calls = 0;
    ++m_minutes;
}
