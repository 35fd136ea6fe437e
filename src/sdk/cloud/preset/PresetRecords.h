#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// Nothing chosen, in any id of a demon or transport preset.
inline constexpr int NO_PRESET_ITEM = -1;

/// Which soul, wing and ego a demon preset holds.
struct ServerDataPresetDemon {
    int presetDemonId = 0;
    std::string name;
    int soulId = NO_PRESET_ITEM;
    int wingId = NO_PRESET_ITEM;
    int egoId = NO_PRESET_ITEM;
    /// The slot, by which presets refer to it.
    int order = 0;

    void Describe(Fields& f);
};

/// Which carriage and beast demon a transport preset holds.
struct ServerDataPresetTransport {
    int presetTransportId = 0;
    std::string name;
    int carriageId = NO_PRESET_ITEM;
    /// The kind of beast demon.
    int beastDemonId = NO_PRESET_ITEM;
    /// The owned beast demon itself.
    int beastDemonPkId = NO_PRESET_ITEM;
    int order = 0;

    void Describe(Fields& f);
};

/// One saved loadout. Requests name it by `presetId`; `order` is its slot, the id of its `PresetData` row.
struct ServerDataPreset {
    int order = 0;
    int presetId = 0;
    std::string name;
    bool isEquipped = false;
    int appearanceType = 0;
    int equippedSkillTabIndex = 0;
    int equippedPassiveTabIndex = 0;
    /// Only the `order` of these two is read: it names the demon or transport preset in use.
    std::shared_ptr<ServerDataPresetDemon> presetDemon;
    std::shared_ptr<ServerDataPresetTransport> presetTransport;

    void Describe(Fields& f);
};

/// The preset that a content uses. Shared, so that a content that falls back on a preset sees its changes.
struct ServerDataPresetContent {
    int contentId = 0;
    std::shared_ptr<ServerDataPreset> preset;

    void Describe(Fields& f);
};

/// One assignment of a content change.
struct ContentPresetDto {
    int contentId = 0;
    int presetId = 0;

    ContentPresetDto() = default;
    ContentPresetDto(int contentId, int presetId) : contentId(contentId), presetId(presetId) {}

    void Describe(Fields& f);
};

/// Only the slots that have a stored preset are listed.
struct ResponseGetMyPreset : ResponseBase {
    std::vector<ServerDataPreset> presets;

    void Describe(Fields& f);
};

struct ResponseGetDemonPreset : ResponseBase {
    std::vector<ServerDataPresetDemon> presetDemons;

    void Describe(Fields& f);
};

struct ResponseGetTransportPreset : ResponseBase {
    std::vector<ServerDataPresetTransport> presetTransports;

    void Describe(Fields& f);
};

/// Every assignment, also after a change of a few.
struct ResponseGetContentPreset : ResponseBase {
    std::vector<ServerDataPresetContent> presetContents;

    void Describe(Fields& f);
};

/// The souls, wings and egos after a change of preset: every one owned, and the one in use. A list that is
/// null leaves that companion model as it is.
struct DemonSettingDto {
    std::optional<std::vector<SoulDto>> souls;
    std::optional<SoulDto> equippedSoul;
    std::optional<std::vector<WingDto>> wings;
    std::optional<WingDto> equippedWing;
    std::optional<std::vector<EgoDto>> egos;
    std::optional<EgoDto> equippedEgo;

    void Describe(Fields& f);
};

/// The carriages and the beast demon after a change of preset, read as for `DemonSettingDto`.
struct TransportSettingDto {
    std::optional<std::vector<CarriageDto>> carriages;
    std::optional<CarriageDto> equippedCarriage;
    std::optional<BeastDemonDto> equippedBeastDemon;

    void Describe(Fields& f);
};

/// The companions in use after a change of preset.
struct ResponsePresetUpdateList : ResponseBase {
    DemonSettingDto demonSetting;
    TransportSettingDto transportSetting;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
