// Resource and writable-folder access. Resource names resolve only inside the resource root
// (or the writable folder, for callers that ask); ".." components and foreign absolute paths
// are refused. Every missing resource is logged once and listed for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileData {
    std::vector<uint8_t> bytes;
    bool ok = false;
    std::size_t size() const { return bytes.size(); }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

class FileUtils {
public:
    static FileUtils& getInstance();

    // The resource root, made absolute with a trailing "/". Default: $KORVATH_RESOURCES, else <exe dir>/Resources/.
    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return m_resourceRoot; }
    // Extra folders below the root searched in order before the root itself (e.g. "hd/").
    void setSearchPaths(std::vector<std::string> relativeFolders);

    // Full path of a resource that exists, or "" (refused names and missing files; a miss is logged once).
    std::string fullPathForFilename(std::string_view name);
    // True when the name is a relative path with no ".." segment.
    static bool isSafeRelativeName(std::string_view name);

    // The writable folder, always ending with "/"; created on first set.
    void setWritablePath(std::string path);
    const std::string& writablePath() const { return m_writablePath; }
    // Renames a file to path + suffix, or path + suffix + ".1", ".2", ... when taken, so no
    // earlier kept copy is overwritten. The new path, or "" when the file could not be moved.
    static std::string moveAside(const std::string& path, const std::string& suffix);
    // The writable folder's copy of a resource if present, else the resource's full path.
    std::string resolveWritableFirst(std::string_view name);

    // Whole-file binary read of a resource name or an absolute path under one of the two roots.
    // A missing or unreadable file gives ok = false, no bytes, and one log line.
    FileData getFileData(std::string_view nameOrPath);
    std::string getStringFromFile(std::string_view nameOrPath);
    bool isFileExist(std::string_view nameOrPath);

    // Writes via a temporary file of its own in the same folder, fsync and rename: a crash leaves
    // the old file whole, and concurrent writers never share a temporary.
    static bool writeFileAtomically(const std::string& path, const void* data, std::size_t size);

    // Every resource name that was asked for and not found, in first-miss order.
    const std::vector<std::string>& missingResources() const { return m_missing; }
    void noteMissing(std::string_view name);
    void clearMissingResources() { m_missing.clear(); }

private:
    FileUtils();
    std::string resolve(std::string_view nameOrPath, bool reportMissing);
    bool underRoots(const std::string& absolute) const;

    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_missing;
};

}  // namespace engine
