#pragma once

#include <cstdint>
#include <optional>

namespace ember {

/// The tabs that the player's preset has in use.
struct PresetTabs {
    int skillTabIndex = 0;
    int passiveTabIndex = 0;
};

}  // namespace ember

/// What the start of play, and each new day and minute, ask of the models.
namespace ember::FeatureModels {

/// `EquippedSkillTabIndex` and `EquippedPassiveTabIndex` of the preset model's `GetPresetCache`.
std::optional<PresetTabs> EquippedPresetTabs();

// Each is that model's `Init`.
void InitSpecialMission();
void InitLuckyPig();
void InitStarterPackage();
void InitAdRemovePackage();
void InitNewUserGuideEvent();

void InitMissionPassMission();
void OpenLuckyPig();

/// The lucky-pig model's `CreateLuckyPig`, as a training reward is claimed on the training bar.
void CreateLuckyPig();

/// Of the `InstantPackageManager`.
void CheckInstantPackageIcon();

/// The currency model's obtain type of the item, as an `ObtainType` number; nothing when it has no entry.
std::optional<int> CurrencyObtainTypeOf(int64_t itemId);

}  // namespace ember::FeatureModels
