#pragma once

#include <string>

#include "engine/platform/FileDescriptor.h"

namespace ember {

/// A new empty folder, which goes with all that is in it at the end of the scope. It stays locked while its
/// owner lives: a test that crashed or was killed never reaches its end, so the next one to make a folder
/// removes those whose lock the system has let go.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string PathOf(const std::string& name) const { return path + "/" + name; }

    /// Removes every abandoned folder in the folder for temporary files; each process does it once on its
    /// own, at its first folder.
    static void RemoveAbandoned();

private:
    std::string path;
    FileDescriptor lock;
};

}  // namespace ember
