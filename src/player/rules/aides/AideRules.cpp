/*
 * Keeps the aides' levels and the artifacts in their slots, and turns both into the stats of
 * `StatSource::AIDE`. What is worn is held twice: in the saved slot list of each aide, and in
 * `equippedArtifactInfoMap`, which finds the wearer from the artifact. Equipping and unequipping
 * must change both together. New records empty the map, so `InitEquippedArtifactMap` has to run
 * before the next equip. Stats are not adjusted piece by piece: `UpdateAideAndArtifactStat` works
 * them all out again from the records after a change.
 */
#include "player/rules/aides/AideRules.h"

#include <algorithm>
#include <unordered_set>

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"

namespace ember {
namespace {

constexpr int SLOT_COUNT = GameVariables::ArtifactSlotCountPerAide;
constexpr int64_t FIRST_AIDE_ID = 1;
constexpr int64_t COST_PER_LEVEL = 30;
constexpr int64_t BASE_COST = 100;

constexpr double POLISHING_STEP = 0.1;
constexpr int STAT_DECIMALS = 3;

constexpr TextId AIDE_NOT_OPEN_TEXT{9615};
constexpr TextId NO_AIDE_TEXT{10035};
constexpr TextId AIDE_AT_MAX_LEVEL_TEXT{10067};
constexpr TextId AIDE_TABLE_ERROR_TEXT{10467};
constexpr TextId AIDE_UNKNOWN_ERROR_TEXT{9932};

constexpr TextId EQUIP_NO_AIDE_TEXT{9428};
constexpr TextId EQUIP_AIDE_NOT_OPEN_TEXT{10139};
constexpr TextId SLOT_LOCKED_TEXT{10707};
constexpr TextId NO_ARTIFACT_TEXT{10362};
constexpr TextId EQUIP_TABLE_ERROR_TEXT{10146};
constexpr TextId NOT_EQUIPPED_TEXT{9493};

const AideInfoData* RowOf(int64_t aideId) {
    return TableManager::AideInfoTable().GetValue(aideId);
}

const ArtifactInfoData* ArtifactRowOf(int64_t artifactId) {
    return TableManager::ArtifactInfoTable().GetValue(artifactId);
}

// Null when the cached table has no entry for the aide's group number, so callers test the result
// before use.
const std::vector<const ArtifactInfoData*>* GroupOf(const AideInfoData& aide) {
    return TableManager::CachedArtifactInfoTable().GetValue(aide.ArtifactGroupNo);
}

// Guards reads of `AideSlotOpenLevels`, so the bound is the length of that table and not
// `SLOT_COUNT`.
bool IsSlotIndex(int slotIndex) {
    return slotIndex >= 0 && slotIndex < static_cast<int>(GameVariables::AideSlotOpenLevels.size());
}

// The game always saves five slots, but a save it never wrote may list fewer: a slot that the list leaves out
// is an empty one, and the list grows to it once an artifact goes in.

/// The slots of an aide: the five, and any that a damaged save holds past them.
int SlotCountOf(const UserAideInfoData& aide) {
    return std::max(static_cast<int>(aide.ArtifactSlotDataList.size()), SLOT_COUNT);
}

// True also for one of the five slots that the saved list leaves out, so a position that passes
// may still lie past the end of the list. Read it through `ArtifactIn` and write it through
// `SlotAt`.
bool HasSlot(const UserAideInfoData& aide, int position) {
    return position >= 0 && position < SlotCountOf(aide);
}

/// 0 for an empty slot, and for one that the saved list leaves out.
int64_t ArtifactIn(const UserAideInfoData& aide, int position) {
    const std::vector<UserArtifactSlotData>& slots = aide.ArtifactSlotDataList;
    return position >= 0 && position < static_cast<int>(slots.size()) ? slots[position].EquippedArtifactId
                                                                      : 0;
}

/// The slot at a position that `HasSlot`, added with the empty ones before it when the list left it out.
UserArtifactSlotData& SlotAt(UserAideInfoData& aide, int position) {
    std::vector<UserArtifactSlotData>& slots = aide.ArtifactSlotDataList;
    // For position 4 in a list of two, this adds the empty slots 2, 3 and 4. Growing can move the
    // list, so a reference to a slot taken earlier must not be used afterwards.
    while (static_cast<int>(slots.size()) <= position) {
        slots.push_back({.SlotIndex = static_cast<int>(slots.size())});
    }
    return slots[position];
}

/// One stat of an artifact: its base, what its levels add, and polishing's square of ten percent a level.
StatData ArtifactStat(StatType type, double value, double addValue, int levelSteps, int polishing) {
    if (type == StatType::NONE) {
        return {};
    }

    // An artifact that is not owned comes with -1 level steps. The floor of 0 keeps that from
    // taking one `addValue` off the base.
    double total = value + std::max(levelSteps * addValue, 0.0);
    if (polishing >= 1) {
        // A base of 10 with 2 a level, 3 steps and polishing 2 gives 16 * 1.2 * 1.2 = 23.04.
        const double factor = 1 + POLISHING_STEP * polishing;
        total *= factor * factor;
    }
    return {type, Common::GetTruncateValue(total, STAT_DECIMALS)};
}

/// The aides of the table, the highest first.
std::vector<int64_t> AideIdsFromTheTop() {
    std::vector<int64_t> ids(TableManager::AideInfoTable().Keys().begin(),
                             TableManager::AideInfoTable().Keys().end());
    std::ranges::sort(ids, std::greater{});
    return ids;
}

}  // namespace

AideRules& PlayerState::Aides() {
    return Rule<AideRules>();
}

void AideRules::OnRecordsReplaced() {
    // The map describes the old records. It is only emptied here and not filled again; until
    // `InitEquippedArtifactMap` runs, an equip finds no wearer and could leave one artifact in two
    // slots.
    equippedArtifactInfoMap.Clear();
}

void AideRules::InitAideData() {
    // A record that exists keeps its level, so this can run again, for instance after the table
    // has gained an aide.
    for (const int64_t aideId : TableManager::AideInfoTable().Keys()) {
        if (!records.aideMap.Contains(aideId)) {
            records.aideMap.Add(aideId, UserAideInfoData(aideId, 0));
        }
    }
    services.Save(LocalSaveDataType::AIDE);
}

// An aide without a record also gives 0, so a caller that must tell it from an aide at level 0
// looks for the record itself.
int AideRules::GetAideLevel(int64_t aideId) const {
    // A saved level outside the table's would open slots, or price a level, that none can have.
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    return aide ? std::clamp(aide->Level, 0, GameVariables::MaxAideLevel) : 0;
}

// Null for an aide without a record. The pointer leads to the record itself, not to a copy, so a
// write through it changes the player's data even though this method is const.
UserAideInfoData* AideRules::GetUserInfoAide(int64_t aideId) const {
    return records.aideMap.Find(aideId);
}

bool AideRules::IsOpenedAide(int64_t aideId) const {
    const AideInfoData* row = RowOf(aideId);
    if (!row) {
        return false;
    }
    if (row->Id <= 0) {
        DebugWrapper::LogError("aide 의 id 는 1보다 작은 값을 가질 수 없습니다");
        return false;
    }
    // Aide 3 opens when aide 2 is at the top level. This relies on ids without gaps: were there no
    // aide 2, its level would read as 0 and aide 3 would stay closed.
    return row->Id == FIRST_AIDE_ID || GetAideLevel(row->Id - 1) >= GameVariables::MaxAideLevel;
}

// Takes the number of rows for the highest id, which holds while the ids run from 1 without gaps:
// of 10 aides, 10 is the last. An id past the table counts as last too.
bool AideRules::IsLastAide(int64_t aideId) const {
    return aideId >= TableManager::AideInfoTable().Count();
}

// Aide 3 at level 4 costs (4 * 30 + 100) * 3 = 660. The level is the one before the level-up, so
// the first step of an aide costs 100 times its id.
Decimal AideRules::GetLevelUpAideCost(int64_t aideId) const {
    return Decimal((GetAideLevel(aideId) * COST_PER_LEVEL + BASE_COST) * aideId);
}

// The first check that fails sets the error, so the order decides which reason the player is told.
// The record comes first, because `GetAideLevel` would pass off a missing one as level 0.
bool AideRules::CanLevelUpAide(int64_t aideId, LevelUpAideErrorType& error) const {
    using enum LevelUpAideErrorType;

    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    if (!aide) {
        return Refuse(error, DONT_HAVE_AIDE);
    }
    if (!IsOpenedAide(aideId)) {
        return Refuse(error, NOT_OPEN_AIDE);
    }
    if (GetAideLevel(aideId) >= GameVariables::MaxAideLevel) {
        return Refuse(error, MAX_AIDE_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::LevelUpAideCostId, GetLevelUpAideCost(aideId))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool AideRules::LevelUpAide(int64_t aideId, LevelUpAideErrorType& error) {
    if (!CanLevelUpAide(aideId, error)) {
        return false;
    }

    // Counts on from the clamped level, not the saved one: a saved -5 reads as 0 and becomes 1.
    // The check above has made sure that the record exists.
    GetUserInfoAide(aideId)->Level = GetAideLevel(aideId) + 1;
    services.Save(LocalSaveDataType::AIDE);
    // A new level can open an ability stat, a slot that already holds an artifact, or the next
    // aide, so all the stats are worked out again.
    UpdateAideAndArtifactStat();
    return true;
}

void AideRules::ShowLevelUpAideErrorNotice(LevelUpAideErrorType error) const {
    using enum LevelUpAideErrorType;

    // A value outside the enum is logged and shows the player nothing.
    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {NOT_OPEN_AIDE, AIDE_NOT_OPEN_TEXT},
                        {NOT_ENOUGH_COST, NOT_ENOUGH_COST_TEXT},
                        {DONT_HAVE_AIDE, NO_AIDE_TEXT},
                        {MAX_AIDE_LEVEL, AIDE_AT_MAX_LEVEL_TEXT},
                        {TABLE_ERROR, AIDE_TABLE_ERROR_TEXT},
                    },
                    AIDE_UNKNOWN_ERROR_TEXT);
}

std::vector<StatData> AideRules::GetAideAbilityStatList(int64_t aideId) {
    const AideInfoData* row = RowOf(aideId);
    if (!row) {
        return {};
    }

    std::vector<StatData> stats;
    for (const StatData stat :
         {StatData{row->StatType1, row->StatValue1}, StatData{row->StatType2, row->StatValue2},
          StatData{row->StatType3, row->StatValue3}, StatData{row->StatType4, row->StatValue4},
          StatData{row->StatType5, row->StatValue5}}) {
        // Leaving out an empty stat moves the later ones up. If only the first and third columns
        // are set, the third gets index 1 and opens at the level of slot 1, not of slot 2.
        if (stat.Type != StatType::NONE) {
            stats.push_back(stat);
        }
    }
    return stats;
}

// Ability stats share the open levels of the artifact slots: stat 2 opens at the same level as
// slot 2.
bool AideRules::IsActivatedAideAbilityStat(int64_t aideId, int statIndex) const {
    return IsSlotIndex(statIndex) && GetAideLevel(aideId) >= GameVariables::AideSlotOpenLevels[statIndex];
}

// An index outside the table is logged and reported as not locked. False therefore does not prove
// that the slot exists, and `EquipArtifactToAide` asks `HasSlot` as well.
bool AideRules::IsArtifactSlotLocked(int aideLevel, int slotIndex) {
    if (!IsSlotIndex(slotIndex)) {
        DebugWrapper::LogError("무엇인가 잘못되어 index가 잘못 참조하고 있음");
        return false;
    }
    return aideLevel < GameVariables::AideSlotOpenLevels[slotIndex];
}

// An aide without a record still gives five entries, all empty and locked as they would be at
// level 0.
std::vector<EquippedArtifactData> AideRules::GetEquippedArtifactList(int64_t aideId) const {
    const int level = GetAideLevel(aideId);
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    std::vector<EquippedArtifactData> slots;
    // Every rule finds a slot by its position, so a saved index that differs would open another. Only the
    // five slots are shown, as only they count.
    for (int position = 0; position < SLOT_COUNT; ++position) {
        const int64_t artifactId = aide ? ArtifactIn(*aide, position) : 0;
        slots.push_back({artifactId, position, IsArtifactSlotLocked(level, position)});
    }
    return slots;
}

// Expects an empty map, as `OnRecordsReplaced` leaves it. Entries already there are not removed,
// and an artifact found in them is logged as worn twice.
void AideRules::InitEquippedArtifactMap() {
    for (const auto& [aideId, aide] : records.aideMap) {
        for (const UserArtifactSlotData& slot : aide.ArtifactSlotDataList) {
            if (slot.EquippedArtifactId == 0) {
                continue;
            }
            if (equippedArtifactInfoMap.Contains(slot.EquippedArtifactId)) {
                DebugWrapper::LogErrorFormat("{0} 가 이미 다른 조력자에 장착되어 있음",
                                             slot.EquippedArtifactId);
            }
            // Of several aides that hold the same artifact, the last one visited is kept as its
            // wearer.
            equippedArtifactInfoMap.Set(slot.EquippedArtifactId, aideId);
        }
    }
}

// `aideId` is overwritten on a miss too, so only the returned bool tells whether anyone wears the
// artifact.
bool AideRules::IsEquippedArtifact(int64_t artifactId, int64_t& aideId) const {
    aideId = equippedArtifactInfoMap.ValueOr(artifactId);
    return equippedArtifactInfoMap.Contains(artifactId);
}

int64_t AideRules::GetEquippedArtifactId(int64_t aideId, int slotIndex) const {
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    return aide ? ArtifactIn(*aide, slotIndex) : 0;
}

// An artifact that another aide wears is not refused, since equipping moves it. Nor does a full
// slot count against it, since equipping empties that first.
bool AideRules::CanEquipArtifactToAide(int64_t artifactId, int64_t aideId, int slotIndex,
                                       EquipArtifactErrorType& error) const {
    using enum EquipArtifactErrorType;

    if (artifactId == 0 || aideId == 0) {
        return Refuse(error, UNKOWN_ERROR);
    }
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    if (!aide) {
        return Refuse(error, DONT_HAVE_AIDE);
    }
    if (!IsOpenedAide(aideId)) {
        return Refuse(error, NOT_OPEN_AIDE);
    }
    if (IsArtifactSlotLocked(GetAideLevel(aideId), slotIndex)) {
        return Refuse(error, IS_LOCKED_ARTIFACT_SLOT);
    }
    if (!state.Artifacts().HasArtifact(artifactId)) {
        return Refuse(error, DONT_HAVE_ARTIFACT);
    }
    return Allow(error);
}

// Moves an artifact in three steps: empty the target slot, take the artifact off its present
// wearer, then write the slot and the map. If aide 2 wears artifact 7 and it goes to a slot of
// aide 5 that holds 9, then 9 ends up unworn and the slot of aide 2 empty.
bool AideRules::EquipArtifactToAide(int64_t artifactId, int64_t aideId, int slotIndex,
                                    EquipArtifactErrorType& error, bool updateStats, bool save) {
    if (!CanEquipArtifactToAide(artifactId, aideId, slotIndex, error)) {
        return false;
    }
    UserAideInfoData& aide = *GetUserInfoAide(aideId);
    if (!HasSlot(aide, slotIndex)) {
        return Refuse(error, EquipArtifactErrorType::UNKOWN_ERROR);
    }

    // A holder that no longer wears the artifact is found out before anything is taken off.
    const int64_t* holder = equippedArtifactInfoMap.Find(artifactId);
    if (holder && SlotWearing(*holder, artifactId) < 0) {
        return false;
    }

    UnequipArtifactErrorType unequipError{};
    if (ArtifactIn(aide, slotIndex) > 0) {
        UnEquipArtifactFromAide(aideId, slotIndex, unequipError);
    }
    // Looked up again, because emptying the target slot may have removed this very entry: when the
    // slot already held the artifact, it now has no wearer and is simply put back. The earlier
    // `holder` pointer may no longer be valid.
    if (const int64_t* stillHeld = equippedArtifactInfoMap.Find(artifactId)) {
        const int64_t holderId = *stillHeld;
        if (!UnEquipArtifactFromAide(holderId, SlotWearing(holderId, artifactId), unequipError)) {
            return false;
        }
    }

    // The list grows only here, once nothing can refuse any more, so a failed equip adds no slots
    // to the record.
    SlotAt(aide, slotIndex).EquippedArtifactId = artifactId;
    if (equippedArtifactInfoMap.Contains(artifactId)) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 아티팩트가 장착되어 있다는 것은 버그와 다름 없음",
                                     artifactId);
    }
    equippedArtifactInfoMap.Set(artifactId, aideId);

    // A caller that equips many artifacts passes false for both flags and does this work once at
    // the end, as `AutoEquip` does.
    if (updateStats) {
        UpdateAideAndArtifactStat();
    }
    if (save) {
        MarkSlots();
    }
    return true;
}

void AideRules::ShowEquipArtifactErrorNotice(EquipArtifactErrorType error) const {
    using enum EquipArtifactErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입입니다", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_AIDE, EQUIP_NO_AIDE_TEXT},
                        {NOT_OPEN_AIDE, EQUIP_AIDE_NOT_OPEN_TEXT},
                        {IS_LOCKED_ARTIFACT_SLOT, SLOT_LOCKED_TEXT},
                        {DONT_HAVE_ARTIFACT, NO_ARTIFACT_TEXT},
                        {TABLE_ERROR, EQUIP_TABLE_ERROR_TEXT},
                    },
                    UNKNOWN_ERROR_TEXT);
}

// Searches the whole saved list, including slots past the five, so that an artifact in such a slot
// can still be taken off. An id of 0 would match the first empty slot.
int AideRules::SlotWearing(int64_t aideId, int64_t artifactId) const {
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    if (!aide) {
        return -1;
    }
    const auto& slots = aide->ArtifactSlotDataList;
    const auto worn = std::ranges::find(slots, artifactId, &UserArtifactSlotData::EquippedArtifactId);
    return worn == slots.end() ? -1 : static_cast<int>(worn - slots.begin());
}

bool AideRules::CanUnequipArtifactFromAide(int64_t aideId, int slotIndex,
                                           UnequipArtifactErrorType& error) const {
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    if (!aide || !HasSlot(*aide, slotIndex)) {
        return Refuse(error, UnequipArtifactErrorType::UNKOWN_ERROR);
    }
    // A slot that the list leaves out reads as 0 and is refused here as well.
    if (ArtifactIn(*aide, slotIndex) == 0) {
        return Refuse(error, UnequipArtifactErrorType::IS_NOT_EQUIPPED);
    }
    return Allow(error);
}

bool AideRules::UnEquipArtifactFromAide(int64_t aideId, int slotIndex, UnequipArtifactErrorType& error,
                                        bool updateStats, bool save) {
    if (!CanUnequipArtifactFromAide(aideId, slotIndex, error)) {
        return false;
    }

    // Indexing the list directly stays in range, because the check above refuses any slot the list
    // does not have.
    int64_t& artifactId = GetUserInfoAide(aideId)->ArtifactSlotDataList[slotIndex].EquippedArtifactId;
    // The map entry has to go first: `artifactId` refers to the slot itself, so once it is set to
    // 0 the key would be lost and the artifact would still count as worn.
    equippedArtifactInfoMap.Remove(artifactId);
    artifactId = 0;
    if (updateStats) {
        UpdateAideAndArtifactStat();
    }
    if (save) {
        MarkSlots();
    }
    return true;
}

void AideRules::ShowUnequipArtifactErrorNotice(UnequipArtifactErrorType error) const {
    using enum UnequipArtifactErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 에러 타입", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error, {{IS_NOT_EQUIPPED, NOT_EQUIPPED_TEXT}, {TABLE_ERROR, TABLE_ERROR_TEXT}},
                    UNKNOWN_ERROR_TEXT);
}

bool AideRules::IsArtifactSynergeActivated(int64_t aideId) const {
    const UserAideInfoData* aide = GetUserInfoAide(aideId);
    const AideInfoData* row = RowOf(aideId);
    const auto* group = row ? GroupOf(*row) : nullptr;
    // A list shorter than five has empty slots at its end, which is enough to rule the synergy
    // out.
    if (!aide || !group || static_cast<int>(aide->ArtifactSlotDataList.size()) < SLOT_COUNT) {
        return false;
    }

    // Five different artifacts: a damaged save can hold one in every slot.
    std::unordered_set<int64_t> worn;
    // Each slot in the list must hold an artifact of the group that no earlier slot held. In a
    // list longer than five, the extra slots have to meet this too.
    return std::ranges::all_of(aide->ArtifactSlotDataList, [&](const UserArtifactSlotData& slot) {
        return worn.insert(slot.EquippedArtifactId).second &&
               std::ranges::find(*group, slot.EquippedArtifactId, &ArtifactInfoData::Id) != group->end();
    });
}

// Everything is taken off first, so that the best artifacts are free whoever wore them. Own groups
// go before leftovers, because a leftover put in early could take a slot that the synergy needs.
// Stats and save marks wait until the end, and the battle power is updated after the stats.
void AideRules::AutoEquip() {
    const std::vector<int64_t> aideIds = AideIdsFromTheTop();
    UnequipAll(aideIds);
    EquipOwnGroups(aideIds);
    EquipLeftovers(aideIds);

    UpdateAideAndArtifactStat();
    MarkSlots();
    state.TotalStats().UpdateUserBattlePower(true);
}

void AideRules::UnequipAll(const std::vector<int64_t>& aideIds) {
    for (const int64_t aideId : aideIds) {
        const UserAideInfoData* aide = GetUserInfoAide(aideId);
        // Runs over the saved list and not just five slots, so that artifacts in slots past the
        // five are freed as well. Empty slots are refused, and that refusal is ignored.
        for (int slot = 0; aide && slot < static_cast<int>(aide->ArtifactSlotDataList.size()); ++slot) {
            UnequipArtifactErrorType error{};
            UnEquipArtifactFromAide(aideId, slot, error, false, false);
        }
    }
}

void AideRules::EquipOwnGroups(const std::vector<int64_t>& aideIds) {
    for (const int64_t aideId : aideIds) {
        const AideInfoData* row = RowOf(aideId);
        const auto* group = row ? GroupOf(*row) : nullptr;
        if (!GetUserInfoAide(aideId) || !group) {
            continue;
        }

        // Sorted in a copy, since the group belongs to the cached table and other callers read it
        // too.
        std::vector<const ArtifactInfoData*> byGrade = *group;
        std::ranges::stable_sort(byGrade, std::greater{}, &ArtifactInfoData::Grade);
        int slot = 0;
        for (const ArtifactInfoData* artifact : byGrade) {
            EquipArtifactErrorType error{};
            // The slot moves on only after a success. If the second of three artifacts is not
            // owned, the first goes to slot 0 and the third to slot 1. Once the slot is locked,
            // all that follow are refused as well.
            if (EquipArtifactToAide(artifact->Id, aideId, slot, error, false, false)) {
                ++slot;
            }
        }
    }
}

void AideRules::EquipLeftovers(const std::vector<int64_t>& aideIds) {
    std::vector<int64_t> leftovers;
    for (const UserArtifactData& artifact : state.Artifacts().GetArtifactList()) {
        if (!equippedArtifactInfoMap.Contains(artifact.Id)) {
            leftovers.push_back(artifact.Id);
        }
    }
    // Those without a row go last.
    const auto rank = [this](int64_t artifactId) {
        const ArtifactInfoData* row = ArtifactRowOf(artifactId);
        // Pairs compare by grade first and by level only between equal grades, so grade 5 at level
        // 1 goes before grade 4 at level 90.
        return std::pair(row ? row->Grade : -1, row ? state.Artifacts().GetArtifactLevel(artifactId) : -1);
    };
    std::ranges::stable_sort(leftovers, std::greater{}, rank);

    auto next = leftovers.begin();
    for (const int64_t aideId : aideIds) {
        const UserAideInfoData* aide = GetUserInfoAide(aideId);
        if (!aide || !RowOf(aideId)) {
            continue;
        }
        // An artifact that is refused stays next in line and is tried on the following slot. If
        // the slots of aide 10 are locked from 2 on, it fails at 2, 3 and 4 and is then offered to
        // aide 9.
        for (int slot = 0; slot < SlotCountOf(*aide) && next != leftovers.end(); ++slot) {
            EquipArtifactErrorType error{};
            if (ArtifactIn(*aide, slot) == 0 &&
                EquipArtifactToAide(*next, aideId, slot, error, false, false)) {
                ++next;
            }
        }
    }
}

bool AideRules::GetArtifactStatData(int64_t id, int addedLevel, int addedPolishing,
                                    std::vector<StatData>& equipStats,
                                    std::vector<StatData>& endowmentStats) const {
    // Emptied before anything can fail, so that a caller who reuses the two lists does not find
    // the stats of the previous artifact after a false.
    equipStats.clear();
    endowmentStats.clear();

    const ArtifactRules& artifacts = state.Artifacts();
    const bool owned = records.artifactMap.Contains(id);
    // Level 1 is the base itself, so steps are one fewer than the level: an owned artifact at
    // level 5 with 2 added has 6. For one that is not owned the added levels are ignored.
    const int steps = owned ? addedLevel + artifacts.GetArtifactLevel(id) - 1 : -1;
    // Added up in 64 bits and capped at `INT_MAX`, because two large ints could overflow.
    const int polishing =
        owned ? static_cast<int>(std::min<int64_t>(
                    int64_t{artifacts.GetArtifactPolishingLevel(id)} + addedPolishing, INT_MAX))
              : 0;
    const ArtifactInfoData* row = ArtifactRowOf(id);
    if (!row) {
        return false;
    }

    const auto stat = [&](StatType type, double value, double addValue) {
        return ArtifactStat(type, value, addValue, steps, polishing);
    };
    // The lists always hold three and two entries. A column without a stat type gives an empty
    // `StatData`, so a position matches its column.
    equipStats = {stat(row->StatType1, row->StatValue1, row->AddStatValue1),
                  stat(row->StatType2, row->StatValue2, row->AddStatValue2),
                  stat(row->StatType3, row->StatValue3, row->AddStatValue3)};
    endowmentStats = {stat(row->EndawmentStatType1, row->EndawmentStatValue1, row->AddEndawmentStatValue1),
                      stat(row->EndawmentStatType2, row->EndawmentStatValue2, row->AddEndawmentStatValue2)};
    return true;
}

void AideRules::UpdateAideAndArtifactStat() {
    // Starts from nothing, so repeated calls do not add the same stats twice.
    state.StatsOf(StatSource::AIDE).Clear();
    StatMap& stats = state.StatsOf(StatSource::AIDE);
    std::vector<StatData> equipStats;
    std::vector<StatData> endowmentStats;
    // A damaged save can hold an artifact in several slots, or slots past the five: each worn artifact
    // counts once, and only in one of the five.
    std::unordered_set<int64_t> worn;
    // An aide gives once, even where a save lists it under several ids.
    std::unordered_set<int64_t> counted;
    for (const UserAideInfoData& aide : records.aideMap | std::views::values) {
        if (!IsOpenedAide(aide.AideId) || !counted.insert(aide.AideId).second) {
            continue;
        }
        AddStatsOfAide(aide);
        if (!RowOf(aide.AideId)) {
            continue;
        }
        const int level = GetAideLevel(aide.AideId);
        const int slots = std::min(static_cast<int>(aide.ArtifactSlotDataList.size()), SLOT_COUNT);
        for (int position = 0; position < slots; ++position) {
            const int64_t artifactId = aide.ArtifactSlotDataList[position].EquippedArtifactId;
            // An artifact is marked as worn only once it has counted. If a damaged save holds it
            // first in a locked slot and later in an open one, the open one still gives its stats.
            if (artifactId != 0 && !IsArtifactSlotLocked(level, position) && !worn.contains(artifactId) &&
                GetArtifactStatData(artifactId, 0, 0, equipStats, endowmentStats)) {
                worn.insert(artifactId);
                stats.AddAll(equipStats);
            }
        }
    }

    // Goes through the owned artifacts and not the slots, so each gives its endowment stats once,
    // whether it is worn or not.
    for (const int64_t artifactId : records.artifactMap.Keys()) {
        if (GetArtifactStatData(artifactId, 0, 0, equipStats, endowmentStats)) {
            stats.AddAll(endowmentStats);
        }
    }
    DebugWrapper::Log("조력자 스탯 업데이트");
}

/// The aide's ability stats that its level has opened, and its synergy.
void AideRules::AddStatsOfAide(const UserAideInfoData& aide) {
    StatMap& stats = state.StatsOf(StatSource::AIDE);
    const std::vector<StatData> abilities = GetAideAbilityStatList(aide.AideId);
    for (int index = 0; index < static_cast<int>(abilities.size()); ++index) {
        if (IsActivatedAideAbilityStat(aide.AideId, index)) {
            stats.Add(abilities[index]);
        }
    }

    const AideInfoData* row = RowOf(aide.AideId);
    // The synergy asks for no aide level here. The caller has already passed over aides that are
    // not open.
    if (row && IsArtifactSynergeActivated(aide.AideId)) {
        stats.Add(row->ArtifactSynergeStatType, row->ArtifactSynergeStatValue);
    }
}

double AideRules::GetTotalAideAndArtifactStat(StatType type) const {
    return state.StatsOf(StatSource::AIDE)[type];
}

// The result is a copy, so it does not follow a later `UpdateAideAndArtifactStat`.
OrderedMap<StatType, double> AideRules::GetTotalAideAndArtifactStatMap() const {
    OrderedMap<StatType, double> positive;
    for (const StatData& stat : state.StatsOf(StatSource::AIDE).Entries()) {
        if (stat.Value > 0) {
            positive.Add(stat.Type, stat.Value);
        }
    }
    return positive;
}

// Saves the aide and the artifact data together, although the slots themselves are in the aide
// records.
void AideRules::MarkSlots() {
    services.Save(LocalSaveDataType::AIDE);
    services.Save(LocalSaveDataType::ARTIFACT);
}

}  // namespace ember
