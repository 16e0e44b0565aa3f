// The process-wide current backend.
#include "engine/Renderer.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* renderer) { g_current = renderer; }

}  // namespace engine
