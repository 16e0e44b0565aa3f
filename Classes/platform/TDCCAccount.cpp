#include "platform/TDCCAccount.h"

#include "engine/Analytics.h"

#include <string>

TDCCAccount* TDCCAccount::setAccount(const char* accountId) {
    static TDCCAccount s_account;
    engine::Analytics::getInstance().record({"TDCCAccount.setAccount", {{"accountId", accountId}}});
    return &s_account;
}

void TDCCAccount::setLevel(int level) {
    engine::Analytics::getInstance().record({"TDCCAccount.setLevel", {{"level", std::to_string(level)}}});
}
