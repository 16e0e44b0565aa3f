// The lottery wheel's data and server client: the eight prizes, the draws left, the player's won
// prizes and the postal details for physical prizes, and the five lottery requests. Each request
// is signed with a fresh server time and is a request of its own, so none replaces another and
// each answer reaches the request that asked for it.
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"
#include "vo/DialPrizeVO.h"
#include "vo/DialSelfPrizeVO.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>

// What the open lottery screens do with the replies; each does nothing when its panel is closed.
class DialModelView {
public:
    virtual ~DialModelView() = default;
    virtual void setSelfPrizeCount(int chances) = 0;
    // The whole draw reply, for the wheel to check and spin.
    virtual void getPrizeCallback(const Json::Value& reply) = 0;
    virtual void setPlayerListData(const Json::Value& reply) = 0;
    // The own prizes, or null when there are none.
    virtual void setSelfPrizeData(engine::Array* prizes) = 0;
    // Puts the address form back in place after a submission.
    virtual void reSetAddressPanel() = 0;
};

struct ServerRequestFailure;

class DialModel : public engine::Ref {
public:
    static constexpr int kPrizeCount = 8;
    static constexpr int kWinListRows = 8;
    // Seconds each transfer of a lottery request may take.
    static constexpr double kReplyTimeoutSeconds = 30;

    static DialModel* GetInstance();
    // Builds the eight prizes afresh; always true.
    bool init();

    // The prize's name, or null.
    const char* getPrizeNameByID(int id) const;
    DialPrizeVO* getPrizeVOByID(int id) const;
    engine::Array* getPrizeList() const { return m_pPrizeList.get(); }
    engine::Array* getSelfPrizeList() const { return m_pSelfPrizeList.get(); }

    // The proof a draw answer must carry: the server-salted MD5 of uid, logid, prize and the time.
    static std::string drawProof(int logid, int prize, int time);

    // Sends the lottery request of that path, signed with a fresh server time (the postal details:
    // one request per physical prize in the own prize list, none before that list was fetched).
    void requestServerTime(const char* path);

    void onRequestGetChance(int chances);
    void onRequestGetPrize(const Json::Value& reply);
    void onRequestPlayerList(const Json::Value& reply);
    void onRequestSelfPrizeInfo(const Json::Value& reply);
    void onRequestPostInfo();

    // The open screen, held weakly through its node; null while closed.
    void setView(engine::Ref* owner, DialModelView* view);
    DialModelView* getView() const;

    int32_t m_iServerTime = 0;
    // The time that signed the last draw sent: its answer's proof is checked against it.
    int32_t m_iDrawTime = 0;
    // The signed time of a draw whose answer was lost (0: none): the next draw sends it again.
    int32_t m_iLostDrawTime = 0;
    // Takes a draw's answer when no screen is open (the server has recorded the draw).
    std::function<void(const Json::Value& reply)> drawWithoutScreen;
    int32_t m_iChances = 0;
    // The postal details last accepted by the address form, as the player typed them.
    std::string m_strName, m_strProvince, m_strCity, m_strArea, m_strAddress, m_strZip, m_strPhone;

private:
    // Sends one signed request of the path; `body` is built with the server time.
    void send(const char* path, std::function<std::string(int time)> body,
              std::function<void(const Json::Value& reply)> onAnswer,
              std::function<void(const ServerRequestFailure& failure)> onLost = {},
              std::function<bool(const Json::Value& reply)> answers = {});
    // The body "uid=%u&time=%d&token=%s" shared by chance, draw and own prizes.
    static std::string uidAndTime(int time);
    void sendPostInfo();

    engine::RefPtr<engine::Array> m_pPrizeList;
    engine::RefPtr<engine::Array> m_pSelfPrizeList;
    engine::WeakRef<engine::Ref> m_viewOwner;
    DialModelView* m_pView = nullptr;
};
