// What one client can make the server hold: bodies past their limit are refused with 413, and
// requests are kept for tests only when asked.
#include "ServerFixture.h"

using namespace servertest;

TEST_F(ServerFixture, BodiesPastTheirLimitAreAnswered413) {
    // A profile upload as large as the server takes: nine fields of 4096 bytes, each percent-encoded.
    std::string field;
    for (int k = 0; k < 4096; ++k) field += "%41";
    std::string profile = "uid=1";
    for (int i = 0; i < 9; ++i) profile += "&f" + std::to_string(i) + "=" + field;
    struct Case {
        const char* name;
        std::string body;
        const char* type;
        int status;
    } cases[] = {
        {"the largest profile upload", profile, "application/x-www-form-urlencoded", 200},
        {"a form past the limit", std::string(200 * 1024, 'a'), "application/x-www-form-urlencoded", 413},
        {"any other body past the limit", std::string(200 * 1024, 'a'), "application/octet-stream", 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = client->Post("/game.php?m=User&a=startGame", c.body, c.type);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
}

TEST(GameServerRecord, RequestsAreKeptOnlyWhenAsked) {
    for (const bool record : {false, true}) {
        korvath::server::ServerOptions options;
        options.logRequests = false;
        options.recordRequests = record;
        korvath::server::GameServer server(options);
        ASSERT_GT(server.start(), 0);
        httplib::Client client("127.0.0.1", server.port());
        ASSERT_TRUE(client.Post("/game.php?m=Base&a=getTimeStamp", "", "application/x-www-form-urlencoded"));
        EXPECT_EQ(server.requests().size(), record ? 1u : 0u);
        server.stop();
    }
}
