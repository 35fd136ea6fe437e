/*
 * Answers what the popup and red-dot rules ask by reading the player models, the session calls and
 * the shared tables at the moment of the question. Popup requests travel the other way, from the
 * rules into ContentsOpen. The two adapters add no fields of their own, so an answer is as fresh
 * as the model caches behind it, and a model must have been filled before its answer means
 * anything. State that has not arrived is mostly told as an empty optional or as false, so that
 * the rules need not know the caches. Other code reaches the adapters only through the two
 * factories at the end, as the classes are local to this file.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "player/models/battle_field/BattleField.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/companions/DemonGrowthCache.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/ego/Ego.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/models/hot_time/HotTime.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/wing/Wing.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "session/guild/GuildCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

/// The popup requests of the rules, answered by the contents-open model, and what they ask of the hot time,
/// the fishing event, the lucky pig, the world battle field and the demon town.
class LiveContentsPopupServices : public ContentsPopupServices {
public:
    void Init() override { ContentsOpen::Init(); }

    // The flag is handed on as pCheckWindowPopup. The list lives only until this call returns, so
    // work that waits for a free screen needs a list of its own, which
    // AsyncShowContentsPopupIfNotExist gets by taking its argument by value.
    void ShowContentsPopupIfNotExist(std::vector<ContensOpenData> popups, bool isWindow) override {
        ContentsOpen::ShowContentsPopupIfNotExist(popups, isWindow);
    }

    void ShowContentsPopup(std::vector<ContensOpenData> popups) override {
        ContentsOpen::ShowContentsPopup(popups);
    }

    // Nothing awaits the task here, so a return from this call does not tell that the
    // announcements have been shown. The same holds for the ranking events below.
    void ShowSummonEventContentsPopup() override {
        Task<> announcing = ContentsOpen::AsyncShowSummonEventContentsPopup();
    }
    void ShowRankingEventContentsPopup() override {
        Task<> announcing = ContentsOpen::AsyncShowRankingEventContentsPopup();
    }
    void ShowWorldBattleFieldContentsPopup() override { ContentsOpen::ShowContentsPopupWorldBattleField(); }
    void ShowLuckyPigContentsPopup() override { ContentsOpen::ShowLuckyPigEventContentsPopup(); }
    void ShowFishingEventContentsPopup(int eventId) override {
        ContentsOpen::ShowFishingEventContentsPopup(eventId);
    }

    // A negative id stands for no event and becomes an empty optional, while 0 passes as a real
    // id: -1 gives nothing, 0 gives 0.
    std::optional<int> FishingEventId() const override {
        const int eventId = Player::FishingEvent::EventId();
        return eventId < 0 ? std::nullopt : std::optional<int>(eventId);
    }

    // Uses that are left do not count while the hot time screen cannot be opened, so both tests
    // must pass.
    bool HasHotTimeLeft() const override {
        const Player::HotTimeStatusCache& hotTime = Player::HotTime::Cache();
        return hotTime.CanOpenUi() && hotTime.LeftUsedCount() > 0;
    }

    bool IsLuckyPigActive() const override { return Player::LuckyPig::IsActiveEvent(); }

    /// Until the season is known, the results count as being calculated.
    bool IsWorldBattleFieldCalculating() const override {
        const std::shared_ptr<Player::WorldBattleField::StatusCache>& status =
            *Player::WorldBattleField::LastStatusCache;
        // The null test has to come first, because it keeps IsCalculate from being called on a
        // status that is not there.
        return !status || status->IsCalculate();
    }

    std::optional<int> WorldBattleFieldGroupId() const override {
        const std::shared_ptr<Player::WorldBattleField::StatusCache>& status =
            *Player::WorldBattleField::LastStatusCache;
        // Group 0 is a valid group. A missing status and a negative group id both come out as an
        // empty optional, so the caller cannot tell the two apart.
        return status && status->GroupId() >= 0 ? std::optional<int>(status->GroupId()) : std::nullopt;
    }

    std::optional<DateTime> WorldBattleFieldOpenTime() const override {
        return Player::WorldBattleField::GetOpenDateTime();
    }

    DemonTownBuildingState DemonTownBuilding(DemonTownBuildingType type) const override {
        const int id = static_cast<int>(type);
        const Player::DemonTownBuildingCache* building =
            Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(id);
        // A building without a cache entry yields a default state instead of an error, and its
        // upgrade list is then not asked for.
        if (!building) {
            return {};
        }
        const Player::DemonTown::UpgradeList steps =
            Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(id);
        // Only the first step of the list is checked, whatever level the building has. The empty
        // test guards front(), which must not be called on an empty list, and a building without
        // steps reports false.
        return {.isService = building->IsService(),
                .level = building->Level(),
                .meetsFirstUpgrade = !steps.empty() && steps.front()->CheckUpgradeCondition()};
    }
};

/// The red dots that the contents-open model, the guild and its raid, the covenant, the battle field, the
/// looks, the demon deal, wing and ego, the soul tower, the orbs, the ego dungeon, the demon town and the
/// beast demons keep.
class LiveReddotServices : public ReddotServices {
public:
    bool GetContentsRedDotState(ContentsOpenType type) const override {
        return ContentsOpen::GetContentsRedDotState(static_cast<int>(type));
    }
    bool HasGuild() const override { return QXVantelManager::Instance().HasGuild(); }
    bool IsGuildRaidRedDot() const override {
        return QXVantelManager::Instance().Of<GuildCalls>().IsRaidRedDot();
    }
    bool HasCovenant() const override { return Covenants().MyCovenant().has_value(); }
    bool IsCovenantMaxReward() const override { return Covenants().IsMaxReward(); }
    bool HasNewUserGuideEventReward() const override { return Player::NewUserGuideEvent::HasReward(); }
    std::optional<int> BattleFieldLeftCount() const override {
        const std::shared_ptr<Player::BattleField::StatusCache>& status =
            *Player::BattleField::LastStatusCache;
        // An empty optional means that the status is not known yet, which differs from a known
        // count of 0.
        return status ? std::optional<int>(status->LeftCount()) : std::nullopt;
    }
    // Gives one type for each entry of Appearances, in the same order and with repeats kept. The
    // upgrade check below walks a different list, SpecialAppearances.
    std::vector<PromotionType> SpecialAppearanceTypes() const override {
        std::vector<PromotionType> types;
        for (const std::shared_ptr<Player::SpecialAppearanceCache>& look :
             *Player::SpecialAppearance::Appearances) {
            types.push_back(static_cast<PromotionType>(look->AppearanceType()));
        }
        return types;
    }
    bool CanUpgradeSpecialAppearance() const override {
        return std::ranges::any_of(*Player::SpecialAppearance::SpecialAppearances,
                                   [](const std::shared_ptr<Player::SpecialAppearanceCache>& appearance) {
                                       return Player::SpecialAppearance::CanUpgrade(*appearance);
                                   });
    }
    std::optional<DemonUpgradeStep> DemonDealStep() const override {
        return StepOf(*Player::Soul::demonDealCache, *Player::Soul::DemonDealIdMap);
    }
    std::optional<DemonUpgradeStep> DemonWingStep() const override {
        return StepOf(*Player::Wing::demonWingCache, *Player::Wing::DemonWingIdMap);
    }
    std::optional<DemonUpgradeStep> DemonEgoStep() const override {
        return StepOf(*Player::Ego::demonEgoCache, *Player::Ego::DemonEgoIdMap);
    }
    bool HasSoulDungeonPlay() const override {
        const std::optional<Player::SoulDungeonCache>& dungeon = *Player::Soul::soulDungeonCache;
        // The optional is tested before it is read, and the demon deal is required as well. One
        // kind of play is enough: 0 free and 1 ad play give true, 0 and 0 give false.
        return dungeon && Player::Soul::demonDealCache->HasDemonDeal() &&
               (dungeon->DailyFreePlayCount() > 0 || dungeon->DailyAdPlayCount() >= 1);
    }
    bool CanUpgradeDemonTownBuilding() const override { return Player::DemonTown::CanUpgradeAnyBuilding(); }
    bool HasNewOrb() const override { return !Player::Orb::OrbRodDotPkIds->empty(); }
    bool HasEgoDungeonReward() const override {
        // A dungeon never cleared has no daily reward.
        const Player::EgoDungeonCache& dungeon = *Player::Ego::egoDungeonCache;
        if (dungeon.LastClearLevel() <= 0) {
            return false;
        }
        // One kind of reward still below its limit is enough. With limits of 2 free and 1 ad,
        // counts of 2 and 0 give true, and counts of 2 and 1 give false.
        const vantel::EgoConstData& limits = *SharedData().egoConstData;
        return dungeon.FreeRewardedCount() < limits.freeRewardCount ||
               dungeon.AdRewardedCount() < limits.adRewardCount;
    }
    bool HasNewBeastDemon() const override { return !Player::BeastDemon::BeastDEmonRedDotPkIds->empty(); }
    bool HasReplaceableBeastDemon() const override {
        return std::ranges::any_of(*Player::BeastDemon::ObtainBeastDemons, IsReplaceable);
    }
    bool CanEnrollBeastDemonCollection() const override {
        return std::ranges::any_of(*Player::BeastDemon::BeastDemonCollection,
                                   [](const vantel::BeastDemonawCollectionDto& collection) {
                                       // A cleared collection counts until it is enrolled, and one
                                       // that IsKnownCollection does not recognise is passed over
                                       // even when it is cleared.
                                       return collection.isCleared && !collection.isEnrolled &&
                                              Player::BeastDemon::IsKnownCollection(collection);
                                   });
    }

private:
    /// The step of the growth's grade at its level, held to the steps that the grade has; none before the
    /// server has sent the growth.
    template <class Growth, class StepsByGrade>
    static std::optional<DemonUpgradeStep> StepOf(const Growth& growth, const StepsByGrade& stepsByGrade) {
        const auto* steps = stepsByGrade.Find(growth.Grade());
        // The empty test also protects the clamp below: with no steps the last index would be -1,
        // and std::clamp is undefined when its upper bound is under its lower one.
        if (!growth.Data() || !steps || steps->empty()) {
            return std::nullopt;
        }
        const int lastIndex = static_cast<int>(steps->size()) - 1;
        // With 5 steps the last index is 4, so level 2 reads step 2, level 7 reads step 4 and a
        // negative level reads step 0.
        const auto& step = *(*steps)[std::clamp(growth.Level(), 0, lastIndex)];
        // Completion is judged from the unclamped level and the step count. The clamped index
        // could not tell a growth standing on the last step from one that has gone past it.
        return DemonUpgradeStep{.id = step.Id(),
                                .costId = step.UpgradeCostId(),
                                .costAmount = Decimal(step.UpgradeCostAmount()),
                                .isComplete = Player::IsDemonGrowthComplete(growth.Level(), steps->size())};
    }

    /// The grade of the beast demons that the replace tab lists.
    static constexpr int REPLACEABLE_GRADE = 5;

    /// A whole beast demon of that grade and no star, free to spend, with a replacement left.
    static bool IsReplaceable(const std::shared_ptr<Player::BeastDemonCache>& beastDemon) {
        // The grade is a minimum, so higher grades pass too. A grade 6 beast demon with no star
        // and 1 replacement left qualifies if it is complete and in neither the current equipment
        // nor a preset; with 1 star it does not.
        return beastDemon->IsComplete() && !beastDemon->IsEquip() && !beastDemon->IsPresetEquip() &&
               beastDemon->Grade() >= REPLACEABLE_GRADE && beastDemon->StarGrade() == 0 &&
               beastDemon->LimitReplaceCount() >= 1;
    }

    static const CovenantCalls& Covenants() { return QXVantelManager::Instance().Of<CovenantCalls>(); }
};

}  // namespace

// Each call builds a new adapter that the caller owns. Several may exist side by side, since they
// read the same models.
std::unique_ptr<ContentsPopupServices> ContentsPopupServices::MakeLive() {
    return std::make_unique<LiveContentsPopupServices>();
}

std::unique_ptr<ReddotServices> ReddotServices::MakeLive() {
    return std::make_unique<LiveReddotServices>();
}

}  // namespace ember
