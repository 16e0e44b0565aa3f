// The lottery wheel: a disc with the prize ring that turns, a fixed cover and the start button.
// A draw waits for its own request's end (the answer, however late, or its failure), checks the
// proof against the time that signed the draw, spins ten turns to the won prize and opens the win
// panel half a second after it stops.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "vo/DialSelfPrizeVO.h"

#include <json/value.h>

class Dial : public engine::Sprite {
public:
    static Dial* create() { return engine::createAutoreleased<Dial>(); }
    bool init() override;

    void onStartClick();
    void getPrizeCallback(const Json::Value& reply);
    void showRealPrize(int prizeId);
    void roundEnd();
    void onDelay();
    engine::Size GetContentSize() const;

    // The proof a draw reply must carry: the server-salted MD5 of uid, logid, prize and the time.
    static std::string drawProof(int logid, int prize, int time);
    // The time that signed the last draw request sent.
    static int drawTime();

    bool isSpinning() const { return m_bSpinning; }
    DialSelfPrizeVO* getWonRecord() const { return m_pWon.get(); }
    engine::Sprite* getDisc() const { return m_pDisc.get(); }
    int getTargetAngle() const { return m_iTarget; }

private:
    engine::WeakRef<engine::Sprite> m_pDisc;
    engine::WeakRef<engine::Menu> m_pMenu;
    engine::RefPtr<DialSelfPrizeVO> m_pWon;
    bool m_bSpinning = false;
    int m_iTarget = 0;
};
