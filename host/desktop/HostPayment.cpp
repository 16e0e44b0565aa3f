#include "HostPayment.h"

#include "net/HostEntry.h"
#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

#include <charconv>
#include <optional>

namespace desktop {

namespace {

constexpr const char* kCreateOrder =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

std::optional<int> positiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

const std::string& textArg(std::span<const engine::jni::Value> args, std::size_t index) {
    static const std::string kNone;
    const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return text ? *text : kNone;
}

bool decide(PayAnswer answer, const PayQuestion& ask, const PayRequest& request) {
    switch (answer) {
    case PayAnswer::Ok: return true;
    case PayAnswer::Cancel: return false;
    case PayAnswer::Ask: return ask && ask(request);
    }
    return false;
}

// The order's last argument ("uid:gold") identifies the player and is not logged.
void createOrder(PayAnswer answer, const PayQuestion& ask, std::span<const engine::jni::Value> args) {
    const auto item = positiveNumber(textArg(args, 0));
    const auto gold = positiveNumber(textArg(args, 1));
    if (!item || !gold) {
        engine::Log::warn("HostActivity: payment order without item or gold refused");
        engine::MainThread::post([] { HostEntry::payFailed(); });
        return;
    }
    PayRequest request{*item, *gold, textArg(args, 2), textArg(args, 3)};
    engine::Log::info("HostActivity: payment order: item %d, %d gold, %s yuan, %s", request.itemId, request.gold,
                      request.price.c_str(), request.paymentName.c_str());
    engine::MainThread::post([answer, ask, request] {
        if (decide(answer, ask, request)) {
            engine::Log::info("HostActivity: paid");
            HostEntry::paySuccess(request.gold);
        } else {
            engine::Log::info("HostActivity: payment cancelled");
            HostEntry::payFailed();
        }
    });
}

}  // namespace

void installPayment(PayAnswer answer, PayQuestion ask) {
    engine::jni::registerStaticMethod(
        KJNIPackageName, "requestCreateOrder", kCreateOrder,
        [answer, ask = std::move(ask)](const engine::jni::Object&, std::span<const engine::jni::Value> args) {
            createOrder(answer, ask, args);
            return engine::jni::Value{};
        });
}

}  // namespace desktop
