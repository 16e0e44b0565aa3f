// The patch server's side of the patch downloader: plain files (the patch list and the archives)
// served by GET under "/Patch/" from one folder. Names must be plain relative names; anything
// else, and anything that is not a regular file in the folder, is 404.
#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace korvath::server {

void ServePatchFolder(httplib::Server& http, const std::filesystem::path& folder, bool logRequests);

}  // namespace korvath::server
