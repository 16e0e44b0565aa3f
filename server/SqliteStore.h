// The store in one SQLite file: a table per kind of record, the WAL journal, one connection used
// by one request at a time. Opening checks the file before anything is written to it: a file
// that is not a store of this server (damaged, cut short, another program's) is refused, so that
// the server never starts empty over players it cannot read.
#pragma once

#include "server/Store.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace korvath::server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteStore final : public Store {
public:
    // Opens the file, creating an empty store only where no file exists (an empty path: a store
    // in memory). Throws StoreError with a message for the operator when the file cannot be
    // used; the file is then left as it was.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // True when the store was created by this open (an earlier state file may then be imported).
    bool created() const { return m_created; }

    bool begin() override;
    bool commit() override;
    void rollback() override;

    std::optional<Json::Value> player(std::uint32_t uid) override;
    std::optional<std::uint32_t> uidByNickname(const std::string& nickname) override;
    std::optional<std::uint32_t> drawOwner(std::uint32_t drawId) override;
    bool orderExists(const std::string& orderId) override;
    std::uint32_t takeUid() override;
    bool savePlayer(const Json::Value& before, const Json::Value& after) override;
    bool addWin(const WinLine& win) override;
    std::vector<RankLine> rank(int offset, int count) override;
    std::vector<WinLine> latestWins(int count) override;
    Json::Value document() override;

    // Raises the next uid to at least `uid` (an import keeps the numbering it had).
    bool reserveUidsBelow(std::uint32_t uid);

private:
    class Statement;
    Statement& statement(const char* sql);
    bool execute(const char* sql);
    bool createSchema();
    void check(const std::filesystem::path& file);
    bool writeChildren(std::uint32_t uid, const Json::Value& before, const Json::Value& after);

    sqlite3* m_db = nullptr;
    bool m_created = false;
    bool m_failed = false;  // a write of the open transaction failed: it must not commit
    std::map<const char*, std::unique_ptr<Statement>> m_statements;
};

}  // namespace korvath::server
