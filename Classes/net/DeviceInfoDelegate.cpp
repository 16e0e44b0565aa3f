/*
 * Keeps one retained string as the device id, filled on first reading and replaced by each host
 * report.
 */
#include "net/DeviceInfoDelegate.h"

#include "app/GameSettings.h"

engine::String* DeviceInfoDelegate::MAC_ADDRESS = nullptr;

namespace {
void hold(const std::string& text) {
    engine::String* next = engine::String::create(text);
    // Retained before the old text is released, so the shared pointer is not left on a freed
    // string.
    next->retain();
    if (DeviceInfoDelegate::MAC_ADDRESS) DeviceInfoDelegate::MAC_ADDRESS->release();
    DeviceInfoDelegate::MAC_ADDRESS = next;
}
}  // namespace

const char* DeviceInfoDelegate::GetMacAddress() {
    if (!MAC_ADDRESS) hold(GameSettings::get(Setting::DefaultDeviceId));
    return MAC_ADDRESS->getCString();
}

void DeviceInfoDelegate::MakeMacAddress_Android(const char* text) { hold(text ? text : ""); }
