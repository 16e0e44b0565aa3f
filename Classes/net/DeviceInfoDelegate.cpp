#include "net/DeviceInfoDelegate.h"

#include "app/GameSettings.h"

engine::RefPtr<engine::String> DeviceInfoDelegate::MAC_ADDRESS;

const char* DeviceInfoDelegate::GetMacAddress() {
    if (!MAC_ADDRESS) MAC_ADDRESS = engine::String::create(GameSettings::get(Setting::DefaultDeviceId));
    return MAC_ADDRESS->getCString();
}

void DeviceInfoDelegate::MakeMacAddress_Android(const char* text) { MAC_ADDRESS = engine::String::create(text ? text : ""); }
