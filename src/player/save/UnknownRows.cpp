/*
 * Removes ids from loaded records when the game tables have no such row, so that later lookups do
 * not meet them. `Refuse` picks the check for one save type, and a `Refusals` object carries the
 * type for the log and counts what was taken out. A single id is set to 0, while a doll or a
 * training mission is dropped whole.
 */
#include "player/save/UnknownRows.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "player/records/PlayerRecords.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/MissionRows.h"

namespace ember::UnknownRows {
namespace {

/// Counts what it refuses, and logs it.
class Refusals {
public:
    explicit Refusals(LocalSaveDataType type) : type(type) {}

    /// Clears an id that the table lacks; 0 stands for none and is kept.
    template <class Table>
    void Id(const Table& table, int64_t& id, std::string_view what) {
        if (id != 0 && !Has(table, id)) {
            Note(what, id);
            id = 0;
        }
    }

    /// Whether the id is one of the table's, or the table is not loaded.
    template <class Table>
    bool Has(const Table& table, int64_t id) const {
        // An empty table says nothing about an id. Without this test, a check made before the
        // tables are loaded would refuse every id and wipe good data.
        return table.Count() == 0 || table.ContainsKey(id);
    }

    void Note(std::string_view what, int64_t id) {
        Log::Warning(Format("The {0} save names the {1} {2}, which the tables lack: it is refused",
                            EnumName(type), what, id));
        ++count;
    }

    int Count() const { return count; }

private:
    LocalSaveDataType type;
    int count = 0;
};

void RefuseInStats(UserStatSaveData& stats, Refusals& refusals) {
    refusals.Id(TableManager::PromotionInfoTable(), stats.userStatInfo.Promotion, "promotion");
    for (auto& [promotion, lines] : stats.abilityMap) {
        for (UserAbilityStatInfo& line : lines) {
            refusals.Id(TableManager::AbilityStatInfoTable(), line.StatId, "ability");
        }
    }
}

void RefuseInMissions(UserMissionSaveData& missions, Refusals& refusals) {
    refusals.Id(TableManager::QuestInfoTable(), missions.questInfo.CurQuestId, "quest");
    UserMissionInfo& training = missions.curTrainingMission;
    if (training.MissionId != 0 &&
        !refusals.Has(TableManager::TrainingMissionInfoTable(), training.MissionId)) {
        refusals.Note("training mission", training.MissionId);
        // The whole mission is reset and not just its id, so nothing of the refused one is left to
        // count for another.
        training = {};
    }
}

void RefuseInDolls(UserDollSaveData& dolls, Refusals& refusals) {
    const auto& table = TableManager::DollInfoTable();
    // Walks a copy, because entries are removed from the real map on the way.
    for (const auto& [id, doll] : OrderedMap(dolls.dollMap)) {
        if (!refusals.Has(table, doll.DollId)) {
            refusals.Note("doll", doll.DollId);
            dolls.dollMap.Remove(id);
        }
    }
    // Checked against the table and not against `dollMap`, after the refused dolls are gone.
    refusals.Id(table, dolls.equippedDollId, "worn doll");
}

void RefuseInBossDolls(PlayerRecords& records, Refusals& refusals) {
    const auto& table = TableManager::BossDollInfoTable();
    // Again a copy, for the sake of `Remove`. Abilities wait for the second loop, so those of a
    // removed doll are neither logged nor counted.
    for (const auto& [type, doll] : NumberKeyedMap(records.bossDollMap)) {
        if (!refusals.Has(table, doll.DollId)) {
            refusals.Note("boss doll", doll.DollId);
            records.bossDollMap.Remove(type);
        }
    }
    // This walks the real map by reference, because `Id` writes 0 into the line itself.
    for (auto& [type, doll] : records.bossDollMap) {
        for (auto& [page, lines] : doll.AbilityMap) {
            for (UserAbilityStatInfo& line : lines) {
                refusals.Id(TableManager::AbilityStatInfoTable(), line.StatId, "boss doll ability");
            }
        }
    }
}

}  // namespace

int Refuse(PlayerRecords& records, LocalSaveDataType type) {
    Refusals refusals(type);
    switch (type) {
        case LocalSaveDataType::STAT:
            // The records are passed whole and bind to their `UserStatSaveData` base; missions and
            // dolls work the same way.
            RefuseInStats(records, refusals);
            break;
        case LocalSaveDataType::MISSION:
            RefuseInMissions(records, refusals);
            break;
        case LocalSaveDataType::DOLL:
            RefuseInDolls(records, refusals);
            break;
        case LocalSaveDataType::BOSS_DOLL:
            RefuseInBossDolls(records, refusals);
            break;
        default:
            break;
    }
    // One unknown promotion and two unknown abilities give 3. Types without a check give 0 and are
    // left unchanged.
    return refusals.Count();
}

}  // namespace ember::UnknownRows
