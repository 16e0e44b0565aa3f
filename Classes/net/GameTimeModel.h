// Counts the player's time in the game per local day in the user default "todayonlinetime" (one
// counted tick every seventh call, about 70 s of play; "todayonlinedate" keeps the day it counts
// for, and the first counted tick of another day starts again from 1) and, from 20 counted ticks
// on, asks the game server for one extra lottery draw; any answer stops the count for the rest
// of the run.
#pragma once

#include "engine/Ref.h"

class ServerRequest;

class GameTimeModel : public engine::Ref {
public:
    static constexpr int kTicksPerCount = 7;
    static constexpr int kCountForDraw = 20;

    // Created by the launch sequence.
    static GameTimeModel* GetInstance();
    // Drops the count's run (its tick phase, its stop, the draw request on its way); the next
    // GetInstance reads the stored count again as the launch does.
    static void DestroyInstance();

    // The 10 s tick of the town, the pre-battle scene and the battle.
    void onUpdate();
    // Asks for the extra draw (signed with the server's time), unless a request is on its way.
    void requestServerTime();
    void onReqeustAddChance(int status);

    bool isCounting() const { return m_bCounting; }
    int getTodayOnline() const { return m_iTodayOnline; }

private:
    GameTimeModel();
    ~GameTimeModel() override;

    bool m_bCounting = true;
    int m_iTickCount = 0;
    int m_iTodayOnline = 0;
    engine::WeakRef<ServerRequest> m_pRequest;
};
