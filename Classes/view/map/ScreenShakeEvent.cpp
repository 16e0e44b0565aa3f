/*
 * Defines the shake notification's name and the factory for its autoreleased event.
 */
#include "view/map/ScreenShakeEvent.h"

const char* const ScreenShakeEvent::SCREEN_SHAKE = "screenShakeEvent";

ScreenShakeEvent* ScreenShakeEvent::create() { return engine::createAutoreleased<ScreenShakeEvent>(); }
