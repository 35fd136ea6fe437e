#pragma once

#include <memory>
#include <string>

#include "sdk/cloud/preset/PresetRecords.h"
#include "tables/shared/PresetRows.h"

namespace ember::Player {

/// The preset that one content, such as the battle field, makes the player fight with.
class ContentSettingCache {
public:
    ContentSettingCache(const vantel::PresetContentData& data,
                        std::shared_ptr<vantel::ServerDataPresetContent> serverData)
        : _data(&data), _serverData(std::move(serverData)) {}

    const vantel::PresetContentData& Data() const { return *_data; }
    const std::shared_ptr<vantel::ServerDataPresetContent>& ServerData() const { return _serverData; }
    int contentId() const { return _serverData->contentId; }
    int PresetId() const { return _serverData->preset->presetId; }
    /// The slot of the preset, which is its row id.
    int PresetOrder() const { return _serverData->preset->order; }
    const std::string& IconResName() const { return _data->iconResName; }
    bool IsService() const { return _data->isService; }
    std::string Name() const;

    void SetPerset(std::shared_ptr<vantel::ServerDataPreset> preset) {
        _serverData->preset = std::move(preset);
    }

private:
    const vantel::PresetContentData* _data;
    std::shared_ptr<vantel::ServerDataPresetContent> _serverData;
};

}  // namespace ember::Player
