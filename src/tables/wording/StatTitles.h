#pragma once

#include <optional>

#include "engine/base/TextId.h"
#include "tables/types/StatType.h"

namespace ember {

/// The texts that name a stat.
struct StatTitle {
    TextId alone;
    /// Without a percent sign, to stand in front of a value.
    TextId beforeValue;
    /// What the title of a stroke takes as its argument: 1, 2, 4 and so on.
    std::optional<int> multiplier;
};

/// Absent for the stats that players never see.
std::optional<StatTitle> FindStatTitle(StatType type);

}  // namespace ember
