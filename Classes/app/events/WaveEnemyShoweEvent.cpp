/*
 * Defines the wave event's name constant and its autoreleased factory.
 */
#include "app/events/WaveEnemyShoweEvent.h"

const char* const WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW = "oneWaveEnemy";

WaveEnemyShoweEvent* WaveEnemyShoweEvent::create() { return engine::createAutoreleased<WaveEnemyShoweEvent>(); }
