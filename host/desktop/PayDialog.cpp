#include "PayDialog.h"

#include "app/GameConfig.h"
#include "engine/Log.h"

#include <SDL.h>

#include <string>

namespace desktop {

bool askToPay(const PayRequest& request) {
    enum { kCancel = 0, kPay = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kPay, "Pay"},
    };
    std::string text = "Buy " + std::to_string(request.gold) + " gold for " + request.price + " yuan (" +
                       request.paymentName + ")?\n\nThis desktop stand-in charges nothing.";
    if (request.paymentName == GameConfig::PAYMENT_TENPAY) text += " The local server plays no Tenpay backend: no gold arrives.";
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = SDL_GL_GetCurrentWindow();
    box.title = "Korvath payment";
    box.message = text.c_str();
    box.numbuttons = SDL_arraysize(buttons);
    box.buttons = buttons;
    int chosen = kCancel;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        engine::Log::warn("HostActivity: the payment box did not open (%s): cancelled", SDL_GetError());
        return false;
    }
    return chosen == kPay;
}

}  // namespace desktop
