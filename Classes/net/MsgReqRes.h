// Stand-in until the server link is built: the signed gold-change request. It remembers the
// request; the server's answer (from the link, or a test) reaches the profile as the link's
// reply handling does: a confirmed change of kind 1 or 2 is acknowledged with the balance.
#pragma once

// Why the gold changes.
enum ChangeGoldType { BUY_SILVER = 1, PAY_GOLD = 2, REVIVE_GOLD = 7 };

class MsgReqRes {
public:
    struct GoldChange {
        int change = 0;
        int reason = 0;
        int value = 0;
        int amount = 0;
    };

    static MsgReqRes* GetInstance();

    // Asks the server to change the player's gold; changes no gold itself.
    void ReqChangeGold(int change, ChangeGoldType reason, int value, int amount);
    // The server's answer to the last request: accepted with the balance, or refused.
    void OnChangeGoldReply(bool accepted, int gold);

    const GoldChange& lastGoldChange() const { return m_last; }
    int goldChangeCount() const { return m_requests; }

private:
    GoldChange m_last;
    int m_requests = 0;
};
