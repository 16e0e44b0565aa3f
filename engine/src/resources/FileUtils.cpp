/*
 * Turns resource names into full paths, reads whole files and writes files so that a reader never
 * meets a half-written one. Lookups go through resolve(), which accepts absolute paths only below
 * the resource or writable folder and relative names only without ".." parts. Relative names are
 * tried in the search paths in order, then in the resource root. The roots and search paths are
 * stored with a trailing slash, so paths are built by plain joining.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Full paths handed out are read back as paths, so the roots must not depend on the working folder.
std::string absoluteFolder(std::string path) {
    // An empty path stays empty and so means "no folder"; underRoots and resolveWritableFirst test
    // for that.
    if (path.empty()) return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // Normalising removes "." and ".." parts, which the prefix comparison in underRoots depends
    // on.
    return withSlash(ec ? std::move(path) : absolute.lexically_normal().string());
}

std::string defaultResourceRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("KORVATH_RESOURCES"); env && *env) return absoluteFolder(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "Resources/";
    return withSlash((exe.parent_path() / "Resources").string());
}

bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file passes, while folders and dangling
    // links do not.
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : m_resourceRoot(defaultResourceRoot()) {}

void FileUtils::setResourceRoot(std::string root) { m_resourceRoot = absoluteFolder(std::move(root)); }

void FileUtils::setSearchPaths(std::vector<std::string> relativeFolders) {
    m_searchPaths.clear();
    for (auto& folder : relativeFolders) {
        if (isSafeRelativeName(folder)) m_searchPaths.push_back(withSlash(std::move(folder)));
        else Log::warn("FileUtils: search path refused: %s", folder.c_str());
    }
}

// Compares whole parts between separators: "a/../b" is refused, "a..b" is accepted. A backslash
// separates too, so "a\..\b" is also refused.
bool FileUtils::isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void FileUtils::setWritablePath(std::string path) {
    m_writablePath = absoluteFolder(std::move(path));
    std::error_code ec;
    fs::create_directories(m_writablePath, ec);
    // The path stays set even when the folder cannot be made.
    if (ec) Log::warn("FileUtils: cannot create the writable folder %s", m_writablePath.c_str());
}

bool FileUtils::underRoots(const std::string& absolute) const {
    auto within = [&](const std::string& root) {
        // The root's trailing slash keeps "/data/res/" from matching "/data/resources/x". The rest
        // must pass the name check as well, so "/data/res/../x" and the bare root are refused.
        return !root.empty() && absolute.compare(0, root.size(), root) == 0 &&
               isSafeRelativeName(std::string_view(absolute).substr(root.size()));
    };
    return within(m_resourceRoot) || within(m_writablePath);
}

// Returns the full path of an existing regular file, or an empty string. reportMissing governs
// only the note about absent files; refused names are logged on every call.
std::string FileUtils::resolve(std::string_view nameOrPath, bool reportMissing) {
    std::string name(nameOrPath);
    if (!name.empty() && name.front() == '/') {
        if (!underRoots(name)) {
            Log::warn("FileUtils: path outside the resource and writable folders refused: %s", name.c_str());
            return {};
        }
        if (isRegularFile(name)) return name;
        if (reportMissing) noteMissing(name);
        return {};
    }
    if (!isSafeRelativeName(name)) {
        Log::warn("FileUtils: resource name refused: %s", name.c_str());
        return {};
    }
    for (const auto& folder : m_searchPaths) {
        // The first folder that has the file wins, so the order given to setSearchPaths is the
        // priority.
        std::string candidate = m_resourceRoot + folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = m_resourceRoot + name;
    if (isRegularFile(candidate)) return candidate;
    if (reportMissing) noteMissing(name);
    return {};
}

std::string FileUtils::fullPathForFilename(std::string_view name) { return resolve(name, true); }

std::string FileUtils::resolveWritableFirst(std::string_view name) {
    // Absolute paths fail this check and go straight to the ordinary lookup, which handles both
    // roots.
    if (isSafeRelativeName(name) && !m_writablePath.empty()) {
        std::string candidate = m_writablePath + std::string(name);
        if (isRegularFile(candidate)) return candidate;
    }
    return fullPathForFilename(name);
}

// ok becomes true only after a complete read, so an empty file (ok, no bytes) can be told from a
// failed one.
FileData FileUtils::getFileData(std::string_view nameOrPath) {
    FileData data;
    std::string path = resolve(nameOrPath, true);
    if (path.empty()) return data;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Log::warn("FileUtils: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return data;
    }
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    if (size < 0) {
        std::fclose(file);
        Log::warn("FileUtils: cannot read %s", path.c_str());
        return data;
    }
    data.bytes.resize(static_cast<std::size_t>(size));
    std::size_t read = size > 0 ? std::fread(data.bytes.data(), 1, data.bytes.size(), file) : 0;
    std::fclose(file);
    if (read != data.bytes.size()) {
        Log::warn("FileUtils: short read of %s", path.c_str());
        // Part of a file is discarded rather than handed out.
        data.bytes.clear();
        return data;
    }
    data.ok = true;
    return data;
}

std::string FileUtils::getStringFromFile(std::string_view nameOrPath) {
    return std::string(getFileData(nameOrPath).text());
}

bool FileUtils::isFileExist(std::string_view nameOrPath) { return !resolve(nameOrPath, false).empty(); }

// The data goes to a temporary file beside the target, is flushed, and is then renamed over it.
// Until the rename succeeds the old file stays as it was.
bool FileUtils::writeFileAtomically(const std::string& path, const void* data, std::size_t size) {
    // Every writer stages in a temporary of its own: "<path>.tmp" made exclusively, or, while
    // another writer (or a crashed one) holds that file, a unique "<path>.tmp.XXXXXX". Anything
    // but a file in the staging name's place is not written around.
    std::string temp = path + ".tmp";
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        // O_EXCL makes the open fail with EEXIST if the name is taken, so two writers never share
        // a staging file.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
        struct stat held {};
        if (::lstat(temp.c_str(), &held) != 0) continue;  // renamed away meanwhile: try again
        if (!S_ISREG(held.st_mode)) {
            // Sets the reason for the warning below again, since lstat has run in between.
            errno = EEXIST;
            break;
        }
        temp += ".XXXXXX";
        // mkostemp fills in the X characters inside temp itself, so the later rename and unlink
        // use the real name.
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        // mkostemp makes the file private; saved files keep the usual mode.
        if (fd >= 0) ::fchmod(fd, 0644);
        break;
    }
    if (fd < 0) {
        Log::warn("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    bool ok = true;
    while (done < size) {
        // write may take fewer bytes than asked; the loop goes on from done. An interrupted call
        // is repeated.
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename; otherwise a crash could leave the final name pointing at
    // incomplete data.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left of && so that the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // Logged before unlink, which may change errno.
        Log::warn("FileUtils: writing %s failed: %s", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

std::string FileUtils::moveAside(const std::string& path, const std::string& suffix) {
    std::error_code ec;
    std::string aside = path + suffix;
    // With suffix ".bad", "save" becomes "save.bad", then "save.bad.1", "save.bad.2" and so on.
    // exists() follows links and reports a dangling one as absent, hence the extra is_symlink
    // test.
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) aside = path + suffix + "." + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        Log::warn("FileUtils: cannot move %s aside: %s", path.c_str(), ec.message().c_str());
        return {};
    }
    return aside;
}

void FileUtils::noteMissing(std::string_view name) {
    std::string key(name);
    // Each missing name is logged once, however often it is asked for.
    if (std::find(m_missing.begin(), m_missing.end(), key) != m_missing.end()) return;
    m_missing.push_back(key);
    Log::warn("FileUtils: missing resource %s", key.c_str());
}

}  // namespace engine
