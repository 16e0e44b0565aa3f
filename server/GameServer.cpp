/*
 * Runs a local HTTP server whose POST route passes the query's m and a and the form body to
 * answer(), which applies at most one fault rule and has m_api handle the request inside a store
 * transaction. The result comes back as an Outcome, and the route then waits out its delay and
 * either sends it or breaks it off. m_mutex guards the store, the API object, the fault rules and
 * the recorded requests, while m_stopMutex guards just the flag that cuts delays short. The URLs
 * are usable once start() has returned a port, and stop() must finish before the members used by
 * the handlers are destroyed.
 */
#include "server/GameServer.h"

#include "server/GoldPacks.h"
#include "server/JsonText.h"
#include "server/PatchFolder.h"
#include "server/SqliteStore.h"
#include "server/StateImport.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace korvath::server {

namespace {

// Each case yields a different JSON type from the one it gets: 5 becomes [5], "a" becomes
// {"text":"a"}, true becomes "yes", an array becomes 7, an object becomes "object" and null
// becomes {}.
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

// Works depth first on a copy, so {"a":{},"b":[{}]} becomes {"a":[],"b":[[]]}. Scalars and empty
// arrays come back unchanged.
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

// HTTP 200 with "status" 0 in the body, used both for the Refuse fault and when the store cannot
// begin or commit, so a client cannot tell the two apart.
ApiReply unavailable() {
    Json::Value body(Json::objectValue);
    body["status"] = 0;
    body["info"] = "服务器繁忙";
    return {200, body};
}

// Packs given in the options win over the list. The list is read once, at construction, so later
// edits to it do not reach a running server.
ApiConfig withGoldPacks(ApiConfig api, const std::filesystem::path& listDir) {
    if (api.goldPacks.empty() && !listDir.empty()) api.goldPacks = ReadGoldPacks(listDir / "exchange_andriod.xml");
    return api;
}

std::unique_ptr<Store> openStore(const std::filesystem::path& file) {
    auto store = std::make_unique<SqliteStore>(file);
    if (file.empty()) return store;
    const std::filesystem::path earlier = file.parent_path() / "server-state.json";
    std::error_code error;
    // Only a database created just now takes the import; a later start finds the file already
    // there and leaves its records alone.
    if (!store->created() || !std::filesystem::exists(earlier, error)) return store;
    try {
        ImportStateFile(*store, earlier);
    } catch (const StoreError&) {
        // The new store stays empty: it goes, so that the next start imports the file again.
        store.reset();
        // The store is closed before its files go, along with SQLite's write-ahead log and
        // shared-memory files. The error_code overload keeps a failed removal from throwing in
        // place of the StoreError that is rethrown below.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, error);
        throw;
    }
    return store;
}

// Slow or idle clients hold a worker only this long.
constexpr time_t kReadTimeoutSeconds = 2;
constexpr time_t kWriteTimeoutSeconds = 5;
// Every body, whatever its type: a profile upload (nine fields of up to 4096 bytes, percent-encoded) fits.
constexpr std::size_t kMaxBody = 128 * 1024;
// A worker stays occupied through idle keep-alive time and fault delays, so there are many of them
// even though m_mutex lets just one request be answered at a time.
constexpr std::size_t kWorkers = 64;
// Room for 200 clients connecting at once (the library's listen queue holds 5).
constexpr int kListenBacklog = 256;

}  // namespace

// The later initialisers read m_options rather than the moved-from parameter, which works because
// m_options is declared before m_store and m_api.
GameServer::GameServer(ServerOptions options)
    : m_options(std::move(options)),
      m_store(openStore(m_options.dbFile)),
      m_api(withGoldPacks(m_options.api, m_options.listDir)) {}

// A std::thread destroyed while joinable ends the program, and the handlers use members of this
// object, so the thread is joined first.
GameServer::~GameServer() { stop(); }

int GameServer::start(const std::string& host, int port) {
    // A second call while running changes nothing: the new host and port are ignored and the
    // current port is returned.
    if (m_http) return m_port;
    m_http = std::make_unique<httplib::Server>();
    // The library's task queue interface takes a raw pointer and owns it.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_http->set_read_timeout(kReadTimeoutSeconds, 0);
    m_http->set_write_timeout(kWriteTimeoutSeconds, 0);
    m_http->set_keep_alive_timeout(kReadTimeoutSeconds);
    m_http->set_tcp_nodelay(true);
    // The library fixes its listen queue when it is built; the socket it makes is listened on
    // again with a longer one once bound.
    int listening = -1;
    // Binding calls this with the socket it creates, which is how the descriptor reaches the
    // listen() call below. Replacing the callback also replaces the library's own options, so they
    // are applied here by hand.
    m_http->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    // The body is read here rather than by the library, which would parse a form body into the
    // routing parameters and cap it at 8 KiB: the query alone routes, and the body limit is the
    // server's.
    m_http->Post("/game.php", [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
        const auto started = std::chrono::steady_clock::now();
        std::string body;
        // The declared length is checked first, to refuse a large body before reading it. A
        // missing header counts as 0, so the reader also counts what really arrives: 131072 bytes
        // pass, one more gives 413.
        const bool whole = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) <= kMaxBody &&
                           reader([&body](const char* data, std::size_t length) {
                               if (body.size() + length > kMaxBody) return false;
                               body.append(data, length);
                               return true;
                           });
        if (!whole) {
            response.status = 413;
            return;
        }
        const std::string module = request.get_param_value("m");
        const std::string action = request.get_param_value("a");
        Outcome outcome = answer(module, action, body);
        // The wait happens after answer() has released m_mutex, so other requests are answered
        // meanwhile. If the server stops during it, the reply is dropped.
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
        // Used for logging alone; the mount point has already filled in the response.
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
    // Calling listen() again on the bound socket raises its backlog. On failure m_http is cleared,
    // so start() can be tried again.
    if (m_port < 0 || ::listen(listening, kListenBacklog) != 0) {
        m_http.reset();
        m_port = -1;
        return -1;
    }
    // The earlier callback holds a reference to the local variable `listening`, which must not
    // outlive this function.
    m_http->set_socket_options(httplib::default_socket_options);
    // Accepting connections blocks, so it gets its own thread. The loop below waits until it runs,
    // so a caller can connect as soon as it has the port.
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
    // Sleeping delays must wake before the join below, because the listening thread waits for its
    // workers on the way out.
    m_stopSignal.notify_all();
    m_http->stop();
    if (m_thread.joinable()) m_thread.join();
    m_http.reset();
}

bool GameServer::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_stopMutex);
    // True when the full delay passed, false when the server is stopping. The predicate covers
    // spurious wake-ups and a stop that came before the wait began.
    return !m_stopSignal.wait_for(lock, delay, [this] { return m_stopping; });
}

// The address is loopback whatever host start() was given, and the port reads -1 until start()
// succeeds.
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
    // A null value means the transaction could not begin. Reading changes nothing, so the
    // transaction is rolled back rather than committed.
    if (!m_store->begin()) return Json::Value();
    Json::Value document = m_store->document();
    m_store->rollback();
    return document;
}

std::vector<RequestRecord> GameServer::requests() const {
    std::lock_guard lock(m_mutex);
    return {m_requests.begin(), m_requests.end()};
}

// `change` runs while m_mutex is held, so it must not call stateSnapshot(), requests(),
// injectFault() or clearFaults(), which would lock the same mutex again. It is not called at all
// if the transaction cannot begin.
void GameServer::editState(const std::function<void(ServerState&)>& change) {
    std::lock_guard lock(m_mutex);
    if (!m_store->begin()) return;
    ServerState state(*m_store);
    state.loadEverything();
    change(state);
    if (!state.flush() || !m_store->commit()) {
        m_store->rollback();
        std::fprintf(stderr, "korvath-server: the edited state could not be stored\n");
    }
}

ApiReply GameServer::handleInTransaction(const std::string& module, const std::string& action, const Form& form) {
    if (!m_store->begin()) return unavailable();
    // A fresh state for each request, so no record cached from a rolled-back one can leak into the
    // next.
    ServerState state(*m_store);
    ApiReply reply = m_api.handle(module, action, form, state);
    // Success needs both HTTP 200 and "status" 1. A reply with "status" 2, for example, still
    // reaches the client, but its changes are undone.
    if (reply.status != 200 || reply.body.get("status", 0).asInt() != 1) {
        m_store->rollback();
        return reply;
    }
    if (!state.flush() || !m_store->commit()) {
        m_store->rollback();
        return unavailable();
    }
    // Comes after the commit, so that m_api is never told of a request whose changes were lost.
    m_api.confirmed(module, action, form, reply);
    return reply;
}

GameServer::Outcome GameServer::answer(const std::string& module, const std::string& action, const std::string& body) {
    std::lock_guard lock(m_mutex);
    const Form form = parseForm(body);
    if (m_options.recordRequests) {
        // At the limit the oldest record makes room for the new one.
        if (m_requests.size() == kRecordedRequests) m_requests.pop_front();
        m_requests.push_back({module, action, form});
    }
    std::optional<FaultRule> fault;
    // The first matching rule in order of injection is used, and it alone. It is copied because
    // its entry may be erased: times 3 spoils three replies, and times 1 or less spoils one.
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!matches(*it, module, action)) continue;
        fault = *it;
        if (--it->times <= 0) m_faults.erase(it);
        break;
    }
    // Except under Refuse, the request is really handled and its changes stored before the reply
    // is spoiled.
    ApiReply reply = fault && fault->fault == Fault::Refuse ? unavailable() : handleInTransaction(module, action, form);
    const std::string key = module + "/" + action;
    Outcome outcome;
    outcome.status = reply.status;
    outcome.body = compactJson(reply.body);
    if (!fault) {
        m_lastReplies[key] = outcome.body;
        return outcome;
    }
    // Any fault may also come late, so a test can see the client while it waits.
    outcome.delay = fault->delay;
    Json::Value& json = reply.body;
    switch (fault->fault) {
    case Fault::BadToken:
        if (json.isMember("token")) json["token"] = std::string(32, '0');
        break;
    case Fault::WrongTypes:
        // getMemberNames() returns a separate list, so members can be replaced while looping.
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
    case Fault::Delay: break;
    // The body is still built, as its size sets the length promised to the client.
    case Fault::Drop: outcome.drop = true; break;
    case Fault::Replay: {
        // The fresh body is kept for next time. After a normal reply A, a replayed request that
        // yields B sends A and stores B, and a further replay sends B. With nothing stored yet,
        // the fresh body goes out.
        std::string fresh = outcome.body;
        if (const auto previous = m_lastReplies.find(key); previous != m_lastReplies.end()) outcome.body = previous->second;
        m_lastReplies[key] = std::move(fresh);
        return outcome;
    }
    }
    outcome.body = compactJson(json);
    return outcome;
}

}  // namespace korvath::server
