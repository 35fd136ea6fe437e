/*
 * Decides whether a red dot shows, and keeps the player's switches and markers that bear on it.
 * ShowReddot applies the dot's switch and then Evaluate picks the condition for its type: short
 * ones are answered on the spot, longer ones by the checks in ReddotConditions.cpp, and
 * content-open dots through a table. The switches are loaded from the preferences by
 * InitReddotOption and read from a cached map after that, so it has to run before they are asked
 * for or changed. The markers are kept apart in SecuredPrefs and read again at each call.
 */
#include "player/rules/red_dots/ReddotRules.h"

#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/TimerRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/SummonRules.h"
#include "session/mail/MailRedDot.h"
#include "session/ports/News.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LevelMissionType.h"
#include "tables/types/MissionType.h"
#include "tables/types/SpecialEquipmentType.h"

namespace ember {
namespace {

constexpr const char* UNDEFINED_REDDOT = "{0} 은 정의되지 않은 reddot type. 따라서 빨간점을 보여줄 수 없음";
constexpr int RAID_COUNT = 6;
// The trait dot waits for two apples, so a single one does not light it.
constexpr double TRAIT_APPLE_COUNT = 2;

// The place in this list ties a lock to its raid: Evaluate indexes it by the dot's distance from
// CAN_START_RAID_1, so the order has to follow the raid dots.
constexpr ContentsLockType RAID_LOCKS[RAID_COUNT] = {
    ContentsLockType::RAID_BTN,   ContentsLockType::RAID_BTN_2, ContentsLockType::RAID_BTN_3,
    ContentsLockType::RAID_BTN_4, ContentsLockType::RAID_BTN_5, ContentsLockType::RAID_BTN_6};

/// Which content-open popup each content-open dot follows.
constexpr std::pair<ReddotType, ContentsOpenType> CONTENTS_OPEN_DOTS[] = {
    {ReddotType::FINAL_TOWER_CONTENTS_OPEN, ContentsOpenType::FINAL_TOWER},
    {ReddotType::MYSTERIC_POWER_CONTENTS_OPEN, ContentsOpenType::MYSTERIC_POWER},
    {ReddotType::DARK_POEWR_PASSIVE_CONTENTS_OPEN, ContentsOpenType::DARK_POEWR},
    {ReddotType::TRAIT_CONTENTS_OPEN, ContentsOpenType::TRAIT},
    {ReddotType::BLACK_MARKET_CONTENTS_OPEN, ContentsOpenType::BLACK_MARKET},
    {ReddotType::SKILL_STONE_CONTENTS_OPEN, ContentsOpenType::SKILL_STONE},
    {ReddotType::COOK_CONTENTS_OPEN, ContentsOpenType::FOOD},
    {ReddotType::RELIC_CONTENTS_OPEN, ContentsOpenType::RELIC},
    {ReddotType::PHANTOM_CONTENTS_OPEN, ContentsOpenType::PHANTOM},
    {ReddotType::AIDE_CONTENTS_OPEN, ContentsOpenType::AIDE},
    {ReddotType::AIDE_ARTIFACT_CONTENTS_OPEN, ContentsOpenType::AIDE_ARTIFACT},
    {ReddotType::AIDE_POTION_CONTENTS_OPEN, ContentsOpenType::AIDE_POTION},
    {ReddotType::SPECIAL_EQUIPMENT_CONTENTS_OPEN, ContentsOpenType::SPECIAL_EQUIPMENT},
    {ReddotType::MONSTER_RELATIONSHIP_CONTENTS_OPEN, ContentsOpenType::MONSTER_RELATIONSHIP},
    {ReddotType::SOLDIER_CONTENTS_OPEN, ContentsOpenType::SOLDIER},
    {ReddotType::GUILD_CONTENTS_OPEN, ContentsOpenType::GUILD},
    {ReddotType::SOUL_CONTENTS_OPEN, ContentsOpenType::SOUL},
    {ReddotType::ORB_CONTENTS_OPEN, ContentsOpenType::ORB},
    {ReddotType::COVENANTOFBLOOD_CONTENTS_OPEN, ContentsOpenType::COVENANTO_OF_BLOOD},
    {ReddotType::BATTLEFIELD_CONTENTS_OPEN, ContentsOpenType::BATTLEFIELD},
    {ReddotType::SHOCKTROOP_CONTENTS_OPEN, ContentsOpenType::SHOCKTROOP},
    {ReddotType::ARENA_CONTENTS_OPEN, ContentsOpenType::ARENA},
    {ReddotType::CARRIAGE_CONTENTS_OPEN, ContentsOpenType::CARRIAGE},
    {ReddotType::COMMERCE_CONTENTS_OPEN, ContentsOpenType::COMMERCE},
    {ReddotType::HIDDEN_TEMPLE_CONTENTS_OPEN, ContentsOpenType::HIDDENTEMPLE},
    {ReddotType::ALCHEMY_CONTENTS_OPEN, ContentsOpenType::ALCHEMY},
    {ReddotType::DEMON_TOWN_CONTENTS_OPEN, ContentsOpenType::DEMONTOWN},
    {ReddotType::SOUL_EGO_CONTENTS_OPEN, ContentsOpenType::SOUL_EGO},
    {ReddotType::RAID_CONTENTS_OPEN, ContentsOpenType::BOSS_RAID},
    {ReddotType::ORDEALDUNGEON_CONTENTS_OPEN, ContentsOpenType::ORDEAL_DUNGEON},
    {ReddotType::WING_CONTENTS_OPEN, ContentsOpenType::WING},
    {ReddotType::EGO_CONTENTS_OPEN, ContentsOpenType::EGO},
};

/// Contents whose news flies to another content's button and lights that button's dot.
constexpr std::pair<ContentsOpenType, ContentsOpenType> SHARED_CONTENTS_OPEN_DOTS[] = {
    {ContentsOpenType::BATTLEFIELD, ContentsOpenType::WORLD_BATTLEFIELD},
    {ContentsOpenType::ARENA, ContentsOpenType::SERVER_ARENA},
};

// Tests a run of enum values, from MYSTERIC_POWER_BTN to EGO_BTN, and one button that is named
// apart. A new button has to get a value inside the run or be named here as well; otherwise
// Evaluate logs it as undefined. A value that is no button must not be placed inside the run, or,
// lacking a case of its own, it would stay dark without a log line.
bool IsButtonNode(ReddotType type) {
    const auto value = static_cast<int>(type);
    return (value >= static_cast<int>(ReddotType::MYSTERIC_POWER_BTN) &&
            value <= static_cast<int>(ReddotType::EGO_BTN)) ||
           type == ReddotType::BEAST_DEMON_BTN;
}

// The second argument is the answer for a missing key and for text that is no number alike.
// Callers choose what it means: the refresh markers pass the current server ticks, the record
// marker passes 0. Nothing is written here, so a missing marker stays missing.
int64_t TicksOrNow(const char* key, int64_t now) {
    if (!SecuredPrefs::HasKey(key)) {
        return now;
    }
    // A marker that does not read lets the screen refresh at once.
    return TryParseInt64(SecuredPrefs::GetString(key)).value_or(now);
}

void SetTicks(const char* key, int64_t ticks) {
    // Ticks are stored as decimal text because TicksOrNow reads text and parses it. The two have
    // to change together, or stored markers would no longer read and would all give the fallback.
    SecuredPrefs::SetString(key, std::to_string(ticks));
}

}  // namespace

ReddotRules& PlayerState::Reddots() {
    return Rule<ReddotRules>();
}

// The player's switch of all red dots is applied by each dot as it shows, so that it follows the switch at
// once.
bool ReddotRules::ShowReddot(ReddotType type, bool forcedCheck) {
    // Asked first, so a dot that is switched off costs no check of its condition. Evaluate itself
    // does not look at the dot's own switch, so a caller that must respect the setting has to come
    // through here.
    if (!GetReddotOption(type)) {
        return false;
    }
    return Evaluate(type, forcedCheck);
}

// Gives the answer of the condition as it stands now, without the dot's own switch. The forced
// flag is handed on to the dots that ask other dots through ShowReddot, such as ADVENTURE_MAIN and
// CAN_DEMONPOWER.
bool ReddotRules::Evaluate(ReddotType type, bool forcedCheck) {
    using enum ReddotType;
    // Has to come before the switch, which has cases for later dots too and would answer them for
    // a state that does not know them.
    if (IsUndefined(type)) {
        DebugWrapper::LogFormat(UNDEFINED_REDDOT, type);
        return false;
    }

    ReddotServices& models = services.Of<ReddotServices>();
    switch (type) {
        case CAN_USE_STAT_POINT:
            // The points still to spend are the total less the used ones: 30 in total with 28 used
            // leaves 2, and the dot shows.
            return state.Character().GetTotalStatPoint() - state.Character().GetUsedStatPoint() > 0;
        case CAN_STAT_UPGRADE:
            return CanUpgradeStats();
        case CAN_RESET_ABILITY:
            return CanResetAbility();
        case GET_NEW_ITEM:
            return HasNewItem();
        case CAN_ACQUIRE_BOSS_DOLL:
            return CanAcquireBossDoll();
        case CAN_LEVEL_UP_BOSS_DOLL:
            return CanLevelUpBossDoll();
        case CAN_ADD_COLLECTION:
            return CanAddCollection();
        case SELLED_ITEM:
            return HasEndedExchange();
        case CAN_ACQUIRE_MYSTERIC_POWER:
            // The lock is asked first here and in the cases built the same way, so a closed
            // content keeps its dot off and its condition is not worked out.
            return IsOpen(ContentsLockType::MYSTERIC_POWER_PANEL) && CanAcquireMystericPower();
        case CAN_ACQUIRE_USER_PASSIVE:
            return IsOpen(ContentsLockType::DARK_POEWR_PANEL) && state.DarkPowers().CanAddDarkPower();
        case CAN_ATTENDANCE:
            return CountsAttendance() && CanAttend();
        case CAN_GET_SIEGE_REWARD:
            return CanGetSiegeReward();
        case CAN_ACQUIRE_DAY_MISSION_REWARD:
            return state.DayMissions().CanReceiveAnyDayMissionReward();
        case CAN_ACQUIRE_ACHIEVEMENT_REWARD:
            return state.Achievements().CanReceiveAnyAchievementReward();
        case CAN_RECEIVE_MAIL:
            return MailRedDot::NeedRedDot.Get();
        case GET_NEW_RUNE:
            return HasNewRune();
        case CAN_COMPOSE_DOLL_ALL:
            return CanComposeDollAll();
        case DOLL_COLLECTION:
            return CanLevelUpDollCollection();
        case STORE_VIEW_GACHA_DOLL_SLOT:
            return CanReceiveGachaReward(GachaType::DOLL, records.userSubDataInfo.DollGachaLevel);
        case STORE_VIEW_GACHA_RUNE_SLOT:
            return CanReceiveGachaReward(GachaType::RUNE, records.userSubDataInfo.RuneGachaLevel);
        case STORE_VIEW_GACHA_SKILL_SLOT:
            // The attack skill level alone decides the skill slot. As with dolls and runes, the
            // saved level goes in as it is and is capped by the check.
            return CanReceiveGachaReward(GachaType::ATTAK_SKILL,
                                         records.userSubDataInfo.AttackSkillGachaLevel);
        case RUNE_COLLECTION:
            return CanLevelUpRuneCollection();
        case REMAIN_BOSS_DOLL_STAT_POINT:
            return HasBossDollStatPoint();
        case USER_EVENT_LEVEL:
            return HasUserEventReward(GameEventType::LEVEL);
        case USER_EVENT_KILL:
            return HasUserEventReward(GameEventType::KILL);
        case USER_EVENT_MANUFACTURE:
            return HasUserEventReward(GameEventType::MANUFACTURE);
        case USER_EVENT_UPGRADE:
            return HasUserEventReward(GameEventType::UPGRADE);
        case USER_EVENT_KILL_MIMIC:
            return HasUserEventReward(GameEventType::KILL_MIMIC);
        case USER_EVENT_KILL_FIELD_BOSS:
            return HasUserEventReward(GameEventType::KILL_FIELD_BOSS);
        case CAN_UPGRADE_SKILL:
            return CanUpgradeAnySkill();
        case CAN_AROUSE_SKILL:
            return CanArouseAnySkill();
        case CAN_ACQUIRE_LEVEL_MISSION_REWARD:
            return state.LevelMissions().CanReceiveAnyLevelMissionReward();
        case STORE_VIEW_FREE_STORE_ITEM:
            return HasFreeStoreItem(GameVariables::FreeStoreItemId);
        case ADVENTURE_MAIN:
            return HasAdventureToDo(forcedCheck);
        case CAN_MANUFACTURE_ITEM:
            // The player's marker is tested first, which also saves rebuilding the index of pieces
            // when the dot is turned off.
            return !IsTurnOffManufactureReddot() && CanManufactureEquipment();
        case CAN_LEVELUP_TRAIT:
            return IsOpen(ContentsLockType::TRAIT_PANEL) &&
                   Holds(GameVariables::AppleOfLifeId, TRAIT_APPLE_COUNT);
        case CAN_START_RAID_1:
        case CAN_START_RAID_2:
        case CAN_START_RAID_3:
        case CAN_START_RAID_4:
        case CAN_START_RAID_5:
        case CAN_START_RAID_6: {
            // Works only while the six raid dots have consecutive enum values in this order.
            // CAN_START_RAID_3 gives index 2, and so the third lock and raid number 3.
            const int index = static_cast<int>(type) - static_cast<int>(CAN_START_RAID_1);
            return CanStartRaid(RAID_LOCKS[index], index + 1);
        }
        case SKILL_STONE_STORE:
            return IsOpen(ContentsLockType::SKILL_STONE_PANEL) &&
                   HasFreeStoreItem(GameVariables::FreeTopazStoreItemId);
        case SKILL_STONE_COLLECTION:
            return IsOpen(ContentsLockType::SKILL_STONE_PANEL) && CanLevelUpSkillStoneCollection();
        case CAN_RESET_BLACK_MARKET_FOR_FREE:
            // The dot shows only at exactly 0 left, when no waiting time remains.
            return IsOpen(ContentsLockType::BLACK_MARKET_PANEL) &&
                   state.BlackMarket().GetRemainResetBlackMarketTime() == 0;
        case CAN_LEVEL_UP_AIDE:
            return CanLevelUpAide();
        case CAN_ATTENDANCE_THANKS_GIVING_DAY:
            return IsOpen(ContentsLockType::THANKS_GIVING_EVENT) && CanAttendThanksGivingDay();
        case CAN_LEVEL_UP_SPECIAL_EQUIPMENT:
            return CanLevelUpSpecialEquipment();
        case CAN_BUY_FREE_MONSTER_RELATIONSHIP_STORE_ITEM:
            return IsOpen(ContentsLockType::MONSTER_RLATIONSHIP) &&
                   HasFreeStoreItem(GameVariables::MonsterRelationshipFreeStoreItemId);
        case SERVER_EVENT_NOTICE:
            return !state.ServerData().GetServerEventNoticeUrl().empty();
        case CAN_GACHA_SOUL_STONE:
            return CanGachaSoulStone();
        case CAN_UPDATE_SHOWCASE_EQUIPMENT:
            return IsOpen(ContentsLockType::SHOWCASE_PANEL) && state.Rule<TimerRules>().ShowsShowcaseReddot();
        case CAN_GACHA_FOOD:
            return CanGachaFood();
        case NEW_ARTICLE:
            return IsNewsRedDotNeeded();
        case CAN_GUILD_DONATION_RAID:
            return CanDonateToGuildRaid();
        case CAN_COVENANTOFBLOOD_MAXREWARD:
            return models.HasCovenant() && IsOpen(ContentsLockType::COVENANTO_OF_BLOOD) &&
                   models.IsCovenantMaxReward();
        case CAN_BATTLEFIELD_ATTACK: {
            // An empty count keeps the dot off and has to be ruled out before the value is read.
            // With a count of 3 the dot shows, provided that the content is open and the daily
            // flag is still false.
            const std::optional<int> leftCount = models.BattleFieldLeftCount();
            return leftCount && IsOpen(ContentsLockType::BATTLEFIELD) && *leftCount >= 1 &&
                   !GetIsDailyBattleFieldReddot();
        }
        case CAN_DEMONDEAL:
        case CAN_DEMONWING:
        case CAN_DEMONEGO: {
            // The three dots share one rule and differ only in where the step comes from; just the
            // getter that belongs to the type is called. An empty or completed step gives false,
            // and otherwise the player has to hold the step's cost.
            const std::optional<DemonUpgradeStep> step = type == CAN_DEMONDEAL   ? models.DemonDealStep()
                                                         : type == CAN_DEMONWING ? models.DemonWingStep()
                                                                                 : models.DemonEgoStep();
            return step && !step->isComplete && state.Items().CheckItemEnough(step->costId, step->costAmount);
        }
        case CAN_SOULTOWER_ATTACK:
            return models.HasSoulDungeonPlay() && IsOpen(ContentsLockType::SOUL);
        case CAN_DEMONPOWER:
            // Asked through ShowReddot, so switching off the CAN_DEMONDEAL dot turns this one off
            // as well. The wing and ego dots do not count towards it.
            return IsOpen(ContentsLockType::SOUL) && ShowReddot(CAN_DEMONDEAL, forcedCheck);
        case NEW_ORB:
            return IsOpen(ContentsLockType::ORB) && models.HasNewOrb();
        case EGO_DUNGEON_REWARD:
            return models.HasEgoDungeonReward();
        case CAN_DEMON_TOWN_BUILDING_UPGRADE:
            return IsOpen(ContentsLockType::DEMONTOWN) && models.CanUpgradeDemonTownBuilding();
        case NEW_APPEARANCE:
            return HasNewAppearance();
        case CAN_GET_BUFF_BY_ORDEALDUNGEON: {
            OrdealDungeonRules& ordeal = state.OrdealDungeon();
            CanAddOrdealDungeonBuffErrorType error{};
            // Asks about the buff that follows the current one: with buff 4 in place, whether buff
            // 5 can be added. Only yes or no matters here, so the error is not read.
            return ordeal.CanAddOrdealDungeonBuff(ordeal.GetOrdealDungeonBuffId() + 1, error);
        }
        case CAN_ENTER_FINAL_TOWER:
            return CanEnterFinalTower();
        case CAN_UPGRADE_BOSS_DOLL_SLOT:
            return CanUpgradeBossDollSlot();
        case NEW_BEAST_DEMON:
            return IsOpen(ContentsLockType::BEAST_DEMON) && models.HasNewBeastDemon();
        case BEAST_DEMON_COLLECTION:
            return IsOpen(ContentsLockType::BEAST_DEMON) && models.CanEnrollBeastDemonCollection();
        case BEAST_DEMON_REPLACE:
            // The saved flag works the other way round from its sound: while it is true the dot is
            // held back, whatever could be replaced.
            return IsOpen(ContentsLockType::BEAST_DEMON) && !records.userEtcInfo.IsBeastDemonReplaceReddot &&
                   models.HasReplaceableBeastDemon();
        case NEW_USER_GUIDE_EVENT:
            return IsOpen(ContentsLockType::NEW_USER_GUIDE_EVENT) && models.HasNewUserGuideEventReward();
        default:
            break;
    }

    // Buttons have no condition of their own here, so they answer false quietly instead of being
    // logged as undefined.
    if (IsButtonNode(type)) {
        return false;
    }
    // This search only tells whether the type belongs to a content-open dot. IsContentsOpenRedDot
    // then walks the same table for the content, so a pair added to the table needs no case in the
    // switch.
    if (std::ranges::find(CONTENTS_OPEN_DOTS, type, &std::pair<ReddotType, ContentsOpenType>::first) !=
        std::end(CONTENTS_OPEN_DOTS)) {
        return IsContentsOpenRedDot(type);
    }
    // A type gets here when it has no case, is no button and is not in the table. A dot newly
    // added to the enum therefore stays dark and leaves a line in the log until one of the three
    // covers it.
    DebugWrapper::LogFormat(UNDEFINED_REDDOT, type);
    return false;
}

// Goes by the place in the enum: CAN_GUILD_DONATION_RAID and the values after it are the later
// dots. A new dot with a smaller value would count as known in every state, so where it is
// inserted matters.
bool ReddotRules::IsUndefined(ReddotType type) const {
    constexpr int FIRST_LATER_REDDOT = static_cast<int>(ReddotType::CAN_GUILD_DONATION_RAID);
    return !KnowsLaterReddots() && static_cast<int>(type) >= FIRST_LATER_REDDOT;
}

bool ReddotRules::IsOpen(ContentsLockType lock) {
    return state.Contents().CheckContentsActivate(lock, false);
}

// Takes a plain number so that callers need not build a Decimal; the comparison itself is done in
// Decimal by the item rules.
bool ReddotRules::Holds(int64_t itemId, double count) const {
    return state.Items().CheckItemEnough(itemId, Decimal(count));
}

// Finds the content that belongs to the dot and lights it for that content's own news or for the
// news of a content that shares its button. A type that is not in the table gives false.
bool ReddotRules::IsContentsOpenRedDot(ReddotType type) const {
    const ReddotServices& models = services.Of<ReddotServices>();
    for (const auto& [dot, content] : CONTENTS_OPEN_DOTS) {
        if (dot != type) {
            continue;
        }
        if (models.GetContentsRedDotState(content)) {
            return true;
        }
        // The own state is already known to be off here. For the arena dot this finds the pair of
        // ARENA and SERVER_ARENA, so news of either one lights it.
        const auto shared = std::ranges::find(SHARED_CONTENTS_OPEN_DOTS, content,
                                              &std::pair<ContentsOpenType, ContentsOpenType>::first);
        // Most contents share no button and end up at the end of the list, which must be ruled out
        // before the pair is read.
        return shared != std::end(SHARED_CONTENTS_OPEN_DOTS) && models.GetContentsRedDotState(shared->second);
    }
    return false;
}

// The settings

void ReddotRules::InitReddotOption() {
    // Cleared before anything is read, so that a repeated call does not keep choices which the
    // preferences no longer hold.
    cachedReddotOptionMap.Clear();
    if (!Preferences::HasKey(GameVariables::ReddotOptionSaveKey)) {
        return;
    }
    try {
        // The map is assigned only after the whole text has parsed. Text that fails throws before
        // that, so the map stays empty rather than half filled.
        cachedReddotOptionMap = Json::Parse<OrderedMap<ReddotType, bool>>(
            Preferences::GetString(GameVariables::ReddotOptionSaveKey));
    } catch (const JsonError& error) {
        // Settings that do not read are as none: every dot is on.
        DebugWrapper::LogWarning(error.what());
    }
}

bool ReddotRules::GetReddotOption(ReddotType type) const {
    const bool* option = cachedReddotOptionMap.Find(type);
    // A dot without an entry counts as on, so the map needs to hold only the dots that were set.
    // An entry of false is the one thing that turns a dot off.
    return !option || *option;
}

void ReddotRules::SetReddotOption(ReddotType type, bool option) {
    cachedReddotOptionMap[type] = option;
    // Writes the whole map, not just the changed entry. The saved choices therefore have to be
    // loaded beforehand, or this would replace them with the new one alone.
    Preferences::SetString(GameVariables::ReddotOptionSaveKey, Json::Write(cachedReddotOptionMap));
    // Kept in the preferences, past the records' saving: the red dots in view follow it from here.
    StateChanges::Note();
}

// The markers

bool ReddotRules::IsTurnOffManufactureReddot() {
    // A key that was never set counts as false, so the manufacture dot is allowed until it is
    // turned off.
    return SecuredPrefs::HasKey(GameVariables::TurnOffManufactureTabReddotKey) &&
           SecuredPrefs::GetBool(GameVariables::TurnOffManufactureTabReddotKey);
}

void ReddotRules::SetTurnOffManufactureReddot(bool isOff) {
    SecuredPrefs::SetBool(GameVariables::TurnOffManufactureTabReddotKey, isOff);
}

bool ReddotRules::IsGuildDonationReddot() {
    // True once the donation has been marked as seen, and false while no marker exists.
    // CanDonateToGuildRaid then wants a further reason before it shows the dot again.
    return SecuredPrefs::HasKey(GameVariables::GuildDonationReddotKey) &&
           SecuredPrefs::GetBool(GameVariables::GuildDonationReddotKey);
}

void ReddotRules::SetGuildDonationReddot(bool isSeen) {
    SecuredPrefs::SetBool(GameVariables::GuildDonationReddotKey, isSeen);
}

int64_t ReddotRules::GetCovenantofBloodSearchRefresh() const {
    // Without a readable marker this is the server time of the call, so the answer moves on from
    // call to call until a marker is set.
    return TicksOrNow(GameVariables::CovenantofBloodSearchRefreshKey, services.ServerTimeTick());
}

void ReddotRules::SetCovenantofBloodSearchRefresh(int64_t ticks) {
    SetTicks(GameVariables::CovenantofBloodSearchRefreshKey, ticks);
}

int64_t ReddotRules::GetCovenantofBloodRecord() {
    // A record time that does not read counts as none seen, so the newest record shows its dot.
    return TicksOrNow(GameVariables::CovenantofBloodRecordKey, 0);
}

void ReddotRules::SetCovenantofBloodRecord(int64_t ticks) {
    SetTicks(GameVariables::CovenantofBloodRecordKey, ticks);
}

int64_t ReddotRules::GetDemonTownInvadeRefresh() const {
    // Falls back to the server time in the same way as the covenant search, but has a key of its
    // own, so setting one marker leaves the other as it was.
    return TicksOrNow(GameVariables::DemonTownInvadeRefreshKey, services.ServerTimeTick());
}

void ReddotRules::SetDemonTownInvadeRefresh(int64_t ticks) {
    SetTicks(GameVariables::DemonTownInvadeRefreshKey, ticks);
}

}  // namespace ember
