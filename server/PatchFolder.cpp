#include "server/PatchFolder.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace korvath::server {

namespace {

// Segments of [A-Za-z0-9._-] joined by "/", none empty, "." or "..".
bool isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        const bool portable = std::all_of(segment.begin(), segment.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        });
        if (segment.empty() || segment == "." || segment == ".." || !portable) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void ServePatchFolder(httplib::Server& http, const std::filesystem::path& folder, bool logRequests) {
    http.Get(R"(/Patch/(.+))", [folder, logRequests](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        if (!isPlainName(name) || !std::filesystem::is_regular_file(file, ec)) {
            response.status = 404;
        } else {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            response.set_content(bytes.str(), "application/octet-stream");
        }
        if (logRequests) std::fprintf(stderr, "korvath-server: GET /Patch/%s -> %d\n", name.c_str(), response.status);
    });
}

}  // namespace korvath::server
