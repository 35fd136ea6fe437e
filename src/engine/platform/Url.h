#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember::Url {

/// Whether the address names this machine. False for a text that is no URL.
bool IsLoopback(const std::string& url);

/// A link's address as seen from the page at `base`; empty when either is no address.
std::string Resolve(const std::string& base, const std::string& link);

/// The web form of a query value: letters, digits and "-_.!*()" as they are, a space as "+", and every
/// other byte as "%" and two upper-case hexadecimal digits.
std::string EscapeQueryValue(std::string_view text);

/// The value of the first query parameter of that name, unescaped from the web form; absent for a text that
/// is no URL, or one without the parameter.
std::optional<std::string> QueryValue(const std::string& url, std::string_view name);

}  // namespace ember::Url
