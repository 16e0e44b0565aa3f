// One slot of the lottery wheel.
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"

#include <string>

class DialPrizeVO : public engine::Ref {
public:
    ~DialPrizeVO() override = default;
    // A new autoreleased object. Mind the order: the third argument is the amount, the fourth the angle.
    static DialPrizeVO* create(int id, const std::string& name, int amount, int angle) {
        return engine::createAutoreleased<DialPrizeVO>(id, name, amount, angle);
    }
    bool init(int id, const std::string& name, int amount, int angle) {
        this->id = id;
        this->name = engine::String::create(name);
        this->amount = amount;
        this->angle = angle;
        return true;
    }

    int id = 0;
    engine::RefPtr<engine::String> name;
    int angle = 0;  // the slot's place on the wheel
    int amount = 0;
};
