/*
 * Keeps the player's presets, the demon and transport settings that they draw on, and the preset
 * that each content uses. The lists are rebuilt whole from the server's answers; settings and
 * presets come before contents, because a content may borrow a preset's record. Equip and detail
 * calls wait for the answer and apply its loadout only on a success. Applying goes through the
 * companion models, the fighter and the orbs, and ends with the battle power. For a content, the
 * player's companions are loaded anew from the server and the tabs are taken from that content's
 * preset.
 */
#include "player/models/preset/Preset.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/save/Compresson.h"
#include "core/states/StateChanges.h"
#include "player/UserInfoManager.h"
#include "player/ports/CompanionModels.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "session/preset/PresetCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

using namespace vantel;

/// Where a content without an assignment, and an empty preset, take their preset from.
constexpr int FALLBACK_PRESET_ID = 0;
constexpr bool SHOW_LOADING = true;
constexpr bool SHOW_POWER_NOTICE = true;

PresetCalls& Calls() {
    return QXVantelManager::Instance().Of<PresetCalls>();
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Does not recount the battle power, which the passive tab affects, so each caller does that once
// its other changes are in.
void SetUserTabs(const PresetCache& preset) {
    User().Skills().SetEquippedSkillIndex(preset.EquippedSkillTabIndex());
    User().DarkPowers().SetEquippedPassiveIndex(preset.EquippedPassiveTabIndex());
}

void UpdateDemonModels(const DemonSettingDto& setting) {
    CompanionModels::UpdateSoulData(setting.souls, setting.equippedSoul);
    CompanionModels::UpdateWingData(setting.wings, setting.equippedWing);
    CompanionModels::UpdateEgoData(setting.egos, setting.equippedEgo);
}

// Carriages come as a whole list with the equipped one, but of the beast demons only the equipped
// one comes.
void UpdateTransportModels(const TransportSettingDto& setting) {
    CompanionModels::UpdateCarriageData(setting.carriages, setting.equippedCarriage);
    CompanionModels::UpdateBeastDemonList(setting.equippedBeastDemon);
}

// Passes no ids on, so the companion models must already hold the new soul, wing and ego when this
// runs.
void SetDemonOnFighter() {
    PlayerFighter::SetSoul();
    PlayerFighter::SetWing();
    PlayerFighter::SetEgo();
}

// The orb records go to the rules first, so that the count can take in the current ones.
void UpdateOrbsAndPower() {
    CompanionModels::UpdateOrbData();
    User().TotalStats().UpdateUserBattlePower(SHOW_POWER_NOTICE);
}

// The demon half of a loadout, for calls that leave the carriage and the beast demon alone.
void ApplyDemonSetting(const DemonSettingDto& setting) {
    UpdateDemonModels(setting);
    SetDemonOnFighter();
    UpdateOrbsAndPower();
}

// The transport half of a loadout; the soul, wing and ego on the fighter stay as they are.
void ApplyTransportSetting(const TransportSettingDto& setting) {
    UpdateTransportModels(setting);
    PlayerFighter::SetBeastDemon();
    UpdateOrbsAndPower();
}

/// Both settings as one change, so that the orbs and the battle power are counted once.
void ApplyLoadout(const ResponsePresetUpdateList& res) {
    // Running the two single appliers in turn would count a power in between, that of the new
    // demon setting with the old transport.
    UpdateDemonModels(res.demonSetting);
    UpdateTransportModels(res.transportSetting);
    SetDemonOnFighter();
    PlayerFighter::SetBeastDemon();
    UpdateOrbsAndPower();
}

/// The one whose `order` names the row, as a record of its own.
template <class Record>
std::shared_ptr<Record> FirstOfOrder(const std::vector<Record>& records, int order) {
    const auto found = std::ranges::find(records, order, &Record::order);
    // Null tells `UpdatePresetList` that the server has nothing for that row.
    return found == records.end() ? nullptr : std::make_shared<Record>(*found);
}

// Starts from the appearance and the skill tab that the player has now; the other fields keep the
// record's defaults.
std::shared_ptr<ServerDataPreset> EmptyPreset() {
    auto preset = std::make_shared<ServerDataPreset>();
    preset->appearanceType = static_cast<int>(User().Character().GetAppearanceType());
    preset->equippedSkillTabIndex = User().Skills().GetCurEquippedSkillTabIndex();
    return preset;
}

template <class Cache, class Record>
void UpdateSettingList(std::vector<std::shared_ptr<Cache>>& list,
                       OrderedMap<int, std::shared_ptr<Cache>>& map, const std::vector<Record>& records) {
    // Each cache is made anew, so a pointer taken before an update no longer follows the model and
    // has to be looked up again.
    list.clear();
    map.Clear();
    for (const Record& record : records) {
        auto cache = std::make_shared<Cache>(std::make_shared<Record>(record), record.order);
        list.push_back(cache);
        map.TryAdd(record.order, cache);
    }
}

/// Of a saved-data group: applied only when each of its keys is present.
bool HasAll(const JsonObject& data, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return data.Contains(key); });
}

/// Only checked: the load goes on only when the saved text is a JSON object, but takes its groups from the
/// reply.
void CheckSavedData(const JsonObject& loadData) {
    const JsonValue* data = loadData.Find("data");
    // A reply without the entry, an empty one included, throws here.
    if (!data || !data->IsString()) {
        throw ParseError("data", "the saved data as text");
    }
    std::string text;
    Compresson::CheckBase64AndDecompress(data->AsString(), text);
    // The unpacked text serves this check only and is then dropped: `{}` passes, while `[]` is
    // refused although it is valid JSON.
    if (!JsonValue::Parse(text).IsObject()) {
        throw ParseError("data", "the saved data as a JSON object");
    }
}

/// An entry of the saved data as the record that its companion model takes; null gives none.
template <class Record>
std::optional<Record> EntryOf(const JsonObject& data, const std::string& key) {
    return data.At(key).As<std::optional<Record>>();
}

// The groups stand alone: a reply with the soul keys but without the wing keys updates the souls
// and leaves the wings as they were. Only the companion models change here; the fighter is not
// set.
void ApplySavedCompanions(const JsonObject& data) {
    // "demonDeal", "demonWing", "demonEgo" and "beastDemons" are required, and not read.
    if (HasAll(data, {"souls", "equippedSoul", "demonDeal"})) {
        CompanionModels::UpdateSoulData(EntryOf<std::vector<SoulDto>>(data, "souls"),
                                        EntryOf<SoulDto>(data, "equippedSoul"));
    }
    if (HasAll(data, {"wings", "equippedWing", "demonWing"})) {
        CompanionModels::UpdateWingData(EntryOf<std::vector<WingDto>>(data, "wings"),
                                        EntryOf<WingDto>(data, "equippedWing"));
    }
    if (HasAll(data, {"egos", "equippedEgo", "demonEgo"})) {
        CompanionModels::UpdateEgoData(EntryOf<std::vector<EgoDto>>(data, "egos"),
                                       EntryOf<EgoDto>(data, "equippedEgo"));
    }
    if (HasAll(data, {"carriages", "equippedCarriage"})) {
        CompanionModels::UpdateCarriageData(EntryOf<std::vector<CarriageDto>>(data, "carriages"),
                                            EntryOf<CarriageDto>(data, "equippedCarriage"));
    }
    if (HasAll(data, {"beastDemons", "equippedBeastDemon", "beastDemonCollections"})) {
        CompanionModels::UpdateBeastDemonData(
            EntryOf<BeastDemonDto>(data, "equippedBeastDemon"),
            EntryOf<std::vector<BeastDemonawCollectionDto>>(data, "beastDemonCollections"));
    }
}

/// Null reads as an answer that lists nothing.
template <class Answer>
Answer AnswerOf(const JsonValue& json) {
    return json.As<std::optional<Answer>>().value_or(Answer{});
}

}  // namespace

void Preset::Init(const JsonValue& presetDemon, const JsonValue& presetTransport, const JsonValue& preset,
                  const JsonValue& presetContent) {
    // All four answers are parsed as arguments, before any list is touched, so a parse that throws
    // leaves the model as it was.
    Init(AnswerOf<ResponseGetDemonPreset>(presetDemon), AnswerOf<ResponseGetTransportPreset>(presetTransport),
         AnswerOf<ResponseGetMyPreset>(preset), AnswerOf<ResponseGetContentPreset>(presetContent));
}

void Preset::Init(const ResponseGetDemonPreset& presetDemon,
                  const ResponseGetTransportPreset& presetTransport, const ResponseGetMyPreset& preset,
                  const ResponseGetContentPreset& presetContent) {
    UpdateDemonSettingtList(presetDemon.presetDemons);
    UpdateTransportSettingtList(presetTransport.presetTransports);
    UpdatePresetList(preset.presets);
    // Comes after the presets, since it looks preset 0 up in the map that they have just filled.
    UpdateContentSettingtList(presetContent.presetContents);
}

std::shared_ptr<PresetCache> Preset::GetPresetCacheById(int id) {
    return PresetByIdMap->At(id);
}

// `CurrentPresetIndex` holds a record's `order`, while the map is keyed by row id. The two agree
// because `UpdatePresetList` gives a row only the record whose order equals its id.
std::shared_ptr<PresetCache> Preset::GetPresetCache() {
    return GetPresetCacheById(*CurrentPresetIndex);
}

// `id` is the setting's `order`, the key under which `UpdateSettingList` files it, and not its
// `presetDemonId`.
std::shared_ptr<DemonSettingCache> Preset::GetDemonSettingCacheById(int id) {
    return DemonSettingByIdMap->At(id);
}

std::shared_ptr<TransportSettingCache> Preset::GetTransportSettingCacheById(int id) {
    return TransportSettingByIdMap->At(id);
}

std::shared_ptr<ContentSettingCache> Preset::GetContentSettingCacheById(int id) {
    return ContentSettingByIdMap->At(id);
}

void Preset::UpdatePresetData(int index) {
    // Set before the tabs, because `GetPresetCache()` finds the preset through it.
    CurrentPresetIndex = index;
    SetUserTabs(*GetPresetCache());
    // The new preset's passive tab changes the stats that the loadout's power was counted with.
    User().TotalStats().UpdateUserBattlePower(SHOW_POWER_NOTICE);
}

void Preset::OnChangePreset() {
    // The model is changed once the server agrees, after its answer was read.
    StateChanges::Note();
    OnChange->Emit();
}

// Looks through the whole list of transport settings, so a beast demon in a setting that no preset
// uses now counts too.
bool Preset::CheckedBeastDemonEquip(int beastDemonPkId) {
    return std::ranges::any_of(*TransportSettingCaches, [beastDemonPkId](const auto& setting) {
        return setting->BeastDemonPkId() == beastDemonPkId;
    });
}

void Preset::UpdateDemonSettingtList(const std::vector<ServerDataPresetDemon>& presetDemons) {
    UpdateSettingList(*DemonSettingCaches, *DemonSettingByIdMap, presetDemons);
}

void Preset::UpdateTransportSettingtList(const std::vector<ServerDataPresetTransport>& presetTransports) {
    UpdateSettingList(*TransportSettingCaches, *TransportSettingByIdMap, presetTransports);
}

void Preset::UpdatePresetList(const std::vector<ServerDataPreset>& presets) {
    PresetCaches->clear();
    PresetByIdMap->Clear();
    // Goes by the table's rows, so there is one cache per row in table order, and a record whose
    // order names no row is left out. With rows 0, 1 and 2 and records for 0 and 2, row 1 gets an
    // empty preset.
    for (const PresetData& row : SharedData().presetData) {
        std::shared_ptr<ServerDataPreset> record = FirstOfOrder(presets, row.id);
        if (!record) {
            record = EmptyPreset();
        }
        // When no record has the flag, the current index stays as it was; when several have it,
        // the last row wins.
        if (record->isEquipped) {
            CurrentPresetIndex = record->order;
        }
        auto cache = std::make_shared<PresetCache>(row, std::move(record));
        PresetCaches->push_back(cache);
        PresetByIdMap->TryAdd(row.id, cache);
    }
}

void Preset::UpdateContentSettingtList(const std::vector<ServerDataPresetContent>& presetContents) {
    ContentSettingCaches->clear();
    ContentSettingByIdMap->Clear();
    for (const PresetContentData& row : SharedData().presetContentData) {
        const auto found = std::ranges::find(presetContents, row.id, &ServerDataPresetContent::contentId);
        std::shared_ptr<ServerDataPresetContent> record;
        // A record without a preset counts as no assignment, because the content cache reads its
        // preset id and order straight through that pointer.
        if (found != presetContents.end() && found->preset) {
            record = std::make_shared<ServerDataPresetContent>(*found);
        } else {
            // Shares the record of the fallback preset instead of copying it, so a change written
            // into that record shows in this content as well.
            record = std::make_shared<ServerDataPresetContent>(
                ServerDataPresetContent{row.id, GetPresetCacheById(FALLBACK_PRESET_ID)->ServerData()});
        }
        auto cache = std::make_shared<ContentSettingCache>(row, record);
        ContentSettingCaches->push_back(cache);
        ContentSettingByIdMap->TryAdd(record->contentId, cache);
    }
}

// On a refusal the last list stays in place and the caller reads the reason from the returned
// answer. The three getters after this one work alike.
Task<ResponseGetMyPreset> Preset::AsyncGetMyPreset() {
    ResponseGetMyPreset res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetMyPreset());
    if (res.IsSuccess()) {
        UpdatePresetList(res.presets);
    }
    co_return res;
}

Task<ResponseGetDemonPreset> Preset::AsyncGetDemonPreset() {
    ResponseGetDemonPreset res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonPreset());
    if (res.IsSuccess()) {
        UpdateDemonSettingtList(res.presetDemons);
    }
    co_return res;
}

Task<ResponseGetTransportPreset> Preset::AsyncGetTransportPreset() {
    ResponseGetTransportPreset res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetTransportPreset());
    if (res.IsSuccess()) {
        UpdateTransportSettingtList(res.presetTransports);
    }
    co_return res;
}

Task<ResponseGetContentPreset> Preset::AsyncGetContentPreset() {
    ResponseGetContentPreset res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetContentPreset());
    if (res.IsSuccess()) {
        UpdateContentSettingtList(res.presetContents);
    }
    co_return res;
}

Task<ResponseGetContentPreset> Preset::AsyncChangeContentPreset(
    std::vector<ContentPresetDto> presetContents) {
    ResponseGetContentPreset res = co_await Calls().AsyncChangeContentPreset(presetContents);
    if (res.IsSuccess()) {
        // The answer has the form that the getter returns, so the list is rebuilt from it without
        // a second call. A content that the answer leaves out goes back to the fallback preset.
        UpdateContentSettingtList(res.presetContents);
    }
    co_return res;
}

// Puts on the companions of the new preset but does not move `CurrentPresetIndex` or the tabs;
// `UpdatePresetData` does that.
Task<ResponsePresetUpdateList> Preset::AsyncPresetEquip(int presetId) {
    ResponsePresetUpdateList res = co_await Calls().AsyncPresetEquip(presetId);
    if (res.IsSuccess()) {
        ApplyLoadout(res);
    }
    co_return res;
}

Task<ResponsePresetUpdateList> Preset::AsyncDemonPresetEquip(int presetId, int presetDemonId) {
    ResponsePresetUpdateList res = co_await Calls().AsyncDemonPresetEquip(presetId, presetDemonId);
    // The loadout is applied only when the changed preset is the one in use. The current preset is
    // looked up after the wait, so a switch made meanwhile is taken into account.
    if (res.IsSuccess() && GetPresetCache()->PresetId() == presetId) {
        ApplyDemonSetting(res.demonSetting);
    }
    co_return res;
}

Task<ResponsePresetUpdateList> Preset::AsyncTransportPresetEquip(int presetId, int presetTransportId) {
    ResponsePresetUpdateList res = co_await Calls().AsyncTransportPresetEquip(presetId, presetTransportId);
    // The same test as for a demon setting: a preset that is not in use takes the change on the
    // server alone.
    if (res.IsSuccess() && GetPresetCache()->PresetId() == presetId) {
        ApplyTransportSetting(res.transportSetting);
    }
    co_return res;
}

Task<ResponsePresetUpdateList> Preset::AsyncDemonPresetDetail(int presetDemonId, int soulId, int wingId,
                                                              int egoId) {
    ResponsePresetUpdateList res =
        co_await Calls().AsyncDemonPresetDetail(presetDemonId, soulId, wingId, egoId);
    // An edited setting touches the fighter only when the current preset draws on it. If that
    // preset uses setting 7 and setting 9 was edited, the answer is handed back and nothing is
    // applied.
    if (res.IsSuccess() && GetPresetCache()->GetDemonSettingCache()->PresetDemonId() == presetDemonId) {
        ApplyDemonSetting(res.demonSetting);
    }
    co_return res;
}

Task<ResponsePresetUpdateList> Preset::AsyncTransportPresetDetail(int presetTransportId, int carriageId,
                                                                  int beastDemonPkId) {
    ResponsePresetUpdateList res =
        co_await Calls().AsyncTransportPresetDetail(presetTransportId, carriageId, beastDemonPkId);
    // Goes by the transport setting of the current preset, as the demon edit does by its demon
    // setting.
    if (res.IsSuccess() &&
        GetPresetCache()->GetTransportSettingCache()->PresetTransportId() == presetTransportId) {
        ApplyTransportSetting(res.transportSetting);
    }
    co_return res;
}

// This call and the two after it only send. The caches keep the old name and tabs until the caller
// writes the new ones or a list is fetched again.
Task<ResponseBase> Preset::AsyncPresetChangeName(int presetType, int presetId, std::string name) {
    return Calls().AsyncPresetChangeName(presetType, presetId, name);
}

Task<ResponseBase> Preset::AsyncSkillPresetEquip(int presetId, int equippedSkillTabIndex) {
    return Calls().AsyncSkillPresetEquip(presetId, equippedSkillTabIndex);
}

Task<ResponseBase> Preset::AsyncPassivePresetEquip(int presetId, int equippedPassiveTabIndex) {
    return Calls().AsyncPassivePresetEquip(presetId, equippedPassiveTabIndex);
}

Task<> Preset::UpdateContentPresetUserData(int contentId) {
    std::shared_ptr<PresetCache> preset = GetPresetCache();
    // A negative id stands for no content, and the current preset is kept. Otherwise the content
    // gives the order of its preset, which is the key of the preset map.
    if (contentId >= 0) {
        preset = GetPresetCacheById(GetContentSettingCacheById(contentId)->PresetOrder());
    }
    SetUserTabs(*preset);
    co_await LoadUserDataFromVantel(contentId);
    // Counted last, when both the tabs and the loaded companions are in place, and without the
    // notice that a change made by the player asks for.
    User().TotalStats().UpdateUserBattlePower(!SHOW_POWER_NOTICE);
}

Task<> Preset::LoadUserDataFromVantel(int contentId) {
    // Held by the coroutine itself, so the lock lasts over the wait and ends when the load returns
    // or throws.
    const InputLock lock(SHOW_LOADING);
    const int64_t characterId = QXVantelManager::Instance().CharacterId();
    const std::optional<JsonObject> loadData =
        co_await QXVantelManager::Instance().Of<OpponentCalls>().GetEnemyLoadData(characterId, contentId);
    // No reply becomes an empty object, which fails the check of the saved data and so throws
    // instead of passing as a load without companions.
    ApplyUserLoadData(loadData.value_or(JsonObject{}));
}

void Preset::ApplyUserLoadData(const JsonObject& loadData) {
    // Runs before anything is applied, so a reply that fails the check leaves the companions
    // untouched.
    CheckSavedData(loadData);
    ApplySavedCompanions(loadData);
    // Refreshes the orb rules after the companions are in; the battle power is left to the caller.
    CompanionModels::UpdateOrbData();
}

}  // namespace ember::Player
