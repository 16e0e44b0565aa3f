#include "net/DialModel.h"

#include "app/GameConfig.h"
#include "app/KeepForever.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"


namespace {

struct PrizeRow {
    int id;
    const char* name;
    int amount;
    int angle;  // degrees on the wheel
};
constexpr PrizeRow kPrizes[DialModel::kPrizeCount] = {
    {1, "iphone5S", 1, 0},         {2, "Korvath限量版纪念T恤", 1, 45},
    {3, "Ovra保温杯", 1, 90},      {4, "288金", 288, 135},
    {5, "120金", 120, 180},        {6, "5000银", 5000, 225},
    {7, "补给箱&充电器各10", 10, 270}, {8, "2000银", 2000, 315},
};

constexpr int kPhysicalPrize = 1;

}  // namespace

const char* const DialModel::TIME_TAG = "reqServerTIme_dial";

DialModel* DialModel::GetInstance() {
    static DialModel* s_instance = [] {
        DialModel* model = keepForever(engine::createAutoreleased<DialModel>());
        ReplyHooks& hooks = MsgReqRes::GetInstance()->Hooks();
        hooks.dialServerTime = [model](int time) { model->onReqeustServerTime(time); };
        hooks.dialChance = [model](int chances) { model->onRequestGetChance(chances); };
        hooks.dialPrize = [model](const Json::Value& reply) { model->onRequestGetPrize(reply); };
        hooks.dialPlayerList = [model](const Json::Value& reply) { model->onRequestPlayerList(reply); };
        hooks.dialSelfPrizeInfo = [model](const Json::Value& reply) { model->onRequestSelfPrizeInfo(reply); };
        hooks.dialPostInfo = [model] { model->onRequestPostInfo(); };
        hooks.dialChanceAdded = [model] { ++model->m_iChances; };
        return model;
    }();
    return s_instance;
}

bool DialModel::init() {
    engine::Array* list = engine::Array::createWithCapacity(kPrizeCount);
    for (const PrizeRow& row : kPrizes) list->add(DialPrizeVO::create(row.id, row.name, row.amount, row.angle));
    m_pPrizeList = list;
    return true;
}

DialPrizeVO* DialModel::getPrizeVOByID(int id) const {
    if (!m_pPrizeList) return nullptr;
    for (std::size_t i = 0; i < m_pPrizeList->count(); ++i) {
        auto* prize = dynamic_cast<DialPrizeVO*>(m_pPrizeList->at(i));
        if (prize && prize->id == id) return prize;
    }
    return nullptr;
}

const char* DialModel::getPrizeNameByID(int id) const {
    const DialPrizeVO* prize = getPrizeVOByID(id);
    return prize && prize->name ? prize->name->getCString() : nullptr;
}

void DialModel::setView(engine::Ref* owner, DialModelView* view) {
    m_viewOwner.reset(owner);
    m_pView = owner ? view : nullptr;
}

DialModelView* DialModel::getView() const { return m_viewOwner ? m_pView : nullptr; }

void DialModel::send(const char* path, const std::string& body) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(path, (link->GetUrlHead() + path).c_str(), body.c_str(), nullptr);
}

void DialModel::requestServerTime(const char* path) {
    m_strPendingRequest = path ? path : "";
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(TIME_TAG, (link->GetUrlHead() + GameConfig::REQ_SERVER_TIME).c_str(), "", nullptr);
}

void DialModel::onReqeustServerTime(int time) {
    m_iServerTime = time;
    // Forgotten before sending, so a later time reply (of a request that failed, say) sends nothing stale.
    const std::string path = std::move(m_strPendingRequest);
    m_strPendingRequest.clear();
    if (path == GameConfig::REQ_WIN_LIST) requestPlayerList(time);
    else if (path == GameConfig::REQ_CHECK_PRIZE) requestSelfPrizeInfo(time);
    else if (path == GameConfig::REG_POST_INFO) requestPostInfo(time);
    else if (path == GameConfig::REG_ROUND) requestGetPrize(time);
    else if (path == GameConfig::REG_CHANCE) requestGetChance(time);
}

void DialModel::sendUidAndTime(const char* path, int time) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d", uid, time));
    send(path, tools::formatString("uid=%u&time=%d&token=%s", uid, time, token.c_str()));
}

void DialModel::requestGetChance(int time) { sendUidAndTime(GameConfig::REG_CHANCE, time); }

void DialModel::requestGetPrize(int time) { sendUidAndTime(GameConfig::REG_ROUND, time); }

void DialModel::requestSelfPrizeInfo(int time) { sendUidAndTime(GameConfig::REQ_CHECK_PRIZE, time); }

void DialModel::requestPlayerList(int time) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d%d", uid, kWinListRows, time));
    send(GameConfig::REQ_WIN_LIST,
         tools::formatString("uid=%u&row=%d&time=%d&token=%s", uid, kWinListRows, time, token.c_str()));
}

void DialModel::requestPostInfo(int time) {
    if (!m_pSelfPrizeList) return;
    // Built by concatenation: typed texts, encoded, can make the body any length.
    const std::string addr = m_strProvince + "_" + m_strCity + "_" + m_strArea + "_" + m_strAddress;
    const std::string timeText = std::to_string(time);
    for (std::size_t i = 0; i < m_pSelfPrizeList->count(); ++i) {
        const auto* prize = dynamic_cast<const DialSelfPrizeVO*>(m_pSelfPrizeList->at(i));
        if (!prize || prize->obj != kPhysicalPrize) continue;
        const std::string id = std::to_string(prize->id);
        // The token takes the texts as typed; the body carries them percent-encoded.
        const std::string token = StringTool::MakeMD5TokenStr(id + addr + m_strName + m_strPhone + m_strZip + timeText);
        send(GameConfig::REG_POST_INFO, "id=" + id + "&addr=" + StringTool::UrlEncode(addr) +
                                            "&name=" + StringTool::UrlEncode(m_strName) +
                                            "&phone=" + StringTool::UrlEncode(m_strPhone) +
                                            "&post=" + StringTool::UrlEncode(m_strZip) + "&time=" + timeText +
                                            "&token=" + token);
    }
}

void DialModel::onRequestGetChance(int chances) {
    m_iChances = chances;
    if (DialModelView* view = getView()) view->setSelfPrizeCount(chances);
    requestServerTime(GameConfig::REQ_WIN_LIST);
}

void DialModel::onRequestGetPrize(const Json::Value& reply) {
    if (DialModelView* view = getView()) view->getPrizeCallback(reply);
}

void DialModel::onRequestPlayerList(const Json::Value& reply) {
    if (DialModelView* view = getView()) view->setPlayerListData(reply);
}

void DialModel::onRequestSelfPrizeInfo(const Json::Value& reply) {
    const Json::Value& info = reply["info"];
    if (!info.isArray() || info.empty()) {
        if (DialModelView* view = getView()) view->setSelfPrizeData(nullptr);
        return;
    }
    engine::Array* list = engine::Array::create();
    for (const Json::Value& entry : info) {
        if (!entry.isObject()) continue;
        list->add(DialSelfPrizeVO::create(jsonread::Int(entry, "id"), jsonread::Text(entry, "round_time"),
                                          jsonread::Int(entry, "prize"), jsonread::Int(entry, "obj"),
                                          jsonread::Int(entry, "addrinfo")));
    }
    m_pSelfPrizeList = list;
    if (DialModelView* view = getView()) view->setSelfPrizeData(list);
}

void DialModel::onRequestPostInfo() {
    KRMessageBox::showMsgBox(MSG_TYPE_TIP,
                             "提交成功，我们会在7日内将礼品寄到您所填写的送货地址上，请注意查收！感谢您对我们游戏的关爱");
    if (DialModelView* view = getView()) view->reSetAddressPanel();
}
