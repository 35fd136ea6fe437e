#pragma once

#include <vector>

#include "core/resources/ResourceType.h"
#include "screens/soul/CompanionLevelInfoPopup.h"

namespace ember::Player {
class SoulCache;
class WingCache;
class EgoCache;
}  // namespace ember::Player

namespace ember {

class ViewDemonPowerSlot;

/// Pages through the levels of one soul, wing or ego, setting the level chosen beside the one it has: the
/// name, the equip and holding effects and the skill of each.
class UIDemonPowerLevelInfoPopup : public CompanionLevelInfoPopup {
public:
    enum class DemonPowerType {
        SOUL = 0,
        WING = 1,
        EGO = 2
    };

    void Open(const Player::SoulCache& soulCache, bool hasSoul);
    void Open(const Player::WingCache& wingCache, bool hasWing);
    void Open(const Player::EgoCache& egoCache, bool hasEgo);
    void RefreshUI() override;

    void Bind(Bindings& b) override;

private:
    template <class Cache>
    void OpenOn(DemonPowerType type, const Cache& cache, bool owned);
    template <class Cache, class Upgrades>
    void SetSlots(const Cache& cache, const Upgrades& upgrades, ResourceType atlas);
    int RowCount() const override;
    void ShowHoldingEffects(const Side& present, const Side& preview) override;

    Ref<ViewDemonPowerSlot> _currentSlot;
    Ref<ViewDemonPowerSlot> _nextSlot;
    std::vector<Ref<ViewSoulEffectSlot>> _holdingEffectSlots;
    Ref<Node> _goHoldingEffectEmpty;

    DemonPowerType _curDemonPowerType = DemonPowerType::SOUL;
};

}  // namespace ember
