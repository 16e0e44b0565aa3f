// Stand-in until the device-id helpers are built: the device id the host reported with the end
// of the logo video, or the default setting before that.
#pragma once

#include <string>

class DeviceInfoDelegate {
public:
    static const char* GetMacAddress();
    static void SetMacAddress(const std::string& id);
};
