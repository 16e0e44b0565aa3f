// One prize of the daily sign-in calendar, filled field by field from the server's reply.
#pragma once

#include "engine/Ref.h"

#include <string>

class PrizeItemVO : public engine::Ref {
public:
    ~PrizeItemVO() override = default;
    // A new autoreleased object.
    static PrizeItemVO* create() { return engine::createAutoreleased<PrizeItemVO>(); }
    bool init() { return true; }

    int no = 0;        // "no"
    int spare = 0;     // never set
    int amount = 0;    // "amount"
    int sign = 0;      // signed-in days needed, "sign"
    std::string name;  // "name", the object's own copy
    int status = 0;    // "status": -1 not yet due, 0 ready to claim, 1 claimed
};
