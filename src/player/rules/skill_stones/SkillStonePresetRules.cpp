/*
 * Stores the stone key of each skill under a slot number and puts such a setup back later. Saving
 * reads the skill records directly, while loading goes through EquipSkillStone, so a stored stone
 * has to pass the usual checks again. Stones are also locked and unlocked in bulk here.
 */
#include "player/rules/skill_stones/SkillStonePresetRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/skill_stones/SkillStoneRules.h"

namespace ember {
namespace {

constexpr TextId NUMBERED_PRESET_TEXT{10326};

}  // namespace

SkillStonePresetRules& PlayerState::SkillStonePresets() {
    return Rule<SkillStonePresetRules>();
}

bool SkillStonePresetRules::HasSkillStonePreset(int saveIndex) const {
    return records.skillStonePresetMap.Contains(saveIndex);
}

std::vector<UserSkillStonePresetData> SkillStonePresetRules::GetSkillStonePresetList() const {
    return records.skillStonePresetMap.Values();
}

void SkillStonePresetRules::SaveSkillStonePreset(int saveIndex, const std::string& presetName) {
    UserSkillStonePresetData preset{.Index = saveIndex, .Name = presetName};
    for (const auto& [skillId, skill] : records.skillMap) {
        // A skill without a stone is left out, and loading then leaves it empty. The key names one
        // piece and not a kind, so another stone of the same kind does not stand in for it.
        if (skillId != 0 && skill.SkillStoneDBKey != 0) {
            preset.PresetMap.Add(skillId, skill.SkillStoneDBKey);
        }
    }

    records.skillStonePresetMap.Set(saveIndex, std::move(preset));
    services.Save(LocalSaveDataType::SKILL_STONE_PRESET);
}

bool SkillStonePresetRules::LoadSkillStonePreset(int saveIndex) {
    const UserSkillStonePresetData* preset = records.skillStonePresetMap.Find(saveIndex);
    if (!preset) {
        return false;
    }

    // Every skill is emptied first; otherwise one that the preset does not list would keep its
    // present stone.
    for (auto& [skillId, skill] : records.skillMap) {
        skill.SkillStoneDBKey = 0;
    }
    for (const auto& [skillId, stoneDBKey] : preset->PresetMap) {
        if (EquipSkillStoneErrorType ignored; skillId != 0) {
            state.SkillStones().EquipSkillStone(stoneDBKey, skillId, ignored);
        }
    }

    // Needed although EquipSkillStone rebuilds the stats too: when the preset lists nothing, or
    // each stone is refused, no such rebuild follows the emptying above.
    state.SkillStones().UpdateSkillStoneStat();
    services.Save(LocalSaveDataType::SKILL);
    return true;
}

std::string SkillStonePresetRules::GetSkillStonePresetName(int saveIndex) const {
    const UserSkillStonePresetData* preset = records.skillStonePresetMap.Find(saveIndex);
    return preset && !preset->Name.empty() ? preset->Name
                                           : Localization::Dev(NUMBERED_PRESET_TEXT, saveIndex);
}

bool SkillStonePresetRules::SetSkillStonePresetName(int saveIndex, const std::string& name) {
    UserSkillStonePresetData* preset = records.skillStonePresetMap.Find(saveIndex);
    if (!preset) {
        return false;
    }

    preset->Name = name;
    services.Save(LocalSaveDataType::SKILL_STONE_PRESET);
    return true;
}

void SkillStonePresetRules::LockEquippedSkillStoneAll() {
    // Only sets locks: a stone that is not equipped keeps the lock state it had.
    for (auto& [stoneDBKey, stone] : records.skillStoneMap) {
        if (state.SkillStones().IsEquippedSkillStone(stoneDBKey)) {
            stone.IsLocked = true;
        }
    }
    services.Save(LocalSaveDataType::SKILL_STONE);
}

void SkillStonePresetRules::UnlockSkillStoneAll() {
    // Also clears locks that were set one by one, and those of equipped stones.
    for (auto& [stoneDBKey, stone] : records.skillStoneMap) {
        stone.IsLocked = false;
    }
    services.Save(LocalSaveDataType::SKILL_STONE);
}

}  // namespace ember
