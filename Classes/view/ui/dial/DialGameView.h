// The lottery screen: the wheel, the draws left, the rules, the winners list, and the panels of
// own prizes, the win and the postal address, one of each kind at a time. The lottery model
// hands it its replies while it is open.
#pragma once

#include "engine/Layer.h"
#include "net/DialModel.h"
#include "view/widget/NumberSprite.h"

class Dial;
class DialPlayerListView;
class DialRuleView;
class DialCongratePanel;

class DialGameView : public engine::Layer, public DialModelView {
public:
    static const char* const REMOVE_DIAL_GAMEVIEW;  // "REMOVE_DIAL_GAMEVIEW"

    static DialGameView* CreateInstance();
    static DialGameView* GetInstance();
    static void DestroyInstance();

    bool init() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*) override { return true; }

    void onRuleBtnClick();
    void removeRuleView();
    void showSelfInfoPanel();
    void removeSelfInfoPanel();
    void showCongratPanel();
    void removeCongraPanel();
    void showAddrsssPanel();
    void removeAddressPanel();
    void onBackBtnClick();
    bool anyPanelOpen() const;

    // DialModelView
    void setSelfPrizeCount(int chances) override;
    void getPrizeCallback(const Json::Value& reply) override;
    void setPlayerListData(const Json::Value& reply) override;
    void setSelfPrizeData(engine::Array* prizes) override;
    void reSetAddressPanel() override;

    Dial* getDial() const { return m_pDial.get(); }
    DialPlayerListView* getPlayerList() const { return m_pPlayerList.get(); }
    DialRuleView* getRulePanel() const { return m_pRule.get(); }
    DialCongratePanel* getCongratPanel() const { return m_pCongrat.get(); }
    engine::Node* getSelfInfoPanel() const { return m_pSelfInfo.get(); }
    engine::Node* getAddressPanel() const { return m_pAddress.get(); }
    NumberSprite* getCounter() const { return m_pCounter.get(); }
    int shownChances() const { return m_iShownChances; }

private:
    engine::WeakRef<Dial> m_pDial;
    engine::WeakRef<DialPlayerListView> m_pPlayerList;
    engine::WeakRef<engine::Node> m_pAddress;
    engine::WeakRef<DialCongratePanel> m_pCongrat;
    engine::WeakRef<engine::Node> m_pSelfInfo;
    engine::WeakRef<DialRuleView> m_pRule;
    engine::WeakRef<NumberSprite> m_pCounter;
    int m_iShownChances = 0;
};
