// The request that something waits on, against the local server and its faults: every way it
// can end calls exactly one of its two callbacks (or none once cancelled or its owner is gone),
// and it is no longer pending afterwards.
#include "game/net/NetFixture.h"

#include "engine/Node.h"
#include "net/MsgReqRes.h"
#include "net/ServerRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using korvath::server::Fault;
using korvath::server::FaultRule;
using nettest::LocalServer;
using nettest::NetFixture;

namespace {

// What one request heard.
struct Heard {
    // Counters instead of flags, so a callback that runs twice is noticed.
    int replies = 0;
    int failures = 0;
    ServerRequestFailure failure;
    // The time handed to the body builder; it stays 0 while no body has been built.
    int signedTime = 0;
};

// The callbacks keep a reference to `heard`, so it must outlive the request. Without an owner the
// request does not depend on any object's lifetime.
ServerRequestSetup uploadSpec(Heard& heard, engine::Ref* owner = nullptr) {
    ServerRequestSetup setup;
    setup.tag = "test";
    setup.path = "User/startGame/";
    setup.needsServerTime = true;
    setup.owner = owner;
    // The body cannot be built up front, since it needs the server time that is requested first.
    // Recording that time lets a test compare it with what was uploaded.
    setup.body = [&heard](int time) {
        heard.signedTime = time;
        return "time=" + std::to_string(time);
    };
    setup.onReply = [&heard](const Json::Value&) { ++heard.replies; };
    setup.onFailure = [&heard](const ServerRequestFailure& failure) {
        ++heard.failures;
        heard.failure = failure;
    };
    return setup;
}

}  // namespace

// Each row ends in either one reply or one failure. An empty `cause` means a reply is expected,
// and `requestSent` is compared only when there is a cause.
TEST_F(NetFixture, AServerRequestEndsOnceOnEveryPath) {
    using Cause = ServerRequestFailure::Cause;
    struct Case {
        const char* name;
        std::optional<FaultRule> fault;
        int resends;
        bool rejectsEveryReply;
        int replies;
        std::optional<Cause> cause;
        bool requestSent;
        int uploadsReceived;
    } cases[] = {
        {"answered", std::nullopt, 0, false, 1, std::nullopt, true, 1},
        {"the time fails", FaultRule{Fault::Http500, "Base", "getTimeStamp"}, 0, false, 0, Cause::Transfer, false, 0},
        {"HTTP 500", FaultRule{Fault::Http500, "User", "startGame"}, 0, false, 0, Cause::Transfer, true, 1},
        {"dropped", FaultRule{Fault::Drop, "User", "startGame"}, 0, false, 0, Cause::Transfer, true, 1},
        {"past its time-out", FaultRule{Fault::Delay, "User", "startGame", 1, std::chrono::milliseconds(3000)}, 0, false, 0,
         Cause::Transfer, true, 1},
        {"dropped, then sent again", FaultRule{Fault::Drop, "User", "startGame"}, 1, false, 1, std::nullopt, true, 2},
        {"every reply rejected", std::nullopt, 1, true, 0, Cause::Unreadable, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list of received requests, so the count at the end belongs to this row
        // alone.
        received();
        if (c.fault) local->server().injectFault(*c.fault);
        Heard heard;
        ServerRequestSetup setup = uploadSpec(heard);
        // Shorter than the 3000 ms delay of the time-out row, so that answer comes too late.
        setup.timeoutSeconds = 1.0;
        setup.resendsWhenLost = c.resends;
        // The server answers well, but no answer is accepted. With one resend this makes two
        // uploads and then an Unreadable failure.
        if (c.rejectsEveryReply) setup.answers = [](const Json::Value&) { return false; };
        // A weak reference does not keep the request alive. Once it has ended it may be gone or
        // merely no longer pending, and the check below accepts both.
        const engine::WeakRef<ServerRequest> request(ServerRequest::send(std::move(setup)));
        // The request counts as pending from the moment it is sent, even while only its time is
        // being asked for.
        EXPECT_EQ(ServerRequest::pendingCount(), 1u);
        LocalServer::settle();
        local->server().clearFaults();
        EXPECT_EQ(ServerRequest::pendingCount(), 0u);
        EXPECT_TRUE(!request || !request->isPending());
        EXPECT_EQ(heard.replies, c.replies);
        EXPECT_EQ(heard.failures, c.cause ? 1 : 0);
        if (c.cause) {
            EXPECT_EQ(heard.failure.cause, *c.cause);
            EXPECT_EQ(heard.failure.requestSent, c.requestSent);
        }
        const auto names = received();
        // Only uploads are counted, not the time request. When the time fails the count is 0, and
        // a drop followed by one resend gives 2.
        EXPECT_EQ(std::count(names.begin(), names.end(), "User/startGame"), c.uploadsReceived);
    }
}

TEST_F(NetFixture, AResentRequestIsTheSameSignedRequest) {
    // The fault drops one upload, so the resend gets through.
    local->server().injectFault({Fault::Drop, "User", "startGame"});
    Heard heard;
    ServerRequestSetup setup = uploadSpec(heard);
    setup.resendsWhenLost = 1;
    ServerRequest::send(std::move(setup));
    // The clock moves between the two sends: the second still carries the first time.
    local->setNow(LocalServer::kStartTime + 30);
    LocalServer::settle();
    const auto requests = local->server().requests();
    std::vector<korvath::server::Form> uploads;
    for (const auto& r : requests)
        if (r.module == "User") uploads.push_back(r.form);
    ASSERT_EQ(uploads.size(), 2u);
    // Whole forms are compared, so a resend that changed any field, not just the time, would fail.
    EXPECT_EQ(uploads[0], uploads[1]);
    EXPECT_EQ(uploads[0].at("time"), std::to_string(heard.signedTime));
    EXPECT_EQ(heard.replies, 1);
}

TEST_F(NetFixture, ARequestWhoseOwnerIsGoneOrThatIsCancelledCallsNothing) {
    struct Case {
        const char* name;
        bool cancel;
    } cases[] = {{"owner gone", false}, {"cancelled", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        // Declared outside the inner block so that the request can still be examined after the
        // owner is gone.
        engine::WeakRef<ServerRequest> request;
        {
            // The owner lives only as long as this pool.
            const engine::AutoreleasePool::Scope pool;
            // The node is held only by the pool, so leaving the block destroys it while the
            // request is still waiting.
            engine::Node* owner = engine::Node::create();
            request.reset(ServerRequest::send(uploadSpec(heard, owner)));
            // Cancelled before any answer is handled. The owner goes away in this row too, right
            // afterwards.
            if (c.cancel) request->cancel();
        }
        LocalServer::settle();
        // Neither count can be negative, so a sum of 0 means that neither callback ran.
        EXPECT_EQ(heard.replies + heard.failures, 0);
        EXPECT_EQ(ServerRequest::pendingCount(), 0u);
        EXPECT_TRUE(!request || !request->isPending());
    }
}
