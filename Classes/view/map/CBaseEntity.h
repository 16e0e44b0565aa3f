// Stand-in until the battlefield entities are built: the static battle-decided flag.
#pragma once

class CBaseEntity {
public:
    // True once the running battle is decided.
    static bool m_bGameOver;
};
