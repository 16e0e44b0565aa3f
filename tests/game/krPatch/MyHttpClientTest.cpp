// The patch client's queue, worker and dispatcher, on the engine's scripted fake transport.
#include "game/krPatch/PatchFixture.h"

#include "engine/Director.h"
#include "engine/FakeHttpTransport.h"
#include "engine/HttpResponse.h"
#include "engine/MessageBox.h"

using krpatchtest::PatchFixture;

namespace {

// Gives each test a client on a scripted transport and collects replies in arrival order. The
// callbacks write to the fixture through a captured pointer, and TearDown destroys the client
// while those members still exist.
class MyHttpClientTest : public PatchFixture {
protected:
    void SetUp() override { useTransport(fake); }
    void TearDown() override {
        fake->close();
        PatchFixture::TearDown();
    }
    // Sends a GET whose reply is recorded with the frame it arrived in.
    void sendRecorded(const std::string& url, engine::Ref* target = nullptr) {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setUrl(url);
        // The URL doubles as the tag, so an arrival can be matched to its request.
        request->setTag(url);
        request->setResponseCallback(target, [this](engine::HttpClient*, engine::HttpResponse* response) {
            arrivals.push_back({response->tag(), response->code(), response->succeed(), app.frame()});
        });
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(MyHttpClient::getInstance()->send(request));
    }
    bool paused() const {
        return engine::Director::getInstance()->getScheduler().isTargetPaused(MyHttpClient::getInstance());
    }

    struct Arrival {
        std::string tag;
        long code;
        bool succeed;
        // Frame number at which the callback ran, not when the transfer ended.
        uint64_t frame;
    };
    std::shared_ptr<engine::FakeHttpTransport> fake = std::make_shared<engine::FakeHttpTransport>();
    std::vector<Arrival> arrivals;
};

}  // namespace

TEST_F(MyHttpClientTest, RepliesArriveInSendOrderOnePerFrame) {
    EXPECT_TRUE(paused()) << "the dispatcher waits paused until the first send";
    for (const char* url : {"http://p/a", "http://p/b", "http://p/c"}) sendRecorded(url);
    // A request counts as pending from send() until its reply is dispatched, so the count is 3
    // before any frame has run.
    EXPECT_EQ(MyHttpClient::getInstance()->pendingCount(), 3);
    EXPECT_FALSE(paused());
    // Scripted replies are handed out in transfer order: 200 to /a, 404 to /b and the failure to
    // /c.
    fake->respond(200, "A");
    fake->respond(404, "B");
    fake->fail("refused");
    // This counts transfers that have begun: the test of a slow download gets past the same wait
    // with no reply scripted. It therefore does not prove that the replies are queued.
    ASSERT_TRUE(fake->waitForTransfers(3, std::chrono::seconds(5)));
    // Let the worker queue all three before any frame runs, so one-per-frame is what is tested.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(stepUntil([&] { return arrivals.size() == 3; }));
    EXPECT_EQ(arrivals[0].tag, "http://p/a");
    EXPECT_EQ(arrivals[1].tag, "http://p/b");
    EXPECT_EQ(arrivals[2].tag, "http://p/c");
    EXPECT_TRUE(arrivals[0].succeed);
    EXPECT_FALSE(arrivals[1].succeed) << "a status other than 200 fails";
    EXPECT_EQ(arrivals[1].code, 404);
    EXPECT_FALSE(arrivals[2].succeed);
    // A transport failure has no HTTP status, so the code is -1.
    EXPECT_EQ(arrivals[2].code, -1);
    EXPECT_EQ(arrivals[1].frame, arrivals[0].frame + 1);
    EXPECT_EQ(arrivals[2].frame, arrivals[1].frame + 1);
    EXPECT_EQ(MyHttpClient::getInstance()->pendingCount(), 0);
    // The dispatcher pauses itself again once nothing is pending.
    EXPECT_TRUE(paused());
}

TEST_F(MyHttpClientTest, AReplyForAReleasedTargetIsDropped) {
    {
        engine::RefPtr<krpatchtest::ResultProbe> gone = krpatchtest::ResultProbe::create();
        // The probe is only the target; the callback would still record an arrival if the client
        // ran it, which makes a missed drop visible.
        sendRecorded("http://p/gone", gone.get());
    }
    app.step();  // the autoreleased probe goes with the frame
    sendRecorded("http://p/kept");
    fake->respond(200, "x");
    fake->respond(200, "y");
    ASSERT_TRUE(stepUntil([&] { return !arrivals.empty(); }));
    // The extra frames give a wrongly kept reply time to show up as a second arrival. The dropped
    // one must still leave the pending count, or it would never return to 0.
    app.step(3);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].tag, "http://p/kept");
    EXPECT_EQ(MyHttpClient::getInstance()->pendingCount(), 0);
}

TEST_F(MyHttpClientTest, TimeoutsApplyToTheNextDownload) {
    MyHttpClient* client = MyHttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 30);
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    sendRecorded("http://p/1");
    // The first request must keep the 30 and 60 in force when it was sent, even if its transfer
    // has not begun by now.
    client->setTimeoutForConnect(5);
    client->setTimeoutForRead(3600);
    sendRecorded("http://p/2");
    fake->respond(200, "");
    fake->respond(200, "");
    ASSERT_TRUE(fake->waitForTransfers(2, std::chrono::seconds(5)));
    const auto transfers = fake->transfers();
    EXPECT_EQ(transfers[0].connectTimeout, 30);
    EXPECT_EQ(transfers[0].transferTimeout, 60);
    EXPECT_EQ(transfers[1].connectTimeout, 5);
    EXPECT_EQ(transfers[1].transferTimeout, 3600);
}

TEST_F(MyHttpClientTest, NullRequestIsIgnored) {
    // Null is reported as success but queues nothing and does not wake the dispatcher.
    EXPECT_TRUE(MyHttpClient::getInstance()->send(nullptr));
    EXPECT_EQ(MyHttpClient::getInstance()->pendingCount(), 0);
    EXPECT_TRUE(paused());
}

TEST_F(MyHttpClientTest, DestroyingDuringADownloadCancelsItAndJoinsTheWorker) {
    sendRecorded("http://p/slow");
    // With no reply scripted the transfer stays open, and this wait makes sure the worker is
    // inside it before the client is destroyed. The two-second bound below then shows that
    // destroying does not sit out the read timeout.
    ASSERT_TRUE(fake->waitForTransfers(1, std::chrono::seconds(5)));
    const auto start = std::chrono::steady_clock::now();
    MyHttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    app.step(2);
    EXPECT_TRUE(arrivals.empty());
    // A new client starts a new worker.
    MyHttpClient::getInstance()->setTransport(fake);
    sendRecorded("http://p/again");
    fake->respond(200, "ok");
    EXPECT_TRUE(stepUntil([&] { return arrivals.size() == 1; }));
}

TEST_F(MyHttpClientTest, DestroyWithoutAClientShowsTheAssertBoxAndReturns) {
    MyHttpClient::destroyInstance();
    // The first destroy removed the client made by SetUp; clearing here leaves just the box of the
    // second destroy to count.
    engine::MessageBoxes::clearRecords();
    MyHttpClient::destroyInstance();
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].title, "Assert error");
    EXPECT_NE(engine::MessageBoxes::records()[0].text.find("Classes/krPatch/myHttpClient"), std::string::npos);
    MyHttpClient::getInstance();  // for the fixture's own destroy
}

TEST(MyHttpClientByteCounter, CleanAndChange) {
    ChangeResponseDataSize(1234);
    EXPECT_EQ(GetResponseDataSize(), 1234);
    CleanResponseDataInfo();
    EXPECT_EQ(GetResponseDataSize(), 0);
}

TEST_F(MyHttpClientTest, PostsCarryTheirBodyAndHeaders) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl("http://p/post");
    // The explicit length 9 carries the zero byte and the "c" behind it, which a length taken from
    // the literal would lose.
    request->setBody(std::string_view("a=1&b=2\0c", 9));
    request->setHeaders({"X-Test: 1"});
    ASSERT_TRUE(MyHttpClient::getInstance()->send(request));
    fake->respond(200, "");
    ASSERT_TRUE(fake->waitForTransfers(1, std::chrono::seconds(5)));
    const engine::HttpTransfer transfer = fake->transfers()[0];
    EXPECT_EQ(transfer.method, engine::HttpMethod::Post);
    EXPECT_EQ(std::string(transfer.body.begin(), transfer.body.end()), std::string("a=1&b=2\0c", 9));
    EXPECT_EQ(transfer.headers, std::vector<std::string>{"X-Test: 1"});
    // No callback was set, so the pending count is the only sign that the reply has been
    // dispatched.
    EXPECT_TRUE(stepUntil([] { return MyHttpClient::getInstance()->pendingCount() == 0; }));
}
