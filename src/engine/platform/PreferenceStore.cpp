/*
 * Keeps typed values in a map and mirrors them to one text file. The constructor reads the file
 * through Parser, the setters change just the map and raise isChanged, and Flush turns the map
 * into text with Serialize and replaces the file. Serialize and Parser mirror each other, so a
 * change to the line format has to be made in both. The destructor flushes as well, which gives
 * unsaved changes a last attempt at the disk.
 */
#include "engine/platform/PreferenceStore.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Log.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "engine/platform/StorageFaults.h"

namespace ember {
namespace {

// The file is the heading, a line for each entry, and the checksum of all that. A line is the letter of
// its type, the key and the value; the last two are written as "length:bytes", so they may hold anything.
constexpr std::string_view HEADING = "emberhorn preferences 1\n";
// A letter's position is the variant's index: 0 for int, 1 for float, 2 for string. Reordering
// PreferenceStore::Value would break the match with ValueOf and with files already written.
constexpr std::string_view TYPE_LETTERS = "ift";

// Eight hexadecimal digits and a newline: 9 bytes whatever the content, which lets StripChecksum
// cut by length.
std::string ChecksumLine(std::string_view content) {
    return fmt::format("{:08x}\n", Encoding::Crc32(content));
}

// The int 12 under "level" becomes "i5:level2:12" and a newline: type, key length, key, value
// length, value.
std::string Serialize(const PreferenceStore::Entries& entries) {
    std::string content(HEADING);
    for (const auto& [key, value] : entries) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        content +=
            fmt::format("{}{}:{}{}:{}\n", TYPE_LETTERS[value.index()], key.size(), key, text.size(), text);
    }
    return content + ChecksumLine(content);
}

/// Reads a preference file, and throws ParseError at the first thing that is out of place.
class Parser {
public:
    explicit Parser(std::string_view file) : file(file) {}

    PreferenceStore::Entries Parse() {
        StripChecksum();
        Require(Take(HEADING.size()) == HEADING, "an unknown heading");

        PreferenceStore::Entries entries;
        while (offset < file.size()) {
            const char type = Take(1)[0];
            const std::string key(TakeCounted());
            entries[key] = ValueOf(type, TakeCounted());
            Require(Take(1) == "\n", "no end of line");
        }
        return entries;
    }

private:
    void Require(bool condition, std::string_view fault) const {
        if (!condition) {
            throw ParseError(fmt::format("{} at offset {}", fault, offset));
        }
    }

    void StripChecksum() {
        // For a file shorter than 9 bytes the subtraction wraps around and substr takes the whole
        // file; the empty rest then equals no checksum line, so this ends in ParseError too.
        const std::string_view content = file.substr(0, file.size() - ChecksumLine("").size());
        if (file.substr(content.size()) != ChecksumLine(content)) {
            throw ParseError("its checksum does not match");
        }
        file = content;
    }

    std::string_view Take(size_t count) {
        // Compares with what is left, because offset + count could overflow for a huge length read
        // from the file.
        Require(count <= file.size() - offset, "an early end");
        offset += count;
        return file.substr(offset - count, count);
    }

    std::string_view TakeCounted() {
        // Without a ':' find gives npos, which makes a count larger than what is left, so Take
        // refuses it.
        const auto length = NumberIn<size_t>(Take(file.find(':', offset) - offset));
        Take(1);
        return Take(length);
    }

    template <class Number>
    Number NumberIn(std::string_view text) const {
        Number number{};
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data(), last, number);
        Require(error == std::errc() && end == last, "a bad number");
        return number;
    }

    PreferenceStore::Value ValueOf(char type, std::string_view text) const {
        if (type == 'i') {
            return NumberIn<int>(text);
        }
        if (type == 'f') {
            return NumberIn<float>(text);
        }
        Require(type == 't', "an unknown type");
        return std::string(text);
    }

    std::string_view file;
    size_t offset = 0;
};

}  // namespace

PreferenceStore::PreferenceStore(std::string filePath) : path(std::move(filePath)) {
    const std::optional<std::string> file = Files::ReadIfExists(path);
    if (!file) {
        return;
    }
    try {
        entries = Parser(*file).Parse();
    } catch (const ParseError& error) {
        // Parse threw before the assignment, so entries is empty. isChanged is still false, and no
        // new file is written until an entry changes.
        const std::string keptAs = Files::SetAside(path);
        Log::Error(
            fmt::format("The preference file is damaged ({}). It is kept as {}", error.what(), keptAs));
    }
}

PreferenceStore::~PreferenceStore() {
    try {
        Flush();
    } catch (const FileError& error) {
        Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    }
}

// The pointer leads into the map: it holds until that entry is erased, and a later Set of the key
// changes what it shows.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Variants of different types are unequal, so a float 1 over an int 1 counts as a change. An
    // equal value spares the disk a write.
    if (const Value* old = Find(key); !old || *old != value) {
        entries.insert_or_assign(std::string(key), std::move(value));
        isChanged = true;
    }
}

void PreferenceStore::Erase(std::string_view key) {
    // The |= keeps the mark of an earlier change that is not saved yet.
    isChanged |= entries.erase(std::string(key)) > 0;
}

void PreferenceStore::Clear() {
    isChanged |= !entries.empty();
    entries.clear();
}

void PreferenceStore::Flush() {
    if (!isChanged) {
        return;
    }
    try {
        Files::Write(path, Serialize(entries), {.ownerOnly = true});
        isChanged = false;
    } catch (const FileError& error) {
        const std::optional<StorageFault> fault = StorageFaults::Of(error.reason);
        if (!fault) {
            throw;
        }
        // The old file stays whole, and the next flush tries again with all that has changed.
        Log::Warning(fmt::format("The preferences were not saved: {}", error.what()));
        StorageFaults::Report(*fault);
    }
}

}  // namespace ember
