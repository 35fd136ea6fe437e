#pragma once

#include <string>
#include <string_view>

/// How requests are signed and table files packed. The client and the local backend both use this.
/// Safe on any thread.
namespace ember::vantel::Wire {

constexpr const char* HEADER_AUTHORIZATION_KEY = "Authorization";
constexpr const char* HEADER_HMAC_KEY = "hmackey";
constexpr const char* HEADER_CONTENT_TYPE_KEY = "Content-Type";
constexpr const char* HEADER_CONTENT_TYPE_VALUE = "application/json";
constexpr const char* BEARER_PREFIX = "Bearer ";
/// The installation that signs up, so that limits on sign-ups fall on it and not on all behind its address.
constexpr const char* HEADER_INSTALLATION_KEY = "Installation-Id";

/// The 16 characters that sign requests and are the key of table files.
std::string SaltOf(std::string_view sdkKey);

/// The "hmackey" of a request: it covers the exact bytes of the body, and nothing else.
std::string Signature(std::string_view body, std::string_view salt);

/// A table file is GZip around an AesInput around the table's JSON. The same table gives the same file.
std::string EncodeTableFile(std::string_view json, std::string_view salt);
std::string DecodeTableFile(std::string_view file, std::string_view salt);

}  // namespace ember::vantel::Wire
