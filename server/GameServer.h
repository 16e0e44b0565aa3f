// The local game server: the game's API under "/game.php" (routed by the query's m and a) and
// the list files under "/korvath/", on cpp-httplib. Runs on its own threads; start() returns
// once it listens. Requests are answered one at a time, each in a transaction of the store.
// For fault tests it can be told to answer its next requests wrongly.
#pragma once

#include "server/GameApi.h"
#include "server/ServerState.h"
#include "server/Store.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace korvath::server {

struct ServerOptions {
    // The SQLite store, created when missing; a "server-state.json" beside a new one is imported.
    // Empty: in memory only.
    std::filesystem::path dbFile;
    std::filesystem::path listDir;    // served under /korvath/; its store list gives the gold packs
    std::filesystem::path patchDir;   // patch list and archives, served under /Patch/; empty: none
    ApiConfig api;
    bool logRequests = true;          // one line per request on stderr (no bodies, no tokens)
    bool recordRequests = false;      // keep the latest requests for requests() (tests)
};

// Ways to answer wrongly, each for the next matching request.
enum class Fault {
    BadToken,     // every "token" member of the reply is spoiled
    WrongTypes,   // every member of the reply changes its JSON type (numbers become texts and back, texts arrays)
    EmptyArrays,  // every empty object of the reply is sent as [] (as PHP writes it)
    Refuse,       // the request is not handled: "status" 0 and nothing changes
    StatusZero,   // "status" 0 (the request was handled)
    StatusTwo,    // "status" 2
    Http500,      // status 500 with an error page
    Delay,        // the reply comes after the fault's delay
    Drop,         // the connection is closed half-way through the reply
    Replay,       // the previous reply of the same request is sent again
};

struct FaultRule {
    Fault fault;
    std::string module;  // empty: any
    std::string action;  // empty: any (with a module: that module's every action)
    int times = 1;
    std::chrono::milliseconds delay{0};  // the reply, faulty or not, comes this much later
};

// What a test can see of a request that reached the game API.
struct RequestRecord {
    std::string module;
    std::string action;
    Form form;
};

class GameServer {
public:
    // Opens the store; throws StoreError (with a message for the operator) when it cannot.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on host:port (0 picks a free port) and returns the port; -1 when it cannot bind.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    // Stops listening; delayed replies give up at once.
    void stop();
    int port() const { return m_port; }
    std::string gameBaseUrl() const;  // ".../game.php?"
    std::string listBaseUrl() const;  // ".../korvath/"
    std::string patchBaseUrl() const;  // ".../" (the patch downloader appends "Patch/")

    void injectFault(FaultRule rule);
    void clearFaults();

    // Every record of the store in one document ({"players": {uid: record}, "nextUid", "wins"}),
    // and the latest requests received (when recorded).
    Json::Value stateSnapshot() const;
    std::vector<RequestRecord> requests() const;
    // Runs `change` on every record under the server's lock and stores the changes (test set-up).
    void editState(const std::function<void(ServerState&)>& change);

    // How many requests are kept for requests().
    static constexpr std::size_t kRecordedRequests = 10000;

private:
    struct Outcome {
        int status = 200;
        std::string body;
        bool drop = false;
        std::chrono::milliseconds delay{0};
    };
    Outcome answer(const std::string& module, const std::string& action, const std::string& body);
    // The request in one transaction of the store: its changes are kept only when it succeeds,
    // and a success is answered only once they are.
    ApiReply handleInTransaction(const std::string& module, const std::string& action, const Form& form);
    bool waitOrStop(std::chrono::milliseconds delay);

    ServerOptions m_options;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    int m_port = -1;

    mutable std::mutex m_mutex;
    std::unique_ptr<Store> m_store;
    GameApi m_api;
    std::vector<FaultRule> m_faults;
    std::map<std::string, std::string> m_lastReplies;  // "m/a" -> body
    std::deque<RequestRecord> m_requests;

    std::mutex m_stopMutex;
    std::condition_variable m_stopSignal;
    bool m_stopping = false;
};

}  // namespace korvath::server
