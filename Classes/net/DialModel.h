// The lottery wheel's data and server client: the eight prizes, the draws left, the player's won
// prizes and the postal details for physical prizes, and the five lottery requests. Each request
// is signed with a fresh server time: the path waits until the lottery's time reply arrives and is
// then sent once.
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"
#include "vo/DialPrizeVO.h"
#include "vo/DialSelfPrizeVO.h"

#include <json/value.h>

#include <cstdint>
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

class DialModel : public engine::Ref {
public:
    static constexpr int kPrizeCount = 8;
    static constexpr int kWinListRows = 8;
    static const char* const TIME_TAG;  // "reqServerTIme_dial"

    static DialModel* GetInstance();
    // Builds the eight prizes afresh; always true.
    bool init();

    // The prize's name, or null.
    const char* getPrizeNameByID(int id) const;
    DialPrizeVO* getPrizeVOByID(int id) const;
    engine::Array* getPrizeList() const { return m_pPrizeList.get(); }
    engine::Array* getSelfPrizeList() const { return m_pSelfPrizeList.get(); }

    // Remembers the lottery path (replacing one still waiting) and asks for the server time.
    void requestServerTime(const char* path);
    // The lottery time reply: signs and sends the waiting path, then forgets it.
    void onReqeustServerTime(int time);
    const std::string& getPendingRequest() const { return m_strPendingRequest; }

    void requestGetChance(int time);
    void requestGetPrize(int time);
    void requestPlayerList(int time);
    void requestSelfPrizeInfo(int time);
    // One request per physical prize in the own prize list (none before that list was fetched).
    void requestPostInfo(int time);

    void onRequestGetChance(int chances);
    void onRequestGetPrize(const Json::Value& reply);
    void onRequestPlayerList(const Json::Value& reply);
    void onRequestSelfPrizeInfo(const Json::Value& reply);
    void onRequestPostInfo();

    // The open screen, held weakly through its node; null while closed.
    void setView(engine::Ref* owner, DialModelView* view);
    DialModelView* getView() const;

    int32_t m_iServerTime = 0;
    int32_t m_iChances = 0;
    // The postal details last accepted by the address form, as the player typed them.
    std::string m_strName, m_strProvince, m_strCity, m_strArea, m_strAddress, m_strZip, m_strPhone;

private:
    void send(const char* path, const std::string& body);
    // The body "uid=%u&time=%d&token=%s" shared by chance, draw and own prizes.
    void sendUidAndTime(const char* path, int time);

    std::string m_strPendingRequest;
    engine::RefPtr<engine::Array> m_pPrizeList;
    engine::RefPtr<engine::Array> m_pSelfPrizeList;
    engine::WeakRef<engine::Ref> m_viewOwner;
    DialModelView* m_pView = nullptr;
};
