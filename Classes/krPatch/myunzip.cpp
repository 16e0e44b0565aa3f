/*
 * Unpacks a ZIP in two passes over its entries. The first, checkEntries, reads only headers and
 * adds up the declared sizes; the second, readFile, writes one entry per call and counts the bytes
 * that really come out. Both fetch the header through currentEntry and rely on minizip's current
 * position, which only unZIPFile and checkEntries move. Files land in folders that makeFolder
 * builds and checks for links.
 */
#include "krPatch/myunzip.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "krPatch/PatchPath.h"

#include <unzip.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr unsigned long kDosDirectoryAttribute = 0x10;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct EntryInfo {
    std::string name;
    unz_file_info64 info{};
    bool isFolder() const {
        // Either sign is enough: an entry named "img/" counts as a folder even without the
        // attribute.
        return (info.external_fa & kDosDirectoryAttribute) != 0 || (!name.empty() && name.back() == '/');
    }
};

// The current entry's header; false when it cannot be read or its name is longer than accepted.
bool currentEntry(unzFile archive, EntryInfo& entry) {
    // This first call asks for no name, only the header, so the length can be tested before the
    // name is copied into the fixed buffer.
    if (unzGetCurrentFileInfo64(archive, &entry.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (entry.info.size_filename > kMaxPatchNameBytes) {
        engine::Log::warn("unzip: entry name of %lu bytes refused", static_cast<unsigned long>(entry.info.size_filename));
        return false;
    }
    std::array<char, kMaxPatchNameBytes + 1> name{};
    if (unzGetCurrentFileInfo64(archive, &entry.info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The length comes from the header, not from a terminator, so a zero byte inside the name is
    // kept and IsSafeEntryName refuses it as a control byte.
    entry.name.assign(name.data(), entry.info.size_filename);
    return true;
}

// Covers an exit by exception, such as a failed chunk allocation; the normal path in readFile
// releases the handle and closes it itself to see the result.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};


}  // namespace

myunzip::myunzip() : myunzip(PatchFolder(engine::FileUtils::getInstance().writablePath())) {}

myunzip::myunzip(std::string root, uint64_t maxTotalBytes) : m_root(std::move(root)), m_maxTotalBytes(maxTotalBytes) {}

bool myunzip::unZIPFile(const std::string& path) {
    // Both counters start over, so one object can unpack several archives, each with the full cap.
    m_iCount = 0;
    m_written = 0;
    unzFile archive = unzOpen64(path.c_str());
    if (!archive) {
        engine::Log::warn("unzip: cannot open %s", path.c_str());
        return false;
    }
    bool ok = checkEntries(archive);
    for (int found = ok ? unzGoToFirstFile(archive) : UNZ_END_OF_LIST_OF_FILE; ok && found == UNZ_OK;
         found = unzGoToNextFile(archive)) {
        ok = readFile(archive);
        if (ok) ++m_iCount;
    }
    unzClose(archive);
    return ok;
}

bool myunzip::checkEntries(void* handle) const {
    unzFile archive = static_cast<unzFile>(handle);
    uint64_t declared = 0;
    int found = unzGoToFirstFile(archive);
    for (; found == UNZ_OK; found = unzGoToNextFile(archive)) {
        EntryInfo entry;
        if (!currentEntry(archive, entry)) return false;
        if (!IsSafeEntryName(entry.name)) {
            engine::Log::warn("unzip: entry \"%s\" would leave the patch folder", entry.name.c_str());
            return false;
        }
        // With a cap of 256 MiB, entries declared as 200 and 100 MiB fail at the second, before
        // anything is written.
        declared += entry.info.uncompressed_size;
        if (declared > m_maxTotalBytes) {
            engine::Log::warn("unzip: archive unpacks to more than %llu bytes", static_cast<unsigned long long>(m_maxTotalBytes));
            return false;
        }
    }
    // Only the end of the list is success; another code means that the walk broke off early.
    return found == UNZ_END_OF_LIST_OF_FILE;
}

std::string myunzip::makeFolder(const std::string& relative) const {
    std::error_code ec;
    fs::create_directories(m_root, ec);
    // canonical needs an existing path, so the root is made first; if that failed, this call sets
    // ec. Links in the root path itself are resolved here, and only those below it are refused.
    const fs::path root = fs::canonical(m_root, ec);
    if (ec) return {};
    // One segment at a time, so a link already in the folder is never followed, not even to
    // make an empty folder behind it.
    fs::path folder = root;
    for (const fs::path& segment : fs::path(relative)) {
        // A trailing "/" shows up as an empty last element. An empty relative name skips the loop
        // body and gives the root.
        if (segment.empty()) continue;
        folder /= segment;
        // Tested before is_directory, which would follow the link and accept its target.
        if (fs::is_symlink(folder, ec)) {
            engine::Log::warn("unzip: \"%s\" passes through a link, refused", relative.c_str());
            return {};
        }
        if (!fs::is_directory(folder, ec) && !fs::create_directory(folder, ec)) return {};
    }
    return folder.string();
}

bool myunzip::readFile(void* handle) {
    unzFile archive = static_cast<unzFile>(handle);
    EntryInfo entry;
    if (!currentEntry(archive, entry)) return false;
    if (entry.isFolder()) return !makeFolder(entry.name).empty();

    // getPath returns a name without "/" whole, so "a.png" would become a folder; the comparison
    // turns that case into the root.
    const std::string folder = makeFolder(getPath(entry.name) == entry.name ? std::string() : getPath(entry.name));
    if (folder.empty()) return false;
    const std::string target = JointPath(folder, getFileName(entry.name));
    std::error_code linkError;
    if (fs::is_symlink(target, linkError)) {
        engine::Log::warn("unzip: %s is a link, not replaced", target.c_str());
        return false;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "w+b"));
    // Kept apart from ok so that the cleanup below removes only a file opened here.
    const bool created = file != nullptr;
    bool ok = created;
    if (!ok) engine::Log::warn("unzip: cannot create %s", target.c_str());
    uint64_t entryBytes = 0;
    std::vector<char> chunk(kChunkBytes);
    while (ok) {
        const int read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (read <= 0) {
            ok = read == 0;
            break;
        }
        entryBytes += static_cast<uint64_t>(read);
        m_written += static_cast<uint64_t>(read);
        // The cap is tested before fwrite, so the chunk that crosses it is not written.
        ok = m_written <= m_maxTotalBytes &&
             std::fwrite(chunk.data(), 1, static_cast<std::size_t>(read), file.get()) == static_cast<std::size_t>(read);
    }
    // A CRC that does not match the bytes read is reported by the close.
    const bool crcOk = unzCloseCurrentFile(archive) == UNZ_OK;
    // minizip compares the CRC only once an entry has been read to its end; the byte count also
    // catches one that stopped short.
    ok = ok && crcOk && entryBytes == entry.info.uncompressed_size;
    // fclose stands left of && so that it runs whatever ok says, and before the remove, since
    // Windows does not delete a file opened this way.
    if (file) ok = std::fclose(file.release()) == 0 && ok;
    if (!ok && created) {
        engine::Log::warn("unzip: entry \"%s\" did not unpack whole", entry.name.c_str());
        std::error_code ec;
        fs::remove(target, ec);
    }
    return ok;
}
