/*
 * Turns regular calls of onUpdate into a stored count of play time, and trades a high enough count
 * for a server request. While counting, every seventh call is a counted tick that rereads the
 * count from the user defaults, restarts it when the stored day differs, and writes it back. From
 * the threshold on, each counted tick asks again until an answer clears m_bCounting; a failed
 * request leaves it set. That flag lives in memory, while the count survives a restart.
 */
#include "net/GameTimeModel.h"

#include "app/GameConfig.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

namespace {
constexpr const char* kFirstRunKey = "isXmlFileExist";
constexpr const char* kOnlineKey = "todayonlinetime";
// The local date the count is for, as yyyymmdd.
constexpr const char* kOnlineDateKey = "todayonlinedate";

// Year 2024, month 3, day 7 gives 20240307, so two dates compare as one integer.
int dateNumber(const engine::LocalTime& time) { return time.year * 10000 + time.month * 100 + time.day; }

GameTimeModel* s_model = nullptr;
}  // namespace

GameTimeModel* GameTimeModel::GetInstance() {
    if (!s_model) s_model = new GameTimeModel();
    return s_model;
}

void GameTimeModel::DestroyInstance() {
    if (s_model) s_model->release();
    s_model = nullptr;
}

GameTimeModel::~GameTimeModel() {
    // The reply callback goes through GetInstance, so a reply coming in after this model is gone
    // would act on its successor.
    if (m_pRequest) m_pRequest->cancel();
}

GameTimeModel::GameTimeModel() {
    engine::Log::info("singleton GameTimeModel created");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->getBoolForKey(kFirstRunKey)) {
        store->setBoolForKey(kFirstRunKey, true);
        store->setIntegerForKey(kOnlineKey, 0);
        store->flush();
    }
    // No date is checked here, so a count from an earlier day shows until the first counted tick.
    m_iTodayOnline = store->getIntegerForKey(kOnlineKey, 0);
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
    if (m_pRequest && m_pRequest->isPending()) return;
    ServerRequestSetup setup;
    setup.tag = "dial_chance";
    setup.path = "Round/addRound/";
    setup.needsServerTime = true;
    setup.body = [](int time) {
        const uint32_t uid = ConfigData::GetInstance()->getUID();
        // The hash covers uid directly followed by time (uid 12, time 345: "12345"), and the body
        // must send the same two values.
        const std::string token = StringTool::MakeMD5TokenStr(tools::formatText("%u%d", uid, time));
        return tools::formatText("uid=%u&time=%d&token=%s", uid, time, token.c_str());
    };
    setup.onReply = [](const Json::Value& reply) {
        const int status = jsonread::Int(reply, "status");
        if (status == 0) engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
        GetInstance()->onReqeustAddChance(status);
    };
    // Unanswered, the count goes on and asks again on its next tick.
    setup.onFailure = [](const ServerRequestFailure& failure) {
        if (failure.requestSent) KRMessageBox::showMsgBox(1, MsgReqRes::kNoResponse);
    };
    m_pRequest = ServerRequest::send(std::move(setup));
}

void GameTimeModel::onReqeustAddChance(int status) {
    // Runs for status 0 and other refusals too; a reply without a usable status reads as 0 and
    // also ends the counting.
    m_bCounting = false;
    if (status == 1) {
        const auto& added = MsgReqRes::GetInstance()->Hooks().dialChanceAdded;
        if (added) added();
    }
}
