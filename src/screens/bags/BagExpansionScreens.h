#pragma once

namespace ember {

/// The bags whose size the player buys up step by step.
enum class BagCategory {
    Orb = 0,
    BeastDemon = 1
};

}  // namespace ember

namespace ember::BagExpansionScreens {

/// `UIBagExpansionPopup.Open` for that bag.
void OpenBagExpansionPopup(BagCategory bagCategory);

}  // namespace ember::BagExpansionScreens
