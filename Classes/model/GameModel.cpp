#include "model/GameModel.h"

#include "engine/Log.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

GameModel* GameModel::GetInstance() {
    static GameModel* s_instance = new GameModel();
    return s_instance;
}

GameModel::GameModel() : m_pSoldierSelItems(engine::Array::create()), m_pSkillSelItems(engine::Array::create()) {
    engine::Log::info("singleton GameModel created");
}

void GameModel::addSoliderSelItem(SoldierIconVO* item) {
    m_pSoldierSelItems->add(item);
    item->release();
}

void GameModel::addSkillSelItem(SkillIconVO* item) {
    m_pSkillSelItems->add(item);
    item->release();
}

void GameModel::ClearSoliderAndSkillSelItem() {
    m_pSoldierSelItems->removeAll();
    m_pSkillSelItems->removeAll();
}

void GameModel::setExchangeList(engine::Array* list) { m_pExchangeList = engine::RefPtr<engine::Array>::adopt(list); }

std::string GameModel::makePayOrderID() {
    m_pPayOrderID = std::to_string(ConfigData::GetInstance()->getUID()) + "_order_" + std::to_string(++m_iOrderCount);
    engine::Log::info("%s", m_pPayOrderID.c_str());
    return m_pPayOrderID;
}

int GameModel::getExchangeNum(int type, int amount) const {
    if (!m_pExchangeList) return -1;
    const bool amountMatters = type == EXCHANGE_GOLD_FOR_MONEY || type == EXCHANGE_SILVER_FOR_GOLD;
    for (std::size_t i = 0; i < m_pExchangeList->count(); ++i) {
        const auto* entry = dynamic_cast<const ExchangeVO*>(m_pExchangeList->at(i));
        if (!entry || entry->getType() != type) continue;
        if (amountMatters && entry->getNumLeft() != amount) continue;
        return entry->getNumRight();
    }
    return -1;
}
