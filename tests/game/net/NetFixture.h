// A profile in a temporary writable folder whose player is registered on the local game server
// (started in this process), with message boxes, notifications and host calls recorded.
#pragma once

#include "game/net/LocalServer.h"
#include "game/vo/ProfileFixture.h"
#include "support/HostCalls.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class ConfigData;

namespace nettest {

class NetFixture : public profiletest::ProfileFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Box texts shown since the last call.
    std::vector<std::string> boxes();
    // Notifications posted since the last call.
    std::vector<std::string> posted();
    // The requests the server received, as "Module/action", since the last call.
    std::vector<std::string> received();
    // The last request the server received for the module and action.
    korvath::server::Form lastForm(const std::string& module, const std::string& action) const;
    std::uint32_t serverGold() const;

    std::unique_ptr<LocalServer> local;
    std::unique_ptr<testsupport::HostCalls> host;
    ConfigData* profile = nullptr;
    std::uint32_t uid = 0;
    std::size_t m_seenRequests = 0;
};

// A reply hook of the test's own for the test's span; the one it replaced comes back after it (the
// models set theirs once for the whole process).
template <class Hook>
class ScopedHook {
public:
    ScopedHook(Hook& slot, std::type_identity_t<Hook> replacement) : m_slot(slot), m_kept(std::move(slot)) {
        m_slot = std::move(replacement);
    }
    ~ScopedHook() { m_slot = std::move(m_kept); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook& m_slot;
    Hook m_kept;
};

}  // namespace nettest
