// krdpack: content/tables/<Table>.json -> <out>/data/<Table>.KRD, with an optional check of
// the whole pack first. Usage:
//   krdpack --in <tables folder> --out <resource root> [--check] [--fixture] [--check-only]
//           [--wordfilter <wordfilter.txt>] [--manifest <content/art/manifest.json>]
#include "Diagnostics.h"
#include "JsonFlattener.h"
#include "KrdWriter.h"
#include "ManifestCheck.h"
#include "PackChecker.h"
#include "WordFilterCheck.h"

#include <json/reader.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// Turns the JSON tables into KRD files in stages: parse the arguments, load the tables, check,
// then write. The stages share one Diagnostics, and an error recorded in it before writing starts
// means no table is written. The word filter is checked whenever its path is given, while the
// manifest is read only when checking is on. The exit code is 0 on success, 1 for content or write
// errors and 2 for bad arguments.
int main(int argc, char** argv) {
    std::string in;
    std::string out;
    std::string wordFilter;
    std::string manifest;
    bool check = false;
    bool write = true;
    krdpack::CheckOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that needs a value but comes last fails the i + 1 test and falls through to
        // the unknown-argument error.
        if (argument == "--in" && i + 1 < argc) in = argv[++i];
        else if (argument == "--out" && i + 1 < argc) out = argv[++i];
        else if (argument == "--check") check = true;
        else if (argument == "--wordfilter" && i + 1 < argc) wordFilter = argv[++i];
        else if (argument == "--manifest" && i + 1 < argc) manifest = argv[++i];
        else if (argument == "--fixture") options.fixture = true;
        else if (argument == "--check-only") check = true, write = false;
        else {
            std::fprintf(stderr, "krdpack: unknown argument %s\n", argument.c_str());
            return 2;
        }
    }
    // An output folder is required only when writing, so --check-only runs without --out.
    if (in.empty() || (write && out.empty())) {
        std::fprintf(stderr, "usage: krdpack --in <tables folder> --out <resource root> [--check] [--fixture]\n");
        return 2;
    }

    krdpack::Diagnostics diagnostics;
    krdpack::Pack pack;
    for (const krd::TableSchema* schema : krd::kAllTables) {
        const std::string path = in + "/" + std::string(schema->table) + ".json";
        auto table = krdpack::loadTable(*schema, path, diagnostics);
        pack.tables[schema] = table ? std::move(*table) : krdpack::Table{schema, path, {}};
    }
    if (!wordFilter.empty()) {
        std::ifstream file(wordFilter, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) diagnostics.error(wordFilter, "cannot be read");
        else krdpack::checkWordFilter(text.str(), wordFilter, diagnostics);
    }
    // Indexing and cross-table checks wait for an error-free load; otherwise rows absent after a
    // failed load would show up as broken references.
    if (!diagnostics.failed()) {
        pack.index();
        if (check) krdpack::checkPack(pack, options, diagnostics);
        if (check && !manifest.empty()) {
            std::ifstream file(manifest, std::ios::binary);
            Json::Value root;
            Json::CharReaderBuilder builder;
            std::string errors;
            if (!Json::parseFromStream(builder, file, &root, &errors)) diagnostics.error(manifest, "malformed JSON: " + errors);
            else krdpack::checkManifest(pack, root, diagnostics);
        }
    }
    for (const std::string& line : diagnostics.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    // Tested again because the checks above may have added errors since loading.
    if (diagnostics.failed()) {
        std::fprintf(stderr, "krdpack: %d error(s); no table written\n", diagnostics.errorCount());
        return 1;
    }
    if (!write) return 0;
    for (const auto& [schema, table] : pack.tables) {
        const std::string path = out + "/" + std::string(schema->file);
        if (!krdpack::writeTable(table, path)) {
            std::fprintf(stderr, "krdpack: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
