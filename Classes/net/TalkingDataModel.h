// Holds one pending gold reward until the server has confirmed it, then reports it to the
// analytics kit. Created at launch, never freed.
#pragma once

#include <optional>
#include <string>

class TalkingDataModel {
public:
    static TalkingDataModel* GetInstance();

    // A second reward before the report replaces the first.
    void setCrtRewardGold(int amount, const std::string& reason);
    // Reports the pending reward (1 gold or more, with a reason) and forgets it.
    void onRewardGold();

private:
    TalkingDataModel();

    int m_iAmount = 0;
    std::optional<std::string> m_reason;
};
