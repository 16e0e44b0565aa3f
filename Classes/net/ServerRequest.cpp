/*
 * Drives one request through a chain of transfers: send() starts with the time request or straight
 * with the body, onTime() leads to sendBody(), and onReply() ends the chain or, through lost(),
 * repeats the last body. Each transfer's callback holds a reference that keeps the request alive
 * between steps. A reply, a failure, a cancel and a vanished owner all finish in end(), which
 * clears the pending mark and the callbacks.
 */
#include "net/ServerRequest.h"

#include "app/GameConfig.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"

namespace {
std::size_t s_pending = 0;
}

// Reads the owner from m_setup because setup has already been moved from; this relies on m_setup
// being declared first in the class. m_hasOwner tells a request that never had an owner from one
// whose owner is gone: the weak handle is null in both.
ServerRequest::ServerRequest(ServerRequestSetup setup)
    : m_setup(std::move(setup)), m_owner(m_setup.owner), m_hasOwner(m_setup.owner != nullptr),
      m_resendsLeft(m_setup.resendsWhenLost) {
    ++s_pending;
}

ServerRequest::~ServerRequest() {
    // Dropped by the client without a reply (the client shut down): it ends unheard.
    if (m_pending) --s_pending;
}

std::size_t ServerRequest::pendingCount() { return s_pending; }

ServerRequest* ServerRequest::send(ServerRequestSetup setup) {
    // The first transfer's callback holds the only reference from here on.
    const auto request = engine::RefPtr<ServerRequest>::adopt(new ServerRequest(std::move(setup)));
    if (request->m_setup.needsServerTime)
        request->askTime();
    else
        request->sendBody();
    return request.get();
}

void ServerRequest::askTime() { transfer(GameConfig::REQ_SERVER_TIME, "", &ServerRequest::onTime); }

void ServerRequest::transfer(const std::string& path, const std::string& body,
                             void (ServerRequest::*handler)(engine::HttpResponse&)) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    const unsigned number = ++m_transfers;
    engine::RefPtr<ServerRequest> self(this);
    m_inFlight = link->Send(m_setup.tag, link->GetUrlHead() + path, body, m_setup.timeoutSeconds,
                            [self, number, handler](engine::HttpClient*, engine::HttpResponse* response) {
                                // A late callback carries an old number: with the time request as
                                // 1 and the body as 2, an answer numbered 1 that arrives after the
                                // body left is dropped.
                                if (!self->m_pending || number != self->m_transfers || !response) return;
                                if (!self->ownerLives()) return;
                                (self.get()->*handler)(*response);
                            });
}

void ServerRequest::onTime(engine::HttpResponse& response) {
    Json::Value reply;
    const bool read = MsgReqRes::ReadReply(response, reply);
    // An unreadable reply gives 0 too, so one test covers both. No resend is spent here: the body
    // has not left, which requestSent false tells the caller.
    const int time = read ? jsonread::Int(reply, "time") : 0;
    if (time == 0) {
        engine::Log::info("%s: no server time", m_setup.tag.c_str());
        fail({response.succeed() ? ServerRequestFailure::Cause::Unreadable : ServerRequestFailure::Cause::Transfer,
              false});
        return;
    }
    m_signedTime = time;
    MsgReqRes::GetInstance()->NoteServerTime(time);
    sendBody();
}

void ServerRequest::sendBody() {
    m_body = m_setup.body ? m_setup.body(m_signedTime) : std::string();
    transfer(m_setup.path, m_body, &ServerRequest::onReply);
}

void ServerRequest::onReply(engine::HttpResponse& response) {
    Json::Value reply;
    if (!MsgReqRes::ReadReply(response, reply)) {
        lost(response.succeed() ? ServerRequestFailure::Cause::Unreadable : ServerRequestFailure::Cause::Transfer);
        return;
    }
    if (m_setup.answers && !m_setup.answers(reply)) {
        lost(ServerRequestFailure::Cause::Unreadable);
        return;
    }
    // Taken out first because end() clears it. The callback runs last, when the request is no
    // longer pending, so a cancel() from inside it does nothing.
    const auto callback = std::move(m_setup.onReply);
    end();
    if (callback) callback(reply);
}

// With resendsWhenLost at 2 the same body can leave three times; the third loss calls onFailure
// with requestSent true.
void ServerRequest::lost(ServerRequestFailure::Cause cause) {
    if (m_resendsLeft > 0) {
        --m_resendsLeft;
        engine::Log::info("%s: reply lost, the same request is sent again", m_setup.tag.c_str());
        transfer(m_setup.path, m_body, &ServerRequest::onReply);
        return;
    }
    fail({cause, true});
}

bool ServerRequest::ownerLives() {
    if (!m_hasOwner || m_owner) return true;
    end();
    return false;
}

void ServerRequest::fail(const ServerRequestFailure& failure) {
    const auto callback = std::move(m_setup.onFailure);
    end();
    if (callback) callback(failure);
}

void ServerRequest::cancel() {
    if (!m_pending) return;
    // Cancelling may release the callback that holds the last reference; this one keeps the object
    // alive until end() has run.
    const engine::RefPtr<ServerRequest> keep(this);
    if (engine::HttpRequest* inFlight = m_inFlight.get()) engine::HttpClient::getInstance().cancel(inFlight);
    end();
}

void ServerRequest::end() {
    if (!m_pending) return;
    m_pending = false;
    --s_pending;
    m_inFlight.reset();
    m_setup.onReply = nullptr;
    m_setup.onFailure = nullptr;
    m_setup.answers = nullptr;
    m_setup.body = nullptr;
}
