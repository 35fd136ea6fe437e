#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/preset/PresetRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The loadout presets on the server. The preset model applies what these return.
class PresetCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetMyPreset> AsyncGetMyPreset();
    Task<vantel::ResponseGetDemonPreset> AsyncGetDemonPreset();
    Task<vantel::ResponseGetTransportPreset> AsyncGetTransportPreset();
    Task<vantel::ResponseGetContentPreset> AsyncGetContentPreset();

    Task<vantel::ResponsePresetUpdateList> AsyncPresetEquip(int presetId);
    Task<vantel::ResponsePresetUpdateList> AsyncDemonPresetEquip(int presetId, int presetDemonId);
    Task<vantel::ResponsePresetUpdateList> AsyncTransportPresetEquip(int presetId, int presetTransportId);
    Task<vantel::ResponsePresetUpdateList> AsyncDemonPresetDetail(int presetDemonId, int soulId, int wingId,
                                                                  int egoId);
    Task<vantel::ResponsePresetUpdateList> AsyncTransportPresetDetail(int presetTransportId, int carriageId,
                                                                      int beastDemonPkId);

    /// Renames a preset of the kind that `presetType` selects.
    Task<vantel::ResponseBase> AsyncPresetChangeName(int presetType, int presetId, const std::string& name);
    Task<vantel::ResponseBase> AsyncSkillPresetEquip(int presetId, int equippedSkillTabIndex);
    Task<vantel::ResponseBase> AsyncPassivePresetEquip(int presetId, int equippedPassiveTabIndex);

    /// Sends the list unchanged, and gets back every assignment.
    Task<vantel::ResponseGetContentPreset> AsyncChangeContentPreset(
        const std::vector<vantel::ContentPresetDto>& presetContents);
};

}  // namespace ember
