#pragma once

/// The compact printable form of save records and preference texts: Base64 of GZip of UTF-8.
/// Damaged input throws `ParseError`. Safe on any thread.
namespace ember::Compresson {

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes);

std::string CompressString(std::string_view text);

/// Bytes that are not UTF-8 come back as U+FFFD.
std::string DecompressString(std::string_view text);

/// For a text that may or may not be compressed. When it is not, `res` is the text itself.
bool CheckBase64AndDecompress(std::string_view str, std::string& res);

}  // namespace ember::Compresson
