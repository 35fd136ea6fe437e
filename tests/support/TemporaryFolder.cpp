#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Files.h"

namespace ember {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "emberhorn-test-XXXXXX") {
    if (!mkdtemp(path.data())) {
        throw FileError::FromErrno("create", path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ember
