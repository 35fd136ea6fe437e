#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/records/PowerRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/StatType.h"
#include "tables/types/UserPassiveType.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(ChangeDarkPowerError,
    NONE = 0,
    DONT_HAVE_DARK_POWER = 1,
    SAME_INDEX = 2,
    NOT_ENOUGH_COST = 3,
    TABLE_ERROR = 4,
    UNKNOWN_ERROR = 5,
);

/// The dark powers, and the passives chosen for them.
///
/// Dark power is a ladder: each step that the player's level allows is acquired with one of its three
/// passives picked. The picks of all steps sum by passive type into the user passives, each worth a stat.
/// Each of five tabs keeps a ladder of its own; the one in use is `darkPowerMap`, and its tab's saved copy
/// follows every change. No rule here takes blue gems: the caller pays after.
class DarkPowerRules : public Rules {
public:
    using DarkPowers = OrderedMap<int64_t, UserDarkPowerInfo>;
    using UserPassives = OrderedMap<UserPassiveType, PassiveData>;

    using Rules::Rules;

    void OnRecordsReplaced() override;

    // The ladder
    int64_t GetLastDarkPowerId() const;
    bool IsMaxDarkPowerLevel() const;
    bool CanAddDarkPower();
    bool AddDarkPower(int64_t id, int passiveIndex);
    static bool GetDarkPowerPassiveInfo(int64_t id, int passiveIndex, UserPassiveType& type, int& level);
    bool HasDarkPower(int64_t id) const;
    UserDarkPowerInfo* GetDarkPowerData(int64_t id) const;
    static bool GetDarkPowerSelectedIndexByPassiveType(int64_t darkPowerId, UserPassiveType passiveType,
                                                       int& selectedIndex);

    // Picks and resets
    bool CanChangeDarkPower(int64_t id, int passiveIndex, ChangeDarkPowerError& errorType) const;
    bool ChangeDarkPower(int64_t id, int passiveIndex, ChangeDarkPowerError& errorType);
    void ShowChangeDarkPowerErrorNotice(ChangeDarkPowerError errorType) const;
    void ResetDarkPower();
    int GetResetDarkPowerCost() const;

    // Passives
    std::vector<PassiveData> GetDarkPowerUserPassiveList() const;
    std::vector<PassiveData> GetDarkPowerUserPassiveList(int index) const;
    const UserPassives& UpdateUserPassive();
    const UserPassives& GetUserPassive() const { return userPassiveMap; }
    double GetTotalPassiveStatValue(StatType type);
    static StatType StatOfPassive(UserPassiveType type);

    // Tabs
    void SetEquippedPassiveIndex(int index);
    int GetCurEquippedPassiveTabIndex() const;
    void UpdateSavedEquippedPassiveMap();

private:
    // Where a snapshot differs.
    bool AnnouncesTabSwitch() const { return !services.IsSnapshot(); }

    static std::vector<PassiveData> SumPassives(const DarkPowers& darkPowers);
    std::optional<int> NextOrder() const;

    UserPassives userPassiveMap;
};

}  // namespace ember
