// A temporary folder removed with everything in it when the owner goes away.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with "/".
    const std::string& path() const { return m_path; }
    // Writes a file below the folder (creating sub-folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::string m_path;
};

}  // namespace testsupport
