// The patch folder served under /Patch/: plain names only, regular files only.
#include "server/GameServer.h"
#include "support/TempDir.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>

TEST(PatchFolder, ServesPlainNamesOfRegularFilesOnly) {
    testsupport::TempDir outer;
    const std::string folder = outer.path() + "patch/";
    std::filesystem::create_directories(folder + "sub");
    outer.write("patch/patch.lst", "a.zip,1,x");
    outer.write("patch/sub/b.zip", "B");
    outer.write("secret.txt", "outside");
    korvath::server::ServerOptions options;
    options.patchDir = folder;
    options.logRequests = false;
    korvath::server::GameServer server(options);
    const int port = server.start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);

    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    // The directory sub exists but is no regular file, so it gets the same 404 as a missing name.
    const Case cases[] = {
        {"/Patch/patch.lst", 200, "a.zip,1,x"},
        {"/Patch/sub/b.zip", 200, "B"},
        {"/Patch/sub", 404, ""},
        {"/Patch/missing.zip", 404, ""},
        {"/Patch/%2e%2e/secret.txt", 404, ""},
        {"/Patch/sub/%2e%2e/%2e%2e/secret.txt", 404, ""},
        {"/Patch/a%20b.zip", 404, ""},
    };
    for (const Case& c : cases) {
        const auto reply = client.Get(c.path);
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        // For a 404 the body is left out of the comparison, so the server may word its error page
        // freely.
        EXPECT_EQ(reply->status == 200 ? reply->body : "", c.body) << c.path;
    }
    server.stop();
}
