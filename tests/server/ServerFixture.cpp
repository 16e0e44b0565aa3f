/*
 * Starts a game server inside the test process and talks to it over real HTTP on the loopback
 * address. post() builds and signs a form body, call() sends it and parses the JSON reply, and the
 * register and gold helpers are requests made through call(). The clock callback reads the
 * fixture's `now` whenever it is called, so a test can move time while the server runs.
 * startServer() has to succeed before any request, because it creates both the server and the
 * client.
 */
#include "ServerFixture.h"

#include "server/Wire.h"


namespace servertest {

namespace {
// Takes the text as unsigned bytes so that the two digit indexes cannot be negative: the UTF-8
// byte 0xE5 becomes %E5. A space becomes %20, not '+'.
std::string encode(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}
}  // namespace

void ServerFixture::startServer() {
    dbFile = folder.path() + "server.db";
    korvath::server::ServerOptions options;
    options.dbFile = dbFile;
    options.recordRequests = true;
    options.listDir = std::string(KORVATH_SOURCE_TREE) + "/content/lists";
    options.api.clientSalt = kClientSalt;
    options.api.serverSalt = kServerSalt;
    options.api.now = [this] { return now; };
    options.api.localTime = localTime;
    options.api.seed = seedOption;
    options.logRequests = false;
    server = std::make_unique<korvath::server::GameServer>(std::move(options));
    const int port = server->start();
    ASSERT_GT(port, 0);
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_read_timeout(5, 0);
}

httplib::Result ServerFixture::post(const std::string& module, const std::string& action,
                                    const std::vector<Field>& fields, const std::vector<std::string>& signedFields) {
    std::string body, input;
    for (const Field& field : fields) {
        if (!body.empty()) body += '&';
        body += field.name + "=" + encode(field.value);
    }
    // Values are joined in the order of `signedFields`, not of `fields`, and without a separator:
    // uid=1001 and time=5 signed as {time, uid} give 51001. A name with no matching field adds
    // nothing.
    for (const std::string& name : signedFields) {
        for (const Field& field : fields) {
            if (field.name == name) input += field.value;
        }
    }
    if (!signedFields.empty()) body += "&token=" + korvath::server::token(input, kClientSalt);
    std::string path = "/game.php?m=" + module;
    if (!action.empty()) path += "&a=" + action;
    return client->Post(path.c_str(), body, "application/x-www-form-urlencoded");
}

Json::Value ServerFixture::call(const std::string& module, const std::string& action, const std::vector<Field>& fields,
                                const std::vector<std::string>& signedFields) {
    const auto result = post(module, action, fields, signedFields);
    Json::Value reply;
    // A failed transfer has no body to parse, so the test is marked failed and the caller gets a
    // null value.
    if (!result) {
        ADD_FAILURE() << "no reply from " << module << "/" << action;
        return reply;
    }
    reply = parseJson(result->body);
    EXPECT_FALSE(reply.isNull()) << result->body;
    return reply;
}

std::uint32_t ServerFixture::registerPlayer(const std::string& nickname, const std::string& mac) {
    const Json::Value reply = call("User", "newgame", {{"nickname", nickname}, {"mac", mac}, {"os", "android"}},
                                   {"nickname", "mac", "os"});
    EXPECT_EQ(reply["status"].asInt(), 1) << reply.toStyledString();
    return reply["info"]["uid"].asUInt();
}

std::uint32_t ServerFixture::storedGold(std::uint32_t uid) const {
    // An unknown uid reads as 0, because a missing member is null and asUInt() turns null into 0.
    return server->stateSnapshot()["players"][std::to_string(uid)]["gold"].asUInt();
}

// The mac is fixed to the default of registerPlayer(), whatever the player was registered with.
Json::Value ServerFixture::changeGold(std::uint32_t uid, int change, const std::string& ps, std::int64_t time) {
    return call("Money", "index",
                {{"uid", std::to_string(uid)},
                 {"type", "1"},
                 {"change", std::to_string(change)},
                 {"mac", "00aa"},
                 {"ps", ps},
                 {"time", std::to_string(time)}},
                {"uid", "type", "change", "mac", "ps", "time"});
}

std::string ServerFixture::proof(const std::string& input) { return korvath::server::token(input, kServerSalt); }

}  // namespace servertest
