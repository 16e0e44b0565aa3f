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

ServerRequest::ServerRequest(ServerRequestSpec spec)
    : m_spec(std::move(spec)), m_owner(m_spec.owner), m_hasOwner(m_spec.owner != nullptr),
      m_resendsLeft(m_spec.resendsWhenLost) {
    ++s_pending;
}

ServerRequest::~ServerRequest() {
    // Dropped by the client without a reply (the client shut down): it ends unheard.
    if (m_pending) --s_pending;
}

std::size_t ServerRequest::pendingCount() { return s_pending; }

ServerRequest* ServerRequest::send(ServerRequestSpec spec) {
    // The first transfer's callback holds the only reference from here on.
    const auto request = engine::RefPtr<ServerRequest>::adopt(new ServerRequest(std::move(spec)));
    if (request->m_spec.needsServerTime)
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
    m_inFlight = link->Send(m_spec.tag, link->GetUrlHead() + path, body, m_spec.timeoutSeconds,
                            [self, number, handler](engine::HttpClient*, engine::HttpResponse* response) {
                                if (!self->m_pending || number != self->m_transfers || !response) return;
                                if (!self->ownerLives()) return;
                                (self.get()->*handler)(*response);
                            });
}

void ServerRequest::onTime(engine::HttpResponse& response) {
    Json::Value reply;
    const bool read = MsgReqRes::ReadReply(response, reply);
    const int time = read ? jsonread::Int(reply, "time") : 0;
    if (time == 0) {
        engine::Log::info("%s: no server time", m_spec.tag.c_str());
        fail({response.succeed() ? ServerRequestFailure::Cause::Unreadable : ServerRequestFailure::Cause::Transfer,
              false});
        return;
    }
    m_signedTime = time;
    MsgReqRes::GetInstance()->NoteServerTime(time);
    sendBody();
}

void ServerRequest::sendBody() {
    m_body = m_spec.body ? m_spec.body(m_signedTime) : std::string();
    transfer(m_spec.path, m_body, &ServerRequest::onReply);
}

void ServerRequest::onReply(engine::HttpResponse& response) {
    Json::Value reply;
    if (!MsgReqRes::ReadReply(response, reply)) {
        lost(response.succeed() ? ServerRequestFailure::Cause::Unreadable : ServerRequestFailure::Cause::Transfer);
        return;
    }
    if (m_spec.answers && !m_spec.answers(reply)) {
        lost(ServerRequestFailure::Cause::Unreadable);
        return;
    }
    const auto callback = std::move(m_spec.onReply);
    end();
    if (callback) callback(reply);
}

void ServerRequest::lost(ServerRequestFailure::Cause cause) {
    if (m_resendsLeft > 0) {
        --m_resendsLeft;
        engine::Log::info("%s: reply lost, the same request is sent again", m_spec.tag.c_str());
        transfer(m_spec.path, m_body, &ServerRequest::onReply);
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
    const auto callback = std::move(m_spec.onFailure);
    end();
    if (callback) callback(failure);
}

void ServerRequest::cancel() {
    if (!m_pending) return;
    const engine::RefPtr<ServerRequest> keep(this);
    if (engine::HttpRequest* inFlight = m_inFlight.get()) engine::HttpClient::getInstance().cancel(inFlight);
    end();
}

void ServerRequest::end() {
    if (!m_pending) return;
    m_pending = false;
    --s_pending;
    m_inFlight.reset();
    m_spec.onReply = nullptr;
    m_spec.onFailure = nullptr;
    m_spec.answers = nullptr;
    m_spec.body = nullptr;
}
