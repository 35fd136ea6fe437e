/*
 * Builds the preset calls: four reads by GET, and the changes, all posted through `PostHmac`.
 * Changes that can alter the companions in use answer with `ResponsePresetUpdateList`, the content
 * change answers with the assignments, and the name and tab changes answer with a bare
 * `ResponseBase`. Ids and indexes go out as they are given, without a range check here.
 */
#include "sdk/cloud/preset/PresetRequests.h"

namespace ember::vantel {

// Only the list path ends with a slash.

Task<ResponseGetMyPreset> PresetRequests::RequestGetMyPreset(CancellationToken token) const {
    return Get(token, "{0}/preset/{1}/");
}

Task<ResponseGetDemonPreset> PresetRequests::RequestGetDemonPreset(CancellationToken token) const {
    // This path and the two below have no final slash; keep each path exactly as it is when adding
    // others.
    return Get(token, "{0}/preset/{1}/demon");
}

Task<ResponseGetTransportPreset> PresetRequests::RequestGetTransportPreset(CancellationToken token) const {
    return Get(token, "{0}/preset/{1}/transport");
}

Task<ResponseGetContentPreset> PresetRequests::RequestGetContentPreset(CancellationToken token) const {
    return Get(token, "{0}/preset/{1}/content");
}

Task<ResponsePresetUpdateList> PresetRequests::RequestDemonPresetEquip(int presetId, int presetDemonId,
                                                                       CancellationToken token) const {
    // `presetId` is the loadout that is changed, and `presetDemonId` the demon preset put into it.
    // The latter is an id, not the `order` by which a loadout refers to its demon preset.
    return PostHmac(token, "{0}/preset/{1}/demon/equip",
                    {{"presetId", presetId}, {"presetDemonId", presetDemonId}});
}

Task<ResponsePresetUpdateList> PresetRequests::RequestTransportPresetEquip(int presetId,
                                                                           int presetTransportId,
                                                                           CancellationToken token) const {
    return PostHmac(token, "{0}/preset/{1}/transport/equip",
                    {{"presetId", presetId}, {"presetTransportId", presetTransportId}});
}

Task<ResponsePresetUpdateList> PresetRequests::RequestPresetEquip(int presetId,
                                                                  CancellationToken token) const {
    // Only the loadout is named; its demon and transport presets are already stored with it, and
    // the answer tells which companions came into use.
    return PostHmac(token, "{0}/preset/{1}/equip", {{"presetId", presetId}});
}

Task<ResponsePresetUpdateList> PresetRequests::RequestDemonPresetDetail(int presetDemonId, int soulId,
                                                                        int wingId, int egoId,
                                                                        CancellationToken token) const {
    // All three ids go out on every call, so to change the wing alone the caller passes the
    // current soul and ego again. An empty place is `NO_PRESET_ITEM`: soul 5 with no wing and ego
    // 12 is sent as 5, -1, 12.
    return PostHmac(
        token, "{0}/preset/{1}/demon/detail",
        {{"presetDemonId", presetDemonId}, {"soulId", soulId}, {"wingId", wingId}, {"egoId", egoId}});
}

Task<ResponsePresetUpdateList> PresetRequests::RequestTransportPresetDetail(int presetTransportId,
                                                                            int carriageId,
                                                                            int beastDemonPkId,
                                                                            CancellationToken token) const {
    // The beast demon is named by the owned one's `beastDemonPkId`, not by its kind,
    // `beastDemonId`. As with the demon detail, both companions are sent each time.
    return PostHmac(token, "{0}/preset/{1}/transport/detail",
                    {{"presetTransportId", presetTransportId},
                     {"carriageId", carriageId},
                     {"beastDemonPkId", beastDemonPkId}});
}

Task<ResponseBase> PresetRequests::RequestPresetChangeName(int presetType, int presetId,
                                                           const std::string& name,
                                                           CancellationToken token) const {
    // The answer brings no preset back, so a caller that shows the name has to update its own copy
    // or read the presets again.
    return PostHmac(token, "{0}/preset/{1}/name",
                    {{"presetType", presetType}, {"presetId", presetId}, {"name", name}});
}

Task<ResponseBase> PresetRequests::RequestSkillPresetEquip(int presetId, int equippedSkillTabIndex,
                                                           CancellationToken token) const {
    // Only the tab's index is stored with the loadout, not the skills. The answer doesn't repeat
    // the index.
    return PostHmac(token, "{0}/preset/{1}/skill/equip",
                    {{"presetId", presetId}, {"equippedSkillTabIndex", equippedSkillTabIndex}});
}

Task<ResponseBase> PresetRequests::RequestPassivePresetEquip(int presetId, int equippedPassiveTabIndex,
                                                             CancellationToken token) const {
    return PostHmac(token, "{0}/preset/{1}/passive/equip",
                    {{"presetId", presetId}, {"equippedPassiveTabIndex", equippedPassiveTabIndex}});
}

Task<ResponseGetContentPreset> PresetRequests::RequestChangeContentPreset(
    const std::vector<ContentPresetDto>& presetContents, CancellationToken token) const {
    // The list may hold just the assignments that change, while the answer lists all of them and
    // can replace the caller's whole set. Giving content 3 the preset 12 sends one entry with
    // `contentId` 3 and `presetId` 12.
    return PostHmac(token, "{0}/preset/{1}/content", {{"presetContents", presetContents}});
}

}  // namespace ember::vantel
