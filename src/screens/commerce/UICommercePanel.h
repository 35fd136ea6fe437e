#pragma once

#include "tables/shared/CommerceRows.h"

namespace ember {

namespace Player {
class OrbCache;
}

/// The players' market. Other screens open its search for what they lack.
class UICommercePanel {
public:
    /// The sales of orbs of that kind and grade, with that set (-1 for any) and enchant level.
    static void OpenSearchOrb(const Player::OrbCache& orb, int setId, int level, vantel::ObjectType type);
    /// The search's page, from 0, for its next query.
    static void SetPage(int page);
    /// Redraws the search's rows from the model's last search, when the panel is the top panel.
    static void InitSearchProduct();
};

}  // namespace ember
