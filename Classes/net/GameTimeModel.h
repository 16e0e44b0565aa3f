// Stand-in until the online models are built: the online-time model that the battle tick feeds.
// Every seventh counted call is a minute of online time.
#pragma once

class GameTimeModel {
public:
    static GameTimeModel* GetInstance();
    GameTimeModel();
    void onUpdate();
    // Minutes counted this run.
    int countedMinutes() const { return m_minutes; }

private:
    int m_calls = 0;
    int m_minutes = 0;
};
