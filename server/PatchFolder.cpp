/*
 * Registers a GET route that answers with files from one folder, reading each file whole into
 * memory for every request.
 */
#include "server/PatchFolder.h"

#include "krPatch/PatchPath.h"

#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace korvath::server {

void ServePatchFolder(httplib::Server& http, const std::filesystem::path& folder, bool logRequests) {
    // The handler outlives this call, so it holds its own copies of the folder and the flag.
    http.Get(R"(/Patch/(.+))", [folder, logRequests](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        // The name is checked first, so a refused name never reaches the disk. The error_code
        // makes a failed lookup a 404 instead of an exception.
        if (!IsPlainPatchName(name) || !std::filesystem::is_regular_file(file, ec)) {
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
