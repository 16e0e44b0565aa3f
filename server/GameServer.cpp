#include "server/GameServer.h"

#include "server/PatchFolder.h"

#include <httplib.h>
#include <json/writer.h>

#include <chrono>
#include <cstdio>

namespace korvath::server {

namespace {

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value wrongType(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: {
        Json::Value list(Json::arrayValue);
        list.append(value);
        return list;
    }
    case Json::stringValue: {
        Json::Value object(Json::objectValue);
        object["text"] = value;
        return object;
    }
    case Json::booleanValue: return Json::Value("yes");
    case Json::arrayValue: return Json::Value(7);
    case Json::objectValue: return Json::Value("object");
    case Json::nullValue: break;
    }
    return Json::Value(Json::objectValue);
}

Json::Value emptyObjectsAsArrays(const Json::Value& value) {
    if (value.isObject() && value.empty()) return Json::Value(Json::arrayValue);
    if (!value.isObject() && !value.isArray()) return value;
    Json::Value copy = value;
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) copy[name] = emptyObjectsAsArrays(value[name]);
    } else {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) copy[i] = emptyObjectsAsArrays(value[i]);
    }
    return copy;
}

bool matches(const FaultRule& rule, const std::string& module, const std::string& action) {
    if (!rule.module.empty() && rule.module != module) return false;
    return rule.action.empty() || rule.action == action;
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : m_options(std::move(options)), m_state(m_options.stateFile), m_api(m_options.api, m_state) {}

GameServer::~GameServer() { stop(); }

int GameServer::start(const std::string& host, int port) {
    if (m_http) return m_port;
    m_http = std::make_unique<httplib::Server>();
    m_http->Post("/game.php", [this](const httplib::Request& request, httplib::Response& response) {
        const auto started = std::chrono::steady_clock::now();
        const std::string module = request.get_param_value("m");
        const std::string action = request.get_param_value("a");
        Outcome outcome = answer(module, action, request.body);
        if (outcome.delay.count() > 0 && !waitOrStop(outcome.delay)) outcome.drop = true;
        if (outcome.drop) {
            // Headers promise a body that never comes: the client sees a broken transfer.
            response.set_content_provider(
                outcome.body.size() + 64, "application/json",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else {
            response.status = outcome.status;
            response.set_content(outcome.body, "application/json; charset=utf-8");
        }
        if (m_options.logRequests) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            std::fprintf(stderr, "korvath-server: POST m=%s a=%s -> %d%s (%lld ms)\n", module.c_str(),
                         action.c_str(), outcome.status, outcome.drop ? " dropped" : "",
                         static_cast<long long>(elapsed.count()));
        }
    });
    if (!m_options.listDir.empty()) {
        m_http->set_mount_point("/korvath", m_options.listDir.string());
        m_http->set_file_request_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (m_options.logRequests)
                std::fprintf(stderr, "korvath-server: GET %s -> %d\n", request.path.c_str(), response.status);
        });
    }
    if (!m_options.patchDir.empty()) ServePatchFolder(*m_http, m_options.patchDir, m_options.logRequests);
    if (port == 0) {
        m_port = m_http->bind_to_any_port(host);
    } else {
        m_port = m_http->bind_to_port(host, port) ? port : -1;
    }
    if (m_port < 0) {
        m_http.reset();
        return -1;
    }
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_port;
}

void GameServer::stop() {
    if (!m_http) return;
    {
        std::lock_guard lock(m_stopMutex);
        m_stopping = true;
    }
    m_stopSignal.notify_all();
    m_http->stop();
    if (m_thread.joinable()) m_thread.join();
    m_http.reset();
}

bool GameServer::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_stopMutex);
    return !m_stopSignal.wait_for(lock, delay, [this] { return m_stopping; });
}

std::string GameServer::gameBaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/game.php?"; }

std::string GameServer::listBaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/korvath/"; }

std::string GameServer::patchBaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

void GameServer::injectFault(FaultRule rule) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(rule));
}

void GameServer::clearFaults() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

Json::Value GameServer::stateSnapshot() const {
    std::lock_guard lock(m_mutex);
    return m_state.root();
}

std::vector<RequestRecord> GameServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void GameServer::editState(const std::function<void(ServerState&)>& change) {
    std::lock_guard lock(m_mutex);
    change(m_state);
    m_state.save();
}

GameServer::Outcome GameServer::answer(const std::string& module, const std::string& action, const std::string& body) {
    std::lock_guard lock(m_mutex);
    const Form form = parseForm(body);
    m_requests.push_back({module, action, form});
    std::optional<FaultRule> fault;
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!matches(*it, module, action)) continue;
        fault = *it;
        if (--it->times <= 0) m_faults.erase(it);
        break;
    }
    ApiReply reply;
    if (fault && fault->fault == Fault::Refuse) {
        reply.body["status"] = 0;
        reply.body["info"] = "服务器繁忙";
    } else {
        reply = m_api.handle(module, action, form);
        m_api.confirmed(module, action, form, reply);
    }
    const std::string key = module + "/" + action;
    Outcome outcome;
    outcome.status = reply.status;
    outcome.body = write(reply.body);
    if (!fault) {
        m_lastReplies[key] = outcome.body;
        return outcome;
    }
    Json::Value& json = reply.body;
    switch (fault->fault) {
    case Fault::BadToken:
        if (json.isMember("token")) json["token"] = std::string(32, '0');
        break;
    case Fault::WrongTypes:
        for (const std::string& name : json.getMemberNames()) json[name] = wrongType(json[name]);
        break;
    case Fault::EmptyArrays: json = emptyObjectsAsArrays(json); break;
    case Fault::Refuse: break;
    case Fault::StatusZero: json["status"] = 0; break;
    case Fault::StatusTwo: json["status"] = 2; break;
    case Fault::Http500:
        outcome.status = 500;
        outcome.body = "<html><body>Internal Server Error</body></html>";
        return outcome;
    case Fault::Delay: outcome.delay = fault->delay; break;
    case Fault::Drop: outcome.drop = true; break;
    case Fault::Replay: {
        std::string fresh = outcome.body;
        if (const auto previous = m_lastReplies.find(key); previous != m_lastReplies.end()) outcome.body = previous->second;
        m_lastReplies[key] = std::move(fresh);
        return outcome;
    }
    }
    outcome.body = write(json);
    return outcome;
}

}  // namespace korvath::server
