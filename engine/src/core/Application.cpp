/*
 * Publishes the latest constructed Application through a global pointer.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* g_instance = nullptr;
}  // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
    // An older instance must not clear a newer one's registration.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

}  // namespace engine
