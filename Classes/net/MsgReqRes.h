// Stand-in until the server link is built: the signed gold-change request, the plain request
// gateway with the registration reply, and the game-info report. The gold change is remembered;
// the server's answer (from the link, or a test) reaches the profile as the link's reply handling
// does: a confirmed change of kind 1 or 2 is acknowledged with the balance.
#pragma once

#include "engine/Node.h"

#include <string>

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
    // The client salt that ends every request token.
    static std::string GetKey();

    // POSTs the form body to the URL under the tag. The reply reaches `target` only while it
    // lives; a "Register" reply calls the title scene's RegisterSuccess or RegisterFaild.
    void MsgRequest(const char* tag, const std::string& url, const std::string& body, engine::Node* target);
    // The game-info report the town sends on every build (counted until the link sends it).
    void ReqGameInfo() { ++m_gameInfoReports; }
    int gameInfoReportCount() const { return m_gameInfoReports; }
    // The game server's base URL, to which request paths are appended.
    std::string m_strUrlHead;

    // Asks the server to change the player's gold; changes no gold itself.
    void ReqChangeGold(int change, ChangeGoldType reason, int value, int amount);
    // The server's answer to the last request: accepted with the balance, or refused.
    void OnChangeGoldReply(bool accepted, int gold);

    const GoldChange& lastGoldChange() const { return m_last; }
    int goldChangeCount() const { return m_requests; }

private:
    MsgReqRes();
    void MsgResponse(const std::string& tag, bool succeed, const std::string& body, engine::Node* target);

    GoldChange m_last;
    int m_gameInfoReports = 0;
    int m_requests = 0;
};
