#pragma once

#include <optional>
#include <string>

#include "tables/types/MailType.h"

namespace ember {

/// What a reward shows of a soul, a wing, an orb, an ego, a carriage, an appearance or a beast demon.
struct CompanionSummary {
    std::string Name;
    int Grade = 0;
    /// The sprite in the kind's own atlas; for a special appearance, its `SpecialResName` in the public one.
    std::string ResName;
    /// A beast demon that is only a piece of one.
    bool IsPiece = false;
};

/// From the cache of that kind's model, such as `GetSoulCache`. Absent for an id that it does not know.
std::optional<CompanionSummary> FindCompanion(MailType kind, int id);

}  // namespace ember
