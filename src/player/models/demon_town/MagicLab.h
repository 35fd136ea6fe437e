#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/LaboratoryRows.h"

namespace ember::Player {

/// One step of the golem: a grade and a level within it, with its stats and its cost.
class MagicLabGolemUpgradeCache {
public:
    explicit MagicLabGolemUpgradeCache(const vantel::MagicLabUpgradeData& row) : row(&row) {}

    const vantel::MagicLabUpgradeData& Row() const { return *row; }
    int Id() const { return row->id; }
    int Grade() const { return row->grade; }
    int Level() const { return row->level; }
    bool IsMaxGrade() const { return row->isMaxGrade; }
    const std::vector<vantel::SoulEffectType>& EffectTypes() const { return row->effectTypes; }
    const std::vector<float>& EffectValues() const { return row->effectValues; }
    int MaterialCurrencyKey() const { return row->materialCurrencyKey; }
    int MaterialCurrencyAmount() const { return row->materialCurrencyAmount; }
    const std::vector<int>& UpgradeCurrencyKeys() const { return row->upgradeCurrencyKeys; }
    const std::vector<double>& UpgradeCurrencyAmounts() const { return row->upgradeCurrencyAmounts; }
    float UpgradeSuccessRate() const { return row->upgradeSuccessRate; }
    int FixedUpgradeCount() const { return row->fixedUpgradeCount; }
    std::string Name() const;

private:
    const vantel::MagicLabUpgradeData* row;
};

/// The player's golem as the server last sent it. Never changed in place: each answer makes a new one.
class MagicLabGolemCache {
public:
    MagicLabGolemCache() = default;
    explicit MagicLabGolemCache(std::optional<vantel::DemonTownMagicLabGolemDto> data)
        : data(std::move(data)) {}

    const std::optional<vantel::DemonTownMagicLabGolemDto>& Data() const { return data; }
    int Grade() const { return Read().grade; }
    int Level() const { return Read().level; }
    int MaterialCurrencyKey() const { return Read().materialCurrencyKey; }
    int UsedMaterialCurrencyAmount() const { return Read().usedMaterialCurrencyAmount; }
    int TotalMaterialCurrencyAmount() const { return Read().totalMaterialCurrencyAmount; }
    bool CanUpgrade() const { return Read().canUpgrade; }
    bool CanPromote() const { return Read().canPromote; }
    bool IsReachedMaxLevel() const { return Read().isReachedMaxLevel; }
    bool IsReachedMaxGrade() const { return Read().isReachedMaxGrade; }
    const std::vector<int>& UpgradeCurrencyKeys() const { return Read().upgradeCurrencyKeys; }
    const std::vector<double>& UpgradeCurrencyAmounts() const { return Read().upgradeCurrencyAmounts; }
    float UpgradeSuccessRate() const { return Read().upgradeSuccessRate; }
    int UpgradeTryCount() const { return Read().upgradeTryCount; }
    int FixedUpgradeCount() const { return Read().fixedUpgradeCount; }

    /// The step of its grade and level; a level past the grade's rows keeps the last. Null without rows.
    const MagicLabGolemUpgradeCache* CurMagicLabGolemUpgradeCache() const;
    const MagicLabGolemUpgradeCache* NextMagicLabGolemUpgradeCache() const;
    const MagicLabGolemUpgradeCache* BeforeMagicLabGolemUpgradeCache() const;

private:
    /// A golem without a record reads as a new one.
    const vantel::DemonTownMagicLabGolemDto& Read() const;
    const MagicLabGolemUpgradeCache* StepAt(int offset) const;

    std::optional<vantel::DemonTownMagicLabGolemDto> data;
};

/// The magic laboratory's golem, fed, levelled and promoted. The server decides each outcome; this keeps
/// its last golem and the step rows, and hands the golem to the player's stats.
class MagicLab {
public:
    using StepList = std::vector<std::shared_ptr<MagicLabGolemUpgradeCache>>;

    static inline Resettable<std::shared_ptr<MagicLabGolemCache>> GolemCache{
        std::make_shared<MagicLabGolemCache>()};
    static inline Resettable<OrderedMap<int, StepList>> MagicLabGolemUpgradeByGradeMap;
    /// Every step in table order, whose ids are their positions.
    static inline Resettable<StepList> MagicLabGolemUpgradeCaches;

    static void Init(const vantel::ResponseDemonTownMagicLabGolem& res);
    static void InitGolemUpgradeList();
    static StepList GetMagicLabGolemByGrade(int grade);

    static Task<vantel::ResponseDemonTownMagicLabGolem> AsyncGetDemonTownMagicLabGolem();
    static Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemInput(int inputAmount);
    /// Spends the price of the golem that was asked about once the server has applied the step, whatever
    /// became of the screen that asked.
    static Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemUpgrade(
        std::shared_ptr<const MagicLabGolemCache> asked);
    static Task<vantel::ResponseDemonTownMagicLabGolem> AsyncDemonTownMagicLabGolemPromote(
        std::shared_ptr<const MagicLabGolemCache> asked);
};

}  // namespace ember::Player
