/*
 * Opens one data folder for the program, locks it against other games, and gives out paths and
 * stores inside it. The constructor creates the folder, takes the lock, moves old table files and
 * only then publishes itself through the static pointer. The static methods reach the open folder
 * through Current, which throws when there is none. Preferences and settings are loaded on first
 * request and live as long as the folder object.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

namespace ember {
namespace {

constexpr std::string_view FOLDER_NAME = "emberhorn";
constexpr std::string_view LOCK_FILE = "game.lock";
constexpr std::string_view PREFERENCE_FILE = "preferences.dat";
constexpr std::string_view TABLE_FOLDER = "tables";
constexpr std::string_view TABLE_EXTENSION = ".dat";
constexpr mode_t LOCK_FILE_MODE = 0600;

/// The system lets go of the lock with the process, so a crash leaves nothing to clean up.
class FolderLock {
public:
    // The lock belongs to the open file, not to the file's existence, so a leftover lock file
    // blocks nobody. LOCK_NB fails at once instead of waiting, and O_CLOEXEC keeps programs
    // started from here from inheriting the lock.
    explicit FolderLock(const std::string& folder)
        : file(open(Files::PathInside(folder, LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
                    LOCK_FILE_MODE)) {
        if (file.IsOpen() && flock(file.Number(), LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        if (errno == EWOULDBLOCK) {
            throw FileError(
                fmt::format("Another Emberhorn is already running on the data folder {}", folder));
        }
        throw FileError::FromErrno("use the data folder", folder);
    }

private:
    FileDescriptor file;
};

/// An installation from before the table folder kept its downloaded tables beside the preferences: they are
/// moved in, each in one step, so that none is downloaded again. One that cannot be moved is only downloaded
/// again.
void MoveOldTableFiles(const std::string& folder, const std::string& tables) {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        // For example, items.dat moves to tables/items.dat, while preferences.dat and game.lock
        // stay. Subfolders are not searched, so files already in the table folder are not touched.
        if (entry.is_regular_file(error) && path.extension() == TABLE_EXTENSION &&
            path.filename() != PREFERENCE_FILE) {
            std::filesystem::rename(path, std::filesystem::path(tables) / path.filename(), error);
        }
    }
}

}  // namespace

struct DataFolder::Contents {
    explicit Contents(const std::string& folder) : path(folder), lock(folder) {}

    std::string path;
    // Declared before the stores, so it is destroyed after them: the folder stays locked until
    // both are gone.
    FolderLock lock;
    std::optional<PreferenceStore> preferences;
    std::optional<Settings> settings;
};

DataFolder::DataFolder(const std::string& path) {
    Files::CreateFolders(path);
    // The folder must exist before canonical can resolve it. The absolute result stays valid if
    // the working directory changes.
    contents = std::make_unique<Contents>(std::filesystem::canonical(path).string());
    if (current) {
        throw InvalidOperationError("A data folder is already open");
    }
    const std::string tables = Files::PathInside(contents->path, TABLE_FOLDER);
    Files::CreateFolders(tables);
    MoveOldTableFiles(contents->path, tables);
    // Comes last, so a constructor that throws leaves the pointer as it was; the destructor, which
    // would clear it, does not run in that case.
    current = this;
}

DataFolder::~DataFolder() {
    current = nullptr;
}

std::string DataFolder::DefaultPath() {
    // XDG says to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return fmt::format("{}/{}", dataHome, FOLDER_NAME);
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        // With no usable XDG_DATA_HOME and HOME set to /home/user, the result is
        // /home/user/.local/share/emberhorn.
        return fmt::format("{}/.local/share/{}", home, FOLDER_NAME);
    }
    throw FileError("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

const std::string& DataFolder::Path() {
    return Current().path;
}

std::string DataFolder::PathOf(std::string_view name) {
    return Files::PathInside(Path(), name);
}

std::string DataFolder::TablePathOf(std::string_view name) {
    // The name is held to the table folder, not just the data folder, so "../preferences.dat" is
    // refused.
    return Files::PathInside(PathOf(TABLE_FOLDER), name);
}

PreferenceStore& DataFolder::OpenPreferences() {
    std::optional<PreferenceStore>& preferences = Current().preferences;
    // If loading throws, the optional stays empty and the next call tries again.
    return preferences ? *preferences : preferences.emplace(PathOf(PREFERENCE_FILE));
}

Settings& DataFolder::OpenSettings() {
    std::optional<Settings>& settings = Current().settings;
    return settings ? *settings : settings.emplace(Settings::Load(Path()));
}

DataFolder::Contents& DataFolder::Current() {
    if (!current) {
        throw InvalidOperationError("No data folder is open");
    }
    return *current->contents;
}

}  // namespace ember
