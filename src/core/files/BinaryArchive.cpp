/*
 * Writes a kind text, the values and a closing checksum into one string, and reads them back in
 * the same order. The reader's constructor verifies the checksum and then the kind before any
 * value is read; after that, each read takes bytes off the front of `rest`.
 */
#include "core/files/BinaryArchive.h"

#include "engine/base/Errors.h"
#include "engine/platform/Encoding.h"

namespace ember {

namespace {

using Checksum = uint32_t;
using Count = uint32_t;

constexpr const char* CUT_SHORT = "The file is cut short";

}  // namespace

void ArchiveWriter::Write(const std::string& text) {
    WriteCount(text.size());
    bytes += text;
}

void ArchiveWriter::WriteCount(size_t count) {
    Write(static_cast<Count>(count));
}

std::string ArchiveWriter::Finish() && {
    // The checksum is computed before it is appended, so it does not cover itself.
    Write(Checksum{Encoding::Crc32(bytes)});
    return std::move(bytes);
}

ArchiveReader::ArchiveReader(std::string_view bytes, std::string_view kind) : rest(bytes) {
    // Of 100 bytes the body is the first 96; of 3 it is empty, and reading the checksum then
    // throws.
    const std::string_view body = Take(bytes.size() - std::min(bytes.size(), sizeof(Checksum)));
    Checksum checksum = 0;
    Read(checksum);
    if (checksum != Encoding::Crc32(body)) {
        throw ParseError("The file is damaged, or was scrambled with another key");
    }

    rest = body;
    if (Take(ReadCount()) != kind) {
        throw ParseError("The file holds something else, or was written for another version");
    }
}

void ArchiveReader::Read(bool& flag) {
    // Any nonzero byte counts as true, as copying a raw byte such as 2 into a `bool` would be
    // undefined.
    flag = Take(sizeof flag).front() != 0;
}

void ArchiveReader::Read(std::string& text) {
    text = Take(ReadCount());
}

size_t ArchiveReader::ReadCount() {
    Count count = 0;
    Read(count);
    if (count > rest.size()) {
        throw ParseError(CUT_SHORT);
    }
    return count;
}

std::string_view ArchiveReader::Take(size_t size) {
    if (size > rest.size()) {
        throw ParseError(CUT_SHORT);
    }
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

}  // namespace ember
