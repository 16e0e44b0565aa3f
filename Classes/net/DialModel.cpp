/*
 * Carries the prize wheel's talk with the server. requestServerTime picks a request by its path,
 * send adds the server time, the resend and the failure handling, and the answer ends in an
 * onRequest method that updates the model or the attached view. A chance answer goes on to ask for
 * the winners' list. The player's own prizes must have been fetched before an address is posted,
 * because sendPostInfo works from that list.
 */
#include "net/DialModel.h"

#include "app/GameConfig.h"
#include "app/KeepForever.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <utility>


namespace {

struct PrizeRow {
    int id;
    const char* name;
    int amount;
    int angle;  // degrees on the wheel
};
// Eight rows at 45 degrees each fill the circle, so a row stands at (id - 1) * 45: id 4 is at 135.
// The id is what the lookups search for, and the angle has to match the prize's place on the
// wheel.
constexpr PrizeRow kPrizes[DialModel::kPrizeCount] = {
    {1, "iphone5S", 1, 0},         {2, "Korvath限量版纪念T恤", 1, 45},
    {3, "Ovra保温杯", 1, 90},      {4, "288金", 288, 135},
    {5, "120金", 120, 180},        {6, "5000银", 5000, 225},
    {7, "补给箱&充电器各10", 10, 270}, {8, "2000银", 2000, 315},
};

// Compared with the obj value of a won prize: only prizes that carry it are sent with a postal
// address.
constexpr int kPhysicalPrize = 1;

}  // namespace

DialModel* DialModel::GetInstance() {
    static DialModel* s_instance = [] {
        DialModel* model = keepForever(engine::createAutoreleased<DialModel>());
        // The hook keeps a plain pointer to the model, which is why the model is kept forever. It
        // is set inside the static's initializer and so only once.
        MsgReqRes::GetInstance()->Hooks().dialChanceAdded = [model] { ++model->m_iChances; };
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

// Gives null for an unknown id as well as for a missing list; callers have to test it.
DialPrizeVO* DialModel::getPrizeVOByID(int id) const {
    if (!m_pPrizeList) return nullptr;
    for (std::size_t i = 0; i < m_pPrizeList->count(); ++i) {
        auto* prize = dynamic_cast<DialPrizeVO*>(m_pPrizeList->at(i));
        if (prize && prize->id == id) return prize;
    }
    return nullptr;
}

// The text belongs to the prize object and is not the caller's to free. Null stands for an unknown
// prize or one without a name.
const char* DialModel::getPrizeNameByID(int id) const {
    const DialPrizeVO* prize = getPrizeVOByID(id);
    return prize && prize->name ? prize->name->getCString() : nullptr;
}

// The owner decides whether the view counts: a null owner drops the view too. Other methods go
// through getView, which checks the owner, and do not use m_pView directly.
void DialModel::setView(engine::Ref* owner, DialModelView* view) {
    m_viewOwner.reset(owner);
    m_pView = owner ? view : nullptr;
}

DialModelView* DialModel::getView() const { return m_viewOwner ? m_pView : nullptr; }

// The common path of all wheel requests. The caller supplies the body, which is built only once
// the server time is known, and handlers for an answer and for a loss; the loss handler may be
// left empty.
void DialModel::send(const char* path, std::function<std::string(int time)> body,
                     std::function<void(const Json::Value& reply)> onAnswer,
                     std::function<void(const ServerRequestFailure& failure)> onLost,
                     std::function<bool(const Json::Value& reply)> answers) {
    ServerRequestSetup setup;
    setup.tag = path;
    setup.path = path;
    setup.needsServerTime = true;
    // The time is noted in the model before the caller's body is built from it.
    setup.body = [this, body = std::move(body)](int time) {
        m_iServerTime = time;
        return body(time);
    };
    // The server answers the same signed request again as it answered it first.
    setup.resendsWhenLost = 1;
    setup.timeoutSeconds = kReplyTimeoutSeconds;
    setup.answers = std::move(answers);
    setup.onReply = std::move(onAnswer);
    // Only a failed transfer shows the connection message, but the caller's handler hears of every
    // kind of failure.
    setup.onFailure = [onLost = std::move(onLost)](const ServerRequestFailure& failure) {
        if (failure.cause == ServerRequestFailure::Cause::Transfer)
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "服务器还没有响应,请连接网络并稍后再试");
        if (onLost) onLost(failure);
    };
    ServerRequest::send(std::move(setup));
}

// The numbers are joined without separators: uid 7, logid 12, prize 3 and time 100 give 7123100.
// The order must match the server's, or a genuine prize would be refused.
std::string DialModel::drawProof(int logid, int prize, int time) {
    return StringTool::MakeMD5TokenStr_Server(
        tools::formatString("%u%d%d%d", ConfigData::GetInstance()->getUID(), logid, prize, time));
}

// Has the shape of a body callback, so the plain requests hand it to send directly. The token
// covers the uid followed by the time, and both must also appear in the body with the same values.
std::string DialModel::uidAndTime(int time) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d", uid, time));
    return tools::formatString("uid=%u&time=%d&token=%s", uid, time, token.c_str());
}

namespace {
// Shows "info" unless the answer succeeded; true when it did.
bool succeededOrBox(const Json::Value& reply) {
    if (jsonread::Int(reply, "status") == 1) return true;
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, jsonread::Text(reply, "info"));
    return false;
}
}  // namespace

// A null path is treated as an empty one, and a path that matches no branch sends nothing.
void DialModel::requestServerTime(const char* path) {
    const std::string kind = path ? path : "";
    if (kind == GameConfig::REG_POST_INFO) {
        sendPostInfo();
    } else if (kind == GameConfig::REG_ROUND) {
        // A draw whose answer was lost goes again as the very same signed request, which the
        // server answers with the draw it made; any other is signed with the fresh server time.
        send(
            GameConfig::REG_ROUND,
            [this, lostTime = std::exchange(m_iLostDrawTime, 0)](int time) {
                // Zero means that no draw was lost. If one signed at 500 was lost and the server
                // time is now 560, 500 is signed again. The time is kept because the proof of the
                // answer is checked against it.
                m_iDrawTime = lostTime ? lostTime : time;
                return uidAndTime(m_iDrawTime);
            },
            [this](const Json::Value& reply) {
                // The result is ignored here: a refusal shows its message and still goes on to the
                // wheel, which has to stop turning.
                succeededOrBox(reply);
                onRequestGetPrize(reply);
            },
            // A draw without an answer reaches the wheel as one refused, so it turns again.
            [this](const ServerRequestFailure& failure) {
                // Only a request that really went out can have made a draw. One that never left is
                // forgotten, and the next is signed with a fresh time.
                if (failure.requestSent) m_iLostDrawTime = m_iDrawTime;
                onRequestGetPrize(Json::Value(Json::objectValue));
            },
            // A prize whose proof fails is asked for again: the server answers the same draw anew.
            [this](const Json::Value& reply) {
                // A refusal carries no prize and is accepted without proof. A prize must carry a
                // token equal to the one computed from its own numbers and the time of the draw.
                return jsonread::Int(reply, "status") != 1 ||
                       jsonread::Text(reply, "token") ==
                           drawProof(jsonread::Int(reply, "logid"), jsonread::Int(reply, "prize"), m_iDrawTime);
            });
    } else if (kind == GameConfig::REG_CHANCE) {
        send(GameConfig::REG_CHANCE, uidAndTime, [this](const Json::Value& reply) {
            // For this request the info field is the number of chances, whereas a refusal uses the
            // same field for its message.
            if (succeededOrBox(reply)) onRequestGetChance(jsonread::Int(reply, "info"));
        });
    } else if (kind == GameConfig::REQ_CHECK_PRIZE) {
        send(GameConfig::REQ_CHECK_PRIZE, uidAndTime, [this](const Json::Value& reply) {
            if (succeededOrBox(reply)) onRequestSelfPrizeInfo(reply);
        });
    } else if (kind == GameConfig::REQ_WIN_LIST) {
        send(
            GameConfig::REQ_WIN_LIST,
            [](int time) {
                // The number of rows stands between uid and time in the signed text, so uidAndTime
                // cannot be used here.
                const uint32_t uid = ConfigData::GetInstance()->getUID();
                const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d%d", uid, kWinListRows, time));
                return tools::formatString("uid=%u&row=%d&time=%d&token=%s", uid, kWinListRows, time, token.c_str());
            },
            [this](const Json::Value& reply) {
                if (succeededOrBox(reply)) onRequestPlayerList(reply);
            });
    }
}

// Sends one request for each physical prize in the fetched list, all with the same address.
// Without that list nothing is sent.
void DialModel::sendPostInfo() {
    if (!m_pSelfPrizeList) return;
    // Built by concatenation: typed texts, encoded, can make the body any length.
    const std::string addr = m_strProvince + "_" + m_strCity + "_" + m_strArea + "_" + m_strAddress;
    for (std::size_t i = 0; i < m_pSelfPrizeList->count(); ++i) {
        const auto* prize = dynamic_cast<const DialSelfPrizeVO*>(m_pSelfPrizeList->at(i));
        if (!prize || prize->obj != kPhysicalPrize) continue;
        const std::string id = std::to_string(prize->id);
        // The id and the address are captured by value, because the body is built after the loop
        // has moved on. Name, phone and postcode are read from the model at that later moment.
        send(
            GameConfig::REG_POST_INFO,
            [this, id, addr](int time) {
                const std::string timeText = std::to_string(time);
                // The token takes the texts as typed; the body carries them percent-encoded.
                const std::string token =
                    StringTool::MakeMD5TokenStr(id + addr + m_strName + m_strPhone + m_strZip + timeText);
                return "id=" + id + "&addr=" + StringTool::UrlEncode(addr) + "&name=" + StringTool::UrlEncode(m_strName) +
                       "&phone=" + StringTool::UrlEncode(m_strPhone) + "&post=" + StringTool::UrlEncode(m_strZip) +
                       "&time=" + timeText + "&token=" + token;
            },
            [this](const Json::Value& reply) {
                if (succeededOrBox(reply)) onRequestPostInfo();
            });
    }
}

// The server's count replaces the local one, including chances added through the hook since. The
// winners' list is asked for only after this, so the two requests follow one another.
void DialModel::onRequestGetChance(int chances) {
    m_iChances = chances;
    if (DialModelView* view = getView()) view->setSelfPrizeCount(chances);
    requestServerTime(GameConfig::REQ_WIN_LIST);
}

// Without a wheel on screen the answer goes to drawWithoutScreen if one is set, so a prize can
// still be handled after the screen has closed.
void DialModel::onRequestGetPrize(const Json::Value& reply) {
    if (DialModelView* view = getView()) view->getPrizeCallback(reply);
    else if (drawWithoutScreen) drawWithoutScreen(reply);
}

void DialModel::onRequestPlayerList(const Json::Value& reply) {
    if (DialModelView* view = getView()) view->setPlayerListData(reply);
}

void DialModel::onRequestSelfPrizeInfo(const Json::Value& reply) {
    const Json::Value& info = reply["info"];
    // No prizes reach the view as null rather than as an empty list. The view can still get an
    // empty list if the array holds no objects at all, since such entries are skipped below.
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
    // Kept as well as shown, because sendPostInfo later takes the prize ids from it.
    m_pSelfPrizeList = list;
    if (DialModelView* view = getView()) view->setSelfPrizeData(list);
}

void DialModel::onRequestPostInfo() {
    KRMessageBox::showMsgBox(MSG_TYPE_TIP,
                             "提交成功，我们会在7日内将礼品寄到您所填写的送货地址上，请注意查收！感谢您对我们游戏的关爱");
    if (DialModelView* view = getView()) view->reSetAddressPanel();
}
