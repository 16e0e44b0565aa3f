// One prize the player has won on the lottery wheel (server keys in comments).
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"

#include <string>

class DialSelfPrizeVO : public engine::Ref {
public:
    ~DialSelfPrizeVO() override = default;
    // A new autoreleased object holding its own copy of the time text.
    static DialSelfPrizeVO* create(int id, const std::string& time, int prizeId, int obj, int addrinfo) {
        return engine::createAutoreleased<DialSelfPrizeVO>(id, time, prizeId, obj, addrinfo);
    }
    bool init(int id, const std::string& time, int prizeId, int obj, int addrinfo) {
        this->id = id;
        this->time = engine::String::create(time);
        this->prizeId = prizeId;
        this->obj = obj;
        this->addrinfo = addrinfo;
        return true;
    }

    int id = 0;                           // "id"
    engine::RefPtr<engine::String> time;  // "round_time"
    int prizeId = 0;                      // "prize"
    int obj = 0;                          // "obj": 1 for a physical prize that needs a postal address
    int addrinfo = 0;                     // "addrinfo"
};
