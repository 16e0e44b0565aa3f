/*
 * Gives each test a local server holding one player whose 100 gold matches the profile's, then
 * reports what passed between the two. Reading boxes() or posted() empties what it read, and
 * received() moves m_seenRequests forward, so a second call returns just what came since the
 * first. lastForm() searches all requests from the newest back and leaves that mark where it is.
 */
#include "game/net/NetFixture.h"

#include "engine/NotificationCenter.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

namespace nettest {

void NetFixture::SetUp() {
    ProfileFixture::SetUp();
    local = std::make_unique<LocalServer>();
    host = std::make_unique<testsupport::HostCalls>();
    profile = ConfigData::GetInstance();
    profile->InitConfig();
    uid = local->addPlayer("player", 100);
    profile->SetGold(100);
    profile->SaveConfig();
    KRMessageBox::clearShown();
    engine::NotificationCenter::getInstance().setTrace(true);
    // Drops notifications left by earlier tests, so the first posted() starts from an empty trace.
    engine::NotificationCenter::getInstance().clearTrace();
}

void NetFixture::TearDown() {
    local.reset();
    host.reset();
    engine::NotificationCenter::getInstance().setTrace(false);
    ProfileFixture::TearDown();
}

std::vector<std::string> NetFixture::boxes() {
    std::vector<std::string> texts;
    for (const auto& shown : KRMessageBox::shown()) texts.push_back(shown.text);
    KRMessageBox::clearShown();
    return texts;
}

std::vector<std::string> NetFixture::posted() {
    std::vector<std::string> names = engine::NotificationCenter::getInstance().trace();
    engine::NotificationCenter::getInstance().clearTrace();
    return names;
}

std::vector<std::string> NetFixture::received() {
    const auto requests = local->server().requests();
    std::vector<std::string> names;
    for (std::size_t i = m_seenRequests; i < requests.size(); ++i)
        names.push_back(requests[i].module + "/" + requests[i].action);
    m_seenRequests = requests.size();
    return names;
}

korvath::server::Form NetFixture::lastForm(const std::string& module, const std::string& action) const {
    const auto requests = local->server().requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->module == module && it->action == action) return it->form;
    }
    // Marks the test as failed without stopping it; the caller goes on with an empty form.
    ADD_FAILURE() << "no request " << module << "/" << action;
    return {};
}

std::uint32_t NetFixture::serverGold() const { return local->player(uid)["gold"].asUInt(); }

}  // namespace nettest
