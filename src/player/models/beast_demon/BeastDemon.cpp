/*
 * Holds the beast demon catalogue from the tables and the player's owned ones from the server as
 * static state, and runs the calls that change them. Init rebuilds the catalogue and then applies
 * the first list; later calls act on the server, fetch the list again and let UpdateBeastDemonList
 * bring the owned caches, the worn one and the new marks in line. A load with reset replaces the
 * owned caches, one without keeps them, which decides whether orbs must be set again. From there
 * the worn one and the collections go to the user state, and battle power is worked out after
 * that.
 */
#include "player/models/beast_demon/BeastDemon.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/orbs/Orb.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/models/preset/TransportSettingCache.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/items/Currencies.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon/BeastDemonCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {

namespace {

/// What the transport preset holds while no beast demon rides along.
constexpr int NO_BEAST_DEMON = -1;

/// The success codes of a full bag or of missing materials, and of a beast demon in use.
constexpr int FIRST_LACK_CODE = 17;
constexpr int LAST_LACK_CODE = 19;
constexpr int IN_USE_CODE = 20;
constexpr TextId LACK_TEXT{31878};
constexpr TextId IN_USE_TEXT{31879};
constexpr TextId FAILED_TEXT{11375};
/// The day's basic summon is paid at the table's price; every other summon takes a ticket for each draw.
constexpr int DAILY_BASIC_SUMMON_TYPE = 0;
constexpr int64_t SUMMON_TICKET_ID = 20231;

BeastDemonCalls& Calls() {
    return QXVantelManager::Instance().Of<BeastDemonCalls>();
}

// Summon type 0 gives the currency key of the constants table, and every other type gives item
// 20231.
int64_t PriceItemOf(int summonType) {
    return summonType == DAILY_BASIC_SUMMON_TYPE
               ? SharedData().beastDemonConstData->dailyBasicSummonCurrencyKey
               : SUMMON_TICKET_ID;
}

void UpdateBattlePower() {
    // Without a user state there are no stats to refresh, and the call does nothing. The helpers
    // below treat a missing user or preset the same way.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

/// The user state's collections, which a list load hands back unchanged.
std::vector<vantel::BeastDemonawCollectionDto> UserCollections() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Companions().BeastDemoncCollections()
                : std::vector<vantel::BeastDemonawCollectionDto>{};
}

void UpdateUserBeastDemon(const std::optional<vantel::BeastDemonDto>& equipped,
                          const std::vector<vantel::BeastDemonawCollectionDto>& collection) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateBeastDemonData(equipped, collection);
    }
}

void SetPresetBeastDemon(int beastDemonId, int beastDemonPkId) {
    if (const std::shared_ptr<PresetCache> preset = Preset::GetPresetCache()) {
        if (const std::shared_ptr<TransportSettingCache> setting = preset->GetTransportSettingCache()) {
            setting->SetBeastDemonId(beastDemonId, beastDemonPkId);
        }
    }
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Init replaces the catalogue caches, so a caller should ask again after a login rather than keep
// the reference.
BeastDemonCache& BeastDemon::GetBeastDemonCache(int id) {
    return *BeastDemonIdMap->At(id);
}

const BeastDemon::SoulEffectCache& BeastDemon::GetSoulEffectCache(vantel::SoulEffectType type) {
    return BeastDemonEffectTypeMap->At(type);
}

const BeastDemon::CacheList& BeastDemon::GetBeastDemonGradeCaches(int grade) {
    return BeastDemonGradeMap->At(grade);
}

// The id is taken as a row position: with 3 rows the ids 0 to 2 are known, while -1 and 3 are not.
bool BeastDemon::IsKnownCollection(const vantel::BeastDemonawCollectionDto& collection) {
    return collection.collectionId >= 0 &&
           collection.collectionId < static_cast<int>(SharedData().beastDemonCollectionData.size());
}

void BeastDemon::OnChangeBeastDemon() {
    OnChange->Emit();
}

// Empties only what Init builds from the tables. The owned caches are cleared by
// UpdateBeastDemonList with reset, and the lists behind the red dots stay, so that a new login can
// still tell what is new.
void BeastDemon::ClearCatalogue() {
    BeastDemonIdMap->Clear();
    BeastDemons->clear();
    BeastDemonEffectTypeMap->Clear();
    BeastDemonUpgradeIdMap->Clear();
    BeastDemonGradeMap->Clear();
    BeastDemonPieceCraftIdMap->Clear();
    BeastDemonAwakeningEffectTypeMap->Clear();
    BeastDemonPromoteCaches->clear();
    BeastDemonPromoteByIdMap->Clear();
}

// An answer without a status counts as a default one. The bag rows are passed in as well, so
// BagExpansionData has to be filled before the first call.
void BeastDemon::ApplyStatus(const std::optional<vantel::BeastDemonCharacterStatus>& status) {
    *StatusCache = BeastDemonCharacterStatusCache(status.value_or(vantel::BeastDemonCharacterStatus{}),
                                                  *BagExpansionData);
}

void BeastDemon::Init(const vantel::ResponseGetBeastDemonList& beastDemon,
                      const vantel::ResponseGetBeastDemonCollectionList& beastDemonCollection) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    *BeastDemonCollection = beastDemonCollection.collection;
    *BagExpansionData = shared.beastDemonBagExpansionData.Rows();
    // Comes after the bag rows were stored just above, since the status cache is built with them.
    ApplyStatus(beastDemon.characterStatus);
    // Most of the maps below gather rows by appending to a list, so without this a second login
    // would double their entries.
    ClearCatalogue();

    for (const vantel::BeastDemonData& row : shared.beastDemonData) {
        // A locked row gets no catalogue cache. The player may still own one of that kind, because
        // owned caches are built from the table and not from this catalogue.
        if (row.isLock) {
            continue;
        }
        auto cache = std::make_shared<BeastDemonCache>(row);
        BeastDemonIdMap->Add(row.id, cache);
        BeastDemons->push_back(cache);
        (*BeastDemonGradeMap)[row.grade].push_back(cache);
    }
    for (const vantel::BeastDemonUpgradeData& row : shared.beastDemonUpgradeData) {
        (*BeastDemonUpgradeIdMap)[row.beastDemonId].push_back(std::make_shared<BeastDemonUpgradeCache>(row));
    }
    for (const vantel::BeastDemonPieceCraftData& row : shared.beastDemonPieceCraftData) {
        (*BeastDemonPieceCraftIdMap)[row.beastDemonId] = std::make_shared<BeastDemonPieceCraftCache>(row);
    }
    // The effect names are looked up here once and stored, so a changed language shows in them
    // only after the next Init.
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        BeastDemonEffectTypeMap->Add(
            row.effectType,
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format});
    }
    for (const vantel::BeastDemonAwakeningEffectData& row : shared.beastDemonAwakeningEffectData) {
        (*BeastDemonAwakeningEffectTypeMap)[row.elementType].push_back(
            std::make_shared<AwakeningEffectCache>(row));
    }
    // The flat list and the list by grade share one cache per row.
    for (const vantel::BeastDemonPromoteData& row : shared.beastDemonPromoteData) {
        auto cache = std::make_shared<BeastDemonPromoteCache>(row);
        BeastDemonPromoteCaches->push_back(cache);
        (*BeastDemonPromoteByIdMap)[row.grade].push_back(cache);
    }
    // Runs last because piece records write their data into the catalogue caches, which have to
    // exist by then.
    UpdateBeastDemonList(beastDemon, beastDemonCollection.collection, true);
}

void BeastDemon::UpdateBeastDemonList(
    const vantel::ResponseGetBeastDemonList& serverData,
    const std::vector<vantel::BeastDemonawCollectionDto>& beastDemonCollection, bool reset) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // After a reset, a cache that someone still holds from before is no longer in the map and gets
    // no further records. Look it up again by its pkId.
    if (reset) {
        ObtainBeastDemons->clear();
        ObtainBeastDemonPkIdMap->Clear();
    }
    *EquipBeastDemonCache = nullptr;
    // Collected anew from each list, with or without reset, because MarkNewBeastDemons compares it
    // with the list before.
    BeastDemonPkIds->clear();
    for (const vantel::BeastDemonDto& record : serverData.beastDemon) {
        // A record of a kind this build does not know is left out rather than stopping the whole load.
        const vantel::BeastDemonData* row =
            shared.beastDemonData.Find(&vantel::BeastDemonData::id, record.beastDemonId);
        if (!row) {
            continue;
        }
        // After a reset the map is empty and each record gets a new cache. Without one, the cache
        // found here is kept with its orbs, and the update below gives it the new record.
        if (!ObtainBeastDemonPkIdMap->Find(record.pkId)) {
            ObtainBeastDemonPkIdMap->Add(record.pkId, std::make_shared<BeastDemonCache>(*row, record));
        }
        const std::shared_ptr<BeastDemonCache> owned = ObtainBeastDemonPkIdMap->At(record.pkId);
        owned->UpdateServerData(record);
        if (reset) {
            ObtainBeastDemons->push_back(owned);
        }
        // The owned cache is the worn one, so its orbs stay on it across an equip's refetch.
        if (record.isEquipped) {
            *EquipBeastDemonCache = owned;
        }
        // Whole ones are noted by pkId, and pieces update the catalogue cache of their kind, if it
        // has one. While _isFirst is false, that is on the first load, the whole ones also count
        // as seen already, or everything the player owns would get a red dot.
        if (record.beastDemonType != vantel::BeastDemonDto::PIECE_TYPE) {
            if (!*_isFirst) {
                SaveBeastDemonPkIds->push_back(record.pkId);
            }
            BeastDemonPkIds->push_back(record.pkId);
        } else if (std::shared_ptr<BeastDemonCache>* kind = BeastDemonIdMap->Find(record.beastDemonId)) {
            (*kind)->UpdateServerData(record);
        }
    }
    // New caches have no orbs yet, and the orbs find their holder through the pkId map, so this
    // waits until the loop has filled it.
    if (reset) {
        SetOrbs();
    }
    *_isFirst = true;
    MarkNewBeastDemons();
    // The user state is given the answer's own equipped record, while EquipBeastDemonCache follows
    // the isEquipped mark of the single records.
    UpdateUserBeastDemon(serverData.equippedBeastDemon, beastDemonCollection);
}

// Compares the whole ones of this list with those of the list before, then makes this list the one
// to compare with. If 4 and 7 were saved and the list now has 4, 7 and 9, then 9 gets a red dot,
// and loading the same list again adds none.
void BeastDemon::MarkNewBeastDemons() {
    for (const int pkId : *BeastDemonPkIds) {
        if (!Contains(*SaveBeastDemonPkIds, pkId)) {
            BeastDEmonRedDotPkIds->push_back(pkId);
        }
    }
    *SaveBeastDemonPkIds = *BeastDemonPkIds;
}

void BeastDemon::UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>& equippedBeastDemon) {
    // The worn cache can be null, and at start-up it is an empty one without a beast demon, so
    // both are checked. The old one is unmarked before the new one is marked: when both are the
    // same, it ends up marked.
    if (*EquipBeastDemonCache && (*EquipBeastDemonCache)->HasBeastDemon()) {
        (*EquipBeastDemonCache)->UpdateEquipData(false);
    }
    *EquipBeastDemonCache = nullptr;
    std::optional<vantel::BeastDemonDto> worn;
    // A preset may still name a beast demon that was spent since: it rides with none.
    if (equippedBeastDemon) {
        if (std::shared_ptr<BeastDemonCache>* cache =
                ObtainBeastDemonPkIdMap->Find(equippedBeastDemon->pkId)) {
            (*cache)->UpdateEquipData(true);
            *EquipBeastDemonCache = *cache;
            worn = equippedBeastDemon;
        }
    }
    // The user state gets the record only if its beast demon is still owned, otherwise none. The
    // collections go back as they were, since this call sets both together.
    UpdateUserBeastDemon(worn, UserCollections());
}

void BeastDemon::SetOrbs() {
    // Works on the orbs as they are loaded at this moment; an orb that joins the list later is not
    // set by this pass.
    for (const std::shared_ptr<OrbCache>& orb : *Orb::ObtainOrbs) {
        if (orb->EquippedObjectType() != static_cast<int>(OrbEquipType::BeastDemon)) {
            continue;
        }
        // An orb whose beast demon was spent names an id the list no longer has: it stays owned, set nowhere.
        std::shared_ptr<BeastDemonCache>* holder = ObtainBeastDemonPkIdMap->Find(orb->EquippedObjectPkId());
        if (!holder) {
            continue;
        }
        const OrbList& held = (*holder)->EquipOrbs();
        // An orb with the same pkId that the holder already has is passed along with the new
        // object, and null when there is none.
        const auto same = std::ranges::find_if(
            held, [&](const std::shared_ptr<OrbCache>& other) { return other->OrbPkId() == orb->OrbPkId(); });
        (*holder)->EquipOrb(orb, same != held.end() ? *same : nullptr);
    }
}

void BeastDemon::RemoveNewBeastDemonList(int pkId) {
    // Erases each entry of that pkId, and does nothing when it has no red dot.
    std::erase(*BeastDEmonRedDotPkIds, pkId);
}

void BeastDemon::OpenBeastDemonInfoPopUp(BeastDemonCache& cache, bool hasBeastDemon, std::optional<int> index,
                                         CacheList beastDemonCaches) {
    // Without IsComplete the piece popup opens instead, and the index and the list for paging are
    // dropped.
    if (!cache.IsComplete()) {
        OpenBeastDemonPieceInfoPopUp(cache, hasBeastDemon);
        return;
    }
    CompanionScreens::OpenBeastDemonInfoPopup(cache, hasBeastDemon, index, beastDemonCaches);
}

void BeastDemon::OpenBeastDemonPieceInfoPopUp(BeastDemonCache& cache, bool hasBeastDemon) {
    CompanionScreens::OpenBeastDemonPieceInfoPopup(cache, hasBeastDemon);
}

// For example 0 gives no text, 17, 18 and 19 give text 31878, 20 gives 31879, and another code
// such as 5 gives the general text 11375.
std::optional<TextId> BeastDemon::ErrorTextOf(int successCode) {
    if (successCode == 0) {
        return std::nullopt;
    }
    if (successCode >= FIRST_LACK_CODE && successCode <= LAST_LACK_CODE) {
        return LACK_TEXT;
    }
    return successCode == IN_USE_CODE ? IN_USE_TEXT : FAILED_TEXT;
}

void BeastDemon::OnErrorMessage(int successCode) {
    if (const std::optional<TextId> text = ErrorTextOf(successCode)) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(*text));
    }
}

// Ids that are not among the owned ones count as carrying nothing, and an empty list gives false.
bool BeastDemon::CarryOrbs(const MaterialPkIds& materialPkIdList) {
    return std::ranges::any_of(materialPkIdList, [](const std::vector<int>& ids) {
        return std::ranges::any_of(ids, [](int pkId) {
            const std::shared_ptr<BeastDemonCache> held = ObtainBeastDemonPkIdMap->ValueOr(pkId);
            return held && !held->EquipOrbs().empty();
        });
    });
}

void BeastDemon::RemoveMaterials(const MaterialPkIds& materialPkIdList) {
    for (const std::vector<int>& ids : materialPkIdList) {
        for (const int pkId : ids) {
            RemoveNewBeastDemonList(pkId);
        }
    }
}

Task<vantel::ResponseGetBeastDemonList> BeastDemon::AsyncGetBeastDemonList(bool reset) {
    vantel::ResponseGetBeastDemonList res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBeastDemonList());
    // A refused list changes nothing here, and the calls that await this one carry on with what
    // was known before.
    if (res.IsSuccess()) {
        ApplyStatus(res.characterStatus);
        UpdateBeastDemonList(res, UserCollections(), reset);
        // Has to follow the list, which hands the worn beast demon to the user state that the
        // stats belong to.
        UpdateBattlePower();
        // The collections catch up a moment later; the task runs on without an awaiter.
        AsyncGetBeastDemonCollectionList();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeBeastDemon> BeastDemon::AsyncUpgradeBeastDemon(int beastDemonId, int level) {
    vantel::ResponseUpgradeBeastDemon res = co_await Calls().AsyncUpgradeBeastDemon(beastDemonId, level);
    if (res.IsSuccess()) {
        // A failed upgrade shows no notice here; the caller finds the success code in the answer.
        co_await AsyncGetBeastDemonList(true);
        UpdateBattlePower();
    }
    co_return res;
}

// The cache is taken by shared pointer and by value, which keeps it alive while the two calls are
// awaited.
Task<vantel::ResponseBase> BeastDemon::AsyncEquipBeastDemon(
    std::shared_ptr<BeastDemonCache> beastDemonCache) {
    vantel::ResponseBase res = co_await Calls().AsyncEquipBeastDemon(beastDemonCache->PkId());
    if (res.IsSuccess()) {
        // Fetched without reset, so the caches and their orbs stay. It comes before the steps
        // below so that the preset, the fighter, the orbs and the battle power follow once the
        // worn one has been changed.
        co_await AsyncGetBeastDemonList(false);
        SetPresetBeastDemon(beastDemonCache->Id(), beastDemonCache->PkId());
        PlayerFighter::SetBeastDemon();
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseBase> BeastDemon::AsyncUnEquipBeastDemon(int beastDemonPkId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipBeastDemon(beastDemonPkId);
    if (res.IsSuccess()) {
        // Unmarked before the fetch, so the cache no longer counts as worn even if the list is
        // then refused.
        if (std::shared_ptr<BeastDemonCache>* cache = ObtainBeastDemonPkIdMap->Find(beastDemonPkId)) {
            (*cache)->UpdateEquipData(false);
        }
        co_await AsyncGetBeastDemonList(false);
        // Both the kind and the pkId become -1, which stands for no beast demon in the preset.
        SetPresetBeastDemon(NO_BEAST_DEMON, NO_BEAST_DEMON);
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// Replaces only the list held here. The user state's collections change through Init or an
// enrolment, and a list load hands them back as they are.
Task<vantel::ResponseGetBeastDemonCollectionList> BeastDemon::AsyncGetBeastDemonCollectionList() {
    vantel::ResponseGetBeastDemonCollectionList res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBeastDemonCollectionList());
    if (res.IsSuccess()) {
        *BeastDemonCollection = res.collection;
    }
    co_return res;
}

Task<vantel::ResponseGetBeastDemonCollectionList> BeastDemon::AsyncEnrollBeastDemonCollection(
    int collectionId) {
    vantel::ResponseGetBeastDemonCollectionList res =
        co_await Calls().AsyncEnrollBeastDemonCollection(collectionId);
    if (res.IsSuccess()) {
        *BeastDemonCollection = res.collection;
        UserInfoManager* user = UserInfoManager::Find();
        // The user state takes the worn one and the collections together, so its own worn one is
        // read and given back; passing none would take it off.
        UpdateUserBeastDemon(user ? user->Companions().EquippedBeastDemon() : std::nullopt, res.collection);
        UpdateBattlePower();
        OnChangeBeastDemon();
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseSummonBeastDemon> BeastDemon::AsyncSummonBeastDemon(int summonType, int count) {
    vantel::ResponseSummonBeastDemon res = co_await Calls().AsyncSummonBeastDemon(summonType, count);
    if (res.IsSuccess()) {
        ApplyStatus(res.characterStatus);
        // The event's pass counts the draws paid in what the server counts, as the server does; its own
        // count replaces this at the next load.
        if (Currencies::IsServerCounted(PriceItemOf(summonType))) {
            BeastDemonEvent::spawnCnt = *BeastDemonEvent::spawnCnt + count;
        }
        // A summon adds records, so the owned list is built anew, and only then are the listeners
        // told, so that they read the new one.
        co_await AsyncGetBeastDemonList(true);
        OnChangeBeastDemon();
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// Both arguments are taken by value because the coroutine suspends: the callers return its task at
// once, and their own lists are gone before it resumes.
template <class Response>
Task<Response> BeastDemon::AfterSpending(Task<Response> call, MaterialPkIds spent) {
    Response res = co_await call;
    if (res.IsSuccess()) {
        // Asked before the fetch, because its reset empties the map in which the spent ones and
        // their orbs are looked up.
        const bool returnsOrbs = CarryOrbs(spent);
        RemoveMaterials(spent);
        co_await AsyncGetBeastDemonList(true);
        // The server put the spent ones' orbs back in the bag, where the orb screens must offer them.
        if (returnsOrbs) {
            co_await Orb::AsyncGetOrbList();
        }
        OnChangeBeastDemon();
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// This and the other spending calls are not coroutines themselves: they start the server call and
// pass its task on with the ids that it uses up.
Task<vantel::ResponsePromoteBeastDemon> BeastDemon::AsyncPromoteBeastDemonGrade(
    int promoteDataId, MaterialPkIds materialPkIdList) {
    return AfterSpending(Calls().AsyncPromoteBeastDemonGrade(promoteDataId, materialPkIdList),
                         materialPkIdList);
}

Task<vantel::ResponseBulkPromoteBeastDemon> BeastDemon::AsyncBulkPromoteBeastDemonGrade(
    std::vector<vantel::PromoteMaterialData> bulkPromoteMaterials) {
    MaterialPkIds spent;
    // The materials of all promotions are joined into one list before the argument is moved into
    // the call below. Two promotions with {{1, 2}} and {{3}, {4}} give {{1, 2}, {3}, {4}}.
    for (const vantel::PromoteMaterialData& promotion : bulkPromoteMaterials) {
        spent.insert(spent.end(), promotion.materialPkIdList.begin(), promotion.materialPkIdList.end());
    }
    return AfterSpending(Calls().AsyncBulkPromoteBeastDemonGrade(std::move(bulkPromoteMaterials)), spent);
}

Task<vantel::ResponsePromoteBeastDemon> BeastDemon::AsyncPromoteBeastDemonStarGrade(
    int promoteDataId, MaterialPkIds materialPkIdList) {
    return AfterSpending(Calls().AsyncPromoteBeastDemonStarGrade(promoteDataId, materialPkIdList),
                         materialPkIdList);
}

Task<vantel::ResponseReplceBeastDemon> BeastDemon::AsyncReplaceBeastDemon(int beastDemonPkId) {
    // The replaced beast demon counts as spent, as one group with one id, so it loses its red dot
    // and its orbs are fetched again if it had any.
    return AfterSpending(Calls().AsyncReplaceBeastDemon(beastDemonPkId), {{beastDemonPkId}});
}

Task<vantel::BeastDemonawAkeningAbilitySlotDto> BeastDemon::AsyncAwakeningBeastDemon(int beastDemonPkId,
                                                                                     bool isExtraSlot,
                                                                                     int slotNumber) {
    vantel::BeastDemonawAkeningAbilitySlotDto res =
        co_await Calls().AsyncAwakeningBeastDemon(beastDemonPkId, isExtraSlot, slotNumber);
    // Neither awakening call fetches the list or writes to an owned cache; the slot in the answer
    // is all that the caller gets to work with.
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::BeastDemonawAkeningAbilitySlotDto> BeastDemon::AsyncReplaceBeastDemonAwakening(
    int beastDemonPkId, bool isExtraSlot, int slotNumber) {
    vantel::BeastDemonawAkeningAbilitySlotDto res =
        co_await Calls().AsyncReplaceBeastDemonAwakening(beastDemonPkId, isExtraSlot, slotNumber);
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseBase> BeastDemon::AsyncCraftBeastDemonPiece(int beastDemonId, int craftAmount) {
    // Pieces have no pkIds to pass on, so the spent list is empty: no red dot is removed and no
    // orbs are fetched, but the list is loaded anew and the listeners are told.
    return AfterSpending(Calls().AsyncCraftBeastDemonPiece(beastDemonId, craftAmount), {});
}

Task<vantel::ResponseBase> BeastDemon::AsyncBeastDemonBagExpand(int upgradeCount) {
    vantel::ResponseBase res = co_await Calls().AsyncBeastDemonBagExpand(upgradeCount);
    if (res.IsSuccess()) {
        // The fetched list brings the character status with it, and StatusCache is rebuilt from
        // that. A failed expansion shows no notice here.
        co_await AsyncGetBeastDemonList(true);
    }
    co_return res;
}

}  // namespace ember::Player
