#include "app/CSound.h"

#include "engine/Log.h"

CSound* CSound::GetInstance() {
    static CSound s_instance;
    return &s_instance;
}

void CSound::PlaySound(CSndEnum id) {
    engine::Log::debug("sound %d", id);
    m_played.push_back(id);
}
