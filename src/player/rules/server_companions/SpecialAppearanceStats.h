#pragma once

#include <vector>

namespace ember {

class PlayerState;
namespace vantel {
struct SpecialAppearanceDto;
}

/// Rebuilds the stats that the held special looks give, from the effects of each at its level.
void UpdateSpecialAppearanceData(PlayerState& state,
                                 const std::vector<vantel::SpecialAppearanceDto>& appearances);

}  // namespace ember
