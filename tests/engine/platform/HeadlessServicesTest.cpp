// The headless services harness: a request answered on demand reaches its node in the next frame;
// sounds carry the frame they were played in.
#include "engine/Audio.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "support/HeadlessServices.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// No step follows the send, so respond() itself has to advance the app by the one frame in which
// the callback runs. The frame is read just before it for that reason.
TEST(HeadlessServices, ARequestIsAnsweredInTheNextFrame) {
    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services(app);
    Scene* scene = Scene::create();
    app.director().runWithScene(scene);
    app.step();

    std::uint64_t deliveredIn = 0;
    std::string body;
    RefPtr<HttpRequest> request(HttpRequest::create());
    request->setMethod(HttpMethod::Post);
    request->setUrl("http://game.test/game.php?m=Base&a=getTimeStamp");
    request->setBody("uid=7");
    // The scene is the callback's target and must still be alive when the reply comes; here the
    // director keeps it as the running scene.
    request->setResponseCallback(scene, [&](HttpClient*, HttpResponse* response) {
        deliveredIn = app.frame();
        body = std::string(response->bodyText());
    });
    HttpClient::getInstance().send(request.get());

    const std::uint64_t before = app.frame();
    ASSERT_TRUE(services.respond(200, R"({"status":1,"time":1700000000})"));
    EXPECT_EQ(deliveredIn, before + 1);
    EXPECT_EQ(body, R"({"status":1,"time":1700000000})");
    const auto sent = services.http().transfers();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.end()), "uid=7");
}

TEST(HeadlessServices, SoundsAreStampedWithTheirFrame) {
    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services(app);
    // The file has to exist before the play, because a missing effect never reaches the device and
    // nothing would be recorded.
    app.resources().write("sfx/hit.wav", "RIFF");
    // Moving on a few frames first means a stamp stuck at the starting frame would not match.
    app.step(3);
    Audio::getInstance().playEffect("sfx/hit.wav");
    ASSERT_FALSE(services.audio().calls().empty());
    EXPECT_EQ(services.audio().calls().back().op, "startEffect");
    EXPECT_EQ(services.audio().calls().back().frame, app.frame());
    // The harness also puts its own sink behind the global Analytics instance.
    EXPECT_EQ(&Analytics::getInstance(), &services.analytics());
}

}  // namespace
