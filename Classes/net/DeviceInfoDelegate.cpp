#include "net/DeviceInfoDelegate.h"

#include "app/GameSettings.h"

namespace {
std::string& storedId() {
    static std::string s_id = GameSettings::get(Setting::DefaultDeviceId);
    return s_id;
}
}  // namespace

const char* DeviceInfoDelegate::GetMacAddress() { return storedId().c_str(); }

void DeviceInfoDelegate::SetMacAddress(const std::string& id) { storedId() = id; }
