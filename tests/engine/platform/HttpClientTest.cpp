// HttpClient over libcurl against a loopback server, and over the fake transport.
#include "engine/curl/CurlHttpTransport.h"
#include "engine/FakeHttpTransport.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/MainThread.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Long enough for a loaded CI machine; the tests never wait this long when they pass.
constexpr auto kBound = 30s;

// Runs an HTTP server on its own thread for the length of a test. Handlers run off the main
// thread, so what they capture by reference must be declared before the server, and state they
// share with the test needs a lock.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(m_server);
        // Binding happens before the thread starts, so the port is known and url() can be used as
        // soon as the constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // stop() ends the listening loop and join() waits for it; destroying a thread that is
        // still joinable would terminate the program. A handler that is still blocked holds up the
        // join, so tests release theirs first.
        m_server.stop();
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// A port that refuses connections: bound, never listening.
class ClosedPort {
public:
    // The port is left at zero in the address, so the system picks a free one and getsockname
    // reads back which. The socket stays open until the destructor, which keeps the port from
    // being given to another program while the test counts on it being refused.
    ClosedPort() : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

// A copy of what one callback saw, so it can be checked after the response is gone. The code is -1
// when no HTTP reply came at all, and thread is the one the callback ran on.
struct Reply {
    std::string tag;
    long code;
    bool succeed;
    std::string body;
    std::string error;
    std::thread::id thread;
};

// Sends requests and records what comes back, as a game object would.
struct Requester : Ref {
    std::vector<Reply> replies;

    // Builds a request whose callback appends to replies. The callback holds a bare this, and
    // passing the same object as the target is what lets the client drop the reply once the
    // Requester has been released.
    RefPtr<HttpRequest> request(const std::string& url, const std::string& tag, HttpMethod method = HttpMethod::Get) {
        RefPtr<HttpRequest> request(HttpRequest::create());
        request->setUrl(url);
        request->setTag(tag);
        request->setMethod(method);
        request->setResponseCallback(this, [this](HttpClient*, HttpResponse* response) {
            replies.push_back({response->tag(), response->code(), response->succeed(), std::string(response->bodyText()),
                               response->errorText(), std::this_thread::get_id()});
        });
        return request;
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the members that may still refer to autoreleased
    // objects.
    AutoreleasePool::Scope pool;
    // adopt takes over the reference that new created and adds none, so a single reset() destroys
    // the object. The released-target test depends on that.
    RefPtr<Requester> requester = RefPtr<Requester>::adopt(new Requester());
};

// Request 0 is answered after 300 ms and requests 1 and 2 after 10 ms, so replies handed over in
// order of completion could come out as 1, 2, 0. The test demands send order for all 50.
TEST_F(HttpClientTest, RepliesArriveOnceEachInSendOrderOnTheMainThread) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            const int delaysMs[] = {300, 10, 10};
            if (n < 3) std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[n]));
            res.set_content(std::to_string(n), "text/plain");
        });
    });
    HttpClient client(std::make_shared<CurlHttpTransport>());
    constexpr int kCount = 50;
    for (int i = 0; i < kCount; ++i) client.send(requester->request(server.url("/echo/" + std::to_string(i)), std::to_string(i)).get());

    // Waits until the replies are in but runs no callback; that is left to drain(), which is why
    // the list must still be empty here.
    ASSERT_TRUE(client.waitForReplies(kCount, kBound));
    EXPECT_TRUE(requester->replies.empty()) << "delivered outside the main thread's drain";
    MainThread::drain();
    // A second drain would bring out any reply that had been queued twice.
    MainThread::drain();

    ASSERT_EQ(requester->replies.size(), std::size_t{kCount});
    for (int i = 0; i < kCount; ++i) {
        const Reply& reply = requester->replies[i];
        EXPECT_EQ(reply.tag, std::to_string(i));
        EXPECT_EQ(reply.body, std::to_string(i));
        EXPECT_EQ(reply.code, 200);
        EXPECT_TRUE(reply.succeed);
        EXPECT_EQ(reply.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(client.pendingCount(), 0u);
}

// Sets two kinds of failure side by side. A 404 is a complete HTTP reply, so it keeps its code and
// body and has no error text, yet does not count as success. A timeout and a refused connection
// have no reply, so they give code -1 and an error text.
TEST_F(HttpClientTest, FailuresReportCodeBodyAndErrorText) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Holds the reply until the test is done: the client's timeout always comes first.
        s.Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // The predicate covers a release that comes before the wait begins as well as spurious
            // wakeups, and the bound ends the wait if no release comes.
            released.wait_for(lock, kBound, [&] { return release; });
            res.set_content("late", "text/plain");
        });
    });
    ClosedPort closed;
    HttpClient client(std::make_shared<CurlHttpTransport>());
    client.send(requester->request(server.url("/missing"), "404").get());
    auto stalled = requester->request(server.url("/stall"), "timeout");
    // In seconds, and far below the handler's bound, so the client gives up while the server is
    // still holding the reply.
    stalled->setTransferTimeout(0.2);
    client.send(stalled.get());
    client.send(requester->request("http://127.0.0.1:" + std::to_string(closed.port()) + "/", "refused").get());

    // The result is kept and asserted only after the handler is released. Asserting here would
    // leave the test on failure with the handler still blocked, and the server's destructor would
    // have to wait for it.
    const bool arrived = client.waitForReplies(3, kBound);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    ASSERT_TRUE(arrived);
    MainThread::drain();

    ASSERT_EQ(requester->replies.size(), 3u);
    const Reply& missing = requester->replies[0];
    EXPECT_EQ(missing.code, 404);
    EXPECT_FALSE(missing.succeed);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_TRUE(missing.error.empty());
    for (const Reply* failed : {&requester->replies[1], &requester->replies[2]}) {
        EXPECT_EQ(failed->code, -1) << failed->tag;
        EXPECT_FALSE(failed->succeed) << failed->tag;
        EXPECT_FALSE(failed->error.empty()) << failed->tag;
    }
}

TEST_F(HttpClientTest, LargeBodyArrivesWholeAndIsCounted) {
    const std::string big(10 * 1024 * 1024, 'k');
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/big", [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "application/octet-stream"); });
    });
    HttpClient client(std::make_shared<CurlHttpTransport>());
    client.send(requester->request(server.url("/big"), "big").get());
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    // Read before the drain, so bytes are counted as they arrive and not on delivery. The count
    // equals the body size exactly, which means headers are left out of it.
    EXPECT_EQ(client.bytesReceived(), big.size());
    MainThread::drain();
    ASSERT_EQ(requester->replies.size(), 1u);
    EXPECT_TRUE(requester->replies[0].succeed);
    EXPECT_EQ(requester->replies[0].body.size(), big.size());
    EXPECT_EQ(requester->replies[0].body, big);
}

// Covers a reply that announces its length and one sent in chunks, where the client finds out the
// size only as data comes in. The limit is inclusive: a body of exactly 1,048,576 bytes passes
// under a limit of the same number.
TEST_F(HttpClientTest, ABodyPastItsLimitFailsTheTransferAndIsNotKept) {
    const std::string big(1024 * 1024, 'k');
    constexpr std::size_t kPiece = 64 * 1024;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/sized", [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "application/octet-stream"); });
        s.Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [&](std::size_t offset, httplib::DataSink& sink) {
                // Called again with a growing offset: 0, 65,536 and so on up to 983,040, which
                // makes 16 pieces for 1 MiB. At 1,048,576 nothing is left and done() closes the
                // body. With a limit of 4,096, the first piece is already too much.
                if (offset >= big.size()) {
                    sink.done();
                    return true;
                }
                // The result of the write is passed on, so the response ends when the client has
                // broken off the connection.
                return sink.write(big.data() + offset, std::min(kPiece, big.size() - offset));
            });
        });
    });
    struct Case {
        const char* path;
        std::uint64_t limit;
        bool taken;
    } cases[] = {
        {"/sized", 4096, false},
        {"/chunked", 4096, false},
        {"/chunked", big.size(), true},
    };
    HttpClient client(std::make_shared<CurlHttpTransport>());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.path << " " << c.limit);
        // The client and requester are shared by the cases, so old replies are cleared to keep
        // index 0 the current one.
        requester->replies.clear();
        RefPtr<HttpRequest> request = requester->request(server.url(c.path), c.path);
        request->setMaxBodyBytes(c.limit);
        client.send(request.get());
        ASSERT_TRUE(client.waitForReplies(1, kBound));
        MainThread::drain();
        ASSERT_EQ(requester->replies.size(), 1u);
        EXPECT_EQ(requester->replies[0].succeed, c.taken);
        // In the last case the body alone fills the limit, so bytes of the two refused bodies
        // cannot be part of the count by then.
        EXPECT_LE(client.bytesReceived(), c.limit);
        // A refused body is delivered empty, not cut off at the limit.
        EXPECT_EQ(requester->replies[0].body.size(), c.taken ? big.size() : 0u);
        if (!c.taken) {
            EXPECT_NE(requester->replies[0].error.find("larger than"), std::string::npos) << requester->replies[0].error;
        }
    }
}

TEST_F(HttpClientTest, PostCarriesBodyAndHeadersAndTheLogKeepsThemOut) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/game.php", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the body, one header and one query value, so a single reply shows that all
            // three reached the server.
            res.set_content(req.body + "|" + req.get_header_value("X-Probe") + "|" + req.get_param_value("m"), "text/plain");
        });
    });
    testsupport::LogCapture log;
    HttpClient client(std::make_shared<CurlHttpTransport>());
    auto request = requester->request(server.url("/game.php?m=Secretmodule&a=x"), "post", HttpMethod::Post);
    request->setBody("token=hunter2&uid=7");
    request->setHeaders({"X-Probe: present"});
    client.send(request.get());
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    MainThread::drain();

    ASSERT_EQ(requester->replies.size(), 1u);
    EXPECT_EQ(requester->replies[0].body, "token=hunter2&uid=7|present|Secretmodule");
    // The log may name the method, path, tag and status, but query values are blanked, so
    // m=Secretmodule&a=x appears as m=&a=, and the body does not appear.
    EXPECT_EQ(log.count("hunter2"), 0);
    EXPECT_EQ(log.count("Secretmodule"), 0);
    EXPECT_EQ(log.count("POST"), 1);
    EXPECT_EQ(log.count("/game.php?m=&a= tag 'post': 200"), 1);
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsTheTransferInProgress) {
    std::mutex mutex;
    // Serves both directions: the handler signals arrived and the test signals release. Each side
    // waits with its own predicate, so a wakeup meant for the other does no harm.
    std::condition_variable changed;
    bool arrived = false, release = false;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            arrived = true;
            changed.notify_all();
            changed.wait_for(lock, kBound, [&] { return release; });
            res.set_content("late", "text/plain");
        });
    });
    {
        HttpClient client(std::make_shared<CurlHttpTransport>());
        client.send(requester->request(server.url("/stall"), "stall").get());
        client.send(requester->request(server.url("/stall"), "queued").get());
        std::unique_lock lock(mutex);
        // Without this wait the client could be destroyed before the transfer had started, and the
        // case of one in progress would go untested. The lock is declared after the client, so it
        // is let go before the client's destructor runs.
        ASSERT_TRUE(changed.wait_for(lock, kBound, [&] { return arrived; }));
    }  // cancels both: the transfer in progress gives up, the queued one never starts
    {
        std::lock_guard lock(mutex);
        // Set only after the client is gone, so its destructor had to return without an answer
        // from the server. The handler must then be freed, or the server's own destructor would
        // wait for it.
        release = true;
    }
    changed.notify_all();
    MainThread::drain();
    EXPECT_TRUE(requester->replies.empty());
}

// The fake answers only when told, so cancellation is tested at exact points.
class FakeHttpClientTest : public HttpClientTest {
protected:
    // Shared with the client, so the test can answer requests and inspect what was sent. It has to
    // be declared before the client, whose initializer uses it.
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
    HttpClient client{fake};
};

TEST_F(FakeHttpClientTest, CancelAfterCompletionDeliversNothing) {
    auto request = requester->request("http://server/a", "a");
    client.send(request.get());
    fake->respond(200, "done");
    // Makes sure the reply is already waiting for delivery, so the cancel falls between completion
    // and drain.
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    client.cancel(request.get());
    EXPECT_EQ(client.pendingCount(), 0u);
    MainThread::drain();
    EXPECT_TRUE(requester->replies.empty());
}

TEST_F(FakeHttpClientTest, ReplyForAReleasedTargetIsDropped) {
    auto request = requester->request("http://server/a", "a");
    client.send(request.get());
    WeakRef<Requester> weak(requester.get());
    requester.reset();
    // Proves that neither the request nor the client keeps its target alive. The request itself is
    // still held here, along with a callback pointing at the destroyed object.
    ASSERT_EQ(weak.get(), nullptr);
    fake->respond(200, "done");
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    MainThread::drain();  // would touch freed memory under ASan if the callback ran
    EXPECT_EQ(client.pendingCount(), 0u);
}

// Of four requests, the tag removes the second and the target removes the third, although that one
// is tagged "keep" like the survivors. The first and fourth remain, and their bodies "1" and "4"
// show which answer went to which.
TEST_F(FakeHttpClientTest, CancelByTagAndByTargetSkipQueuedRequests) {
    auto other = RefPtr<Requester>::adopt(new Requester());
    client.send(requester->request("http://server/first", "keep").get());
    client.send(requester->request("http://server/second", "drop").get());
    client.send(other->request("http://server/third", "keep").get());
    client.send(requester->request("http://server/fourth", "keep").get());
    client.cancelByTag("drop");
    client.cancelAllForTarget(other.get());
    EXPECT_EQ(client.pendingCount(), 2u);

    fake->respond(200, "1");
    fake->respond(200, "4");
    ASSERT_TRUE(client.waitForReplies(2, kBound));
    MainThread::drain();

    ASSERT_EQ(requester->replies.size(), 2u);
    EXPECT_EQ(requester->replies[0].body, "1");
    EXPECT_EQ(requester->replies[1].body, "4");
    EXPECT_TRUE(other->replies.empty());
    const auto transfers = fake->transfers();
    // Two transfers in total, with the fourth URL directly after the first, show that the
    // cancelled ones were skipped and not sent and then ignored.
    ASSERT_EQ(transfers.size(), 2u) << "a cancelled request still reached the transport";
    EXPECT_EQ(transfers[1].url, "http://server/fourth");
}

TEST_F(FakeHttpClientTest, CancelAllDropsAnAnswerWaitingForDeliveryAndTheTransferInProgress) {
    auto other = RefPtr<Requester>::adopt(new Requester());
    client.send(requester->request("http://server/answered", "a").get());
    client.send(other->request("http://server/in-progress", "b").get());
    fake->respond(200, "answered");
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    // The second request reaches the transport only after the first is answered. Waiting for two
    // transfers, with the finished one included, fixes the state: one reply undelivered and one
    // transfer open when cancelAll() comes.
    ASSERT_TRUE(fake->waitForTransfers(2, kBound));
    client.cancelAll();
    EXPECT_EQ(client.pendingCount(), 0u);
    MainThread::drain();
    EXPECT_TRUE(requester->replies.empty());
    EXPECT_TRUE(other->replies.empty());
}

// Checks the values handed to the transport, in seconds, so nothing has to time out. A request
// that sets nothing gets 30 to connect and 60 for the whole transfer.
TEST_F(FakeHttpClientTest, TimeoutsDefaultAndAreSettablePerRequest) {
    auto plain = requester->request("http://server/a", "a");
    auto patient = requester->request("http://server/b", "b");
    patient->setConnectTimeout(5);
    patient->setTransferTimeout(3600);
    client.send(plain.get());
    client.send(patient.get());
    // Frees the client to start the second request, whose timeouts can be seen only once it has
    // begun. That one is left unanswered and ends with the client.
    fake->respond(200, "");
    ASSERT_TRUE(fake->waitForTransfers(2, kBound));
    const auto transfers = fake->transfers();
    EXPECT_EQ(transfers[0].connectTimeout, 30.0);
    EXPECT_EQ(transfers[0].transferTimeout, 60.0);
    EXPECT_EQ(transfers[1].connectTimeout, 5.0);
    EXPECT_EQ(transfers[1].transferTimeout, 3600.0);
}

// Even with no transport the failure takes the usual path: it counts as a reply, waits for the
// drain, and reaches the callback with code -1, so callers need no special case. This test stands
// outside the fixture and has to open its own autorelease pool.
TEST(HttpClientWithoutTransport, FailsEveryRequest) {
    AutoreleasePool::Scope pool;
    auto requester = RefPtr<Requester>::adopt(new Requester());
    HttpClient client;
    client.send(requester->request("http://server/a", "a").get());
    ASSERT_TRUE(client.waitForReplies(1, kBound));
    MainThread::drain();
    ASSERT_EQ(requester->replies.size(), 1u);
    EXPECT_EQ(requester->replies[0].code, -1);
    EXPECT_EQ(requester->replies[0].error, "no HTTP transport");
}

}  // namespace
