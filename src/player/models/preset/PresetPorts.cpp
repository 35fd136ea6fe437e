#include "player/models/preset/Preset.h"
#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

std::optional<PresetTabs> EquippedPresetTabs() {
    using Player::Preset;
    const std::shared_ptr<Player::PresetCache>* preset =
        Preset::PresetByIdMap->Find(*Preset::CurrentPresetIndex);
    if (!preset) {
        return std::nullopt;
    }
    return PresetTabs{(*preset)->EquippedSkillTabIndex(), (*preset)->EquippedPassiveTabIndex()};
}

}  // namespace ember::FeatureModels
