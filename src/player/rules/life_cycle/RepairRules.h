#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Fills in what a loaded save lacks, as when the tables have grown since, and takes out what it must not
/// hold.
class RepairRules : public Rules {
public:
    using Rules::Rules;

    void InitQuest();
    void InitRelicData();
    void InitSpecialRelicData();

    /// Opens the first potion group, and each whose predecessor is complete.
    void InitPotionData();

    /// Opens the skill slots that the level has reached, which a save may not have recorded open; a save
    /// whose slots are all as its level has them is left unmarked.
    void InitOpenedSkillSlots();

    /// A piece that is worn cannot be on display.
    void InitShowcaseEquipment();

    /// The ranking counts as no newer than this device's copy of it.
    void InitLastUpdateRankingTime();

    void ClearNewItemReddots();
};

}  // namespace ember
