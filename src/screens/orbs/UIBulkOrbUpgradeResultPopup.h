#pragma once

#include "player/models/orbs/OrbCache.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"

namespace ember {

/// The outcome of one try on one orb: an enchant that succeeded or failed, or an enchant try given back by a
/// scroll. The orb stands in a one-slot grid, over the value that changed before and after an arrow.
class UIBulkOrbUpgradeResultPopup : public UIBulkUpgradeResultPopup {
public:
    /// After a successful enchant; the orb's level is already raised.
    void UpgradeOrbSuccessUI(const Player::OrbCache& orb);
    /// After a failed enchant; the orb's tries are already lowered.
    void UpgrdaeOrbFailUI(const Player::OrbCache& orb);
    /// After a scroll gave a try back.
    void UpgradeOrbEnchantableCountRecovery(const Player::OrbCache& orb);

    void Bind(Bindings& b) override;

private:
    struct Change {
        TextId label;
        int before = 0;
        int after = 0;
        bool isGain = true;
    };

    void Show(const Player::OrbCache& orb, Change change, CustomColorType titleColor,
              const std::string& title, const std::string& desc, std::string_view sound);

    Ref<Text> ChangeCountText;
};

}  // namespace ember
