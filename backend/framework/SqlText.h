#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "backend/framework/Database.h"

namespace ember::backend {

/// A piece of a statement, such as the name of a table that several features' statements share. It is known
/// while compiling, as the whole statement must be.
template <size_t N>
struct SqlPart {
    consteval SqlPart(const char (&part)[N]) { std::copy_n(part, N, text); }

    static constexpr size_t LENGTH = N - 1;
    char text[N]{};
};

namespace detail {

template <SqlPart... Parts>
constexpr std::array<char, (Parts.LENGTH + ... + 1)> JOINED_TEXT = [] {
    std::array<char, (Parts.LENGTH + ... + 1)> joined{};
    size_t end = 0;
    ((end = std::copy_n(Parts.text, Parts.LENGTH, joined.begin() + end) - joined.begin()), ...);
    return joined;
}();

}  // namespace detail

/// The pieces as one statement, still a constant, so no input can become part of it:
///
///     context.db.Run(JOINED_SQL<"DELETE FROM ", Kind::TABLE, " WHERE character = ?">, {characterId});
template <SqlPart... Parts>
constexpr Sql JOINED_SQL{detail::JOINED_TEXT<Parts...>.data()};

}  // namespace ember::backend
