/*
 * Reads a JSON state file whole, then saves its players, wins and uid counter through SqliteStore
 * in one transaction. The file is renamed only after the commit, so a failed import leaves both
 * the file and the store's records as they were.
 */
#include "server/StateImport.h"

#include <json/reader.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace korvath::server {

void ImportStateFile(SqliteStore& store, const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    bool parsed = false;
    try {
        // The order matters: "players" is looked up only once the root is known to be an object,
        // as Json throws on a lookup in another type.
        parsed = in && Json::parseFromStream(builder, in, &root, &errors) && root.isObject() &&
                 root["players"].isObject();
    } catch (const Json::Exception& error) {
        errors = error.what();
    }
    if (!parsed) throw StoreError("cannot import " + name + ": it does not parse (" + errors + ")");

    if (!store.begin()) throw StoreError("cannot import " + name + ": the store cannot be written");
    std::uint32_t nextUid = 0;
    bool ok = true;
    try {
        const Json::Value none;
        for (const std::string& key : root["players"].getMemberNames()) {
            const Json::Value& record = root["players"][key];
            // The key must be the uid as text, "1001" for 1001. A mismatch abandons the whole
            // import.
            if (!record.isObject() || record["uid"].asString() != key) {
                ok = false;
                break;
            }
            // The counter must end above every imported uid: with 1040 as the highest it becomes
            // 1041. The file's own nextUid counts below if it is higher.
            nextUid = std::max(nextUid, record["uid"].asUInt() + 1);
            ok = ok && store.savePlayer(none, record);
        }
        for (const Json::Value& win : root["wins"])
            ok = ok && store.addWin({win["nickname"].asString(), win["prize"].asInt()});
        if (root["nextUid"].isUInt()) nextUid = std::max(nextUid, root["nextUid"].asUInt());
    } catch (const Json::Exception&) {
        ok = false;
    }
    ok = ok && store.reserveUidsBelow(nextUid);
    // When ok is false, commit() is skipped and the rollback below ends the transaction.
    if (!ok || !store.commit()) {
        store.rollback();
        throw StoreError("cannot import " + name + ": a record does not fit the store");
    }
    std::error_code error;
    std::filesystem::rename(file, name + ".imported", error);
    // The players are in the store now; a file left under its name is not read again.
    if (error) std::fprintf(stderr, "korvath-server: imported %s but cannot rename it: %s\n", name.c_str(),
                            error.message().c_str());
}

}  // namespace korvath::server
