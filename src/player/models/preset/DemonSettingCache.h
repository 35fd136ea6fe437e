#pragma once

#include <memory>
#include <string>

#include "sdk/cloud/preset/PresetRecords.h"

namespace ember::Player {

/// Which soul, wing and ego a demon setting holds. It keeps the server's record and writes into it, so every
/// holder of the record sees a change at once.
class DemonSettingCache {
public:
    /// Without a record it makes an empty one. Either way the record takes `order`.
    DemonSettingCache(std::shared_ptr<vantel::ServerDataPresetDemon> serverData, int order);

    const std::shared_ptr<vantel::ServerDataPresetDemon>& ServerData() const { return _serverData; }
    int Order() const { return _serverData->order; }
    int PresetDemonId() const { return _serverData->presetDemonId; }
    int SoulId() const { return _serverData->soulId; }
    int WingId() const { return _serverData->wingId; }
    int EgoId() const { return _serverData->egoId; }
    /// The player's name, or one that numbers the settings from 1.
    std::string Name() const;

    void SetSoulId(int soulId) { _serverData->soulId = soulId; }
    void SetWingId(int wingId) { _serverData->wingId = wingId; }
    void SetEgoId(int egoId) { _serverData->egoId = egoId; }
    void SetPresetName(std::string name) { _serverData->name = std::move(name); }

private:
    std::shared_ptr<vantel::ServerDataPresetDemon> _serverData;
};

}  // namespace ember::Player
