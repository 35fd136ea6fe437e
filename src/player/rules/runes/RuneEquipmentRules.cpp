/*
 * Puts runes into slots by type, takes them off again, and keeps their lock and new marks on the
 * player's records. The slot map holds rune keys, not runes, so a slot can name a rune that is
 * gone; the checks for worn runes and free slots therefore ask the rune list as well. A change of
 * slot is followed by a refresh of the rune stats and a save. Removing a rune goes through taking
 * it off, so that its slots are clear before it leaves the list.
 */
#include "player/rules/runes/RuneEquipmentRules.h"

#include <algorithm>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/RuneRows.h"

namespace ember {
namespace {

constexpr const char* EQUIPPED_RUNE_PROPERTIES[] = {"user_status_9", "user_status_12"};

/// Above this grade a worn rune counts for the event of new players.
constexpr int LEGEND_GRADE = 4;

}  // namespace

RuneEquipmentRules& PlayerState::RuneEquipment() {
    return Rule<RuneEquipmentRules>();
}

std::span<const RuneEquipType> RuneEquipmentRules::GetAvailableRuneEquipType(RuneType type) {
    switch (type) {
        case RuneType::EAR_RING:
            return EarringEquipTypes;
        case RuneType::RING:
            return RingEquipTypes;
        case RuneType::NECKLACE:
            return NecklaceEquipTypes;
        default:
            return {};
    }
}

// Refuses a rune that is not owned, has no table row or is already worn, so that one key does not
// enter a second slot. The first free slot in the type's order is taken: with rings in RING_1,
// RING_2 and RING_4, the next goes to RING_3.
bool RuneEquipmentRules::EquipRune(int64_t dbKey) {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? RuneRules::RowOf(rune->RuneId) : nullptr;
    if (IsEquippedRune(dbKey) || !row) {
        return false;
    }

    if (ReportsEquippedRunes()) {
        for (const char* key : EQUIPPED_RUNE_PROPERTIES) {
            services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(key);
        }
    }

    const auto slots = GetAvailableRuneEquipType(row->RuneType);
    const auto free = std::ranges::find_if(slots, [&](RuneEquipType slot) { return IsFreeSlot(slot); });
    // A type without slots gives an empty span, so it is refused here just like a type whose slots
    // are all taken.
    if (free == slots.end()) {
        return false;
    }

    // The slot may still hold the key of a rune that is gone; this write replaces it.
    records.equippedRuneMap.Set(*free, dbKey);
    state.Runes().UpdateRuneStat();
    CountEquip(row->Grade);
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

// A save may leave a slot to a rune that it no longer holds: no screen shows that slot worn.
bool RuneEquipmentRules::IsFreeSlot(RuneEquipType slot) const {
    const int64_t* worn = records.equippedRuneMap.Find(slot);
    return !worn || !state.Runes().HasRune(*worn);
}

// Runs once per successful equip, so taking a rune off and putting it on again counts twice. The
// event starts at grade 5, the first above LEGEND_GRADE.
void RuneEquipmentRules::CountEquip(int grade) {
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::EQUIP_RUNE, 0, 1);
    // The training rules know that a snapshot's goal is a lower upgrade.
    state.TrainingMissions().CheckUpgradeRuneAllPlusQuest(true,
                                                          GameVariables::TutorialRuneUpgradeAllPlusValue);
    if (grade > LEGEND_GRADE && CountsForNewUserEvent()) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::EquipLegendAccessory, 1);
    }
}

// Frees the first slot that holds the key. Ownership is not asked, so a key left behind by a
// missing rune can be cleared too.
bool RuneEquipmentRules::UnEquipRune(int64_t dbKey) {
    for (const auto& [slot, key] : records.equippedRuneMap) {
        if (key == dbKey) {
            // Copied because the loop's reference points into the entry about to be removed. The
            // return below also matters: the loop must not go on over the changed map.
            const RuneEquipType worn = slot;
            records.equippedRuneMap.Remove(worn);
            state.Runes().UpdateRuneStat();
            services.Save(LocalSaveDataType::RUNE);
            return true;
        }
    }
    return false;
}

// A key left in a slot does not count as worn once its rune is gone, which agrees with IsFreeSlot.
bool RuneEquipmentRules::IsEquippedRune(int64_t dbKey) const {
    if (!state.Runes().HasRune(dbKey)) {
        return false;
    }
    return std::ranges::any_of(records.equippedRuneMap,
                               [&](const auto& entry) { return entry.second == dbKey; });
}

OrderedMap<RuneEquipType, int64_t> RuneEquipmentRules::GetEquippedRuneMap() const {
    return records.equippedRuneMap;
}

void RuneEquipmentRules::LockUserRune(int64_t dbKey, bool lockRune) {
    if (UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey)) {
        rune->IsLocked = lockRune;
        services.Save(LocalSaveDataType::RUNE);
    }
}

bool RuneEquipmentRules::IsRuneLocked(int64_t dbKey) const {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    return rune && rune->IsLocked;
}

// Locks are not looked at here, so a caller that spares locked runes has to check first.
bool RuneEquipmentRules::RemoveRune(int64_t dbKey) {
    if (!state.Runes().HasRune(dbKey)) {
        return false;
    }

    // A save may wear one rune in several slots.
    while (UnEquipRune(dbKey)) {
    }
    records.runeMap.Remove(dbKey);
    state.Runes().RemoverunePowerCache(dbKey);
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

// Includes runes without a table row, which GetUserRuneList leaves out, so the two numbers can
// differ.
int RuneEquipmentRules::GetTotalRuneCount() const {
    return records.runeMap.Count();
}

std::vector<UserRuneInfo*> RuneEquipmentRules::GetUserRuneList(RuneType type) const {
    struct Entry {
        const RuneInfoData* row;
        UserRuneInfo* rune;
    };

    std::vector<Entry> entries;
    for (auto& [dbKey, rune] : records.runeMap) {
        const RuneInfoData* row = RuneRules::RowOf(rune.RuneId);
        if (row && (type == RuneType::NONE || row->RuneType == type)) {
            entries.push_back({row, &rune});
        }
    }

    // Runes equal in all four values may come out in either order, since this sort is not stable.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        if (a.row->RuneType != b.row->RuneType) {
            return a.row->RuneType < b.row->RuneType;
        }
        if (a.row->Grade != b.row->Grade) {
            return a.row->Grade > b.row->Grade;
        }
        if (a.row->Id != b.row->Id) {
            return a.row->Id > b.row->Id;
        }
        return a.rune->Upgrade > b.rune->Upgrade;
    });

    std::vector<UserRuneInfo*> runes;
    for (const Entry& entry : entries) {
        runes.push_back(entry.rune);
    }
    return runes;
}

void RuneEquipmentRules::ShowOffRuneReddotAll() {
    for (auto& [dbKey, rune] : records.runeMap) {
        rune.IsNew = false;
    }
    services.Save(LocalSaveDataType::RUNE);
}

// Accepts null, and saves only when the mark really changes.
void RuneEquipmentRules::ShowOffRuneReddot(UserRuneInfo* userData) {
    if (userData && userData->IsNew) {
        userData->IsNew = false;
        services.Save(LocalSaveDataType::RUNE);
    }
}

}  // namespace ember
