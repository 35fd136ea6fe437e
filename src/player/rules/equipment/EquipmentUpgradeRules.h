#pragma once

#include "engine/base/Enum.h"
#include "player/rules/Rules.h"

namespace ember {

NAMED_ENUM(UpgradeEquipmentErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    NOT_ENOUGH_ENCHANT_STONE = 2,
    DONT_HAVE_EQUIPMENT = 3,
    IS_MAX_UPGRADE_LEVEL = 4,
);

NAMED_ENUM(UpgradeEquipmentWithNoralScrollErrorType,
    NONE = 0,
    NOT_ENOUGH_MATERIAL = 1,
    DONT_HAVE_EQUIPMENT = 2,
    IS_MAX_UPGRADE_LEVEL = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
);

NAMED_ENUM(UpgradeEquipmentWithBlessedScrollErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    NOT_ENOUGH_MATERIAL = 2,
    DONT_HAVE_EQUIPMENT = 3,
    IS_MAX_UPGRADE_LEVEL = 4,
    UNKOWN_ERROR = 5,
    TABLE_ERROR = 6,
);

/// The three ways to raise a piece one level: with gold, which is safe up to +4 and a gamble that can destroy
/// the piece beyond, with a normal scroll, a gamble without loss, and with a blessed scroll and gold, which
/// can jump up to three levels. Each level gained counts for the missions and may open a socket.
class EquipmentUpgradeRules : public Rules {
public:
    using Rules::Rules;

    /// Tests the gold and the stone but takes neither: the caller pays them after the try, whatever came of
    /// it. True when the level rose; a destroyed piece refunds powder.
    bool UpgradeEquipment(int64_t dbKey, bool updateStatValue, UpgradeEquipmentErrorType& error);

    static int GetEquipmentUpgradeCost(int64_t itemId);
    float GetEquipmentUpgradeChance() const;
    static int GetMystericPowderCountByEquipmentUpgradeFail(int64_t itemId);

    // The scrolls take their own costs.
    bool CanUpgradeEquipmentWithNormalScroll(int64_t dbKey,
                                             UpgradeEquipmentWithNoralScrollErrorType& error) const;
    /// True when a try was made; `isSuccess` tells whether the level rose.
    bool UpgradeEquipmentWithNormalScroll(int64_t dbKey, bool& isSuccess,
                                          UpgradeEquipmentWithNoralScrollErrorType& error);
    void ShowUpgradeEquipmentWithNormalScrollErrorNotice(
        UpgradeEquipmentWithNoralScrollErrorType error) const;

    bool CanUpgradeEquipmentWithBlessedScroll(int64_t dbKey,
                                              UpgradeEquipmentWithBlessedScrollErrorType& error) const;
    /// True when a try was made, which may gain no level.
    bool UpgradeEquipmentWithBlessedScroll(int64_t dbKey, int& levelsGained,
                                           UpgradeEquipmentWithBlessedScrollErrorType& error);
    void ShowUpgradeEquipmentWithBlessedScrollErrorNotice(
        UpgradeEquipmentWithBlessedScrollErrorType error) const;

    /// What follows each level gained, with the level reached so far.
    void AfterUpgradeEquipment(int64_t dbKey);

private:
    // Where a snapshot differs.
    bool UsesLongerChance() const { return services.IsSnapshot(); }
    bool NamesScrollErrorsInPlainWords() const { return services.IsSnapshot(); }

    void RaiseOneLevel(int64_t dbKey);
};

}  // namespace ember
