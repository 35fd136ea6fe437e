#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A version of the game: two to four numbers with dots between them. Versions compare number by number,
/// and a missing number ranks below any other, so 6.1 comes before 6.1.0.
class ClientVersion {
public:
    /// Throws `ParseError`.
    static ClientVersion Parse(std::string_view text);

    /// The one that is running.
    static ClientVersion Current();

    /// Whether the running one lies within the bounds of a downloaded row. An empty bound is none; one that
    /// cannot be read is not met, as it may be any later version.
    static bool IsCurrentWithin(std::string_view minVersion, std::string_view maxVersion);

    std::string ToString() const;

    auto operator<=>(const ClientVersion&) const = default;

private:
    ClientVersion() = default;

    std::vector<int> numbers;
};

}  // namespace ember
