// The Tenpay order: asks the game server to create it (signed with a fresh server time), hands
// the order's url parameters to the host and keeps its token; and the server top-up check,
// whose proof must be the server's before the gold is taken.
#pragma once

#include "engine/Ref.h"

#include <string>

class StorePayModel : public engine::Ref {
public:
    static StorePayModel* GetInstance();

    // The order is a request of its own: a second one asked meanwhile replaces nothing, and one
    // that gets no answer tells the host "-1".
    void requestSendOrder(const std::string& openid, const std::string& param);
    // tokenId "" with urlParams "-1" is a failed order: the kept token stays, the host hears "-1".
    void receiveOrderToken(const std::string& tokenId, const std::string& urlParams);

    void requestPayAddGold(int gold);
    // The top-up's answer to the check signed with `signedTime`.
    void receivePayAddSold(const std::string& goldText, const std::string& token, int signedTime);

    const std::string& getOpenId() const { return m_pOpenId; }
    const std::string& getParam() const { return m_pParam; }
    const std::string& getTokenId() const { return m_pTokenId; }
    const std::string& getUrlParams() const { return m_pUrlParams; }

private:
    StorePayModel() = default;

    std::string m_pOpenId;
    std::string m_pParam;
    std::string m_pTokenId;
    std::string m_pUrlParams;
};
