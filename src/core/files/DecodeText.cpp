#include "core/files/DecodeText.h"

#include "engine/base/Unicode.h"

namespace ember {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr int BITS_PER_BYTE = 8;

/// An encoding whose units are as wide as its byte-order mark.
struct WideEncoding {
    std::string_view mark;
    bool isBigEndian;
};

// UTF-32 comes first, as one of its marks starts with one of UTF-16.
constexpr WideEncoding WIDE_ENCODINGS[] = {
    {"\xFF\xFE\0\0"sv, false},
    {"\0\0\xFE\xFF"sv, true},
    {"\xFF\xFE"sv, false},
    {"\xFE\xFF"sv, true},
};

template <class Unit>
std::basic_string<Unit> ReadUnits(std::string_view bytes, bool isBigEndian) {
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (size_t index = 0; index < units.size() * sizeof(Unit); ++index) {
        const size_t place = index % sizeof(Unit);
        const size_t shift = BITS_PER_BYTE * (isBigEndian ? sizeof(Unit) - 1 - place : place);
        units[index / sizeof(Unit)] |= static_cast<Unit>(static_cast<unsigned char>(bytes[index])) << shift;
    }
    return units;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
    for (const auto& [mark, isBigEndian] : WIDE_ENCODINGS) {
        if (bytes.starts_with(mark)) {
            bytes.remove_prefix(mark.size());
            return mark.size() == sizeof(char16_t) ? FromUtf16(ReadUnits<char16_t>(bytes, isBigEndian))
                                                   : FromCodePoints(ReadUnits<char32_t>(bytes, isBigEndian));
        }
    }
    return std::string(bytes.substr(bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

}  // namespace ember
