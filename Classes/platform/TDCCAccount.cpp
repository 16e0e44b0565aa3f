/*
 * Turns each account call into a named analytics event with one text field, writing numbers as
 * decimal text.
 */
#include "platform/TDCCAccount.h"

#include "engine/Analytics.h"

#include <string>

TDCCAccount* TDCCAccount::setAccount(const char* accountId) {
    // The object holds no data, so one static serves every id: a call with another id records a
    // new event and returns the same pointer.
    static TDCCAccount s_account;
    engine::Analytics::getInstance().record({"TDCCAccount.setAccount", {{"accountId", accountId}}});
    return &s_account;
}

void TDCCAccount::setLevel(int level) {
    engine::Analytics::getInstance().record({"TDCCAccount.setLevel", {{"level", std::to_string(level)}}});
}

void TDCCAccount::setAccountType(int type) {
    engine::Analytics::getInstance().record({"TDCCAccount.setAccountType", {{"type", std::to_string(type)}}});
}

void TDCCAccount::setAccountName(const char* name) {
    engine::Analytics::getInstance().record({"TDCCAccount.setAccountName", {{"name", name}}});
}

void TDCCAccount::setGender(int gender) {
    engine::Analytics::getInstance().record({"TDCCAccount.setGender", {{"gender", std::to_string(gender)}}});
}
