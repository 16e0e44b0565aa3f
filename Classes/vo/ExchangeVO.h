// One store entry of the exchange list ("item" of the store list file).
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"

#include <string>

// What an exchange-list entry sells.
enum ExchangeType {
    EXCHANGE_GOLD_FOR_MONEY = 1,
    EXCHANGE_SILVER_FOR_GOLD = 2,
    EXCHANGE_CHARGING_BOX = 3,
    EXCHANGE_SUPPLY_CRATE = 4,
    EXCHANGE_THIRD_SKILL_SLOT = 5,
};

class ExchangeVO : public engine::Ref {
public:
    ~ExchangeVO() override = default;

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    // Amount received: gold, silver or item count.
    int getNumLeft() const { return m_numLeft; }
    void setNumLeft(int amount) { m_numLeft = amount; }
    // Price: yuan for kind 1, gold otherwise.
    int getNumRight() const { return m_numRight; }
    void setNumRight(int price) { m_numRight = price; }
    // The product id's text; empty until set.
    const char* getProductID() const { return m_productID ? m_productID->getCString() : ""; }
    void setProductID(const std::string& text) { m_productID = engine::String::create(text); }
    // The item id passed to the host's payment.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    bool isDisCount() const { return m_discount; }
    // Only the value 1 marks a discount.
    void setDiscount(int value) { m_discount = value == 1; }

private:
    int m_type = 0;
    int m_numLeft = 0;
    int m_numRight = 0;
    engine::RefPtr<engine::String> m_productID;
    int m_id = 0;
    bool m_discount = false;
};
