#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TextId.h"

// The layout of the table files and the sheet file: a text that says what the file holds, the values, and
// a CRC-32 of both. Numbers are little-endian; texts and lists start with their 32-bit length.

namespace ember {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept ArchivedAsBytes = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, TextId>;

/// Builds the bytes of one file.
class ArchiveWriter {
public:
    explicit ArchiveWriter(const std::string& kind) { Write(kind); }

    template <ArchivedAsBytes T>
    void Write(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteCount(list.size());
        for (const T& element : list) {
            Write(element);
        }
    }

    void Write(const std::string& text);
    void WriteCount(size_t count);

    std::string Finish() &&;

private:
    std::string bytes;
};

/// Reads what an `ArchiveWriter` wrote. Throws `ParseError` for bytes that are cut short, damaged,
/// unscrambled with the wrong key or of another kind.
class ArchiveReader {
public:
    ArchiveReader(std::string_view bytes, std::string_view kind);

    template <ArchivedAsBytes T>
    void Read(T& value) {
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }

    template <class T>
    void Read(std::vector<T>& list) {
        list.resize(ReadCount());
        for (T& element : list) {
            Read(element);
        }
    }

    void Read(bool& flag);
    void Read(std::string& text);

    /// Never more than the bytes that are left, so it is safe to allocate by.
    size_t ReadCount();

private:
    std::string_view Take(size_t size);

    std::string_view rest;
};

}  // namespace ember
