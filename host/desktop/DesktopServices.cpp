// DesktopServices: the desktop backends behind the engine's audio, HTTP, analytics and keyboard.
#include "DesktopServices.h"

#include "engine/AnalyticsLogFile.h"
#include "engine/Audio.h"
#include "engine/curl/CurlHttpTransport.h"
#include "engine/HttpClient.h"
#include "engine/Ime.h"
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <memory>

namespace desktop {

void installDesktopServices(const std::string& writableFolder) {
    engine::Audio::getInstance().setBackend(engine::createSdlAudio());
    engine::HttpClient::getInstance().setTransport(std::make_shared<engine::CurlHttpTransport>());
    // The folder and file name are joined with no separator, so the folder must end in a slash:
    // "data/" gives "data/analytics.log".
    engine::Analytics::setInstance(std::make_shared<engine::AnalyticsLogFile>(writableFolder + "analytics.log"));
    // The hook captures nothing, so it stays valid after this call returns; SDL delivers typed
    // characters only between start and stop.
    engine::Ime::getInstance().setKeyboardHook([](bool shown) {
        if (shown) SDL_StartTextInput();
        else SDL_StopTextInput();
    });
}

}  // namespace desktop
