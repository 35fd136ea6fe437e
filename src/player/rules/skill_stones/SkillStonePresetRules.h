#pragma once

#include <string>
#include <vector>

#include "player/records/SkillRecords.h"
#include "player/rules/Rules.h"

namespace ember {

/// Numbered presets that remember which stone sits in which skill.
class SkillStonePresetRules : public Rules {
public:
    using Rules::Rules;

    bool HasSkillStonePreset(int saveIndex) const;
    std::vector<UserSkillStonePresetData> GetSkillStonePresetList() const;

    /// Stores the present setup in place of what the slot held.
    void SaveSkillStonePreset(int saveIndex, const std::string& presetName);

    /// A skill whose stone is gone, or no longer fits, is left without one.
    bool LoadSkillStonePreset(int saveIndex);

    /// A slot without a name of its own gets a numbered one.
    std::string GetSkillStonePresetName(int saveIndex) const;
    bool SetSkillStonePresetName(int saveIndex, const std::string& name);

    void LockEquippedSkillStoneAll();
    void UnlockSkillStoneAll();
};

}  // namespace ember
