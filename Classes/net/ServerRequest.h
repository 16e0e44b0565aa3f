// One request to the game server that something waits on: most ask the server's time first and
// sign their body with it. Everything the request needs (its tag, path, body, callbacks, time-out)
// lives in the request itself, never in a shared slot, so two requests in flight cannot take each
// other's reply, and a reply can only ever reach the request that asked for it.
//
// A request ends exactly once: with its reply (onReply), with a failure (onFailure: the transfer
// failed or timed out, or the reply could not be read), or when it is cancelled or its owner is
// gone (nothing is called). After its end nothing of it is called again, so whatever the caller
// marks as pending while it waits is released in exactly one of its two callbacks. The owner (the
// screen that asked) is held weakly: a reply for a screen that has left is dropped.
#pragma once

#include "engine/HttpRequest.h"
#include "engine/Ref.h"

#include <json/value.h>

#include <cstddef>
#include <functional>
#include <string>

struct ServerRequestFailure {
    enum class Cause {
        Transfer,    // no answer: connection, HTTP status other than 200, or the time-out passed
        Unreadable,  // an answer that is not JSON, or one the request's `answers` test rejected
    };
    Cause cause = Cause::Transfer;
    // The request itself left, not only its time request: the server may have applied it.
    bool requestSent = false;
};

struct ServerRequestSetup {
    std::string tag;   // names the request in the log
    std::string path;  // after the server's base URL, as "Money/index/"
    // The body is built once the server's time is known (0 when the time is not asked for).
    bool needsServerTime = false;
    std::function<std::string(int serverTime)> body;
    // Seconds each transfer (the time request, the request, each resend) may take.
    double timeoutSeconds = 30;
    // A reply lost (or unreadable) after the request left: the very same body is sent again up to
    // this many times before onFailure. Only for requests the server answers again without
    // applying them twice.
    int resendsWhenLost = 0;
    // Held weakly; null when the request outlives any screen.
    engine::Ref* owner = nullptr;
    // Optional: false for a readable reply that does not answer this request (a proof that does
    // not hold); it then counts as lost.
    std::function<bool(const Json::Value& reply)> answers;
    std::function<void(const Json::Value& reply)> onReply;
    std::function<void(const ServerRequestFailure& failure)> onFailure;
};

class ServerRequest : public engine::Ref {
public:
    // Sends it (the time request first when asked for). The request keeps itself alive until it
    // ends; keep only a weak handle to it.
    static ServerRequest* send(ServerRequestSetup setup);

    // Ends it now: no callback afterwards, a transfer in flight is dropped.
    void cancel();
    bool isPending() const { return m_pending; }
    const std::string& tag() const { return m_setup.tag; }
    // The server time its body was signed with and the body as sent ("" before it left).
    int signedTime() const { return m_signedTime; }
    const std::string& sentBody() const { return m_body; }

    // Requests sent and not ended yet.
    static std::size_t pendingCount();

private:
    explicit ServerRequest(ServerRequestSetup setup);
    ~ServerRequest() override;

    void askTime();
    void onTime(engine::HttpResponse& response);
    void sendBody();
    void onReply(engine::HttpResponse& response);
    void lost(ServerRequestFailure::Cause cause);
    // Sends one transfer; its reply reaches `handler` only while it is this request's current one.
    void transfer(const std::string& path, const std::string& body, void (ServerRequest::*handler)(engine::HttpResponse&));
    // False (and the request ended quietly) when the owner is gone.
    bool ownerLives();
    void end();
    void fail(const ServerRequestFailure& failure);

    ServerRequestSetup m_setup;
    engine::WeakRef<engine::Ref> m_owner;
    bool m_hasOwner = false;
    bool m_pending = true;
    int m_signedTime = 0;
    int m_resendsLeft = 0;
    std::string m_body;
    // The transfer in flight (the client holds it; its callback holds this request). A reply
    // delivered for any earlier transfer of this request is not taken.
    engine::WeakRef<engine::HttpRequest> m_inFlight;
    unsigned m_transfers = 0;
};
