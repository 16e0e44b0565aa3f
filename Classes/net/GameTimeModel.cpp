#include "net/GameTimeModel.h"

#include "app/GameConfig.h"
#include "engine/Clock.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"

namespace {
constexpr const char* kFirstRunKey = "isXmlFileExist";
constexpr const char* kOnlineKey = "todayonlinetime";
// The local date the count is for, as yyyymmdd.
constexpr const char* kOnlineDateKey = "todayonlinedate";

int dateNumber(const engine::LocalTime& time) { return time.year * 10000 + time.month * 100 + time.day; }
}  // namespace

GameTimeModel* GameTimeModel::GetInstance() {
    static GameTimeModel* s_instance = new GameTimeModel();
    return s_instance;
}

GameTimeModel::GameTimeModel() {
    engine::Log::info("singleton GameTimeModel created");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->getBoolForKey(kFirstRunKey)) {
        store->setBoolForKey(kFirstRunKey, true);
        store->setIntegerForKey(kOnlineKey, 0);
        store->flush();
    }
    m_iTodayOnline = store->getIntegerForKey(kOnlineKey, 0);
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](engine::Ref* object) {
            if (auto* time = dynamic_cast<engine::Integer*>(object)) onRequestServerTime(time->getValue());
        },
        "GetTimeModel_serverTime");
}

void GameTimeModel::onUpdate() {
    if (!m_bCounting) return;
    if (m_iTickCount < kTicksPerCount - 1) {
        ++m_iTickCount;
        return;
    }
    m_iTickCount = 0;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int today = dateNumber(engine::Clock::getInstance().localTime());
    int count = store->getIntegerForKey(kOnlineKey, 0);
    // A count stored without its date (by an earlier version) is taken as today's.
    if (store->getIntegerForKey(kOnlineDateKey, today) != today) count = 0;
    ++count;
    m_iTodayOnline = count;
    store->setIntegerForKey(kOnlineKey, count);
    store->setIntegerForKey(kOnlineDateKey, today);
    if (count >= (GameConfig::Debug ? 1 : kCountForDraw)) requestServerTime();
    store->flush();
}

void GameTimeModel::requestServerTime() {
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest("GetTimeModel_serverTime", (link->GetUrlHead() + GameConfig::REQ_SERVER_TIME).c_str(), "", nullptr);
}

void GameTimeModel::onRequestServerTime(int time) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatText("%u%d", uid, time));
    const std::string body = tools::formatText("uid=%u&time=%d&token=%s", uid, time, token.c_str());
    link->MsgRequest("dial_chance", (link->GetUrlHead() + "Round/addRound/").c_str(), body.c_str(), nullptr);
}

void GameTimeModel::onReqeustAddChance(int status) {
    m_bCounting = false;
    if (status == 1) {
        const auto& added = MsgReqRes::GetInstance()->Hooks().dialChanceAdded;
        if (added) added();
    }
}
