/*
 * Keeps named copies of the four attribute counts in `records.userStatInfo`, beside the spread in
 * use. Adding copies the current counts into the list; loading copies a preset back once its
 * points are known to fit, then updates the character's base stats. Both end by saving the `STAT`
 * record, as does removal.
 */
#include "player/rules/character/StatPresetRules.h"

#include <array>
#include <cstdint>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"

namespace ember {
namespace {

constexpr int MAX_PRESET_COUNT = 5;

// A preset comes from the save: a negative count or a sum past `int` would pass the point check.
bool FitsPoints(const StatPresetData& preset, int totalPoints) {
    const std::array<int, 4> counts{preset.S, preset.D, preset.L, preset.A};
    // Four counts near the top of `int` still fit in 64 bits: two of 2,000,000,000 add up to
    // 4,000,000,000 here and fail the check. Negative counts have to go first, or 60 and -10 would
    // pass for 50 points.
    int64_t sum = 0;
    for (const int count : counts) {
        if (count < 0) {
            return false;
        }
        sum += count;
    }
    return sum <= totalPoints;
}

}  // namespace

StatPresetRules& PlayerState::StatPresets() {
    return Rule<StatPresetRules>();
}

int StatPresetRules::GetMaxStatPresetDataCount() {
    return MAX_PRESET_COUNT;
}

const std::vector<StatPresetData>& StatPresetRules::GetStatPresetDataList() const {
    return records.userStatInfo.PresetList;
}

std::optional<StatPresetData> StatPresetRules::GetStatPresetData(const std::string& presetName) const {
    const std::vector<StatPresetData>& presets = GetStatPresetDataList();
    const auto found = std::ranges::find(presets, presetName, &StatPresetData::N);
    return found == presets.end() ? std::nullopt : std::optional(*found);
}

void StatPresetRules::AddStatPresetData(const std::string& titleStr) {
    UserStatInfo& info = records.userStatInfo;
    // The list holds 5 presets, or 6 on a snapshot. Duplicate names are not refused.
    if (std::ssize(info.PresetList) >= MAX_PRESET_COUNT + SpareRoom()) {
        return;
    }

    info.PresetList.push_back(
        {.N = titleStr, .S = info.UserStr, .D = info.UserDex, .L = info.UserLuk, .A = info.UserAgi});
    services.Save(LocalSaveDataType::STAT);
}

void StatPresetRules::RemoveStatPresetData(const std::string& presetName) {
    std::vector<StatPresetData>& presets = records.userStatInfo.PresetList;
    const auto found = std::ranges::find(presets, presetName, &StatPresetData::N);
    if (found != presets.end()) {
        // Only the first match goes, so a later preset of the same name becomes the one that
        // lookups find.
        presets.erase(found);
    }
    services.Save(LocalSaveDataType::STAT);
}

void StatPresetRules::LoadStatPresetData(const std::string& presetName) {
    const std::optional<StatPresetData> preset = GetStatPresetData(presetName);
    if (!preset || presetName.empty()) {
        return;
    }
    // Both refusals come before the first write, so the spread is replaced whole or not at all.
    if (!FitsPoints(*preset, state.Character().GetTotalStatPoint())) {
        return;
    }

    UserStatInfo& info = records.userStatInfo;
    info.UserStr = preset->S;
    info.UserDex = preset->D;
    info.UserLuk = preset->L;
    info.UserAgi = preset->A;
    state.Character().UpdateCharacterBaseStat();
    services.Save(LocalSaveDataType::STAT);
}

}  // namespace ember
