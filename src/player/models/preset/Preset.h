#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/json/JsonValue.h"
#include "player/models/preset/ContentSettingCache.h"
#include "player/models/preset/DemonSettingCache.h"
#include "player/models/preset/PresetCache.h"
#include "player/models/preset/TransportSettingCache.h"
#include "sdk/cloud/preset/PresetRecords.h"

namespace ember::Player {

/// The player's loadout presets while the game runs: each preset slot of the shared table with the server's
/// record of it, the demon and transport settings that presets refer to by order, and the preset of each
/// content. One preset is equipped, and the companions in the user state are its.
///
/// The server operations apply their answer only when it reports success; an error from the request passes
/// to the caller. The screens write the result into the caches themselves.
class Preset {
public:
    static inline Resettable<std::vector<std::shared_ptr<PresetCache>>> PresetCaches;
    /// By row id; the first cache of an id wins.
    static inline Resettable<OrderedMap<int, std::shared_ptr<PresetCache>>> PresetByIdMap;
    static inline Resettable<std::vector<std::shared_ptr<DemonSettingCache>>> DemonSettingCaches;
    /// By the setting's order; the first wins.
    static inline Resettable<OrderedMap<int, std::shared_ptr<DemonSettingCache>>> DemonSettingByIdMap;
    static inline Resettable<std::vector<std::shared_ptr<TransportSettingCache>>> TransportSettingCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<TransportSettingCache>>> TransportSettingByIdMap;
    static inline Resettable<std::vector<std::shared_ptr<ContentSettingCache>>> ContentSettingCaches;
    /// By content id; the first wins.
    static inline Resettable<OrderedMap<int, std::shared_ptr<ContentSettingCache>>> ContentSettingByIdMap;
    /// Raised by `OnChangePreset`.
    static inline Resettable<Signal<>> OnChange;
    /// The order of the equipped preset, which is also its row id.
    static inline Resettable<int> CurrentPresetIndex{0};

    /// From the load at login. Presets come before contents, whose fallback reads the preset of row 0.
    static void Init(const vantel::ResponseGetDemonPreset& presetDemon,
                     const vantel::ResponseGetTransportPreset& presetTransport,
                     const vantel::ResponseGetMyPreset& preset,
                     const vantel::ResponseGetContentPreset& presetContent);

    /// The same from the load's members, each the JSON of that answer or null for none.
    static void Init(const JsonValue& presetDemon, const JsonValue& presetTransport, const JsonValue& preset,
                     const JsonValue& presetContent);

    // Each lookup throws `KeyNotFoundError` for a key that it lacks.
    static std::shared_ptr<PresetCache> GetPresetCacheById(int id);
    /// The equipped preset.
    static std::shared_ptr<PresetCache> GetPresetCache();
    static std::shared_ptr<DemonSettingCache> GetDemonSettingCacheById(int id);
    static std::shared_ptr<TransportSettingCache> GetTransportSettingCacheById(int id);
    static std::shared_ptr<ContentSettingCache> GetContentSettingCacheById(int id);

    /// Makes the preset of that order the current one, with its tabs and the power they give.
    static void UpdatePresetData(int index);
    static void OnChangePreset();
    /// Whether any transport setting uses that beast demon.
    static bool CheckedBeastDemonEquip(int beastDemonPkId);

    static void UpdateDemonSettingtList(const std::vector<vantel::ServerDataPresetDemon>& presetDemons);
    static void UpdateTransportSettingtList(
        const std::vector<vantel::ServerDataPresetTransport>& presetTransports);
    /// One cache per table row; a row without a record gets an empty preset of the player's look and tab.
    static void UpdatePresetList(const std::vector<vantel::ServerDataPreset>& presets);
    /// One cache per table row; a content without a record uses the preset of row 0 itself.
    static void UpdateContentSettingtList(const std::vector<vantel::ServerDataPresetContent>& presetContents);

    // The server operations.
    static Task<vantel::ResponseGetMyPreset> AsyncGetMyPreset();
    static Task<vantel::ResponseGetDemonPreset> AsyncGetDemonPreset();
    static Task<vantel::ResponseGetTransportPreset> AsyncGetTransportPreset();
    static Task<vantel::ResponseGetContentPreset> AsyncGetContentPreset();
    static Task<vantel::ResponseGetContentPreset> AsyncChangeContentPreset(
        std::vector<vantel::ContentPresetDto> presetContents);
    /// Applies the whole loadout of the answer, whichever preset was current.
    static Task<vantel::ResponsePresetUpdateList> AsyncPresetEquip(int presetId);
    // These four apply their answer only when it concerns the current preset.
    static Task<vantel::ResponsePresetUpdateList> AsyncDemonPresetEquip(int presetId, int presetDemonId);
    static Task<vantel::ResponsePresetUpdateList> AsyncTransportPresetEquip(int presetId,
                                                                            int presetTransportId);
    static Task<vantel::ResponsePresetUpdateList> AsyncDemonPresetDetail(int presetDemonId, int soulId,
                                                                         int wingId, int egoId);
    static Task<vantel::ResponsePresetUpdateList> AsyncTransportPresetDetail(int presetTransportId,
                                                                             int carriageId,
                                                                             int beastDemonPkId);
    /// `presetType` 0 is a preset, 1 a demon setting and 2 a transport setting; `presetId` is its server id.
    static Task<vantel::ResponseBase> AsyncPresetChangeName(int presetType, int presetId, std::string name);
    static Task<vantel::ResponseBase> AsyncSkillPresetEquip(int presetId, int equippedSkillTabIndex);
    static Task<vantel::ResponseBase> AsyncPassivePresetEquip(int presetId, int equippedPassiveTabIndex);

    /// Switches the player's own loadout to the preset of a content, or back to the equipped one for a
    /// negative id. Touches neither the caches nor the fighter's companions.
    static Task<> UpdateContentPresetUserData(int contentId);
    /// The companions that the server saved for the character in that content. Input is locked meanwhile.
    static Task<> LoadUserDataFromVantel(int contentId);
    /// The part of `LoadUserDataFromVantel` after the request, with the reply's top-level entries: throws,
    /// and applies nothing, when "data" is missing or holds no JSON object.
    static void ApplyUserLoadData(const JsonObject& loadData);
};

}  // namespace ember::Player
