#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/types/GachaType.h"
#include "tables/types/GameEventType.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

enum class ContentsLockType;

/// Where there is something new for the player to do. Every red dot of the tree asks `ShowReddot` for its
/// type; a screen's claim-all button asks `Evaluate`, which the player's settings do not switch off.
///
/// The player's per-type settings and a few screens' markers live in the device's preferences, not in the
/// save, and are shared with any snapshot on the same device.
class ReddotRules : public Rules {
public:
    using Rules::Rules;

    /// Registers which dot lights which, and a condition for each leaf. Without a red-dot manager it does
    /// nothing.
    void BuildReddotTree();

    bool ShowReddot(ReddotType type, bool forcedCheck = false);

    /// Whether what the dot stands for is there, whatever the player's settings: a player who switched a
    /// dot off still has its rewards to take.
    bool Evaluate(ReddotType type, bool forcedCheck = false);

    // The player's settings, one per type. A type without one is on.
    void InitReddotOption();
    bool GetReddotOption(ReddotType type) const;
    void SetReddotOption(ReddotType type, bool option);

    // Markers that screens keep on the device
    static bool IsTurnOffManufactureReddot();
    static void SetTurnOffManufactureReddot(bool isOff);
    static bool IsGuildDonationReddot();
    static void SetGuildDonationReddot(bool isSeen);
    int64_t GetCovenantofBloodSearchRefresh() const;
    static void SetCovenantofBloodSearchRefresh(int64_t ticks);
    static int64_t GetCovenantofBloodRecord();
    static void SetCovenantofBloodRecord(int64_t ticks);
    int64_t GetDemonTownInvadeRefresh() const;
    static void SetDemonTownInvadeRefresh(int64_t ticks);

    // Checks that screens share with the dots
    bool IsMaxSiegeRewardAll() const;
    bool GetIsDailyBattleFieldReddot() const;

    /// The earliest date when the record holds none that reads.
    DateTime GetFinalTowerTicketLastReceiveTime() const;

private:
    // A snapshot answers an older, smaller set of dots.
    bool KnowsLaterReddots() const { return !services.IsSnapshot(); }
    bool CountsAttendance() const { return !services.IsSnapshot(); }
    bool CountsThanksGivingDays() const { return !services.IsSnapshot(); }
    bool AsksFoodSwitch() const { return services.IsSnapshot(); }

    bool IsUndefined(ReddotType type) const;
    bool IsOpen(ContentsLockType lock);
    bool Holds(int64_t itemId, double count) const;

    bool CanUpgradeStats() const;
    bool CanResetAbility() const;
    bool HasNewItem() const;
    bool HasNewRune() const;
    bool CanAcquireBossDoll() const;
    bool CanLevelUpBossDoll() const;
    bool CanAddCollection() const;
    bool HasEndedExchange() const;
    bool CanAcquireMystericPower() const;
    bool CanAttend() const;
    bool CanGetSiegeReward() const;
    bool CanComposeDollAll() const;
    bool CanLevelUpDollCollection() const;
    bool CanReceiveGachaReward(GachaType type, int reachedLevel) const;
    bool CanLevelUpRuneCollection() const;
    bool HasBossDollStatPoint() const;
    bool HasUserEventReward(GameEventType type) const;
    bool CanUpgradeAnySkill() const;
    bool CanArouseAnySkill() const;
    bool HasFreeStoreItem(int64_t storeId) const;
    bool HasAdventureToDo(bool forcedCheck);
    bool CanManufactureEquipment() const;
    bool CanStartRaid(ContentsLockType lock, int raidNumber);
    bool CanLevelUpSkillStoneCollection() const;
    bool CanLevelUpAide();
    bool CanAttendThanksGivingDay();
    bool CanLevelUpSpecialEquipment();
    bool CanGachaSoulStone();
    bool CanGachaFood();
    bool CanDonateToGuildRaid();
    bool CanUpgradeBossDollSlot() const;
    bool CanEnterFinalTower();
    bool HasNewAppearance() const;
    bool IsContentsOpenRedDot(ReddotType type) const;

    OrderedMap<ReddotType, bool> cachedReddotOptionMap;
};

}  // namespace ember
