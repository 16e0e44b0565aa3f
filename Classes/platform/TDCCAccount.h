// Stand-in for the analytics kit's account calls, as the game makes them: each call becomes an
// analytics event ("TDCCAccount.setAccount", "TDCCAccount.setLevel", ...) in the engine's sink.
#pragma once

class TDCCAccount {
public:
    // The account for this id; the kit keeps one account, so the same object comes back.
    static TDCCAccount* setAccount(const char* accountId);
    void setLevel(int level);
    void setAccountType(int type);
    void setAccountName(const char* name);
    void setGender(int gender);
};
