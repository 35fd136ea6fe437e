/*
 * Wraps the server's labyrinth records for the screens: the season, a gate, an expedition with its
 * rewards, and the player's own standing. Plain fields are passed through, while times are parsed
 * on demand, so a replaced record shows at once. The update methods either take a whole new record
 * or adjust a single value in place until the next record overwrites it. Season and player records
 * may be absent: the season's getters then answer with defaults, but the player's plain getters
 * need a check first.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"
#include "tables/shared/LabyrinthRows.h"

namespace ember::Player {

// Declared only, since a reference to it is all that this header returns.
class SoulCache;

/// The running labyrinth season. Without a record there is none, and the screens stay shut.
class SeasonStatusCache {
public:
    // Stands for both the season's and the group's id when there is no record.
    static constexpr int NO_SEASON = -1;

    SeasonStatusCache() = default;
    explicit SeasonStatusCache(std::optional<vantel::DemonTownLabyrinthSeasonDto> record)
        : seasonStatus(std::move(record)) {}

    int SeasonId() const { return seasonStatus ? seasonStatus->seasonId : NO_SEASON; }
    int GroupId() const { return seasonStatus ? seasonStatus->groupId : NO_SEASON; }
    bool CanOpenUi() const { return seasonStatus.has_value(); }
    // Returned by value, because without a season there is no stored list to refer to. Keep the
    // result when going through it; two calls give two separate lists.
    std::vector<int> GroupServers() const {
        return seasonStatus ? seasonStatus->groupServers : std::vector<int>{};
    }
    DateTime SeasonStartTime() const;
    DateTime SeasonEndTime() const;
    TimeSpan LeftTimeUntilReset() const;
    /// No expedition starts after it.
    DateTime LastExpeditionTime() const;

private:
    std::optional<vantel::DemonTownLabyrinthSeasonDto> seasonStatus;
};

/// One gate. The server numbers gates from 0, this from 1.
class LabyrinthGateCache {
public:
    explicit LabyrinthGateCache(vantel::DemonTownLabyrinthGateDto record) : data(std::move(record)) {}

    const vantel::DemonTownLabyrinthGateDto& Data() const { return data; }
    int GateId() const { return data.gateId; }
    // The server's gate 0 is gate 1 here. `GateId` is passed on unshifted, so the two must not be
    // mixed.
    int GateNumber() const { return data.gateNumber + 1; }
    int LanguageDivisionServerId() const { return data.languageDivisionServerId; }
    int DefenderCount() const { return data.defenderCount; }
    int AttackerCount() const { return data.attackerCount; }
    bool IsInBarrier() const { return data.isInBarrier; }
    int GateExpeditionCount() const { return data.gateExpeditionCount; }
    DateTime BarrierEndTime() const;
    TimeSpan LeftTimeUntilBarrierEnd() const;

    // Changes this object in place, so everyone who shares a pointer to the gate sees the new
    // record.
    void UpdateData(vantel::DemonTownLabyrinthGateDto record) { data = std::move(record); }
    // Takes a signed change, such as 1 for a defender who joins and -1 for one who leaves. The sum
    // is not bounded.
    void UpdateDefenderCount(int addCount) { data.defenderCount += addCount; }

private:
    vantel::DemonTownLabyrinthGateDto data;
};

/// What a soul's expedition earns, from its row.
class SoulExpeditionRewardCache {
public:
    // Keeps the address of the row, not a copy, so the row must outlive this cache; a temporary
    // must not be passed.
    explicit SoulExpeditionRewardCache(const vantel::DemonTownLabyrinthSoulExpeditionRewardData& row)
        : row(&row) {}

    const vantel::DemonTownLabyrinthSoulExpeditionRewardData& Row() const { return *row; }
    int SoulId() const;
    int BasicRewardCurrencyKey() const;
    float BasicRewardCurrencyAmount() const;
    const std::vector<int>& SpecialRewardCurrencyKeys() const;
    const std::vector<int>& SpecialRewardCurrencyAmounts() const;
    const std::vector<float>& SpecialRewardObtainRates() const;

private:
    // Never null, as the constructor takes a reference. Being a pointer, it leaves the class
    // assignable, which a reference member would not.
    const vantel::DemonTownLabyrinthSoulExpeditionRewardData* row;
};

/// One expedition: a main one with its sub-expeditions, or a sub-expedition alone. Also a soul's state in the
/// labyrinth when it is on none.
class LabyrinthExpeditionCache {
public:
    // Finds the reward row and builds the sub-expeditions from the record.
    explicit LabyrinthExpeditionCache(vantel::DemonTownLabyrinthMainExpeditionsDto record);
    // Leaves `SubExpeditionCaches` empty. The record's type alone decides between the two
    // constructors.
    explicit LabyrinthExpeditionCache(vantel::DemonTownLabyrinthExpeditionsDto record);

    const vantel::DemonTownLabyrinthMainExpeditionsDto& Data() const { return data; }
    const vantel::DemonTownLabyrinthProfileDto& OwnerProfile() const { return data.ownerProfile; }
    int CharacterId() const { return data.characterId; }
    int GateId() const { return data.gateId; }
    int SoulId() const { return data.soulId; }
    // Looked up by soul id on each call, and the cache comes back changeable even from a const
    // expedition.
    SoulCache& GetSoulCache() const;
    int Stamina() const { return data.stamina; }
    int MaxStamina() const { return data.maxStamina; }
    int ExpeditionLevel() const { return data.expeditionLevel; }
    int ExpeditionExp() const { return data.expeditionExp; }
    int ExpeditionMaxExp() const { return data.expeditionMaxExp; }
    int ExpeditionId() const { return data.expeditionId; }
    int MainExpeditionId() const { return data.mainExpeditionId; }
    const std::string& ExpeditionUuid() const { return data.expeditionUuid; }
    int ExpeditionSlotNumber() const { return data.expeditionSlotNumber; }
    DateTime ExpeditionStartTime() const;
    /// How long it has run.
    TimeSpan RightTimeUntilExpeditionStart() const;
    DateTime ExpeditionEndTime() const;
    int NormalStaminaRewardCount() const { return data.normalStaminaRewardCount; }
    int MaxStaminaRewardCount() const { return data.maxStaminaRewardCount; }
    // Tests the text itself, because `MaxStaminaStartTime` reads an empty one as now and could not
    // tell the difference.
    bool HasMaxStaminaReward() const { return !data.maxStaminaStartTime.empty(); }
    DateTime MaxStaminaStartTime() const;
    TimeSpan LeftTimeUntilMaxStaminaStart() const;
    /// Absent when the soul has no reward row.
    const std::optional<SoulExpeditionRewardCache>& RewardData() const { return rewardData; }

    // Each element finds its own reward row. The list is emptied and refilled by `UpdateData`, so
    // do not hold references to its elements across an update.
    std::vector<LabyrinthExpeditionCache> SubExpeditionCaches;

    void UpdateData(vantel::DemonTownLabyrinthMainExpeditionsDto record);
    void AddSubExpedition(vantel::DemonTownLabyrinthExpeditionsDto record);
    // Adds a signed amount without holding the sum between 0 and `MaxStamina`; the caller has to
    // pass a fitting one.
    void UpdateStamina(int addStamina) { data.stamina += addStamina; }
    void UpdateNormalStaminaRewardCount(int addCount) { data.normalStaminaRewardCount += addCount; }
    void UpdateMaxStaminaRewardCount(int addCount) { data.maxStaminaRewardCount += addCount; }

private:
    void FindRewardData();
    void BuildSubExpeditions();

    // The main type serves sub-expeditions too; their main-only fields then stay at their
    // defaults.
    vantel::DemonTownLabyrinthMainExpeditionsDto data;
    // Derived from `data.soulId`, so it has to be found again whenever `data` is replaced.
    std::optional<SoulExpeditionRewardCache> rewardData;
};

/// The player's state as a gate's defender and as an attacker of other servers' gates.
class StatusCache {
public:
    StatusCache() = default;
    explicit StatusCache(std::optional<vantel::DemonTownLabyrinthMyStatusDto> record)
        : userStatus(std::move(record)) {}

    bool HasData() const { return userStatus.has_value(); }
    /// A defender without a return time is none.
    bool HasDefenderData() const { return HasData() && !userStatus->defenderStatus.birthTime.empty(); }
    // The attacker part has no mark of its own for being absent, so a record is enough.
    bool HasAttackerData() const { return HasData(); }
    // Follows the record unchecked: ask `HasData` or `HasDefenderData` before this and before the
    // getters built on it.
    const vantel::DemonTownLabyrinthDefenderStatusDto& DefenderStatus() const {
        return userStatus->defenderStatus;
    }
    // Needs a record as well, so `HasAttackerData` comes first.
    const vantel::DemonTownLabyrinthAttackerStatusDto& AttackerStatus() const {
        return userStatus->attackerStatus;
    }
    // A `gateNumber` of 0 reads as gate 1 even for a player who defends none, so ask
    // `HasDefenderData` first.
    int GateNumber() const { return DefenderStatus().gateNumber + 1; }
    int DemonTownGateDefenderId() const { return DefenderStatus().demonTownGateDefenderId; }
    int DefenderCharacterId() const { return DefenderStatus().defenderCharacterId; }
    bool IsWaitRevival() const { return DefenderStatus().isWaitRevival; }
    int ActiveBattleCount() const { return DefenderStatus().activeBattleCount; }
    int DefenderDebuffCount() const { return DefenderStatus().defenderDebuffCount; }
    float CurrentHpRatio() const { return DefenderStatus().currentHpRatio; }
    DateTime BirthTime() const;
    TimeSpan LeftTimeUntilBirth() const;
    DateTime DefenderDebuffDecreaseTime() const;
    TimeSpan LeftTimeUntilDefenderDebuffDecreas() const;
    int AttackerCharacterId() const { return AttackerStatus().attackerCharacterId; }
    int AttackerDebuffCount() const { return AttackerStatus().attackerDebuffCount; }
    // The server's own verdict, not worked out from `NextAttackPossibleTime`; the two change only
    // with a new record.
    bool CanAttack() const { return AttackerStatus().canAttack; }
    DateTime NextAttackPossibleTime() const;
    TimeSpan LeftTimeUntilAttackPossible() const;
    /// Whether the server named when the attacker may attack again; between seasons it names none, and there
    /// is nothing to count down.
    bool NamesAttackWait() const;
    DateTime AttackerDebuffDecreaseTime() const;
    TimeSpan LeftTimeUntilAttackerDebuffDecreas() const;
    DateTime LastIncreasingOrderTime() const;
    // Comes from the shared rules, not from the player's record, so it can be asked without one.
    static int IncreasingDefenseOrderCoolDownSecond();
    /// What is left of the defence order's cool-down.
    TimeSpan LeftTimeUntilLastIncreasingOrder() const;
    bool IsInRest() const { return AttackerStatus().isInRest; }
    DateTime RestEndTime() const;
    TimeSpan LeftTimeUntilRestEnd() const;

    // An empty optional is accepted and takes the data away; the checks above then answer false.
    void UpdateStatus(std::optional<vantel::DemonTownLabyrinthMyStatusDto> record) {
        userStatus = std::move(record);
    }
    // Replaces the attacker part and leaves the defender part and the order time alone. There must
    // already be a record to write into.
    void UpdateAttackerStatus(vantel::DemonTownLabyrinthAttackerStatusDto attacker) {
        userStatus->attackerStatus = std::move(attacker);
    }
    // Also needs a record. The text is what `LeftTimeUntilLastIncreasingOrder` counts from, so a
    // new time starts the cool-down again, and an empty one ends it.
    void UpdateLastIncreasingOrderTime(std::string text) {
        userStatus->lastIncreasingOrderTime = std::move(text);
    }

private:
    std::optional<vantel::DemonTownLabyrinthMyStatusDto> userStatus;
};

}  // namespace ember::Player
