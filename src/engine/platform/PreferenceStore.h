#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ember {

/// The entries behind Preferences and their file. The file is owner-only, replaced in one step and ends in
/// a checksum; one that does not check out is set aside and reported, and the store starts empty.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Throws FileError when the file is there but cannot be read.
    explicit PreferenceStore(std::string path);

    /// Flushes.
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

    /// Writes the file when anything has changed. On a full or read-only disk the changes wait for the next
    /// flush, and the fault is reported; any other failure throws FileError.
    void Flush();

private:
    std::string path;
    Entries entries;
    bool isChanged = false;
};

}  // namespace ember
