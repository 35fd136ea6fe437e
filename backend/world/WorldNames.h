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
    /// The names that are taken already.
    explicit WorldNames(const std::vector<std::string>& taken);

    std::string Draw(RandomSource& random);

private:
    bool Take(const std::string& name);

    std::vector<std::string> starts;
    std::vector<std::string> ends;
    std::set<std::string> taken;
};

}  // namespace ember::backend
