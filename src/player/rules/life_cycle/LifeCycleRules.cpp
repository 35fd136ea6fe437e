/*
 * Puts the features' steps in order to make a new player's records or to ready loaded ones for
 * play. InitUserData takes one of two paths: a snapshot only gets its skills, tabs and stats,
 * while the played state is also repaired, caught up with the calendar and given its prompts and
 * offers. On both paths the records are settled first, then the stat sources are rebuilt, then the
 * battle power is updated. The steps work on the shared records, so moving one can change what a
 * later one finds.
 */
#include "player/rules/life_cycle/LifeCycleRules.h"

#include "core/options/OptionManager.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/events/BingoEventRules.h"
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/CalendarRules.h"
#include "player/rules/life_cycle/LifeCycleServices.h"
#include "player/rules/life_cycle/RepairRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/time_attack/TimeAttackRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

constexpr int64_t FIRST_PROMOTION_ID = 101;
constexpr int64_t FIRST_SKILL_ID = 11;
constexpr int64_t NEW_PLAYER_ATTENDANCE_GROUP = 300;
/// Below this level every start puts all skills on automatic use.
constexpr int AUTO_USE_SKILL_LEVEL_LIMIT = 900;

}  // namespace

// A member of PlayerState, defined here where LifeCycleRules is a complete type.
LifeCycleRules& PlayerState::LifeCycle() {
    return Rule<LifeCycleRules>();
}

void LifeCycleRules::MakeNewData(const std::string& authKey) {
    // Comes first, as everything below writes into the cleared records and would be lost if they
    // were cleared later.
    state.ClearUserData();
    state.Character().SetUserLevel(1);
    records.userStatInfo.Promotion = FIRST_PROMOTION_ID;
    state.Account().SetUserAuthKey(authKey);

    state.Skills().AddSkill(FIRST_SKILL_ID);
    if (IsPlayed()) {
        state.Attendance().ResetAttendance(NEW_PLAYER_ATTENDANCE_GROUP);
    }
    state.Flags().SetAutoUseSkillMode(true);
    state.Stages().SetPrevAdventureStageId(FIRST_STAGE_ID);

    state.Achievements().RefreshAchievementValue();
    // Set after the refresh, so that 1 stands whatever the refresh worked out.
    state.Achievements().SetAchievementValue(AchievementType::MAX_STAGE_LEVEL, 1);
    state.Skills().SetOpenedSkillSlotIndex(GameVariables::InitOpenedSkillIndex);
    state.Quests().RefreshQuest();
    InitTrainingMission();

    // The option is set through the services and not in the records, so making a snapshot must
    // leave it alone.
    if (IsPlayed()) {
        services.SetOption(OptionType::AUTO_EQUIP_SKILL, 1);
    }
}

void LifeCycleRules::PrepareForMainScene() {
    // Stands before the level check, because the return below would skip it for players at the
    // limit.
    state.DollCollection().MigrateLastDollCollection();
    // At level 900 and above the saved choices stay. At 899 they are overwritten, so a skill that
    // the player took off automatic use is back on it after the next start.
    if (state.Character().GetUserLevel() >= AUTO_USE_SKILL_LEVEL_LIMIT) {
        return;
    }

    state.Flags().SetAutoUseSkillMode(true);
    SkillRules& skills = state.Skills();
    // Goes through the whole skill table and not the player's own skills, so a skill gained later
    // is already on automatic use.
    for (const SkillInfoData& skill : TableManager::SkillInfoTable().Values()) {
        skills.SetAutoUseSkill(skill.Id, true);
        skills.RegisterAutoUseSkill(skill.Id, true);
    }
}

void LifeCycleRules::InitTrainingMission() {
    if (!records.hasTrainingMission) {
        state.TrainingMissions().MoveToNextTrainingMission();
    }
}

void LifeCycleRules::InitMystericPower() {
    state.MystericPowers().AddMystericPowerOpenRewardTrigger();
}

void LifeCycleRules::InitUserData() {
    if (IsPlayed()) {
        InitPlayedState();
    } else {
        InitSnapshot();
    }
}

// Does no repairs, no catching up and no timers. The tabs are applied before the stats are
// rebuilt, so the stats belong to the tabs that were stored.
void LifeCycleRules::InitSnapshot() {
    state.Skills().CreateBattleSkillList();
    ApplyTabs({records.curEquippedSkillTabIndex, records.curEquippedPassiveTabIndex});

    RebuildStatSources(state);
    state.TotalStats().UpdateUserBattlePower(false);
}

void LifeCycleRules::InitPlayedState() {
    auto& outside = services.Of<LifeCycleServices>();

    // The tree is built before any later step sets or clears a dot, as the daily reset and the
    // clearing of new item dots do.
    state.Reddots().BuildReddotTree();
    state.Achievements().RefreshAchievementValue();
    state.Skills().CreateBattleSkillList();
    ApplyPresetTabs();
    state.Soldiers().OpenNewSoldier();
    // Subscribes the calendar to the clock before InitProgress catches up on the time away, so
    // both ways of starting a period are in place once play begins.
    outside.StartClock();

    InitProgress();
    InitPossessions();
    InitPrompts();
    state.Items().AdjustInvalidData();
    InitMystericPower();
    InitOffers();
    state.Rule<RepairRules>().ClearNewItemReddots();

    // Waits until the repairs and catch-up steps above are through, since these can still change
    // the records that the stats are built from. The battle power follows, as it rests on the
    // stats.
    RebuildStatSources(state);
    state.Rule<CalendarRules>().SaveThanksGivingEventInfo();
    state.TotalStats().UpdateUserBattlePower(false);
    state.Buffs().AddNewServerBoostingBuff();
    // The timers come last, so that their routines find a state that is fully prepared.
    outside.StartTimers();
}

void LifeCycleRules::EndPlay() {
    services.Of<LifeCycleServices>().StopTimers();
}

void LifeCycleRules::ApplyPresetTabs() {
    const PresetTabs saved{records.curEquippedSkillTabIndex, records.curEquippedPassiveTabIndex};
    // The tabs from outside replace the saved pair as a whole. The saved ones count only when the
    // services have none to give.
    const PresetTabs tabs = services.Of<LifeCycleServices>().EquippedPresetTabs().value_or(saved);

    ApplyTabs(tabs);
    state.Skills().SetDefensePvpTabIndex(records.curDefensePvpTabIndex);
}

void LifeCycleRules::ApplyTabs(const PresetTabs& tabs) {
    // A tab from a save or the server that is not one of the tabs starts on the first, which always is.
    const auto tabOrFirst = [](int tab, int tabCount) { return tab >= 0 && tab < tabCount ? tab : 0; };
    // With a tab count of 3, tab 2 is kept, while 3 and -1 both become 0. The two tabs are checked
    // separately, so a bad passive tab does not move the skill tab.
    state.Skills().SetEquippedSkillIndex(
        tabOrFirst(tabs.skillTabIndex, GameVariables::MaxEquippedSkillTabCount));
    state.DarkPowers().SetEquippedPassiveIndex(
        tabOrFirst(tabs.passiveTabIndex, GameVariables::MaxEquippedPassiveTabCount));
}

void LifeCycleRules::InitProgress() {
    auto& calendar = state.Rule<CalendarRules>();
    auto& repairs = state.Rule<RepairRules>();

    state.BingoEvent().InitBingoEvent();
    // Must come before InitDrawEvent: in a new season it puts the draw event's level and results
    // back to their beginning, and InitDrawEvent should meet those records and not the old
    // season's.
    calendar.InitThanksGivingEventValue();
    state.DrawEvent().InitDrawEvent();
    repairs.InitLastUpdateRankingTime();
    state.Items().InitSavedDBKey();
    repairs.InitQuest();
    state.TrainingMissions().MoveOnFromPaidMission();
    state.UserEvents().InitUserEvent();
    // The missions go by their own reset time and the limits on the next line by the store log, so
    // one can start afresh without the other.
    calendar.InitDayMission();
    calendar.InitLimitedTimeContents();
    state.Dolls().InitPlayerDoll();
    // Not forced, so a second start on the same day keeps today's scores.
    calendar.InitTodayBossRaidScore();
}

// Belongs before the rebuilding of the stats, which has to see the relics, skills and aides as
// they are after these steps.
void LifeCycleRules::InitPossessions() {
    auto& repairs = state.Rule<RepairRules>();

    repairs.InitRelicData();
    state.BlackMarket().InitBlackMarket();
    state.Skills().InitEquippedInvalidSkills();
    repairs.InitOpenedSkillSlots();
    state.Character().InitAppearanceType();
    state.Aides().InitAideData();
    state.Aides().InitEquippedArtifactMap();
    repairs.InitShowcaseEquipment();
    repairs.InitPotionData();
    state.Awakening().InitAwakeCharacter();
    repairs.InitSpecialRelicData();
}

// Where a prompt has an icon, its data is prepared first and the icon after it: the package list
// before the package icon, the time attack data before its icon.
void LifeCycleRules::InitPrompts() {
    auto& outside = services.Of<LifeCycleServices>();

    state.ChatBlocks().InitChatBlock();
    state.InstantPackages().InitList();
    outside.CheckInstantPackageIcon();
    state.TimeAttack().InitTimeAttackData();
    outside.InitTimeAttackIcon();
    outside.InitSpeicalMission();
    state.SpiritBlessing().InitSpiritBlessing();
    state.Reddots().InitReddotOption();
}

// Prepares the offers and events once. Several of them, such as the lucky pig and the fishing
// event, are then asked to open again and again by the calendar's minute and second callbacks.
void LifeCycleRules::InitOffers() {
    auto& outside = services.Of<LifeCycleServices>();

    state.AdBird().InitADbird();
    outside.InitLuckyPig();
    state.UserEvents().InitConsume();
    outside.InitStarterPackage();
    state.UserEvents().InitBeastDemonEvent();
    state.UserEvents().InitFishingEvent();
    state.ContentsPopups().InitContentsPopup();
    // Has to stay behind InitLimitedTimeContents, which reads the last day of play from the same
    // log. If old entries went first, a player who was long away could be left with none, and an
    // empty log refills no limits.
    state.ActivityLog().RemoveExpiredActivityLog();
    outside.InitAdRemovePackage();
    outside.InitNewUserGuideEvent();
}

}  // namespace ember
