/*
 * Lets login fill the preset model and other features read the equipped preset's tabs.
 */
#include "player/models/preset/Preset.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/LoginModels.h"

namespace ember {

using Player::Preset;

std::optional<PresetTabs> FeatureModels::EquippedPresetTabs() {
    // `Find` gives null for a missing preset, where `GetPresetCache` would throw, so callers get
    // no tabs instead of an error.
    const std::shared_ptr<Player::PresetCache>* preset =
        Preset::PresetByIdMap->Find(*Preset::CurrentPresetIndex);
    if (!preset) {
        return std::nullopt;
    }
    return PresetTabs{(*preset)->EquippedSkillTabIndex(), (*preset)->EquippedPassiveTabIndex()};
}

void LoginModels::InitPreset(const JsonValue& demon, const JsonValue& transport, const JsonValue& preset,
                             const JsonValue& content) {
    Preset::Init(demon, transport, preset, content);
}

}  // namespace ember
