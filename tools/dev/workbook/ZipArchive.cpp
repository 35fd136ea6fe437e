/*
 * Finds members in a zip held wholly in memory. The constructor takes the bytes and walks the
 * directory at the archive's end once, recording each member's name, method, sizes and header
 * offset. Read then looks a name up in that list, locates the data behind the member's local
 * header and returns a fresh copy, unpacked if need be. Header fields go through ReadNumber, which
 * throws rather than read past the end.
 */
#include "tools/dev/workbook/ZipArchive.h"

#include <zlib.h>

#include <algorithm>

#include "engine/base/Errors.h"

namespace ember {
namespace {

constexpr uint32_t END_OF_DIRECTORY = 0x06054b50;
constexpr uint32_t DIRECTORY_ENTRY = 0x02014b50;
constexpr uint32_t LOCAL_HEADER = 0x04034b50;
constexpr size_t END_OF_DIRECTORY_SIZE = 22;
constexpr size_t LONGEST_COMMENT = 0xFFFF;
constexpr size_t DIRECTORY_ENTRY_SIZE = 46;
constexpr size_t LOCAL_HEADER_SIZE = 30;
constexpr int STORED = 0;
constexpr int DEFLATED = 8;
/// Deflate without a zlib header, as zip members are.
constexpr int RAW_DEFLATE_BITS = -15;
/// Far more than any sheet of ours; an archive that claims more is refused rather than unpacked.
constexpr size_t LARGEST_MEMBER = size_t{256} << 20;

// Zip numbers are little-endian, so the loop starts at the last byte: 50 4b 05 06 becomes
// 0x06054b50. `width` is at most 4, or the value would lose its high bytes.
uint32_t ReadNumber(const std::string& bytes, size_t offset, int width) {
    if (offset + static_cast<size_t>(width) > bytes.size()) {
        throw ParseError("The workbook ends in the middle of a header");
    }
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<size_t>(i)]);
    }
    return value;
}

// The buffer is exactly the size the directory claims. A longer stream cannot reach its end in it,
// and a shorter one fails the total_out test, so both count as damaged.
std::string Inflate(std::string_view packed, size_t size) {
    std::string unpacked(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, RAW_DEFLATE_BITS) != Z_OK) {
        throw ParseError("The workbook cannot be unpacked");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_out = static_cast<uInt>(unpacked.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool isWhole = result == Z_STREAM_END && stream.total_out == size;
    // Comes before the throw, so that zlib's state is freed on failure too.
    inflateEnd(&stream);
    if (!isWhole) {
        throw ParseError("A member of the workbook is damaged");
    }
    return unpacked;
}

}  // namespace

// The parameter hides the member of the same name and is empty after the move; ReadDirectory, as a
// method, sees the member.
ZipArchive::ZipArchive(std::string bytes) : bytes(std::move(bytes)) {
    ReadDirectory();
}

void ZipArchive::ReadDirectory() {
    if (bytes.size() < END_OF_DIRECTORY_SIZE) {
        throw ParseError("The file is too short to be a workbook");
    }
    // The end record is followed by a comment of up to 65535 bytes, so its start is sought
    // backwards. In a file of 100000 bytes the search runs from 99978 down to 34443; in one of up
    // to 65557 bytes it may go down to 0, where stopping also keeps `end` from wrapping.
    const size_t lowest = bytes.size() > END_OF_DIRECTORY_SIZE + LONGEST_COMMENT
                              ? bytes.size() - END_OF_DIRECTORY_SIZE - LONGEST_COMMENT
                              : 0;
    size_t end = bytes.size() - END_OF_DIRECTORY_SIZE;
    while (ReadNumber(bytes, end, 4) != END_OF_DIRECTORY) {
        if (end == lowest) {
            throw ParseError("The file is no workbook: it has no zip directory");
        }
        --end;
    }
    const uint32_t count = ReadNumber(bytes, end + 10, 2);
    size_t offset = ReadNumber(bytes, end + 16, 4);
    for (uint32_t i = 0; i < count; ++i) {
        if (ReadNumber(bytes, offset, 4) != DIRECTORY_ENTRY) {
            throw ParseError("The workbook's zip directory is damaged");
        }
        const size_t nameLength = ReadNumber(bytes, offset + 28, 2);
        const size_t extraLength = ReadNumber(bytes, offset + 30, 2);
        const size_t commentLength = ReadNumber(bytes, offset + 32, 2);
        if (offset + DIRECTORY_ENTRY_SIZE + nameLength > bytes.size()) {
            throw ParseError("The workbook's zip directory is cut short");
        }
        members.push_back({
            .name = bytes.substr(offset + DIRECTORY_ENTRY_SIZE, nameLength),
            .method = static_cast<int>(ReadNumber(bytes, offset + 10, 2)),
            .compressedSize = ReadNumber(bytes, offset + 20, 4),
            .size = ReadNumber(bytes, offset + 24, 4),
            .localHeader = ReadNumber(bytes, offset + 42, 4),
        });
        // An entry's length varies: a name of 15 bytes with no extra field or comment puts the
        // next entry 61 bytes on.
        offset += DIRECTORY_ENTRY_SIZE + nameLength + extraLength + commentLength;
    }
}

// If a name occurs twice, the first directory entry wins.
std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    if (member == members.end()) {
        return std::nullopt;
    }
    if (ReadNumber(bytes, member->localHeader, 4) != LOCAL_HEADER) {
        throw ParseError("The workbook's member " + name + " is damaged");
    }
    // The local header has its own name and extra lengths, and its extra field may differ from the
    // directory's, so the data's start is computed from these. With the header at 0, a name of 19
    // bytes and no extra field, it is 49.
    const size_t start = member->localHeader + LOCAL_HEADER_SIZE +
                         ReadNumber(bytes, member->localHeader + 26, 2) +
                         ReadNumber(bytes, member->localHeader + 28, 2);
    // Must precede Inflate, which allocates the claimed size before unpacking anything.
    if (start + member->compressedSize > bytes.size() || member->size > LARGEST_MEMBER) {
        throw ParseError("The workbook's member " + name + " does not fit the file");
    }
    const std::string_view packed = std::string_view(bytes).substr(start, member->compressedSize);
    switch (member->method) {
        case STORED:
            return std::string(packed);
        case DEFLATED:
            return Inflate(packed, member->size);
        default:
            throw ParseError("The workbook's member " + name + " is packed in a way that is not read");
    }
}

}  // namespace ember
