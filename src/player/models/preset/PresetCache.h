#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "tables/shared/PresetRows.h"

namespace ember::Player {

class DemonSettingCache;
class TransportSettingCache;

/// One preset slot and the server's record of it. The record names its demon and transport settings by their
/// order; the setters write into the record, so every holder sees a change at once.
class PresetCache : public std::enable_shared_from_this<PresetCache> {
public:
    /// Gives a record that lacks its demon or transport part an empty one.
    PresetCache(const vantel::PresetData& data, std::shared_ptr<vantel::ServerDataPreset> serverData);

    int Id() const { return _data->id; }
    const std::shared_ptr<vantel::ServerDataPreset>& ServerData() const { return _serverData; }
    int PresetId() const { return _serverData->presetId; }
    int Order() const { return _serverData->order; }
    int MinLevel() const { return _data->minLevel; }
    const std::string& Name() const { return _serverData->name; }
    int AppearanceType() const { return _serverData->appearanceType; }
    int EquippedSkillTabIndex() const { return _serverData->equippedSkillTabIndex; }
    int EquippedPassiveTabIndex() const { return _serverData->equippedPassiveTabIndex; }
    vantel::ServerDataPresetDemon& PresetDemonData() const { return *_serverData->presetDemon; }
    vantel::ServerDataPresetTransport& PresetTransportData() const { return *_serverData->presetTransport; }
    /// 0 for a negative order.
    int PresetDemonSettingOrder() const;
    int PresetTransportSettingOrder() const;

    int SoulId() const;
    int WingId() const;
    int EgoId() const;
    int CarriageId() const;
    int BeastDemonId() const;
    int BeastDemonPkId() const;

    /// The setting of the preset's order. When there is none, a detached empty one, whose changes are lost.
    std::shared_ptr<DemonSettingCache> GetDemonSettingCache() const;
    std::shared_ptr<TransportSettingCache> GetTransportSettingCache() const;

    void SetDemonSettingOrder(int order) { _serverData->presetDemon->order = order; }
    void SetTransportSettingOrder(int order) { _serverData->presetTransport->order = order; }
    void SetAppearanceType(int appearanceType) { _serverData->appearanceType = appearanceType; }
    void SetPresetName(std::string name) { _serverData->name = std::move(name); }
    /// On the current preset, the user state's tab changes too.
    void SetEquippedSkillTabIndex(int index);
    void SetEquippedPassiveTabIndex(int index);

    /// Chooses this preset's skill tab on the server, then here. Input is locked meanwhile.
    Task<vantel::ResponseBase> AsyncSkillPresetEquip(int equippedSkillTabIndex);
    /// The same for the passive tab, which also updates the battle power.
    Task<vantel::ResponseBase> AsyncPassivePresetEquip(int equippedPassiveTabIndex);

private:
    bool IsCurrent() const;

    const vantel::PresetData* _data;
    std::shared_ptr<vantel::ServerDataPreset> _serverData;
};

}  // namespace ember::Player
