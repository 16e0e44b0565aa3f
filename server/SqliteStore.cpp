#include "server/SqliteStore.h"

#include "server/JsonText.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <system_error>

namespace korvath::server {

namespace {

// createSchema() writes this number to meta and check() demands exactly the same one, so raising
// it makes existing stores refused, not converted. A change to kSchema needs a new number, or a
// store with the old tables would still pass the check.
constexpr std::int64_t kSchemaVersion = 1;
// The start value of next_uid in a new store: the first takeUid() returns 1001 and leaves 1002 for
// the next player.
constexpr std::uint32_t kFirstUid = 1001;

// Child rows are tied to players by uid alone, with no foreign key. Draw and order ids are primary
// keys over all players, so one id cannot belong to two of them. The gold limit is the largest
// signed 32-bit number. The columns profile, address, signed, patched and received hold JSON text,
// and position keeps the order of the draws array.
constexpr const char* kSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE players(
    uid INTEGER PRIMARY KEY,
    nickname TEXT NOT NULL UNIQUE,
    mac TEXT NOT NULL,
    gold INTEGER NOT NULL CHECK (gold BETWEEN 0 AND 2147483647),
    best_score INTEGER NOT NULL,
    paid INTEGER NOT NULL,
    first_pay_claimed INTEGER NOT NULL,
    first_pay_claim_time INTEGER,
    invited_by INTEGER NOT NULL,
    invite_count INTEGER NOT NULL,
    chances INTEGER NOT NULL,
    extra_chance_day TEXT NOT NULL,
    profile TEXT);
CREATE INDEX players_by_score ON players(best_score DESC, uid);
CREATE TABLE invite_claims(uid INTEGER NOT NULL, tier INTEGER NOT NULL, PRIMARY KEY(uid, tier)) WITHOUT ROWID;
CREATE TABLE war_awards(uid INTEGER NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY(uid, amount)) WITHOUT ROWID;
CREATE TABLE sign_months(uid INTEGER NOT NULL, month TEXT NOT NULL, signed TEXT NOT NULL, patched TEXT NOT NULL,
    received TEXT NOT NULL, PRIMARY KEY(uid, month)) WITHOUT ROWID;
CREATE TABLE draws(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, position INTEGER NOT NULL, round_time TEXT NOT NULL,
    prize INTEGER NOT NULL, obj INTEGER NOT NULL, addrinfo INTEGER NOT NULL, gold INTEGER NOT NULL,
    claimed INTEGER NOT NULL, address TEXT);
CREATE INDEX draws_by_player ON draws(uid, position);
CREATE TABLE orders(id TEXT PRIMARY KEY, uid INTEGER NOT NULL, openid TEXT NOT NULL, used INTEGER NOT NULL,
    gold INTEGER NOT NULL);
CREATE INDEX orders_by_player ON orders(uid);
CREATE TABLE wins(seq INTEGER PRIMARY KEY AUTOINCREMENT, nickname TEXT NOT NULL, prize INTEGER NOT NULL);
)";

// The members of a player record kept in tables of their own.
constexpr std::array<const char*, 5> kChildren = {"inviteClaimed", "warAwards", "signs", "draws", "orders"};

// Leaves just what the players table holds, so that savePlayer() can tell whether that row must be
// written. A record that differs only by a new draw compares equal here, and its players row is
// left alone.
Json::Value withoutChildren(const Json::Value& record) {
    Json::Value copy = record;
    for (const char* name : kChildren) copy.removeMember(name);
    return copy;
}

// Flags go into INTEGER columns: true becomes 1, false 0, and a missing (null) member 0. Text
// makes the conversion throw, which savePlayer() catches.
std::int64_t integer(const Json::Value& value) { return value.isBool() ? value.asBool() : value.asInt64(); }

}  // namespace

// A prepared statement kept for the connection's life; statement() hands it out reset.
class SqliteStore::Statement {
public:
    // A query that does not prepare, such as one naming an unknown column, throws here at its
    // first use. SQLite leaves m_statement null in that case, so there is nothing to finalize.
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK)
            throw StoreError(std::string("cannot prepare a query: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite refuses new bindings on a statement that is still stepping, so the reset comes first.
    // Clearing the bindings turns a parameter left unbound into NULL instead of the value from the
    // last use.
    void reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_next = 1;
    }
    // Parameters are filled from left to right, counted by m_next, so a chain of bind() calls must
    // follow the order of the question marks. Leaving one out shifts every later value by one
    // place; bindNull() keeps the place of an absent value.
    Statement& bind(std::int64_t value) {
        sqlite3_bind_int64(m_statement, m_next++, value);
        return *this;
    }
    Statement& bind(const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so callers may pass temporaries
        // such as the result of asString() or compactJson().
        sqlite3_bind_text(m_statement, m_next++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindNull() {
        sqlite3_bind_null(m_statement, m_next++);
        return *this;
    }
    // True while there is a row; a failure reads as the end and is logged.
    bool row() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) {
            m_failed = true;
            std::fprintf(stderr, "korvath-server: store: %s\n", sqlite3_errmsg(m_db));
        }
        return false;
    }
    // Runs a statement that returns no rows.
    bool run() {
        // row() only ever sets the flag, so it is cleared here; otherwise one failed write would
        // make every later run of this cached statement look failed too.
        m_failed = false;
        row();
        return !m_failed;
    }
    std::int64_t integer(int column) { return sqlite3_column_int64(m_statement, column); }
    bool isNull(int column) { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    std::string text(int column) {
        // The text is fetched before its size because sqlite3_column_text() may convert the value,
        // and the byte count must be that of the converted form. NULL gives an empty string, so
        // callers that need the difference ask isNull() first.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : std::string{};
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_next = 1;
    bool m_failed = false;
};

// A missing file is first created beside its final name, closed and renamed, and then opened again
// like any existing store, so a new file passes the same check(). When the constructor throws the
// destructor does not run, which is why the failure paths close the connection themselves.
SqliteStore::SqliteStore(const std::filesystem::path& file) {
    if (file.empty()) {
        // A store in memory only, for servers whose records need not outlive them.
        const bool made = sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                          createSchema();
        if (!made) {
            sqlite3_close(m_db);
            m_db = nullptr;
            throw StoreError("cannot make a store in memory");
        }
        return;
    }
    const std::string name = file.string();
    // A "file:" name is an SQLite URI (a read-only store, say): it must name an existing store.
    const bool uri = name.rfind("file:", 0) == 0;
    std::error_code error;
    // exists() also returns false when the path cannot be examined, for instance in a directory
    // without access. The error is tested first, so that case throws and does not count as a
    // missing file.
    if (!uri && !std::filesystem::exists(file, error)) {
        if (error) throw StoreError(name + ": " + error.message());
        // Made whole under another name and then renamed: a store that exists is always complete.
        const std::filesystem::path fresh = name + ".creating";
        // A creation that was cut short may have left this file behind, and its tables would make
        // the CREATE statements fail.
        std::filesystem::remove(fresh, error);
        const bool made =
            sqlite3_open_v2(fresh.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            createSchema();
        // The text belongs to the connection, so it is copied before sqlite3_close() frees it. The
        // handle is null only when SQLite had no memory to make one.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        // createSchema() left a cached statement behind. It has to be finalized before the close,
        // and the cache must be empty before m_db points to the next connection.
        m_statements.clear();
        sqlite3_close(m_db);
        m_db = nullptr;
        if (made) std::filesystem::rename(fresh, file, error);
        if (!made || error) {
            std::filesystem::remove(fresh, error);
            throw StoreError(name + ": cannot create the store: " + (made ? error.message() : message));
        }
        m_created = true;
    }
    // Without SQLITE_OPEN_CREATE a file that vanishes after the test above makes the open fail,
    // where SQLite would otherwise start an empty database under its name.
    const int flags = SQLITE_OPEN_READWRITE | (uri ? SQLITE_OPEN_URI : 0);
    if (sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreError(name + ": cannot open the store: " + message);
    }
    try {
        check(file);
    } catch (...) {
        m_statements.clear();
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
    sqlite3_busy_timeout(m_db, 5000);
    // WAL lets readers of other processes work beside the writer. A commit reaches the
    // operating system before its reply is sent, so a killed server loses nothing it confirmed.
    execute("PRAGMA journal_mode=WAL");
    // With WAL, NORMAL syncs at checkpoints and not at each commit. A power cut can therefore undo
    // the latest commits, but it leaves the database consistent.
    execute("PRAGMA synchronous=NORMAL");
    // Enough cache for the pages of some hundred thousand players, so a request's cost does not
    // grow with their number.
    execute("PRAGMA cache_size=-65536");
}

SqliteStore::~SqliteStore() {
    // sqlite3_close() refuses a connection that still has prepared statements, so they are
    // finalized first.
    m_statements.clear();
    if (m_db) sqlite3_close(m_db);
}

// Tables and start values go into one transaction. On failure it is left open, and the constructor
// ends it by closing the connection.
bool SqliteStore::createSchema() {
    if (!execute("BEGIN") || !execute(kSchema)) return false;
    auto& setVersion = statement("INSERT INTO meta(key, value) VALUES('schema', ?), ('next_uid', ?)");
    setVersion.bind(kSchemaVersion).bind(kFirstUid);
    return setVersion.run() && execute("COMMIT");
}

// Two tests are needed, as each lets through what the other catches. An empty file or another
// program's database can pass quick_check with "ok", but it has no schema row in meta, so version
// stays 0 and the file is refused. Both queries use raw statements, so nothing enters the cache
// before the file is accepted.
void SqliteStore::check(const std::filesystem::path& file) {
    const std::string name = file.string();
    sqlite3_stmt* raw = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &raw, nullptr) == SQLITE_OK &&
        sqlite3_step(raw) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    } else {
        verdict = sqlite3_errmsg(m_db);
    }
    sqlite3_finalize(raw);
    if (verdict != "ok") throw StoreError(name + " is damaged or not a store of this server (" + verdict + ")");
    std::int64_t version = 0;
    if (sqlite3_prepare_v2(m_db, "SELECT value FROM meta WHERE key = 'schema'", -1, &raw, nullptr) == SQLITE_OK &&
        sqlite3_step(raw) == SQLITE_ROW)
        version = sqlite3_column_int64(raw, 0);
    // A failed prepare sets raw to null, and finalizing null does nothing, so the handle released
    // above is not released twice.
    sqlite3_finalize(raw);
    if (version != kSchemaVersion) throw StoreError(name + " is not a store of this server (no schema " +
                                                    std::to_string(kSchemaVersion) + ")");
}

// The cache key is the address of the text, not its content, so sql must be a string literal; a
// reused buffer would bring back the statement of its earlier text. The reference stays valid
// until m_statements is cleared. Asking again for the same literal resets the one shared cursor,
// so a loop over its rows must not do that.
SqliteStore::Statement& SqliteStore::statement(const char* sql) {
    auto& slot = m_statements[sql];
    if (!slot) slot = std::make_unique<Statement>(m_db, sql);
    slot->reset();
    return *slot;
}

bool SqliteStore::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "korvath-server: store: %s\n", message ? message : "error");
    sqlite3_free(message);
    return false;
}

bool SqliteStore::begin() {
    // The flag belongs to one transaction; a failure left from the last one would otherwise block
    // this commit.
    m_failed = false;
    return execute("BEGIN");
}

// A failed write blocks the commit even when the caller ignored the false it got. COMMIT itself
// can fail and leave the transaction open, so rollback() ends it in both cases.
bool SqliteStore::commit() {
    if (m_failed || !execute("COMMIT")) {
        rollback();
        return false;
    }
    return true;
}

void SqliteStore::rollback() {
    // Autocommit is on when no transaction is open. The test makes a second rollback harmless, as
    // in ImportStateFile(), which calls it after a commit() that has already rolled back. SQLite
    // may also have ended the transaction itself after an error such as a full disk.
    if (!sqlite3_get_autocommit(m_db)) execute("ROLLBACK");
    m_failed = false;
}

// Builds the record from the players row and five child tables. A missing row and a failed read
// both give nullopt, but a failure while reading a child table is only logged and ends that list
// early.
std::optional<Json::Value> SqliteStore::player(std::uint32_t uid) {
    auto& row = statement(
        "SELECT nickname, mac, gold, best_score, paid, first_pay_claimed, first_pay_claim_time, invited_by, "
        "invite_count, chances, extra_chance_day, profile FROM players WHERE uid = ?");
    row.bind(uid);
    if (!row.row()) return std::nullopt;
    Json::Value record(Json::objectValue);
    record["uid"] = uid;
    record["nickname"] = row.text(0);
    record["mac"] = row.text(1);
    record["gold"] = static_cast<std::uint32_t>(row.integer(2));
    record["bestScore"] = static_cast<std::uint32_t>(row.integer(3));
    record["paid"] = row.integer(4) != 0;
    record["firstPayClaimed"] = row.integer(5) != 0;
    // NULL leaves the member out altogether. savePlayer() tests isMember() and writes NULL again,
    // so the record keeps its shape on the way through the store.
    if (!row.isNull(6)) record["firstPayClaimTime"] = static_cast<Json::Int64>(row.integer(6));
    record["invitedBy"] = static_cast<std::uint32_t>(row.integer(7));
    record["inviteCount"] = static_cast<std::uint32_t>(row.integer(8));
    record["chances"] = static_cast<int>(row.integer(9));
    record["extraChanceDay"] = row.text(10);
    if (!row.isNull(11)) record["profile"] = parseJson(row.text(11));

    // The empty list is set before the query so that a player without claims has an empty array
    // and not a missing member. The same goes for the other four child members.
    record["inviteClaimed"] = Json::Value(Json::arrayValue);
    auto& tiers = statement("SELECT tier FROM invite_claims WHERE uid = ? ORDER BY tier");
    tiers.bind(uid);
    while (tiers.row()) record["inviteClaimed"].append(static_cast<int>(tiers.integer(0)));

    record["warAwards"] = Json::Value(Json::arrayValue);
    auto& awards = statement("SELECT amount FROM war_awards WHERE uid = ? ORDER BY amount");
    awards.bind(uid);
    while (awards.row()) record["warAwards"].append(static_cast<int>(awards.integer(0)));

    record["signs"] = Json::Value(Json::objectValue);
    auto& months = statement("SELECT month, signed, patched, received FROM sign_months WHERE uid = ?");
    months.bind(uid);
    while (months.row()) {
        Json::Value& month = record["signs"][months.text(0)];
        month["signed"] = parseJson(months.text(1));
        month["patched"] = parseJson(months.text(2));
        month["received"] = parseJson(months.text(3));
    }

    record["draws"] = Json::Value(Json::arrayValue);
    // Ordering by position gives back the array order that writeChildren() numbered; draw ids need
    // not follow it.
    auto& draws = statement(
        "SELECT id, round_time, prize, obj, addrinfo, gold, claimed, address FROM draws WHERE uid = ? ORDER BY position");
    draws.bind(uid);
    while (draws.row()) {
        Json::Value draw(Json::objectValue);
        draw["id"] = static_cast<std::uint32_t>(draws.integer(0));
        draw["round_time"] = draws.text(1);
        draw["prize"] = static_cast<int>(draws.integer(2));
        draw["obj"] = static_cast<int>(draws.integer(3));
        draw["addrinfo"] = static_cast<int>(draws.integer(4));
        draw["gold"] = static_cast<int>(draws.integer(5));
        draw["claimed"] = draws.integer(6) != 0;
        if (!draws.isNull(7)) draw["address"] = parseJson(draws.text(7));
        record["draws"].append(draw);
    }

    record["orders"] = Json::Value(Json::objectValue);
    auto& orders = statement("SELECT id, openid, used, gold FROM orders WHERE uid = ?");
    orders.bind(uid);
    while (orders.row()) {
        Json::Value& order = record["orders"][orders.text(0)];
        order["openid"] = orders.text(1);
        order["used"] = orders.integer(2) != 0;
        order["gold"] = static_cast<int>(orders.integer(3));
    }
    return record;
}

// The UNIQUE column yields one row at most. SQLite compares text byte by byte by default, so
// "Anna" and "anna" are two nicknames.
std::optional<std::uint32_t> SqliteStore::uidByNickname(const std::string& nickname) {
    auto& row = statement("SELECT uid FROM players WHERE nickname = ?");
    row.bind(nickname);
    if (!row.row()) return std::nullopt;
    return static_cast<std::uint32_t>(row.integer(0));
}

std::optional<std::uint32_t> SqliteStore::drawOwner(std::uint32_t drawId) {
    auto& row = statement("SELECT uid FROM draws WHERE id = ?");
    row.bind(drawId);
    if (!row.row()) return std::nullopt;
    return static_cast<std::uint32_t>(row.integer(0));
}

// Looks through the orders of all players, since an order id may exist only once in the whole
// store.
bool SqliteStore::orderExists(const std::string& orderId) {
    auto& row = statement("SELECT 1 FROM orders WHERE id = ?");
    row.bind(orderId);
    return row.row();
}

// Reads the counter and raises it within the caller's transaction: with 1001 stored it returns
// 1001 and stores 1002. A rollback undoes the raise together with the new player, and the next
// call gets the same number again.
std::uint32_t SqliteStore::takeUid() {
    auto& row = statement("SELECT value FROM meta WHERE key = 'next_uid'");
    std::uint32_t uid = kFirstUid;
    if (row.row()) uid = static_cast<std::uint32_t>(row.integer(0));
    // The uid is returned even when the raise failed. The flag then stops the commit, so the
    // number cannot be handed out twice.
    if (!reserveUidsBelow(uid + 1)) m_failed = true;
    return uid;
}

bool SqliteStore::reserveUidsBelow(std::uint32_t uid) {
    // max() means the counter never goes down: with 1050 stored, a call with 1020 leaves 1050. A
    // failure is only returned and m_failed stays as it was, so the caller has to act on it.
    auto& raise = statement("UPDATE meta SET value = max(value, ?) WHERE key = 'next_uid'");
    raise.bind(uid);
    return raise.run();
}

// Both records must be whole, as a child member absent from `after` counts as emptied and its rows
// are deleted. The insert turns into an update only when the uid exists; a nickname held by
// another uid, or gold above 2147483647, makes the write fail.
bool SqliteStore::savePlayer(const Json::Value& before, const Json::Value& after) {
    // Json conversions throw when a value has the wrong type or range, such as text in "gold".
    // Writes made before the throw stay in the open transaction, and m_failed keeps them from
    // being committed.
    try {
        const std::uint32_t uid = after["uid"].asUInt();
        if (before.isNull() || withoutChildren(before) != withoutChildren(after)) {
            auto& write = statement(
                "INSERT INTO players(uid, nickname, mac, gold, best_score, paid, first_pay_claimed, "
                "first_pay_claim_time, invited_by, invite_count, chances, extra_chance_day, profile) "
                "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET "
                "nickname = excluded.nickname, mac = excluded.mac, gold = excluded.gold, "
                "best_score = excluded.best_score, paid = excluded.paid, first_pay_claimed = excluded.first_pay_claimed, "
                "first_pay_claim_time = excluded.first_pay_claim_time, invited_by = excluded.invited_by, "
                "invite_count = excluded.invite_count, chances = excluded.chances, "
                "extra_chance_day = excluded.extra_chance_day, profile = excluded.profile");
            write.bind(uid).bind(after["nickname"].asString()).bind(after["mac"].asString());
            write.bind(after["gold"].asUInt()).bind(after["bestScore"].asUInt());
            write.bind(integer(after["paid"])).bind(integer(after["firstPayClaimed"]));
            if (after.isMember("firstPayClaimTime")) {
                write.bind(after["firstPayClaimTime"].asInt64());
            } else {
                write.bindNull();
            }
            write.bind(after["invitedBy"].asUInt()).bind(after["inviteCount"].asUInt()).bind(after["chances"].asInt());
            write.bind(after["extraChanceDay"].asString());
            // Anything but an object, a missing profile included, is stored as NULL, and player()
            // then leaves the member out.
            if (after["profile"].isObject()) {
                write.bind(compactJson(after["profile"]));
            } else {
                write.bindNull();
            }
            if (!write.run()) return m_failed = true, false;
        }
        if (!writeChildren(uid, before, after)) return m_failed = true, false;
        return true;
    } catch (const Json::Exception& error) {
        std::fprintf(stderr, "korvath-server: store: a player record does not fit: %s\n", error.what());
        m_failed = true;
        return false;
    }
}

// A list that differs is replaced as a whole: its rows are deleted and the new list inserted.
// Going from three draws to four deletes three rows and inserts four; an unchanged list costs no
// query.
bool SqliteStore::writeChildren(std::uint32_t uid, const Json::Value& before, const Json::Value& after) {
    // For a new player `before` is null and every list counts as changed.
    const auto changed = [&](const char* name) { return before.isNull() || before[name] != after[name]; };
    const auto clear = [&](const char* sql) {
        auto& remove = statement(sql);
        remove.bind(uid);
        return remove.run();
    };
    // After the first failure the loops run on, but ok keeps further statements from being
    // executed.
    bool ok = true;
    if (changed("inviteClaimed")) {
        ok = ok && clear("DELETE FROM invite_claims WHERE uid = ?");
        for (const Json::Value& tier : after["inviteClaimed"]) {
            // The primary key holds each tier once and duplicates are skipped: [3, 1, 3] is stored
            // as two rows and read back by player() as [1, 3].
            auto& insert = statement("INSERT OR IGNORE INTO invite_claims(uid, tier) VALUES(?, ?)");
            ok = ok && insert.bind(uid).bind(tier.asInt()).run();
        }
    }
    if (changed("warAwards")) {
        ok = ok && clear("DELETE FROM war_awards WHERE uid = ?");
        for (const Json::Value& amount : after["warAwards"]) {
            auto& insert = statement("INSERT OR IGNORE INTO war_awards(uid, amount) VALUES(?, ?)");
            ok = ok && insert.bind(uid).bind(amount.asInt()).run();
        }
    }
    if (changed("signs")) {
        ok = ok && clear("DELETE FROM sign_months WHERE uid = ?");
        const Json::Value& signs = after["signs"];
        for (const std::string& month : signs.getMemberNames()) {
            const Json::Value& record = signs[month];
            auto& insert =
                statement("INSERT INTO sign_months(uid, month, signed, patched, received) VALUES(?, ?, ?, ?, ?)");
            insert.bind(uid).bind(month);
            // The names stand in the order of the last three parameters, because bind() fills by
            // position. A list that is missing or not an array is stored as an empty array, since
            // the columns do not allow NULL.
            for (const char* list : {"signed", "patched", "received"})
                insert.bind(compactJson(record[list].isArray() ? record[list] : Json::Value(Json::arrayValue)));
            ok = ok && insert.run();
        }
    }
    if (changed("draws")) {
        ok = ok && clear("DELETE FROM draws WHERE uid = ?");
        // Numbers the draws from 0 in array order, which is the order player() reads them back in.
        std::int64_t position = 0;
        for (const Json::Value& draw : after["draws"]) {
            auto& insert = statement(
                "INSERT INTO draws(id, uid, position, round_time, prize, obj, addrinfo, gold, claimed, address) "
                "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            insert.bind(draw["id"].asUInt()).bind(uid).bind(position++).bind(draw["round_time"].asString());
            insert.bind(draw["prize"].asInt()).bind(draw["obj"].asInt()).bind(draw["addrinfo"].asInt());
            insert.bind(draw["gold"].asInt()).bind(integer(draw["claimed"]));
            if (draw["address"].isObject()) {
                insert.bind(compactJson(draw["address"]));
            } else {
                insert.bindNull();
            }
            ok = ok && insert.run();
        }
    }
    if (changed("orders")) {
        ok = ok && clear("DELETE FROM orders WHERE uid = ?");
        const Json::Value& orders = after["orders"];
        for (const std::string& id : orders.getMemberNames()) {
            const Json::Value& order = orders[id];
            auto& insert = statement("INSERT INTO orders(id, uid, openid, used, gold) VALUES(?, ?, ?, ?, ?)");
            ok = ok && insert.bind(id).bind(uid).bind(order["openid"].asString()).bind(integer(order["used"]))
                           .bind(order["gold"].asInt()).run();
        }
    }
    return ok;
}

// seq grows with each insert, so the order of the calls is the order of the wins.
bool SqliteStore::addWin(const WinLine& win) {
    auto& insert = statement("INSERT INTO wins(nickname, prize) VALUES(?, ?)");
    if (insert.bind(win.nickname).bind(win.prize).run()) return true;
    m_failed = true;
    return false;
}

std::vector<RankLine> SqliteStore::rank(int offset, int count) {
    // The sort order matches the index players_by_score, so SQLite can walk the index and stop
    // after the page. With scores 1001: 50, 1003: 50 and 1005: 70 the order is 1005, 1001, 1003,
    // and rank(1, 2) returns the last two. SQLite takes a negative limit as no limit.
    auto& rows = statement("SELECT uid, nickname, best_score FROM players ORDER BY best_score DESC, uid LIMIT ? OFFSET ?");
    rows.bind(count).bind(offset);
    std::vector<RankLine> lines;
    while (rows.row())
        lines.push_back({static_cast<std::uint32_t>(rows.integer(0)), rows.text(1),
                         static_cast<std::uint32_t>(rows.integer(2))});
    return lines;
}

std::vector<WinLine> SqliteStore::latestWins(int count) {
    auto& rows = statement("SELECT nickname, prize FROM wins ORDER BY seq DESC LIMIT ?");
    rows.bind(count);
    std::vector<WinLine> lines;
    while (rows.row()) lines.push_back({rows.text(0), static_cast<int>(rows.integer(1))});
    return lines;
}

Json::Value SqliteStore::document() {
    Json::Value root(Json::objectValue);
    root["players"] = Json::Value(Json::objectValue);
    // The uids are collected first, so this cursor has finished before player() runs its own
    // queries for each of them.
    std::vector<std::uint32_t> uids;
    {
        auto& rows = statement("SELECT uid FROM players ORDER BY uid");
        while (rows.row()) uids.push_back(static_cast<std::uint32_t>(rows.integer(0)));
    }
    for (std::uint32_t uid : uids) {
        if (auto record = player(uid)) root["players"][std::to_string(uid)] = *record;
    }
    auto& next = statement("SELECT value FROM meta WHERE key = 'next_uid'");
    if (next.row()) root["nextUid"] = static_cast<std::uint32_t>(next.integer(0));
    root["wins"] = Json::Value(Json::arrayValue);
    // Oldest first, unlike latestWins(): ImportStateFile() adds wins in array order, so this order
    // survives an import.
    auto& wins = statement("SELECT nickname, prize FROM wins ORDER BY seq");
    while (wins.row()) {
        Json::Value win(Json::objectValue);
        win["nickname"] = wins.text(0);
        win["prize"] = static_cast<int>(wins.integer(1));
        root["wins"].append(win);
    }
    return root;
}

}  // namespace korvath::server
