// What every save file shares, whatever its form: a read that tells a missing file from one that
// exists but cannot be read, and from one that reads but is not a whole file of its kind (set
// aside under another name, so the game can start afresh without destroying what may still be
// recovered). Writes go through engine::FileUtils::writeFileAtomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SavedFile {

// SetAside: the file was not whole; it now lives under SetAsideName.
enum class Status { Loaded, Missing, Unreadable, SetAside };

// The first of "<path>.damaged", "<path>.damaged1", ... that does not exist yet.
std::string SetAsideName(const std::string& path);

// Reads at most `fileSize` + 1 bytes into `image` (so a long file shows as one) and asks `whole`
// whether they are a file of its kind; `image` is meaningful only when Loaded. A file that is
// not whole and cannot be set aside counts as Unreadable.
Status Read(const std::string& path, std::size_t fileSize, const std::function<bool(const std::vector<uint8_t>&)>& whole,
            std::vector<uint8_t>& image);

}  // namespace SavedFile
