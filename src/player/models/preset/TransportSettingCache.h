#pragma once

#include <memory>
#include <string>

#include "sdk/cloud/preset/PresetRecords.h"

namespace ember::Player {

/// Which carriage and beast demon a transport setting holds, written into the server's record as for
/// `DemonSettingCache`.
class TransportSettingCache {
public:
    /// Without a record it makes an empty one. Either way the record takes `order`.
    TransportSettingCache(std::shared_ptr<vantel::ServerDataPresetTransport> serverData, int order);

    const std::shared_ptr<vantel::ServerDataPresetTransport>& ServerData() const { return _serverData; }
    int Order() const { return _serverData->order; }
    int PresetTransportId() const { return _serverData->presetTransportId; }
    int CarriageId() const { return _serverData->carriageId; }
    int BeastDemonId() const { return _serverData->beastDemonId; }
    int BeastDemonPkId() const { return _serverData->beastDemonPkId; }
    std::string Name() const;

    void SetCarriageId(int carriageId) { _serverData->carriageId = carriageId; }
    /// The kind and the owned beast demon together.
    void SetBeastDemonId(int beastDemonId, int beastDemonPkId);
    void SetPresetName(std::string name) { _serverData->name = std::move(name); }

private:
    std::shared_ptr<vantel::ServerDataPresetTransport> _serverData;
};

}  // namespace ember::Player
