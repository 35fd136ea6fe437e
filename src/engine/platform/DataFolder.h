#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ember {

class PreferenceStore;
struct Settings;

/// The folder in which a running game keeps its preferences, settings and caches. A program opens one at
/// start and keeps it to the end; while it is open, no other game can open the same folder.
class DataFolder {
public:
    /// Creates the folder if need be. Throws FileError when it cannot, or when another game has it open.
    explicit DataFolder(const std::string& path);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "emberhorn" in the user's XDG data folder.
    static std::string DefaultPath();

    /// False when the game could not open one, and so keeps nothing.
    static bool IsOpen() { return current != nullptr; }

    /// The absolute path of the open folder. Throws when none is open.
    static const std::string& Path();

    /// The path of a file in the open folder. Throws for a name that leads out of it.
    static std::string PathOf(std::string_view name);

    /// The path of a downloaded table file, which lives in a folder of its own.
    static std::string TablePathOf(std::string_view name);

    /// What Preferences and Settings::Current stand on. Each is read from its file on first use.
    static PreferenceStore& OpenPreferences();
    static Settings& OpenSettings();

private:
    struct Contents;

    static Contents& Current();

    static inline DataFolder* current = nullptr;

    std::unique_ptr<Contents> contents;
};

}  // namespace ember
