// One int in a reference-counted object, so integers can live in the engine's object arrays.
#pragma once

#include "engine/Ref.h"

class KrInteger : public engine::Ref {
public:
    // Autoreleased; the caller retains it or stores it in a container.
    static KrInteger* create(int value);
    bool init(int value) { m_iValue = value; return true; }
    int getValue() const { return m_iValue; }

private:
    int m_iValue = 0;
};
