/*
 * Names the JSON keys of the saved loadouts, the demon and transport presets they refer to, the
 * preset each content uses, and the companions in use after a change. The records nest: a content
 * holds a preset, which holds its demon and transport presets. The answers add their own key to
 * those of `ResponseBase`.
 */
#include "sdk/cloud/preset/PresetRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataPresetDemon::Describe(Fields& f) {
    f("presetDemonId", presetDemonId);
    f("name", name);
    f("soulId", soulId);
    f("wingId", wingId);
    f("egoId", egoId);
    f("order", order);
}

void ServerDataPresetTransport::Describe(Fields& f) {
    f("presetTransportId", presetTransportId);
    f("name", name);
    f("carriageId", carriageId);
    f("beastDemonId", beastDemonId);
    f("beastDemonPkId", beastDemonPkId);
    f("order", order);
}

void ServerDataPreset::Describe(Fields& f) {
    // `order` is a key of the loadout and also of both nested presets, where it means their own
    // slot.
    f("order", order);
    f("presetId", presetId);
    f("name", name);
    f("isEquipped", isEquipped);
    f("appearanceType", appearanceType);
    f("equippedSkillTabIndex", equippedSkillTabIndex);
    f("equippedPassiveTabIndex", equippedPassiveTabIndex);
    f("presetDemon", presetDemon);
    f("presetTransport", presetTransport);
}

void ServerDataPresetContent::Describe(Fields& f) {
    f("contentId", contentId);
    f("preset", preset);
}

// This record travels in a request body, so its keys are what the server reads. It names the
// preset by id, where the answer's record nests the whole preset.
void ContentPresetDto::Describe(Fields& f) {
    f("contentId", contentId);
    f("presetId", presetId);
}

void ResponseGetMyPreset::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("presets", presets);
}

void ResponseGetDemonPreset::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("presetDemons", presetDemons);
}

void ResponseGetTransportPreset::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("presetTransports", presetTransports);
}

void ResponseGetContentPreset::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("presetContents", presetContents);
}

void DemonSettingDto::Describe(Fields& f) {
    // The members are optional so that a missing list can be told from an empty one: the first
    // leaves the model alone, the second says that nothing is owned.
    f("souls", souls);
    f("equippedSoul", equippedSoul);
    f("wings", wings);
    f("equippedWing", equippedWing);
    f("egos", egos);
    f("equippedEgo", equippedEgo);
}

void TransportSettingDto::Describe(Fields& f) {
    f("carriages", carriages);
    f("equippedCarriage", equippedCarriage);
    // Beast demons have no list here, only the one in use.
    f("equippedBeastDemon", equippedBeastDemon);
}

void ResponsePresetUpdateList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("demonSetting", demonSetting);
    f("transportSetting", transportSetting);
}

}  // namespace ember::vantel
