#include "HostPayment.h"

#include "app/GameConfig.h"
#include "net/HostEntry.h"
#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

namespace desktop {

namespace {

constexpr const char* kCreateOrder =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// The Tenpay account the desktop signs in with: one stand-in for every player.
constexpr const char* kTenpayOpenId = "desktop";

using Args = std::span<const engine::jni::Value>;

struct Kit {
    PayAnswer answer;
    PayQuestion ask;
    std::optional<PayRequest> tenpayOrder;  // waiting for the game's order hand-over
};

std::optional<int> positiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

const std::string& textArg(Args args, std::size_t index) {
    static const std::string kNone;
    const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return text ? *text : kNone;
}

void report(const PayRequest& request, bool paid) {
    if (paid) {
        engine::Log::info("HostActivity: paid");
        HostEntry::paySuccess(request.gold);
    } else {
        engine::Log::info("HostActivity: payment cancelled");
        HostEntry::payFailed();
    }
}

// On the next frame, as a kit opens its own screen after the game's call has returned.
void answerLater(const std::shared_ptr<Kit>& kit, const PayRequest& request) {
    engine::MainThread::post([kit, request] {
        switch (kit->answer) {
        case PayAnswer::Ok: report(request, true); return;
        case PayAnswer::Cancel: report(request, false); return;
        case PayAnswer::Ask:
            if (!kit->ask) return report(request, false);
            kit->ask(request, [request](bool paid) { report(request, paid); });
            return;
        }
    });
}

// The order's last argument ("uid:gold") identifies the player and is not logged.
void createOrder(const std::shared_ptr<Kit>& kit, Args args) {
    const auto item = positiveNumber(textArg(args, 0));
    const auto gold = positiveNumber(textArg(args, 1));
    if (!item || !gold) {
        engine::Log::warn("HostActivity: payment order without item or gold refused");
        engine::MainThread::post(HostEntry::payFailed);
        return;
    }
    PayRequest request{*item, *gold, textArg(args, 2), textArg(args, 3)};
    engine::Log::info("HostActivity: payment order: item %d, %d gold, %s yuan, %s", request.itemId, request.gold,
                      request.price.c_str(), request.paymentName.c_str());
    if (request.paymentName != GameConfig::PAYMENT_TENPAY) {
        answerLater(kit, request);
        return;
    }
    // Tenpay pays an order the game server made: ask the game for it first.
    kit->tenpayOrder = request;
    engine::MainThread::post([param = std::to_string(request.itemId)] { HostEntry::requestSendOrder(kTenpayOpenId, param); });
}

// The game's answer to requestSendOrder: the order's url parameters, or "-1" when it failed.
// They carry the order's token: only their size is logged.
void takeTenpayOrder(const std::shared_ptr<Kit>& kit, Args args) {
    const std::string& urlParams = textArg(args, 0);
    engine::Log::info("HostActivity: Tenpay order (%zu bytes)", urlParams.size());
    if (!kit->tenpayOrder) {
        engine::Log::warn("HostActivity: no Tenpay payment waits for an order");
        return;
    }
    const PayRequest request = *kit->tenpayOrder;
    kit->tenpayOrder.reset();
    if (urlParams == "-1") {
        engine::Log::info("HostActivity: Tenpay order failed");
        engine::MainThread::post(HostEntry::payFailed);
        return;
    }
    answerLater(kit, request);
}

}  // namespace

void installPayment(PayAnswer answer, PayQuestion ask) {
    auto kit = std::make_shared<Kit>(Kit{answer, std::move(ask), std::nullopt});
    engine::jni::registerStaticMethod(KJNIPackageName, "requestCreateOrder", kCreateOrder,
                                      [kit](const engine::jni::Object&, Args args) {
                                          createOrder(kit, args);
                                          return engine::jni::Value{};
                                      });
    engine::jni::registerMethod(KJNIPackageName, "sendBuyOrder", "(Ljava/lang/String;)V",
                                [kit](const engine::jni::Object&, Args args) {
                                    takeTenpayOrder(kit, args);
                                    return engine::jni::Value{};
                                });
}

}  // namespace desktop
