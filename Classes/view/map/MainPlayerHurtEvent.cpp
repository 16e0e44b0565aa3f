#include "view/map/MainPlayerHurtEvent.h"

const char* const MainPlayerHurtEvent::SELF_BE_HURT = "selfBeHurt";

MainPlayerHurtEvent* MainPlayerHurtEvent::create() { return engine::createAutoreleased<MainPlayerHurtEvent>(); }
