/*
 * Converts bytes to and from Base64 and GZip, and one way into hex, a CRC-32 and query text. Both
 * Base64 directions pass bits through a small accumulator, eight at one end and six at the other.
 * Both GZip functions read the input in place and hand the stream to a guard right after its
 * set-up, so zlib's memory is freed even when they throw. No function keeps state between calls.
 */
#include "engine/platform/Encoding.h"

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/platform/Crypto.h"

namespace ember {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BASE64_IGNORED = " \t\r\n";
constexpr int BASE64_DIGIT_BITS = 6;
constexpr uint32_t BASE64_DIGIT_MASK = 0x3f;
constexpr size_t BASE64_GROUP_SIZE = 4;
constexpr size_t BASE64_MAX_PADDING = 2;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr int NIBBLE_BITS = 4;
constexpr unsigned char NIBBLE_MASK = 0xF;
constexpr int8_t NOT_A_DIGIT = -1;
constexpr int BYTE_BITS = 8;

// Maps each of the 256 byte values to its digit's value: 'A' gives 0, '/' gives 63, and a byte
// outside the alphabet gives -1. Being this large, it needs no range check for an unsigned char.
constexpr auto BASE64_VALUES = [] {
    std::array<int8_t, 1 << BYTE_BITS> values{};
    values.fill(NOT_A_DIGIT);
    for (size_t i = 0; i < BASE64_DIGITS.size(); i++) {
        values[BASE64_DIGITS[i]] = static_cast<int8_t>(i);
    }
    return values;
}();

/// zlib takes 16 added to the window size as the wish for a GZip wrapper.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int GZIP_MEMORY_LEVEL = 8;
constexpr size_t GUNZIP_BLOCK_SIZE = 64 * 1024;

using ZlibGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Only points at the input, which must outlive the stream. The fields left out are zero, which
// makes zlib use its own allocator.
z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

void SetOutput(z_stream& stream, std::span<char> output) {
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

bool IsSafeInQuery(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool isDigit = c >= '0' && c <= '9';
    return isLetter || isDigit || c == '-' || c == '_' || c == '.';
}

}  // namespace

// The byte "M" is 01001101: its first six bits, 19, give 'T', and the two left over are filled up
// with zeros to 010000, 16, which gives 'Q'. Padding then makes it "TQ==".
std::string Encoding::ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Bits already written are shifted out at the top, which is harmless in an unsigned
        // number, since the mask picks just the six wanted.
        bits = bits << BYTE_BITS | byte;
        bitCount += BYTE_BITS;
        while (bitCount >= BASE64_DIGIT_BITS) {
            bitCount -= BASE64_DIGIT_BITS;
            text += BASE64_DIGITS[bits >> bitCount & BASE64_DIGIT_MASK];
        }
    }

    if (bitCount > 0) {
        text += BASE64_DIGITS[bits << (BASE64_DIGIT_BITS - bitCount) & BASE64_DIGIT_MASK];
    }
    while (text.size() % BASE64_GROUP_SIZE != 0) {
        text += '=';
    }
    return text;
}

// Reverses ToBase64: in "TQ==" the digits 19 and 16 make twelve bits, of which the upper eight are
// 77, "M", and the last four are dropped. White space counts neither as a digit nor as padding.
std::string Encoding::FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    uint32_t bits = 0;
    int bitCount = 0;
    size_t digits = 0;
    size_t padding = 0;
    // By reference, so that the distance from the start of the text gives the offset for the
    // message.
    for (const char& c : text) {
        const int8_t value = BASE64_VALUES[static_cast<unsigned char>(c)];
        // After the first '=' a further digit fails here and ends in the error below.
        if (value != NOT_A_DIGIT && padding == 0) {
            digits++;
            bits = bits << BASE64_DIGIT_BITS | value;
            bitCount += BASE64_DIGIT_BITS;
            if (bitCount >= BYTE_BITS) {
                bitCount -= BYTE_BITS;
                bytes += static_cast<char>(bits >> bitCount);
            }
        } else if (c == '=' && padding < BASE64_MAX_PADDING) {
            padding++;
        } else if (BASE64_IGNORED.find(c) == std::string_view::npos) {
            throw ParseError(fmt::format("Not Base64: unexpected character at offset {}", &c - text.data()));
        }
    }

    if ((digits + padding) % BASE64_GROUP_SIZE != 0) {
        throw ParseError(fmt::format("Not Base64: the last group is cut short at offset {}", text.size()));
    }
    return bytes;
}

std::string Encoding::ToHex(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, because a byte from 0x80 up could otherwise become a negative index. 0xAB gives
    // "ab".
    for (const unsigned char byte : bytes) {
        text += HEX_DIGITS[byte >> NIBBLE_BITS];
        text += HEX_DIGITS[byte & NIBBLE_MASK];
    }
    return text;
}

std::string Encoding::Gzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, GZIP_MEMORY_LEVEL,
                 Z_DEFAULT_STRATEGY);
    const ZlibGuard guard(&stream, deflateEnd);

    // The bound depends on the settings made above, so it is asked for after them. With that much
    // room, a single call with Z_FINISH can complete the stream.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    SetOutput(stream, output);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw Error(fmt::format("Cannot compress {} bytes", bytes.size()));
    }
    output.resize(stream.total_out);
    return output;
}

std::string Encoding::Gunzip(std::string_view compressed, size_t maxSize) {
    z_stream stream = StreamOver(compressed);
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    const ZlibGuard guard(&stream, inflateEnd);

    std::string output;
    std::array<char, GUNZIP_BLOCK_SIZE> block;
    // Unpacks one block at a time, since the final size is not known beforehand. When the input
    // ends too early, inflate can make no progress and reports an error, so the loop cannot spin.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        SetOutput(stream, block);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            const char* reason = stream.msg ? stream.msg : "the stream is cut short";
            throw ParseError(fmt::format("Not GZip: {} at offset {}", reason, stream.total_in));
        }
        // Checked before the block is appended, so the output never grows past maxSize.
        if (stream.total_out > maxSize) {
            throw ParseError(fmt::format("The GZip stream holds more than {} bytes", maxSize));
        }
        output.append(block.data(), block.size() - stream.avail_out);
    }
    return output;
}

uint32_t Encoding::Crc32(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string Encoding::EscapeQuery(std::string_view text) {
    std::string escaped;
    for (const char& c : text) {
        if (IsSafeInQuery(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Works byte by byte, so a character of several UTF-8 bytes gives several escapes: "é"
            // becomes "%c3%a9".
            escaped += '%' + ToHex({&c, 1});
        }
    }
    return escaped;
}

// The fixed 4 marks a version 4 UUID, and the digit from "89ab" its standard variant. The groups
// of 8, 4, 4, 4 and 12 digits with four hyphens make 36 characters.
std::string Encoding::NewUuid() {
    const auto digits = [](size_t count) { return Crypto::RandomText(count, "0123456789abcdef"); };
    const std::string variant = Crypto::RandomText(1, "89ab");
    return fmt::format("{}-{}-4{}-{}{}-{}", digits(8), digits(4), digits(3), variant, digits(3), digits(12));
}

}  // namespace ember
