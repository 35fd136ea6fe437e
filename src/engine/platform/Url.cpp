/*
 * Takes URLs apart with libcurl's URL parser, and escapes and unescapes query values itself.
 * IsLoopback and QueryValue get their part of the URL through PartOf, while Resolve has libcurl
 * join a link to its base. Text that libcurl rejects throws nothing: it comes out as false, an
 * empty string or no value.
 */
#include "engine/platform/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>

namespace ember {
namespace {

constexpr std::string_view KEPT_MARKS = "-_.!*()";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr int HEX_BASE = 16;
constexpr int NIBBLE_BITS = 4;
constexpr unsigned char LOW_NIBBLE = 0x0F;

/// Empty when the text is no URL or lacks the part.
std::string PartOf(const std::string& url, CURLUPart part) {
    // With flags of 0 libcurl demands a scheme, so "host/path" alone counts as no URL.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* value = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &value, 0) != CURLUE_OK) {
        return "";
    }
    // libcurl allocated the text; it is copied into the result before the guard frees it.
    const std::unique_ptr<char, decltype(&curl_free)> guard(value, &curl_free);
    return value;
}

std::optional<int> HexValue(char digit) {
    // The place in HEX_DIGITS is the digit's value: 'b' is raised to 'B', found at 11.
    const size_t at = HEX_DIGITS.find(static_cast<char>(std::toupper(static_cast<unsigned char>(digit))));
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

/// A "%" that two hexadecimal digits do not follow stands for itself.
std::string UnescapeQueryValue(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool escapes = c == '%' && i + 2 < text.size();
        const std::optional<int> high = escapes ? HexValue(text[i + 1]) : std::nullopt;
        const std::optional<int> low = escapes ? HexValue(text[i + 2]) : std::nullopt;
        if (high && low) {
            // "%2F" gives 2 * 16 + 15 = 47, which is '/'. The loop then has to skip both digits.
            plain += static_cast<char>(*high * HEX_BASE + *low);
            i += 2;
        } else {
            plain += c == '+' ? ' ' : c;
        }
    }
    return plain;
}

}  // namespace

bool Url::IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    if (in_addr address; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // The top byte alone decides, so every IPv4 address that starts with 127 counts.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // libcurl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

std::string Url::Resolve(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* resolved = nullptr;
    // The order matters: the second call reads the link relative to the URL that the handle
    // already holds. Base ".../a/config.json" and link "b.json" give ".../a/b.json"; an absolute
    // link replaces the base.
    if (curl_url_set(parsed.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(parsed.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK) {
        return "";
    }
    const std::unique_ptr<char, decltype(&curl_free)> guard(resolved, &curl_free);
    return resolved;
}

std::string Url::EscapeQueryValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A negative char would be out of range for isalnum and for the index into HEX_DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || KEPT_MARKS.find(c) != std::string_view::npos) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // '&' (0x26) becomes "%26" and '+' becomes "%2B", so neither is taken for a separator
            // or a space when read back.
            escaped += '%';
            escaped += HEX_DIGITS[byte >> NIBBLE_BITS];
            escaped += HEX_DIGITS[byte & LOW_NIBBLE];
        }
    }
    return escaped;
}

std::optional<std::string> Url::QueryValue(const std::string& url, std::string_view name) {
    const std::string query = PartOf(url, CURLUPART_QUERY);
    std::string_view rest = query;
    while (!rest.empty()) {
        const size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const size_t equals = pair.find('=');
        // The pairs are split before unescaping, so a "%26" inside a value does not end it.
        if (UnescapeQueryValue(pair.substr(0, equals)) == name) {
            // In "a=1&b" the name "b" gives an empty value, while "c" gives none at all.
            return equals == std::string_view::npos ? "" : UnescapeQueryValue(pair.substr(equals + 1));
        }
    }
    return std::nullopt;
}

}  // namespace ember
