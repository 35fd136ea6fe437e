/*
 * Packs text as GZip bytes and then as Base64, and unpacks it in the reverse order. The string
 * functions build on the byte functions, and CheckBase64AndDecompress takes a ParseError as the
 * sign that its input was plain.
 */
#include "core/save/Compresson.h"

#include "engine/base/Errors.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Encoding.h"

namespace ember::Compresson {

std::string Compress(std::string_view bytes) {
    return Encoding::Gzip(bytes);
}

std::string Decompress(std::string_view bytes) {
    return Encoding::Gunzip(bytes);
}

std::string CompressString(std::string_view text) {
    return Encoding::ToBase64(Compress(text));
}

std::string DecompressString(std::string_view text) {
    std::string bytes = Decompress(Encoding::FromBase64(text));
    if (IsValidUtf8(bytes)) {
        return bytes;
    }
    return FromCodePoints(ToCodePoints(bytes));
}

bool CheckBase64AndDecompress(std::string_view str, std::string& res) {
    try {
        res = DecompressString(str);
        return true;
    } catch (const ParseError&) {
        // The text is copied before the assignment, so str may be a view of res itself.
        res = std::string(str);
        return false;
    }
}

}  // namespace ember::Compresson
