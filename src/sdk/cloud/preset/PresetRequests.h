#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/preset/PresetRecords.h"

namespace ember::vantel {

/// The character's loadout presets: presets, their demon and transport presets, and the preset of each
/// content. Callers await these requests themselves and test the envelope before they apply an answer.
class PresetRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetMyPreset> RequestGetMyPreset(CancellationToken token) const;
    Task<ResponseGetDemonPreset> RequestGetDemonPreset(CancellationToken token) const;
    Task<ResponseGetTransportPreset> RequestGetTransportPreset(CancellationToken token) const;
    Task<ResponseGetContentPreset> RequestGetContentPreset(CancellationToken token) const;

    /// Makes the preset use another demon preset.
    Task<ResponsePresetUpdateList> RequestDemonPresetEquip(int presetId, int presetDemonId,
                                                           CancellationToken token) const;
    Task<ResponsePresetUpdateList> RequestTransportPresetEquip(int presetId, int presetTransportId,
                                                               CancellationToken token) const;
    /// Puts the preset in use.
    Task<ResponsePresetUpdateList> RequestPresetEquip(int presetId, CancellationToken token) const;

    /// Sets what a demon preset holds; -1 empties a place.
    Task<ResponsePresetUpdateList> RequestDemonPresetDetail(int presetDemonId, int soulId, int wingId,
                                                            int egoId, CancellationToken token) const;
    /// Takes the owned beast demon's own id, not its kind.
    Task<ResponsePresetUpdateList> RequestTransportPresetDetail(int presetTransportId, int carriageId,
                                                                int beastDemonPkId,
                                                                CancellationToken token) const;

    /// `presetType` 0 names a preset, 1 a demon preset and 2 a transport preset, by its server id.
    Task<ResponseBase> RequestPresetChangeName(int presetType, int presetId, const std::string& name,
                                               CancellationToken token) const;
    Task<ResponseBase> RequestSkillPresetEquip(int presetId, int equippedSkillTabIndex,
                                               CancellationToken token) const;
    Task<ResponseBase> RequestPassivePresetEquip(int presetId, int equippedPassiveTabIndex,
                                                 CancellationToken token) const;

    /// Sends only the changed assignments; the answer lists them all.
    Task<ResponseGetContentPreset> RequestChangeContentPreset(
        const std::vector<ContentPresetDto>& presetContents, CancellationToken token) const;
};

}  // namespace ember::vantel
