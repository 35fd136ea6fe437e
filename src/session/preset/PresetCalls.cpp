/*
 * Sends the reads and changes of the player's loadout presets to the cloud, one request per method
 * with the session's token. The methods hand back the client's task unchanged and neither check
 * the ids nor keep a copy of the presets. Equipping or editing a preset yields an update list, and
 * the content assignments come back in the same record whether they are read or changed.
 */
#include "session/preset/PresetCalls.h"

#include "sdk/cloud/preset/PresetRequests.h"

namespace ember {

using namespace vantel;

Task<ResponseGetMyPreset> PresetCalls::AsyncGetMyPreset() {
    return Cloud<PresetRequests>().RequestGetMyPreset(Token());
}

Task<ResponseGetDemonPreset> PresetCalls::AsyncGetDemonPreset() {
    return Cloud<PresetRequests>().RequestGetDemonPreset(Token());
}

Task<ResponseGetTransportPreset> PresetCalls::AsyncGetTransportPreset() {
    return Cloud<PresetRequests>().RequestGetTransportPreset(Token());
}

Task<ResponseGetContentPreset> PresetCalls::AsyncGetContentPreset() {
    return Cloud<PresetRequests>().RequestGetContentPreset(Token());
}

// Takes the main preset alone. The two equip calls below also name a demon or transport preset, to
// be tied to the main preset given first.
Task<ResponsePresetUpdateList> PresetCalls::AsyncPresetEquip(int presetId) {
    return Cloud<PresetRequests>().RequestPresetEquip(presetId, Token());
}

Task<ResponsePresetUpdateList> PresetCalls::AsyncDemonPresetEquip(int presetId, int presetDemonId) {
    return Cloud<PresetRequests>().RequestDemonPresetEquip(presetId, presetDemonId, Token());
}

Task<ResponsePresetUpdateList> PresetCalls::AsyncTransportPresetEquip(int presetId, int presetTransportId) {
    return Cloud<PresetRequests>().RequestTransportPresetEquip(presetId, presetTransportId, Token());
}

// Edits what a demon preset holds, so it takes no main preset id. The three parts travel together,
// and a caller that changes one passes the other two as well.
Task<ResponsePresetUpdateList> PresetCalls::AsyncDemonPresetDetail(int presetDemonId, int soulId, int wingId,
                                                                   int egoId) {
    return Cloud<PresetRequests>().RequestDemonPresetDetail(presetDemonId, soulId, wingId, egoId, Token());
}

Task<ResponsePresetUpdateList> PresetCalls::AsyncTransportPresetDetail(int presetTransportId, int carriageId,
                                                                       int beastDemonPkId) {
    return Cloud<PresetRequests>().RequestTransportPresetDetail(presetTransportId, carriageId, beastDemonPkId,
                                                                Token());
}

Task<ResponseBase> PresetCalls::AsyncPresetChangeName(int presetType, int presetId, const std::string& name) {
    return Cloud<PresetRequests>().RequestPresetChangeName(presetType, presetId, name, Token());
}

// Answers with a bare ResponseBase instead of an update list, as do the rename and the passive
// call, so the caller has no changed presets to read from it.
Task<ResponseBase> PresetCalls::AsyncSkillPresetEquip(int presetId, int equippedSkillTabIndex) {
    return Cloud<PresetRequests>().RequestSkillPresetEquip(presetId, equippedSkillTabIndex, Token());
}

Task<ResponseBase> PresetCalls::AsyncPassivePresetEquip(int presetId, int equippedPassiveTabIndex) {
    return Cloud<PresetRequests>().RequestPassivePresetEquip(presetId, equippedPassiveTabIndex, Token());
}

Task<ResponseGetContentPreset> PresetCalls::AsyncChangeContentPreset(
    const std::vector<ContentPresetDto>& presetContents) {
    return Cloud<PresetRequests>().RequestChangeContentPreset(presetContents, Token());
}

}  // namespace ember
