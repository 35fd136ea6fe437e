#pragma once

#include <set>
#include <string>
#include <vector>

namespace ember {
class RandomSource;
}

namespace ember::backend {

/// Names for generated characters, put together from two halves in `names/`. None is given twice, nor one
/// that a player already has, in any case.
class WorldNames {
public:
    static constexpr const char* STARTS_FILE = "names/WorldNameStarts.txt";
    static constexpr const char* ENDS_FILE = "names/WorldNameEnds.txt";

    /// The names that are taken already. By default the halves are those of the characters' names.
    explicit WorldNames(const std::vector<std::string>& taken, const char* startsFile = STARTS_FILE,
                        const char* endsFile = ENDS_FILE);

    std::string Draw(RandomSource& random);

private:
    bool Take(const std::string& name);

    std::vector<std::string> starts;
    std::vector<std::string> ends;
    std::set<std::string> taken;
};

}  // namespace ember::backend
