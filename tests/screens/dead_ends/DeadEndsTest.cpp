#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/options/SavedOptions.h"
#include "player/ports/StageFlow.h"
#include "player/ports/TimeAttackScreens.h"
#include "player/records/PlayerRecords.h"
#include "player/records/RuneRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PlayerServices.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundleTotals.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/BossRaidType.h"
#include "tables/types/RuneType.h"
#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"
#include "tests/screens/dead_ends/LateAnswerWalk.h"
#include "tests/screens/dead_ends/ScreenWalk.h"
#include "tests/screens/dead_ends/StateChangeWalk.h"
#include "tests/screens/dead_ends/WalkFaults.h"
#include "tests/screens/dead_ends/WalkReach.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

/// The screens of the first hour, by the main tab or the side button that they hang from. The walk adds
/// every panel that their buttons open.
struct ScreenGroup {
    const char* name;
    std::vector<ScreenRoute> routes;
    /// What the player is given before the walk, when the group's screens need more than the save.
    void (*setUp)() = nullptr;
    /// A part of the quick menu, which leaves the popups shared with the other parts to their own.
    bool isMenuPart = false;
    /// What is set again before each opening of the group's screens, when their route spends, or draws by
    /// chance, what the screen shows: so that every opening meets the same state.
    void (*setAgain)() = nullptr;
};

/// The quick menu's entries, by the label that each shows, in groups that are walked apart: each group walks
/// its entries and the panels that they lead to. The menu's own controls and the entries that no group names
/// are walked once, in the group of the menu.
const std::vector<std::string> MAIL_ENTRIES = {"Mail",  "Missions", "Attendance",
                                               "Siege", "Relics",   "Exchange"};
const std::vector<std::string> RANKING_ENTRIES = {"Rankings"};
const std::vector<std::string> SOUL_ENTRIES = {"Souls", "Orbs"};
const std::vector<std::string> ALCHEMY_ENTRIES = {"Alchemy", "Cooking", "Presets"};
const std::vector<std::string> OPTION_ENTRIES = {"Options"};

/// The popups that entries of several groups open, by the group that walks them: one that reaches them for
/// every player.
const std::map<std::string, std::string> SHARED_PANELS = {
    {"UIMailInfoPopup", "menu_mail"},       {"UIItemInfoPopup", "menu_mail"},
    {"UICommonInfoPopup", "menu_rankings"}, {"UIHelpPopup", "menu_souls"},
    {"UIConfirmPopup", "menu_options"},
};

constexpr const char* QUICK_MENU = "quick menu";
constexpr const char* OPEN_QUICK_MENU = "tap tabMenu";

ScreenRoute MenuEntries(const std::vector<std::string>& labels) {
    return {QUICK_MENU, {OPEN_QUICK_MENU}, "", {labels, true}};
}

ScreenRoute MenuWithoutGroupedEntries() {
    std::vector<std::string> grouped;
    for (const auto* entries :
         {&MAIL_ENTRIES, &RANKING_ENTRIES, &SOUL_ENTRIES, &ALCHEMY_ENTRIES, &OPTION_ENTRIES}) {
        grouped.insert(grouped.end(), entries->begin(), entries->end());
    }
    return {QUICK_MENU, {OPEN_QUICK_MENU}, "", {grouped, false}};
}

/// How many of each consumable the walk of the items gives: more than one, so that a use leaves some over.
constexpr int64_t CONSUMABLES_GIVEN = 3;

/// The first consumable of each use, a few of each, so that the consumables' tab lists them and their popups
/// offer their use buttons.
void GiveConsumablesOfEveryUse() {
    std::set<ItemLinkType> given;
    for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
        if (item.Type == ItemType::CONSUMABLE && given.insert(item.LinkType).second) {
            RefusalWorld::GiveCounted(item.Id, CONSUMABLES_GIVEN);
        }
    }
}

/// How many speed-up tickets the town's walk is given: more than one, so that the ticket popup's count moves.
constexpr int64_t SPEED_UP_TICKETS_GIVEN = 5;
/// Longer than all the tickets given take off, so that the upgrade is still under way after every use.
constexpr int UPGRADE_HOURS = 24;

/// The town built, with the lumber mill's upgrade under way and tickets to speed it up, so that the
/// building's popup offers its speed-up and the ticket popup opens over it.
void BuildTheTownWithAnUpgrade() {
    RefusalWorld::UpgradeTheLumberMillFor(UPGRADE_HOURS);
    RefusalWorld::GiveCounted(GameVariables::SpeedUpTicketItemId, SPEED_UP_TICKETS_GIVEN);
}

const std::vector<ScreenGroup> GROUPS = {
    // The menu leads to the battle fields' maps, whose monsters stay while the walk judges their taps.
    {"main",
     {
         {"main view", {}},
         // The skill bar shows only beside a view.
         {"fight beside a view", {"tap tabCharacter"}, "/GamePanelRt/"},
     },
     RefusalWorld::KeepTheBattleFieldsMonsters},
    {"character",
     {
         {"character", {"tap tabCharacter"}},
         {"character upgrade", {"tap tabCharacter", "tap tabUpgrade"}},
         {"character promotion", {"tap tabCharacter", "tap tabPromotion"}},
         {"character ability", {"tap tabCharacter", "tap tabAbility"}},
     }},
    {"items",
     {
         {"equipment", {"tap tabItem"}},
         {"consumables", {"tap tabItem", "tap text=Consumables"}},
         {"materials", {"tap tabItem", "tap text=Materials"}},
         {"manufacture", {"tap tabItem", "tap text=Manufacture"}},
         {"runes", {"tap tabItem", "tap text=Runes"}},
         // The time deals lead to the package confirm. A player meets them where the rune summon lacks blue
         // gems, by the store's offer; but whether it lacks them follows what the walk's uses gave meanwhile,
         // and the offer is a two-button question that the walk passes over as walked when another came
         // first. So the walk opens them as the offer does.
         {"time deals", {"open UITimedealPopup", "wait 2"}},
     },
     GiveConsumablesOfEveryUse},
    {"skills", {{"skills", {"tap tabSkill"}}}},
    {"dolls",
     {
         {"dolls", {"tap tabDoll"}},
         {"boss dolls", {"tap tabDoll", "tap tabBossDolls"}},
     }},
    {"shop",
     {
         {"summons", {"tap tabShop"}},
         {"store", {"tap tabShop", "tap text=Store"}},
     }},
    {"menu", {MenuWithoutGroupedEntries()}, nullptr, true},
    {"menu_mail", {MenuEntries(MAIL_ENTRIES)}, nullptr, true},
    {"menu_rankings", {MenuEntries(RANKING_ENTRIES)}, nullptr, true},
    {"menu_souls", {MenuEntries(SOUL_ENTRIES)}, nullptr, true},
    {"menu_alchemy", {MenuEntries(ALCHEMY_ENTRIES)}, nullptr, true},
    {"menu_options", {MenuEntries(OPTION_ENTRIES)}, nullptr, true},
    {"map", {{"adventure map", {"tap AdventureMapBtn/button"}}}},
    // The guild waits for a level that these players lack, so the walk opens it as the menu's entry does.
    {"guild", {{"guild", {"open UIGuildPanel", "wait 2"}}}},
    // The town opens after the first hour, so the walk opens its map as the menu's entry does.
    {"town", {{"demon town", {"open UIDemonTownPanel"}}}},
    // Each building's own panel opens once the building stands, and the lumber mill leads to the towns to
    // invade.
    {"built_town",
     {
         {"built demon town", {"open UIDemonTownPanel"}},
         {"mine", {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/mine", "wait 2"}},
         {"laboratory", {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/laboratory", "wait 2"}},
         {"magic laboratory",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/magicLaboratory", "wait 2"}},
         {"labyrinth", {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/labyrinth", "wait 3"}},
         {"invasion list",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/lumberMill", "wait 2",
           "tap UIDemonTownLumberMillPopup/_buttonInvade", "wait 2"}},
         {"town to invade",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/lumberMill", "wait 2",
           "tap UIDemonTownLumberMillPopup/_buttonInvade", "wait 2",
           "tap ViewDemonTownInvadeListSlot/_buttonMove", "wait 2"}},
         // The ticket popup stands over the building's popup, whose redraws must leave the bar above alone.
         {"speed-up tickets",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/lumberMill", "wait 2",
           "tap UIDemonTownLumberMillPopup/_buttonBuildingInfo", "wait 1",
           "tap UIDemonTownBuildingInfoPopup/_buttonAcceleration", "wait 1"}},
     },
     BuildTheTownWithAnUpgrade},
};

/// The carriages and beast demons, which open later in the second hour, for a player who holds beast demons.
const ScreenGroup CARRIAGE_GROUP = {
    "carriage",
    {
        {"carriages", {"tap tabMenu", "tap text=Carriage"}},
        {"beast demons", {"tap tabMenu", "tap text=Carriage", "tap \"text=Beast Demons\""}},
    }};

/// The guild's own pages, its members among them, for a player who has founded one.
const ScreenGroup FOUNDED_GUILD_GROUP = {
    "founded_guild", {{"own guild", {"open UIGuildPanel", "wait 2"}}}, RefusalWorld::FoundAGuild};

/// The troop's own pages, its members and storage among them, for a player who has founded one.
const ScreenGroup FOUNDED_TROOP_GROUP = {
    "founded_troop", {{"own troop", {"open UIShockTroopPanel", "wait 2"}}}, RefusalWorld::FoundATroop};

/// The results of fights that each opening of the route plays anew, for the player given what a fight at
/// each opening spends: the guild raid's.
extern const std::vector<ScreenGroup> RESULT_POPUP_GROUPS_2;
/// The results of what a route's last tap draws by chance or fights anew, and the news that an opening
/// announces once, each opening set again to the same state: an earring's limit break, the golem's promotion,
/// the battle field's fight and the boss raid's news.
extern const std::vector<ScreenGroup> LAST_POPUP_GROUPS;

/// The popups that an item's or a growth's screen opens once the player holds what their opening asks, each
/// walked apart: the arena's ticket purchase, a rune of the bulk upgrade's list, a beast demon's awakening
/// slot, a piece's crafting stopped at a wished option, the announcement of a piece of the top grade made,
/// the potions that restore a soul tired from an expedition, and an orb's enchant.
extern const std::vector<ScreenGroup> ITEM_POPUP_GROUPS_2;
/// The battle field and the world battle field open from the menu's entry, below the list's frame, on a
/// selection whose buttons enter each map; a monster's sheet opens from its place on the map.
const std::vector<std::string> OPEN_THE_BATTLE_FIELDS = {"tap tabMenu", "drag BtnListView 0 400",
                                                         "tap text=Battlefield", "wait 3"};
constexpr const char* ENTER_THE_BATTLE_FIELD = "tap _viewBattleFieldEnterSlot/_buttonEnter";
constexpr const char* ENTER_THE_WORLD_BATTLE_FIELD = "tap _viewWorldBattleFieldEnterSlot/_buttonEnter";
constexpr const char* VIEW_THE_FIRST_MONSTER = "tap ViewBattleFieldMonsterArea/_buttonDetail";
constexpr const char* VIEW_ITS_RANKING = "tap _buttonRanking";

/// The ranking of the first monster on the map that the button enters, from the monster's sheet, whose
/// other buttons the main walk taps.
std::vector<std::string> ToTheFirstMonstersRanking(const char* enterTheMap) {
    std::vector<std::string> steps = OPEN_THE_BATTLE_FIELDS;
    steps.insert(steps.end(),
                 {enterTheMap, "wait 3", VIEW_THE_FIRST_MONSTER, "wait 2", VIEW_ITS_RANKING, "wait 2"});
    return steps;
}

/// How far on the walks' clock the next two days lie on which both summon events are listed, the one that
/// ends for its shop and its ranking beside the one that begins: they take turns of two weeks, and the walks
/// start in the middle of one.
constexpr int MINUTES_TO_TWO_SUMMON_EVENTS = 7 * 24 * 60;

/// A player who comes back on a day when two summon events are listed, so that the event's icon opens their
/// list rather than the one event.
void ComeBackToTwoSummonEvents() {
    RefusalWorld::Away(MINUTES_TO_TWO_SUMMON_EVENTS);
}

/// How many of today's jackpot points the walk of the fishing event's jackpot holds: a mythic catch's few.
constexpr int JACKPOT_POINTS_HELD = 3;

/// The fishing event runs past the training; mythic catches have earned today's jackpot points, which take
/// part in the evening's draw.
void HoldJackpotPoints() {
    RefusalWorld::FinishTheTraining();
    RefusalWorld::HoldJackpotPoints(JACKPOT_POINTS_HELD);
}

/// The first time attack mission opens at a count of stages cleared that the late player has yet to reach:
/// the bosses of the stages up to it are cleared, and the icon shows as at a start of the game.
void ReachTheTimeAttack() {
    const vantel::TimeAttackMissionData& first = SharedData().timeAttackMissionData.Rows().front();
    StageRules& stages = UserInfoManager::Instance().Stages();
    for (int count = stages.GetNormalStageClearCount(); count < first.minStage; ++count) {
        stages.AddClearStage(stages.GetNormalStageId(count + 1));
    }
    TimeAttackScreens::InitTimeAttackIcon();
}

/// The region that the battle field's map opens on, whose flag the map's flag button shows.
constexpr int FIRST_REGION = 0;

/// A troop of the player's server holds the flag of the region that the map opens on.
void RaiseAFlag() {
    RefusalWorld::RaiseAFlagOnTheBattleField(FIRST_REGION);
}

/// The flag of the region that the battle field's map opens on, from the map's flag button.
std::vector<std::string> ToTheFirstRegionsFlag() {
    std::vector<std::string> steps = OPEN_THE_BATTLE_FIELDS;
    steps.insert(steps.end(), {ENTER_THE_BATTLE_FIELD, "wait 3", "tap _buttonFlag", "wait 2"});
    return steps;
}

/// The screens that a battle field's monster and the events of the late player's clock lead to: each map's
/// monster ranking, the list of the summon events running at once, the fishing event's jackpot and the
/// time attack.
const std::vector<ScreenGroup> FIGHT_AND_EVENT_POPUP_GROUPS_2 = {
    {"battle_field_rankings",
     {
         {"battle field monster's ranking", ToTheFirstMonstersRanking(ENTER_THE_BATTLE_FIELD)},
         {"world battle field monster's ranking", ToTheFirstMonstersRanking(ENTER_THE_WORLD_BATTLE_FIELD)},
     }},
    {"battle_field_flag", {{"battle field flag", ToTheFirstRegionsFlag()}}, RaiseAFlag},
    {"two_summon_events",
     {{"summon events", {"tap _summonEventIconObj/Button", "wait 2"}}},
     ComeBackToTwoSummonEvents},
    // The panel's tabs and buttons are the fishing event's own walk's.
    {"fishing_jackpot",
     {{"fishing jackpot",
       {"open UIFishingEventPanel", "wait 2", "tap jackpotTab", "wait 1"},
       "/jackPotPage/"}},
     HoldJackpotPoints},
    {"time_attack", {{"time attack", {"side button timeAttackIcon", "wait 1"}}}, ReachTheTimeAttack},
};

/// More tries than the walk of the guild raid's result spends, a raid at each opening.
constexpr int GUILD_RAID_TRIES_GIVEN = 100;

/// A guild founded, whose raid the day allows more tries than the walk of its result spends.
void FoundAGuildWithRaidTries() {
    RefusalWorld::FoundAGuild();
    RefusalWorld::WidenTheGuildRaidDay(GUILD_RAID_TRIES_GIVEN);
}

/// The raid's tab of the guild's pages starts the fight by its enter button.
constexpr const char* START_THE_GUILD_RAID = "tap EnterBtn";
/// The raid's stage loads and the soul walks in; the fight then runs until the boss fells the new player's
/// soul and the server has taken the fight's end, within the five seconds that the result stays.
constexpr const char* LOAD_THE_GUILD_RAID = "thawed 20";
constexpr const char* PLAY_THE_GUILD_RAID = "thawed 4";

/// The results of fights that each opening of the route plays anew, for the player given what a fight at
/// each opening spends: the guild raid's, for the new player who has founded a guild.
const std::vector<ScreenGroup> RESULT_POPUP_GROUPS_2 = {
    {"guild_raid_result",
     {{"guild raid result",
       {"open UIGuildPanel", "wait 2", "tap raidTab", "wait 2", START_THE_GUILD_RAID, LOAD_THE_GUILD_RAID,
        PLAY_THE_GUILD_RAID},
       "/UIGuildBossRaidResultPopup/"}},
     FoundAGuildWithRaidTries},
};

/// How deep the auto mining's mine is, and how many pickaxes it holds: a run's worth.
constexpr RefusalWorld::Mine DEEP_MINE = {.level = 3, .pickaxes = 10, .floor = 5};

/// The town and its buildings, whose news of their opening the player has seen.
constexpr ContentsOpenType TOWN_NEWS[] = {
    ContentsOpenType::DEMONTOWN,
    ContentsOpenType::DEMONTOWN_LUMBERMILL,
    ContentsOpenType::DEMONTOWN_MINE,
    ContentsOpenType::DEMONTOWN_LABORATORY,
    ContentsOpenType::DEMONTOWN_MAGICLABORATORY,
    ContentsOpenType::DEMONTOWN_LABYRINTH,
};

/// The news of the town's opening and of its buildings', seen, as it would stand over the town of a player
/// whose town is built by the walk's set up.
void SeeTheTownNews() {
    for (const ContentsOpenType news : TOWN_NEWS) {
        UserInfoManager::Instance().Flags().AddIsShowContentsOpenPopup(news);
    }
}

/// The town built, with a mine deep enough for auto mining and the pickaxes for a run.
void BuildADeepMine() {
    RefusalWorld::BuildTheTown();
    RefusalWorld::BuildTheMine(DEEP_MINE);
    SeeTheTownNews();
}

/// The town built and a town of the player's server to invade.
void FindATownToInvade() {
    RefusalWorld::BuildTheTown();
    SeeTheTownNews();
}

/// The boss doll that the walk of its panel is given: the first.
constexpr BossDollType WALKED_BOSS_DOLL = BossDollType::UNCOMMON;
/// The evolution from which the dolls' tab offers the boss dolls' looks.
constexpr int FIRST_EVOLUTION_MADE = 2;

/// The first boss doll, evolved once and past the stages that open its further slots, which stand open, so
/// that its panel offers the slots' upgrade and the dolls' tab the boss dolls' looks.
void GiveAnEvolvedBossDollWithItsSlots() {
    GrowthSetUps::GiveBossDoll();
    UserInfoManager& user = UserInfoManager::Instance();
    for (const vantel::BossDollEquipmentSlotOpenData& row :
         SharedData().bossDollEquipmentSlotOpenData.Rows()) {
        if (row.clearStage > 0) {
            user.Stages().AddClearStage(row.clearStage);
        }
        user.BossDollEquipment().SetBossDollSlotLevel(WALKED_BOSS_DOLL, static_cast<ItemType>(row.itemType),
                                                      0);
    }
    user.Stages().AddClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED);
    user.Records().bossDollMap.At(WALKED_BOSS_DOLL).Evolve = FIRST_EVOLUTION_MADE;
    user.BossDolls().CommitChange();
}

const std::vector<std::string> BOSS_DOLL_ROUTE = {"tap tabDoll", "tap tabBossDolls",
                                                  "tap UIDollViewBossDollSlot/InfoBtn", "wait 1"};

/// The route to a page of the boss doll's panel, which the walk of its first page only taps the tab of.
ScreenRoute BossDollPage(const char* name, const char* tab, const char* page) {
    std::vector<std::string> steps = BOSS_DOLL_ROUTE;
    steps.insert(steps.end(), {fmt::format("tap UIBossDollInfoPanel/tabs/Tab[{}]", tab), "wait 1"});
    return {name, steps, page};
}

ScreenRoute BossDollSlotUpgrade() {
    ScreenRoute route = BossDollPage("boss doll slot upgrade", "1", "");
    route.steps.insert(route.steps.end(), {"tap UIBossDollInfoPanel/SlotUpgradeBtn", "wait 1"});
    return route;
}

const std::vector<std::string> HIDDEN_TEMPLE_ALTAR_ROUTE = {
    "tap tabMenu", "drag BtnListView 0 800",       "tap \"text=Hidden Temple\"",
    "wait 3",      "tap ViewHiddenTempleAltar[0]", "wait 1"};

std::vector<std::string> HiddenTempleOrbs() {
    std::vector<std::string> steps = HIDDEN_TEMPLE_ALTAR_ROUTE;
    steps.insert(steps.end(), {"tap ViewHiddenTempleOrbSlot/ButtonSelected", "wait 1"});
    return steps;
}

/// The demon wing's and the demon ego's steps past the free ones, with what the next of each costs.
void PayForTheDemonSteps() {
    RefusalWorld::MakeTheFreeDemonWingStep();
    RefusalWorld::MakeTheFreeDemonEgoStep();
}

/// A stone of the first kind that fits no single skill, held and worn by none, so that its equip button asks
/// for the skill to fit it to.
void HoldAStoneForAnySkill() {
    for (const auto& [id, row] : TableManager::SkillStoneInfoTable()) {
        if (row.StoneType != SkillStoneType::ATTACK) {
            UserInfoManager::Instance().SkillStones().AddSkillStone(id);
            return;
        }
    }
    FAIL() << "no stone that fits any skill";
}

const std::vector<std::string> BEAST_DEMONS_ROUTE = {
    "tap tabMenu", "drag BtnListView 0 200", "tap text=Carriage", "tap \"text=Beast Demons\"", "wait 1"};

/// The beast demons' list, then each tap, each given the while that its screen takes to open.
std::vector<std::string> FromTheBeastDemons(const std::vector<std::string>& taps) {
    std::vector<std::string> steps = BEAST_DEMONS_ROUTE;
    for (const std::string& tap : taps) {
        steps.insert(steps.end(), {tap, "wait 1"});
    }
    return steps;
}

/// The popups of the growths that open from a slot or a button of their panels, for a player given what the
/// panel opens on: a boss doll, the awakening's abilities, the hidden temple and a deep mine.
const std::vector<ScreenGroup> GROWTH_POPUP_GROUPS = {
    {"boss_doll",
     {
         {"boss doll", BOSS_DOLL_ROUTE},
         BossDollPage("boss doll abilities", "2", "/abilityPage/"),
     },
     GiveAnEvolvedBossDollWithItsSlots},
    // Its equipment page, the slots' upgrade over it and the looks, apart, as the first page's rows take
    // long.
    {"boss_doll_slots",
     {
         BossDollPage("boss doll equipment", "1", "/equipmentPage/"),
         BossDollSlotUpgrade(),
         {"boss doll looks", {"tap tabDoll", "tap tabBossDolls", "tap AppearanceBtnObj", "wait 1"}},
     },
     GiveAnEvolvedBossDollWithItsSlots},
    {"awakening",
     {{"awakening", {"tap tabCharacter", "tap tabAwake", "tap CharacterAwakeBtn", "wait 1"}}},
     GrowthSetUps::FillTheFirstClassAbilities},
    // The altar's popup lies deeper than the walk follows the popups that taps open, so its orbs' have a
    // route of their own.
    {"hidden_temple_altar",
     {
         {"hidden temple altar", HIDDEN_TEMPLE_ALTAR_ROUTE},
         {"hidden temple orbs", HiddenTempleOrbs()},
     },
     RefusalWorld::SeeTheNewContents},
    // The tracks' own walk finds their steps' payment beyond the player's means.
    {"demon_steps",
     {
         {"demon wing payment",
          {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[1]", "tap _buttonDemonWing", "wait 1",
           "tap UIDemonWingPanel/upgradeBtn", "wait 1"}},
         {"demon ego payment",
          {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[2]", "tap _buttonDemonEgo", "wait 1",
           "tap UIDemonEgoPanel/upgradeBtn", "wait 1"}},
     },
     PayForTheDemonSteps},
    // A skill's stone slot lists the stones to fit it, and a stone for any skill lists the skills.
    {"skill_stone_fitting",
     {
         {"stones for a skill",
          {"tap tabSkill", "tap SkillListView/UISkillSlot", "wait 1", "tap UISkillInfoPopup/SkillStoneSlot",
           "wait 1"}},
         {"skills for a stone",
          {"tap tabSkill", "tap SkillStoneBtn", "wait 1", "tap SlotListView/UISkillStoneSlot", "wait 1",
           "tap UISkillStoneInfoPopup/EquipBtn", "wait 1"}},
     },
     HoldAStoneForAnySkill},
    // The invasions' list and a town's detail lie deeper than the walk follows the popups that taps open.
    {"invasions",
     {
         {"invasion records",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/lumberMill", "wait 2",
           "tap UIDemonTownLumberMillPopup/_buttonInvade", "wait 2",
           "tap UIDemonTownInvadeListPopup/_buttonHistory", "wait 2"}},
         {"invasion of a town",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/lumberMill", "wait 2",
           "tap UIDemonTownLumberMillPopup/_buttonInvade", "wait 2",
           "tap ViewDemonTownInvadeListSlot/_buttonMove", "wait 2",
           "tap ViewDemonTownInvadeUserCurrencySlot/UIButtonInvade", "wait 1"}},
     },
     FindATownToInvade},
    // The journey's player holds a shard of a beast demon, and is given a whole one, whose awakening and
    // promotion lie deeper than the walk follows the popups that taps open.
    {"beast_demon_popups",
     {
         {"beast demon pieces", FromTheBeastDemons({"tap _beastDemonListView/ViewBeastDemonSlot[1]"})},
         {"beast demon awakening chances",
          FromTheBeastDemons({"tap _beastDemonListView/ViewBeastDemonSlot",
                              "tap UIBeastDemonInfoPopup/_buttonAwakening",
                              "tap UIBeastDemonAwakeningPanel/_buttonChance"})},
         {"beast demons combined at once",
          FromTheBeastDemons({"tap UICarriagePanel/_buttonBeastDemonPromote",
                              "tap UIBeastDemonPromotePanel/_buttonCombineAll"})},
     },
     GrowthSetUps::GiveABeastDemon},
    {"egos_held",
     {{"egos held", {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[2]", "wait 1"}}},
     RefusalWorld::GiveAnEgo},
    {"auto_mining",
     {{"auto mining",
       {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/mine", "wait 2",
        "tap DemonTownBuildingMine/_buttonMining", "wait 1"}}},
     BuildADeepMine},
};

/// A piece of the first equipment there is, for the popups that pick a piece to grow.
void GiveAPiece() {
    const auto& items = TableManager::ItemInfoTable().Values();
    const auto piece =
        std::ranges::find_if(items, [](const ItemInfoData& item) { return IsEquipmentItemType(item.Type); });
    ASSERT_NE(piece, items.end()) << "no equipment";
    UserInfoManager::Instance().Equipment().AddEquipment((*piece).Id, 0, LogSourceType::none);
}

/// How many crafts the walk of a piece's growths can pay for: more than one, so that a craft leaves some
/// over.
constexpr int CRAFTS_GIVEN = 3;

/// A piece, and the monster eyes for a few crafts of it, so that its crafting popup can craft.
void GiveAPieceToCraft() {
    GiveAPiece();
    for (const UserEquipmentInfo* piece : UserInfoManager::Instance().Equipment().GetUserEquipmentList()) {
        RefusalWorld::GiveCounted(GameVariables::MonsterEyeId,
                                  int64_t{CRAFTS_GIVEN} * CraftingRules::GetCraftingCost(piece->ItemId));
    }
}

/// The popup of the only piece held, from the equipment tab, and the tap on its button there.
std::vector<std::string> FromThePiece(const char* button) {
    return {"tap tabItem", "tap EquipmentListView/UIEquipmentSlot", fmt::format("tap {}", button)};
}

/// A few of the first consumable of the use, as the only consumable held, so that the consumables' tab lists
/// it alone; and a piece for its popup to pick.
template <ItemLinkType USE>
void GiveAConsumableOf() {
    const auto& items = TableManager::ItemInfoTable().Values();
    const auto first = std::ranges::find_if(items, [](const ItemInfoData& item) {
        return item.Type == ItemType::CONSUMABLE && item.LinkType == USE;
    });
    ASSERT_NE(first, items.end()) << "no consumable of the use " << static_cast<int>(USE);
    RefusalWorld::GiveCounted((*first).Id, CONSUMABLES_GIVEN);
    GiveAPiece();
}

/// How many runes of a kind the walks of the runes give: more than one, so that a bulk upgrade has a choice
/// and an inheritance a material.
constexpr int RUNES_GIVEN = 3;

/// A few of the rune, at no upgrade.
void GiveRunes(int64_t runeId) {
    for (int given = 0; given < RUNES_GIVEN; ++given) {
        UserInfoManager::Instance().Runes().AddRune(runeId, 0);
    }
}

/// The first earring of the grade in the table; 0 when none is.
int64_t FirstEarringOf(int grade) {
    const auto& runes = TableManager::RuneInfoTable();
    const auto earring = std::ranges::find_if(runes, [&](const auto& rune) {
        return rune.second.RuneType == RuneType::EAR_RING && rune.second.Grade == grade;
    });
    return earring == runes.end() ? 0 : earring->first;
}

/// The first earring of the grade, fully upgraded, as many as given; the keys of those held.
std::vector<int64_t> GiveFullyUpgradedEarrings(int grade, int count) {
    const int64_t earringId = FirstEarringOf(grade);
    if (earringId == 0) {
        ADD_FAILURE() << "no earring of the grade " << grade;
        return {};
    }
    auto& player = UserInfoManager::Instance();
    for (int given = 0; given < count; ++given) {
        player.Runes().AddRune(earringId, GameVariables::MaxRuneUpgradeLevel);
    }
    std::vector<int64_t> keys;
    for (const UserRuneInfo* rune : player.RuneEquipment().GetUserRuneList(RuneType::EAR_RING)) {
        if (rune->RuneId == earringId) {
            keys.push_back(rune->DBKey);
        }
    }
    return keys;
}

/// An earring of the grade that breaks its limit, which has inherited from as many others as it may before
/// that, paid in gold, for a player at the stage that its first break asks.
void InheritAnEarringToItsLimit() {
    auto& player = UserInfoManager::Instance();
    const std::vector<int64_t> earrings = GiveFullyUpgradedEarrings(
        GameVariables::LimitBreakMinRuneInheritGrade, GameVariables::MaxRuneInheritLevel + 1);
    ASSERT_EQ(std::ssize(earrings), GameVariables::MaxRuneInheritLevel + 1);
    RuneInheritanceRules& inheritance = player.RuneInheritance();
    for (size_t material = 1; material < earrings.size(); ++material) {
        RefusalWorld::Give(GameVariables::InheritCostItemId,
                           inheritance.GetRuneInheritCost(earrings.front()));
        CanInheritRuneOptionErrorType optionError{};
        CanUseInheritRuneMaterialErrorType materialError{};
        ASSERT_TRUE(
            inheritance.InheritRuneOption(earrings.front(), earrings[material], optionError, materialError))
            << "the earring does not inherit";
    }
    const auto& breaks = SharedData().accessoryLimitBreakData;
    ASSERT_FALSE(breaks.empty()) << "no limit break";
    const int64_t stage =
        std::max(player.Stages().GetLastAdventureStageId(), int64_t{breaks.Clamped(0).minStageLevel});
    player.Stages().SetLastAdventureStageId(stage);
}

/// How many earrings the walk of an inheritance gives: enough for every opening of its result, each of
/// which uses one up.
constexpr int EARRINGS_TO_INHERIT_FROM = 24;

/// Earrings of the grade that inherits, fully upgraded, and the gold for an inheritance from each.
void GiveEarringsToInheritFrom() {
    const std::vector<int64_t> earrings =
        GiveFullyUpgradedEarrings(GameVariables::MinRuneInheritGrade, EARRINGS_TO_INHERIT_FROM);
    ASSERT_FALSE(earrings.empty());
    const Decimal cost = UserInfoManager::Instance().RuneInheritance().GetRuneInheritCost(earrings.front());
    RefusalWorld::Give(GameVariables::InheritCostItemId, cost * EARRINGS_TO_INHERIT_FROM);
}

/// Rings of the first grade, for a player of the level that opens the runes' bulk upgrade.
void GiveRingsToUpgradeInBulk() {
    UserInfoManager::Instance().Character().SetUserLevel(GameVariables::OpenUpgradeAllRuneLevel);
    GiveRunes(RefusalWorld::FirstRing());
}

/// Earrings of the first grade, one to inherit from another.
void GiveEarrings() {
    const int64_t earringId = FirstEarringOf(1);
    ASSERT_NE(earringId, 0) << "no earring of the first grade";
    GiveRunes(earringId);
}

/// How many reset scrolls the walk of the ordeal tower gives: more than one, so that a use leaves some over.
constexpr int64_t RESET_SCROLLS_GIVEN = 3;

/// The ordeal tower climbed past the floor from which its reset scroll may be used, and scrolls to use.
void ClimbTheOrdealWithResetScrolls() {
    GrowthSetUps::ClimbOrdealPastTheScrollFloor();
    RefusalWorld::GiveCounted(GameVariables::OrdealResecScrollId, RESET_SCROLLS_GIVEN);
}

/// How many soul stone summons the walk of the soldiers can pay for: more than one, so that a summon leaves
/// some over.
constexpr int SOUL_STONE_SUMMONS_GIVEN = 3;

/// The soldiers open, with the first soldier and the price of a few summons of its soul stones.
void GiveSoulStoneSummons() {
    GrowthSetUps::OpenSoldiers();
    const Decimal once = SoulStoneRules::GetGachaSoulStoneCostValueOnce(GameVariables::DefaultSoldierId);
    RefusalWorld::Give(GameVariables::GachaSoulStoneCostId, once * SOUL_STONE_SUMMONS_GIVEN);
}

/// How many of the first artifact the walk of the aides gives: more than one, as a player who draws them
/// holds.
constexpr int ARTIFACTS_GIVEN = 2;

/// The aides open, the one open first raised, paid, to the level that opens its first artifact slot, and
/// artifacts held.
void GiveArtifacts() {
    GrowthSetUps::OpenAides();
    auto& user = UserInfoManager::Instance();
    const auto& aides = TableManager::AideInfoTable().Values();
    const auto opened = std::ranges::find_if(
        aides, [&](const AideInfoData& aide) { return user.Aides().IsOpenedAide(aide.Id); });
    ASSERT_NE(opened, aides.end()) << "no aide open";
    const int64_t aideId = (*opened).Id;
    while (AideRules::IsArtifactSlotLocked(user.Aides().GetAideLevel(aideId), 0)) {
        RefusalWorld::Give(GameVariables::LevelUpAideCostId, user.Aides().GetLevelUpAideCost(aideId));
        LevelUpAideErrorType error{};
        ASSERT_TRUE(user.Aides().LevelUpAide(aideId, error)) << "the aide open first does not rise";
    }
    const auto& artifacts = TableManager::ArtifactInfoTable().Values();
    ASSERT_FALSE(artifacts.empty()) << "no artifact";
    for (int given = 0; given < ARTIFACTS_GIVEN; ++given) {
        user.Artifacts().AddArtifact(artifacts.front().Id);
    }
}

/// How many polishes of an artifact the walk of its polishing gives: enough for every opening of its result,
/// each of which spends a copy.
constexpr int POLISHES_GIVEN = 30;

/// The aides open, with copies of the first artifact to polish and the gold for as many polishes, each of
/// which costs more than the last.
void GiveArtifactsToPolish() {
    GrowthSetUps::OpenAides();
    auto& user = UserInfoManager::Instance();
    const auto& artifacts = TableManager::ArtifactInfoTable().Values();
    ASSERT_FALSE(artifacts.empty()) << "no artifact";
    const int64_t artifactId = artifacts.front().Id;
    for (int given = 0; given < POLISHES_GIVEN; ++given) {
        user.Artifacts().AddArtifact(artifactId);
    }
    const Decimal first = user.Artifacts().GetPolishingArtifactCostValue(artifactId);
    RefusalWorld::Give(GameVariables::PolishingArtifactCostId, first * POLISHES_GIVEN * POLISHES_GIVEN);
}

/// The popup of the first artifact held, from the aides' tab of artifacts.
const std::vector<std::string> TO_AN_ARTIFACT = {"tap tabCharacter", "tap aideBtn", "wait 1",
                                                 "tap artifactTab", "tap UIArtifactSlotTypeB"};

/// The inheritance tab of the popup of the only earring held.
const std::vector<std::string> TO_AN_EARRINGS_INHERITANCE = {
    "tap tabItem", "tap text=Runes", "tap RuneListView/UIRuneSlot", "tap UIRuneInfoPopup/tabs/Tab[1]"};

/// The route, and the steps that go on from where it ends.
std::vector<std::string> Extended(std::vector<std::string> route, std::initializer_list<std::string> steps) {
    route.insert(route.end(), steps);
    return route;
}

/// The consumable's popup, the only one that the consumables' tab lists. The walk keeps the route short, so
/// that it follows the use popup's own buttons.
const std::vector<std::string> TO_THE_CONSUMABLE = {"tap tabItem", "tap text=Consumables",
                                                    "tap ItemListView/UIItemSlot"};

/// The popups that the items' own walk does not come to: those of the consumables whose use opens one, each
/// walked apart, as the walk walks one item popup with a use button for them all; and a piece's crafting and
/// bulk upgrade, which the late player, who holds no equipment, does not reach.
const std::vector<ScreenGroup> ITEM_POPUP_GROUPS = {
    {"socket_chisel",
     {{"socket chisel", TO_THE_CONSUMABLE}},
     GiveAConsumableOf<ItemLinkType::ADD_SOCKET_TO_EQUIPMENT>},
    {"blessed_upgrade_scroll",
     {{"blessed upgrade scroll", TO_THE_CONSUMABLE}},
     GiveAConsumableOf<ItemLinkType::BLESSED_EQUIPMENT_UPGRADE>},
    // The piece's popup below the crafting is walked too, and its bulk upgrade.
    {"piece_crafting", {{"crafting", FromThePiece("CraftingBtn")}}, GiveAPieceToCraft},
    {"rune_bulk_upgrade",
     {{"runes' bulk upgrade", {"tap tabItem", "tap text=Runes", "tap UpgradeAllBtn"}}},
     GiveRingsToUpgradeInBulk},
    // A hold on a piece of the collection shows what it is.
    {"collection_piece",
     {{"a piece of the collection",
       {"tap tabItem", "tap text=Collection", "hold UICollectionPanelSlotItem/Box/EquipmentSlot"}}}},
    {"ordeal_reset_scroll",
     {{"ordeal tower's reset scroll",
       {"tap AdventureMapBtn/button", "wait 2", "tap OrdealDungeonBtn", "wait 3", "tap ResetScrollBtn"}}},
     ClimbTheOrdealWithResetScrolls},
    // The soul stones' page of the first soldier, whose summon asks first.
    {"soul_stone_summon",
     {{"soldier's soul stones",
       {"tap tabCharacter", "tap soldierBtn", "wait 1", "tap UISoldierInfoPanel/tabs/Tab[2]"},
       "GachaBtn"}},
     GiveSoulStoneSummons},
    // An artifact held, from the aides' tab of artifacts, and the aides' artifact slots, whose list scrolls
    // to the aide open and whose open slot offers the artifacts held.
    {"artifacts",
     {
         {"artifact held", TO_AN_ARTIFACT},
         {"aides' artifact slots", {"tap tabCharacter", "tap aideBtn", "wait 1"}, "UIArtifactSlotTypeA"},
     },
     GiveArtifacts},
    // Out of an aide's slot the popup hides its tab of wearing, so that polishing is its third.
    {"artifact_polishing",
     {{"an artifact polished",
       Extended(TO_AN_ARTIFACT, {"tap UIArtifactInfoPopup/tabs/Tab[2]", "tap PolishingBtn", "wait 1"})}},
     GiveArtifactsToPolish},
    // The earrings' tab is the one that the runes open on.
    {"rune_inheritance", {{"an earring's inheritance", TO_AN_EARRINGS_INHERITANCE}}, GiveEarrings},
    {"earring_inherited",
     {{"an earring's inheritance made",
       Extended(TO_AN_EARRINGS_INHERITANCE,
                {"tap MaterialRuneSlot", "tap UIInheritRuneSelectPopupSlot/Button", "tap InheritBtn",
                 "tap buy", "wait 1"})}},
     GiveEarringsToInheritFrom},
    {"earring_at_its_limit",
     {{"an earring's limit break", TO_AN_EARRINGS_INHERITANCE}},
     InheritAnEarringToItsLimit},
};

/// The golem's first grade, its gauge empty.
constexpr int AWAKENED_GOLEM_GRADE = 1;
/// How much of the golem's material the walk of its feeding gives: more than one, so that its count moves.
constexpr int64_t GOLEM_MATERIAL_GIVEN = 3;

/// An awakened golem and some of the material that its first grade is fed, so that the magic laboratory's
/// button opens the feeding.
void HoldTheGolemsMaterial() {
    RefusalWorld::SetTheGolem(AWAKENED_GOLEM_GRADE, 0, 0);
    SeeTheTownNews();
    for (const vantel::MagicLabUpgradeData& row : SharedData().magicLabUpgradeData.Rows()) {
        if (row.grade == AWAKENED_GOLEM_GRADE) {
            RefusalWorld::GiveCounted(row.materialCurrencyKey, GOLEM_MATERIAL_GIVEN);
            return;
        }
    }
    FAIL() << "no golem of the first grade";
}

/// How many beast demon cages the walk of their choice gives: more than one, so that the amount to open
/// moves.
constexpr int64_t BEAST_DEMON_CAGES_GIVEN = 3;

/// Cages of the fourth grade, which the consumables list and whose popup offers the beast demons to choose.
void HoldBeastDemonCages() {
    RefusalWorld::GiveCounted(GameVariables::FixedBoxBeastDemonGrade4ItemId, BEAST_DEMON_CAGES_GIVEN);
}

/// How many crafts the pieces given make: one for each opening of the craft's result, as its walk crafts one
/// whole beast demon each time, within the bag's room.
constexpr int BEAST_DEMON_CRAFTS_GIVEN = 25;

/// The beast demons open, with pieces enough to craft a whole one at each opening of the result.
void HoldBeastDemonPieces() {
    GrowthSetUps::OpenTheBeastDemons();
    RefusalWorld::GiveBeastDemonPieces(BEAST_DEMON_CRAFTS_GIVEN);
}

/// How many times over the walk of a slot's upgrade is given what every level of every slot takes: enough for
/// an upgrade at each opening of its result.
constexpr int64_t SLOT_UPGRADES_GIVEN = 3;

/// The evolved boss doll with its slots open, and the materials of every level of its slots' upgrades.
void GiveABossDollWithItsSlotMaterials() {
    GiveAnEvolvedBossDollWithItsSlots();
    for (const vantel::BossDollEquipmentSlotUpgradeData& row :
         SharedData().bossDollEquipmentSlotUpgradeData.Rows()) {
        if (static_cast<BossDollType>(row.bossDollType) != WALKED_BOSS_DOLL) {
            continue;
        }
        for (const vantel::MailBundleDto& material :
             GameExtensions::GetMailBundleDtoArrayById(row.requireMailBundleId)) {
            if (material.itemId > 0 && material.itemCount > 0) {
                RefusalWorld::AddCounted(material.itemId,
                                         static_cast<int64_t>(material.itemCount) * SLOT_UPGRADES_GIVEN);
            }
        }
    }
}

/// The slot's upgrade tried, to its result once its flash has played.
ScreenRoute BossDollSlotUpgraded() {
    ScreenRoute route = BossDollSlotUpgrade();
    route.name = "boss doll slot upgraded";
    route.steps.insert(route.steps.end(), {"tap UIBossDollSlotUpgradePopup/upgradeBtn", "wait 3"});
    return route;
}

/// The popups that the growths' screens open over themselves, for the late player given what each opens on.
const std::vector<ScreenGroup> GROWTH_POPUP_GROUPS_2 = {
    {"beast_demon_cage",
     {{"beast demon cage", {"tap tabItem", "tap text=Consumables", "wait 1", "tap UIItemSlot", "wait 1"}}},
     HoldBeastDemonCages},
    {"beast_demon_crafting",
     {
         {"beast demons crafted",
          FromTheBeastDemons({"tap _beastDemonListView/ViewBeastDemonSlot",
                              "tap UIBeastDemonPieceInfoPopup/_quantityController/minButton",
                              "tap UIBeastDemonPieceInfoPopup/_quantityController/increaseButton",
                              "tap UIBeastDemonPieceInfoPopup/_buttonCraft"})},
     },
     HoldBeastDemonPieces},
    // Each opening of the result upgrades the slot again, with the materials of its next level.
    {"boss_doll_slot_upgraded", {BossDollSlotUpgraded()}, GiveABossDollWithItsSlotMaterials},
    {"golem_feeding",
     {{"golem feeding",
       {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/magicLaboratory", "wait 2",
        "tap DemonTownBuildingMagicLaboratory/enterButton", "wait 1"}}},
     HoldTheGolemsMaterial},
};

/// The training's end brings the day's check-in popup over the main view at each start, until it is taken.
void FinishTheTrainingAndCheckIn() {
    RefusalWorld::FinishTheTraining();
    RefusalWorld::CheckInTheDay();
}

/// The events that run on the walks' clock, for a player whose training has ended, as their icons wait
/// for: the fishing event, the hot time and the spending event from their icons in the drawer of side
/// buttons, the ranking events from theirs on the main view; and the summon event's dungeon, which runs for
/// every late player.
const std::vector<ScreenGroup> EVENT_GROUPS = {
    {"fishing_event",
     {{"fishing event", {"tap sideButtonsToggle", "tap fishingEventIcon/ShortcutButton/button", "wait 2"}}},
     FinishTheTrainingAndCheckIn},
    {"hot_time",
     {{"hot time", {"tap sideButtonsToggle", "tap hotTimeIcon/button", "wait 1"}}},
     FinishTheTrainingAndCheckIn},
    {"spending_event",
     {{"spending event", {"tap sideButtonsToggle", "tap consumeEventIcon/button", "wait 1"}}},
     FinishTheTrainingAndCheckIn},
    {"ranking_events",
     {{"ranking events", {"tap _rankingEventIconObj/Button", "wait 1"}}},
     FinishTheTrainingAndCheckIn},
    // The summon event's own walk stops at its panel; its dungeon page leads to the dungeon's ranking.
    {"summon_event_dungeon",
     {{"summon event dungeon",
       {"tap _summonEventIconObj/Button", "wait 2", "tap lmk=953066", "wait 1"},
       "SummonEventContentDungeon"}}},
};

/// The beast demon event, whose icon waits for the beast demons to open, for a player who holds them.
const ScreenGroup BEAST_DEMON_EVENT_GROUP = {
    "beast_demon_event",
    {{"beast demon event", {"tap sideButtonsToggle", "tap UIBeastDemonEventIcon/button", "wait 1"}}}};

/// Enough of each currency that the black market takes for its dearest offer, and of the dark stones for a
/// redraw of its offers.
void GiveBlackMarketCurrencies() {
    double dearest = 0;
    for (const BlackMarketInfoData& offer : TableManager::BlackMarketInfoTable().Values()) {
        dearest = std::max({dearest, offer.CostFreeGem, offer.CostRedgem});
    }
    RefusalWorld::AddCounted(GameVariables::AmethystId, static_cast<int64_t>(dearest));
    RefusalWorld::AddCounted(GameVariables::GemItemId, static_cast<int64_t>(dearest));
    RefusalWorld::AddCounted(GameVariables::ResetBlackMarketItemId,
                             GameVariables::ResetBlackMarketCostValue.ToInt64());
}

/// How many pieces the walk of the exchange gives: more than one, so that a registration leaves some over.
constexpr int EXCHANGEABLE_PIECES = 3;

/// Pieces that the exchange takes, of the first equipment of a grade it lists, upgraded as far as it asks.
void GiveExchangeablePieces() {
    const auto& items = TableManager::ItemInfoTable().Values();
    const auto piece = std::ranges::find_if(items, [](const ItemInfoData& item) {
        return IsEquipmentItemType(item.Type) && item.Grade <= GameVariables::ExchangeItemGrade;
    });
    ASSERT_NE(piece, items.end()) << "no equipment that the exchange takes";
    const int64_t pieceId = (*piece).Id;
    for (int given = 0; given < EXCHANGEABLE_PIECES; ++given) {
        UserInfoManager::Instance().Equipment().AddEquipment(pieceId, GameVariables::MinExchangeUpgrade,
                                                             LogSourceType::none);
    }
}

/// Screens that the other walks do not come to: the shop's beyond its tab (the black market, the summons'
/// level rewards, the VIP and the ad buff), the exchange's registering, the demon deal's payment, the mission
/// pass, the tutorial's rating, and the account's (the chat's blocks, and the last questions before leaving
/// the account, whose controls the walks leave alone). Where the way there waits for a level, a pass or a
/// button that the walks do not come to, the walk opens the screen as its entry or button does.
const std::vector<ScreenGroup> SHOP_AND_ACCOUNT_GROUPS = {
    {"black_market", {{"black market", {"open UIBlackMarketPanel", "wait 2"}}}, GiveBlackMarketCurrencies},
    // The summon tab's walk taps the level rewards' button, but does not walk the popup that it opens.
    {"summon_rewards", {{"summon level rewards", {"tap tabShop", "tap lmk=932051", "wait 1"}}}},
    {"vip",
     {
         {"vip purchase", {"open UIVipPurchasePopup", "wait 1"}},
         {"ad buffs", {"open UIAdBuffEffectPopup", "wait 1"}},
     }},
    // A VIP's button opens the daily rewards, and the purchase offers the next level.
    {"own_vip",
     {
         {"vip rewards", {"open UIVipRewardReceivePopup", "wait 1"}},
         {"next vip level", {"open UIVipPurchasePopup", "wait 1"}},
     },
     RefusalWorld::BecomeAVip},
    // The exchange's own walk holds no piece to register; this one walks its registering page alone, which
    // the late player's menu holds below its frame.
    {"exchange",
     {{"exchange registering", {"open UIExchangePanel", "wait 1", "tap lmk=924037", "wait 1"}, "Regi"}},
     GiveExchangeablePieces},
    // Past its free first step, the deal's button asks for the payment of the next.
    {"demon_deal",
     {{"demon deal payment",
       {"open UISoulInventoryPanel", "wait 2", "tap \"text=Demon Deal\"", "wait 1"},
       "upgradeBtn"}},
     RefusalWorld::MakeTheFreeDemonDeal},
    // The training's end opens the mission pass, whose tab the pass list's own walk finds empty.
    {"finished_training",
     {{"mission pass",
       {"open UISeasonPassPopup", "wait 1", "tap lmk=21404", "wait 1"},
       "_goMissionPassWrap"}},
     RefusalWorld::FinishTheTraining},
    // The tutorial asks for a rating at one of its steps, which these players are past.
    {"review", {{"store review", {"open UIReviewPopup", "wait 1"}}}},
    {"account",
     {
         {"account deletion", {"open UIAccountDeleteConfirmPopup", "wait 1"}},
         {"account log out", {"open UIAccountLogOutPopup", "wait 1"}},
         {"chat blocks", {"tap UIChatMiniPanel", "wait 1", "tap lmk=946117", "wait 1"}, "blockTab"},
     }},
};

/// The screens of trade and those of a guild's and a troop's members, for the late player given what each
/// opens on.
const std::vector<ScreenGroup> EVENT_AND_SOCIAL_GROUPS = {
    // The Trading Post's entry lies below the menu list's frame. A good is listed from the goods that the
    // inventory offers, and a private sale is found by the code that its seller gave.
    {"trading_post",
     {
         {"trading post", {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce"}},
         {"listing a good",
          {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce", "tap _buttonInventory",
           "tap text=Goods", "tap _currencyListView/UIItemSlot"}},
         {"listing a good privately",
          {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce", "tap _buttonInventory",
           "tap text=Goods", "tap _currencyListView/UIItemSlot", "tap UICommerceSalePopup/_secretRect/Button",
           "tap UICommerceSalePopup/ButtonRow/_buttonRegister"}},
         {"buying a private sale",
          {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce",
           fmt::format("type _searchSecretItemByCode {}", RefusalWorld::PRIVATE_SALE_CODE),
           "tap _buttonSearchSecretItem", "tap ViewCommerceProductSlot/_buttonDetail"}},
         {"private sale's password",
          {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce",
           fmt::format("type _searchSecretItemByCode {}", RefusalWorld::PRIVATE_SALE_CODE),
           "tap _buttonSearchSecretItem", "tap ViewCommerceProductSlot/_buttonDetail",
           "tap UICommercePurchasePopup/_buttonConfirm"}},
     },
     RefusalWorld::BecomeATrader},
    // A private sale found once the day's private purchases are made explains the day's limit.
    {"private_purchases_spent",
     {{"private sale past the day's purchases",
       {"tap tabMenu", "drag BtnListView 0 400", "tap text=Commerce",
        fmt::format("type _searchSecretItemByCode {}", RefusalWorld::PRIVATE_SALE_CODE),
        "tap _buttonSearchSecretItem", "tap ViewCommerceProductSlot/_buttonDetail",
        "tap UICommercePurchasePopup/_buttonConfirm"}}},
     RefusalWorld::SpendTheDaysPrivatePurchases},
    // The members' own pages, from the list that the guild's page opens and from its management menu, and the
    // guild's raid.
    {"guild_members",
     {
         {"guild members", {"open UIGuildPanel", "wait 2", "tap infoPage/memberButton"}},
         {"guild management",
          {"open UIGuildPanel", "wait 2", "tap infoPage/managementButton"},
          "/management/"},
         {"guild raid", {"open UIGuildPanel", "wait 2", "tap raidTab"}, "/raidPanel/"},
     },
     RefusalWorld::LeadAGuildOfMany},
    // The same for the shock troop, and the division of what its storage holds.
    {"troop_members",
     {
         {"troop members", {"open UIShockTroopPanel", "wait 2", "tap infoPage/memberButton"}},
         {"troop management",
          {"open UIShockTroopPanel", "wait 2", "tap infoPage/managementButton"},
          "/management/"},
         {"troop storage", {"open UIShockTroopPanel", "wait 2", "tap storageTab"}},
         {"troop division",
          {"open UIShockTroopPanel", "wait 2", "tap storageTab", "tap ViewStorageItemSlot/row/divideButton"}},
     },
     RefusalWorld::LeadATroopOfMany},
};

/// The map opens on the lands, and its buttons below lead to the dungeons.
constexpr const char* OPEN_THE_MAP = "tap AdventureMapBtn/button";
constexpr const char* BOSSES_TAB = "tap UIAdventurePanel/Tab[2]";
constexpr const char* CHALLENGES_TAB = "tap UIAdventurePanel/Tab[3]";
constexpr const char* FIRST_LAND = "tap UINewAdventureStageBtn/_buttonStage";
/// Of the challenges that the journey's player has reached, the dragon's dungeon and a boss's challenge.
constexpr const char* DRAGON_LAND = "tap UINewAdventureStageBtn[3]/_buttonStage";
constexpr const char* CHALLENGE_BOSS_LAND = "tap UINewAdventureStageBtn[5]/_buttonStage";
/// The menu's later entries lie below the fold, where a player scrolls to them: the walk turns the wheel over
/// the list by its key.
constexpr const char* SCROLL_THE_MENU_DOWN =
    "scroll MainScene/UICanvas/viewLayer/mainView/UIViewController/BottomPanelRt/ViewHolder/UIQuickMenuView/"
    "BtnListView#0 -5";

/// A land's stages, and the contents that open past the late player's stages, each from the map's button or
/// the menu's entry that a player taps, for a player of the late game's journey.
const std::vector<ScreenGroup> CONTENT_GROUPS = {
    {"stages",
     {{"a land's stages", {OPEN_THE_MAP, "wait 2", FIRST_LAND, "wait 2"}}},
     RefusalWorld::SeeTheNewContents},
    {"map_bosses",
     {
         {"theme boss", {OPEN_THE_MAP, "wait 2", BOSSES_TAB, "wait 1", FIRST_LAND, "wait 2"}},
         {"dragon dungeon", {OPEN_THE_MAP, "wait 2", CHALLENGES_TAB, "wait 1", DRAGON_LAND, "wait 2"}},
         {"challenge boss",
          {OPEN_THE_MAP, "wait 2", CHALLENGES_TAB, "wait 1", CHALLENGE_BOSS_LAND, "wait 2"}},
     },
     RefusalWorld::SeeTheNewContents},
    {"boss_raids",
     {{"boss raids", {OPEN_THE_MAP, "wait 2", "tap RaidBtn", "wait 3"}}},
     RefusalWorld::SeeTheNewContents},
    {"ordeal_tower",
     {{"ordeal tower", {OPEN_THE_MAP, "wait 2", "tap OrdealDungeonBtn", "wait 3"}}},
     RefusalWorld::SeeTheNewContents},
    {"old_dungeons",
     {{"old dungeons", {OPEN_THE_MAP, "wait 2", "tap OldDungeonBtn", "wait 3"}}},
     RefusalWorld::SeeTheNewContents},
    {"arena",
     {
         {"arena", {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3"}},
         {"arena records",
          {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
           "tap _serverArena/_body/Row/_buttonRecord", "wait 3"}},
         {"world arena",
          {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
           "tap UIArenaPanel/tabs/Tab[1]", "wait 3"}},
         {"world arena records",
          {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
           "tap UIArenaPanel/tabs/Tab[1]", "wait 3", "tap Stack/_body/Row/_buttonRecord", "wait 3"}},
         {"world arena rewards",
          {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
           "tap UIArenaPanel/tabs/Tab[1]", "wait 3", "tap Stack/_body/Row/_buttonReward", "wait 3"}},
         {"arena rewards",
          {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
           "tap _serverArena/_body/Row/_rewardInfoBtn", "wait 3"}},
     },
     RefusalWorld::SeeTheNewContents},
    {"hidden_temple",
     {{"hidden temple",
       {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap \"text=Hidden Temple\"", "wait 3"}}},
     RefusalWorld::SeeTheNewContents},
};

/// The new-user guide starts as a player past the training reaches its level, and runs for days from now.
void StartTheNewUserGuide() {
    FinishTheTrainingAndCheckIn();
    Player::NewUserGuideEvent::CreateEvent();
}

/// How much the walk of the boss raids' clears scores in the first raid: any score offers its clears.
constexpr double FIRST_RAID_SCORE = 1000;

/// A score in the first boss raid, so that the raids offer the clear of them all.
void ScoreInTheFirstBossRaid() {
    RefusalWorld::SeeTheNewContents();
    UserInfoManager::Instance().BossRaids().SetBossRaidScore(BossRaidType::RAID_1, FIRST_RAID_SCORE, 0);
}

/// The soul tower's dungeon panel opens as its entry does, on the tab last chosen; each tab is a route of its
/// own.
constexpr const char* OPEN_THE_TOWERS = "open UISoulTowerDungeonPanel";
constexpr const char* SOUL_TOWER_TAB = "tap UISoulTowerDungeonPanel/Tab[0]";
constexpr const char* EGO_DUNGEON_TAB = "tap UISoulTowerDungeonPanel/Tab[1]";
constexpr const char* FINAL_TOWER_TAB = "tap UISoulTowerDungeonPanel/Tab[2]";
const std::vector<std::string> OPEN_THE_SPECIAL_MISSION = {"side button specialMissionIcon", "wait 1"};
const std::vector<std::string> OPEN_THE_NEW_USER_GUIDE = {"side button newUserGuideEventIcon", "wait 1"};

/// The screens that a fight or an event leads to, for a player of the late game's journey: the towers'
/// sweeps and rankings past their first floors, every theme boss at once, the arena's opponents and the boss
/// raids' clear of them all; and for the late player, the events that the training's end starts (the special
/// mission, the lucky pig and the new-user guide), each from its side button.
const std::vector<ScreenGroup> FIGHT_AND_EVENT_POPUP_GROUPS = {
    {"towers",
     {
         {"soul tower", {OPEN_THE_TOWERS, "wait 2", SOUL_TOWER_TAB}},
         // The keys' sweep lies one popup deeper than the walk follows from the tower.
         {"soul tower keys",
          {OPEN_THE_TOWERS, "wait 2", SOUL_TOWER_TAB, "tap _buttonSoulTowerSweep", "tap _buttonUseKey"}},
         {"ego dungeon", {OPEN_THE_TOWERS, "wait 2", EGO_DUNGEON_TAB, "wait 2"}},
         {"final tower", {OPEN_THE_TOWERS, "wait 2", FINAL_TOWER_TAB, "wait 2"}},
         // The ranking button is the ego dungeon's too, whose route walks it first.
         {"final tower ranking",
          {OPEN_THE_TOWERS, "wait 2", FINAL_TOWER_TAB, "wait 2", "tap _buttonRanking", "wait 2"}},
     },
     RefusalWorld::ClearTheTowersFirstFloors},
    {"all_theme_bosses",
     {{"all theme bosses",
       {OPEN_THE_MAP, "wait 2", BOSSES_TAB, "wait 1", FIRST_LAND, "wait 2", "tap totalBossBtn", "wait 2"}}},
     RefusalWorld::SeeTheNewContents},
    {"arena_opponents",
     {{"arena opponents",
       {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
        "tap _serverArena/_body/_enterBtn", "wait 3"}}},
     RefusalWorld::SeeTheNewContents},
    {"boss_raid_clears",
     {{"boss raids cleared at once",
       {OPEN_THE_MAP, "wait 2", "tap RaidBtn", "wait 3", "tap _uiButtonAutoClearAll", "wait 2"}}},
     ScoreInTheFirstBossRaid},
    // Two of the missions lead to the shop's long screens, which are walked apart from the others and from
    // each other.
    {"special_mission",
     {
         {"special mission", OPEN_THE_SPECIAL_MISSION, "/closeButton"},
         {"special mission's rewards", OPEN_THE_SPECIAL_MISSION, "/track/"},
         {"special mission's claim", OPEN_THE_SPECIAL_MISSION, "/ButtonRow/"},
         {"special mission's account", OPEN_THE_SPECIAL_MISSION, "/accountRow/"},
         {"special mission's nickname", OPEN_THE_SPECIAL_MISSION, "/nickNameRow/"},
     },
     FinishTheTrainingAndCheckIn},
    {"special_mission_shops",
     {{"special mission's red gems", OPEN_THE_SPECIAL_MISSION, "/redGemRow/"}},
     FinishTheTrainingAndCheckIn},
    {"special_mission_passes",
     {{"special mission's ad removal", OPEN_THE_SPECIAL_MISSION, "/buyRemoveADRow/"}},
     FinishTheTrainingAndCheckIn},
    {"lucky_pig", {{"lucky pig", {"side button luckyPigIcon", "wait 1"}}}, FinishTheTrainingAndCheckIn},
    // The quests' buttons lead to the map and the towers, which are walked apart from the guide's own.
    {"new_user_guide",
     {
         {"new user guide", OPEN_THE_NEW_USER_GUIDE, "/closeButton"},
         {"new user guide's days", OPEN_THE_NEW_USER_GUIDE, "/_reuseScrollViewTab/"},
         {"new user guide's pages", OPEN_THE_NEW_USER_GUIDE, "/tabs/"},
         {"new user guide's main reward", OPEN_THE_NEW_USER_GUIDE, "/Row/"},
         {"new user guide's mail", OPEN_THE_NEW_USER_GUIDE, "/ButtonRow/"},
         {"new user guide's quest rewards", OPEN_THE_NEW_USER_GUIDE, "/row/itemSlot"},
         {"new user guide's claims", OPEN_THE_NEW_USER_GUIDE, "/row/rewardBtn"},
     },
     StartTheNewUserGuide},
    // The first quest leads to the map, whose walk is the longest of the quests'.
    {"new_user_guide_quests",
     {{"new user guide's first quest", OPEN_THE_NEW_USER_GUIDE, "/row/moveBtn#0"}},
     StartTheNewUserGuide},
    {"new_user_guide_more_quests",
     {
         {"new user guide's second quest", OPEN_THE_NEW_USER_GUIDE, "/row/moveBtn#1"},
         {"new user guide's third quest", OPEN_THE_NEW_USER_GUIDE, "/row/moveBtn#2"},
     },
     StartTheNewUserGuide},
};

/// The server arena's first opponent, whom the journey's player beats within a few seconds of the fight's
/// clock: the result popup opens as the fight's end opens it.
constexpr const char* FIGHT_THE_FIRST_OPPONENT = "tap challengeBtn";
constexpr const char* PLAY_THE_ARENA_FIGHT = "thawed 20";
/// The first boss raid's fight, which ends as the journey's player falls, a little before its result's own
/// countdown would leave it.
constexpr const char* PLAY_THE_BOSS_RAID = "thawed 31";
/// The stage ranking's first player, whose sheet offers a practice fight that the journey's player loses
/// within a few seconds of the fight's clock.
constexpr const char* VIEW_THE_FIRST_RANKED = "tap UIRankingInfoPopupSlot/rankObj/_buttonDetail";
constexpr const char* PLAY_THE_DUEL = "thawed 9";
/// The server arena's ticket, which pays a fight once the day's free tries are spent.
constexpr int64_t SERVER_ARENA_TICKET = 20239;
/// More than the walk's openings of the result, each a fight of its own, spend past the free tries.
constexpr int64_t SERVER_ARENA_TICKETS_GIVEN = 60;

/// The new contents seen, and tickets for every fight that the walk of the arena's result plays.
void GiveServerArenaTickets() {
    RefusalWorld::SeeTheNewContents();
    RefusalWorld::GiveCounted(SERVER_ARENA_TICKET, SERVER_ARENA_TICKETS_GIVEN);
}

/// The results of fights played to their end, each opened as the fight's end opens it, for the journey's
/// player.
const std::vector<ScreenGroup> RESULT_POPUP_GROUPS = {
    {"arena_result",
     {{"arena result",
       {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
        "tap _serverArena/_body/_enterBtn", "wait 3", FIGHT_THE_FIRST_OPPONENT, PLAY_THE_ARENA_FIGHT,
        "wait 1"},
       "/UIArenaResultPopup/"}},
     GiveServerArenaTickets},
    {"boss_raid_result",
     {{"boss raid result",
       {OPEN_THE_MAP, "wait 2", "tap RaidBtn", "wait 3", "tap EnterBtn", PLAY_THE_BOSS_RAID, "wait 1"},
       "/UIBossRaidResultPopup/"}},
     RefusalWorld::SeeTheNewContents},
    {"duel_result",
     {{"duel result",
       {OPEN_QUICK_MENU, "wait 1", "tap text=Rankings", "wait 3", VIEW_THE_FIRST_RANKED, "wait 3",
        "tap _buttonPVP", PLAY_THE_DUEL, "wait 1"},
       "/UIPvpResultPopup/"}},
     RefusalWorld::SeeTheNewContents},
};

/// A gate of the player's own server in the labyrinth, the first that its map lays out, whose empty places
/// take a soul.
const std::vector<std::string> OWN_GATE_ROUTE = {"open UIDemonTownPanel",
                                                 "wait 2",
                                                 "tap UIDemonTownPanel/labyrinth",
                                                 "wait 3",
                                                 "tap ViewLabyrinthGateSlot[2]/_buttonGate",
                                                 "wait 2"};

/// The town built, and a soul sent on an expedition from the first empty place of the player's own gate.
void SendASoulFromTheOwnGate() {
    FindATownToInvade();
    RefusalWorld::SendASoulOnAnExpedition(OWN_GATE_ROUTE);
}

/// The town built and raided now, whose news of its opening the player has seen.
void RaidTheTownWithItsNewsSeen() {
    RefusalWorld::RaidTheTown();
    SeeTheTownNews();
}

/// How long the effect given lasts on the fight's clock, which the walks stop: longer than any walk.
constexpr float EFFECT_SECONDS = 3600;

/// An effect on the player, as a skill used in the fight beside the main view starts one: the first that the
/// effects' table describes.
void StartAnEffect() {
    const auto effects = TableManager::EffectInfoTable().Keys();
    ASSERT_FALSE(effects.empty()) << "no effect that the table describes";
    UserInfoManager::Instance().Effects().AddPlayerEffect(effects.front(), 1, EFFECT_SECONDS);
}

/// The popups of the town and of the main view that open over others, for the late player given what each
/// opens on: the labyrinth's gates of the player's own server, the look that a mail brings, the town's raid
/// under way, the effects on the player in a fight, and the offer at the training's end.
const std::vector<ScreenGroup> TOWN_AND_FIGHT_POPUP_GROUPS = {
    {"own_labyrinth_gate",
     {
         {"own labyrinth gate", OWN_GATE_ROUTE},
         {"gate's battles", Extended(OWN_GATE_ROUTE, {"tap _buttonGateBattle", "wait 2"})},
         {"souls for an expedition",
          Extended(OWN_GATE_ROUTE, {"tap ViewLabyrinthGateSoulSlot/_buttonSelectSoul", "wait 2"})},
     },
     FindATownToInvade},
    // The soul on its expedition opens its equipment from the gate, and from the labyrinth's main slot.
    {"labyrinth_expedition",
     {
         {"expedition from its gate",
          Extended(OWN_GATE_ROUTE, {"tap ViewLabyrinthGateSoulSlot/_buttonSelectSoul", "wait 2"})},
         {"expedition from the labyrinth",
          {"open UIDemonTownPanel", "wait 2", "tap UIDemonTownPanel/labyrinth", "wait 3",
           "tap _viewLobbyExplorationMainSoulSlot", "wait 2"}},
     },
     SendASoulFromTheOwnGate},
    {"mailed_look",
     {{"mailed look", {OPEN_QUICK_MENU, "tap text=Mail", "wait 1"}, "UIMailInfoPopupSlot/ItemSlot"}},
     RefusalWorld::MailASpecialLook},
    // The thief on the lumber mill tells of the raid under way.
    {"raided_town",
     {{"town's raid", {"open UIDemonTownPanel", "wait 2", "tap lumberMill/_buttonThief", "wait 2"}}},
     RaidTheTownWithItsNewsSeen},
    // The effects' icons beside the fight open the popup, as the walk does.
    {"fight_effects", {{"fight's effects", {"open UIEffectInfoPopup", "wait 1"}}}, StartAnEffect},
    // The offer at the training's end opens as its end opens it, over the shop's offers.
    {"training_offer",
     {{"training's end offer", {"open UITrainingMissionInfoPanel", "wait 1"}}},
     FinishTheTrainingAndCheckIn},
};

/// How many crafts the walk of the crafting's stop at a wish pays for: one for each opening of the stop,
/// which runs the auto crafting until a wish is met again, and many more for the crafts between.
constexpr int RETRY_CRAFTS_GIVEN = 200;
/// As many wishes as the crafting's options offer rows, each met by any roll of its stat.
constexpr size_t CRAFTING_WISHES = 3;
constexpr int LOWEST_WISHED_GRADE = 1;

/// A piece crafted once, the stats that it rolled wished for at the lowest grade, and the monster eyes for
/// many crafts, so that the auto crafting stops at once on the wish met and asks whether to craft again.
void WishForThePiecesStats() {
    GiveAPiece();
    auto& user = UserInfoManager::Instance();
    const UserEquipmentInfo* piece = user.Equipment().GetUserEquipmentList().front();
    ASSERT_TRUE(user.Crafting().CraftEquipmentOption(piece->DBKey)) << "the piece does not craft";
    std::vector<CraftingOptionData> wishes;
    for (const int64_t statId : piece->CraftingStatIdList) {
        const CraftingStatInfoData* row = TableManager::CraftingStatInfoTable().TryGetValue(statId);
        if (row && wishes.size() < CRAFTING_WISHES) {
            wishes.push_back({.Type = row->StatType, .Grade = LOWEST_WISHED_GRADE});
        }
    }
    ASSERT_FALSE(wishes.empty()) << "the piece rolled no stat";
    CommonGame::SaveCraftingOptionList(wishes);
    RefusalWorld::GiveCounted(GameVariables::MonsterEyeId,
                              int64_t{RETRY_CRAFTS_GIVEN} * CraftingRules::GetCraftingCost(piece->ItemId));
}

/// How many awakenings the walk of an awakening's slot pays for: more than all its taps on the awakening.
constexpr int AWAKENINGS_GIVEN = 25;

/// A whole beast demon with the collection that it clears, and the price of as many awakenings at every
/// grade.
void GiveABeastDemonToAwaken() {
    GrowthSetUps::GiveABeastDemon();
    RefusalWorld::LoadTheBeastDemonsWithTheirCollection();
    std::map<int64_t, int64_t> prices;
    for (const vantel::BeastDemonAwakeningData& row : SharedData().beastDemonAwakeningData.Rows()) {
        int64_t& price = prices[row.awakeningCurrencyKey];
        price = std::max(price, int64_t{row.awakeningCurrencyAmount} * AWAKENINGS_GIVEN);
    }
    for (const auto& [currency, price] : prices) {
        RefusalWorld::GiveCounted(currency, price);
    }
}

/// The grade of the pieces whose making the game announces with a popup of its own.
constexpr int ANNOUNCED_PIECE_GRADE = 6;
/// How many pieces of that grade the walk of the announcement pays for: one for each opening of it.
constexpr int ANNOUNCED_PIECES_GIVEN = 25;

bool IsMaterialOf(int64_t itemId, const ManufactureRules::Materials& materials) {
    return std::ranges::find(materials, itemId, &ManufactureRules::Material::itemId) != materials.end();
}

/// The materials of the first weapon of the announced grade, as many times over as the walk makes one, and
/// none of the other weapons' own, so that it alone can be made and heads the weapons' list.
void GiveTheMaterialsOfAnAnnouncedPiece() {
    const auto isWeapon = [](const ManufactureInfoData& row, bool isAnnounced) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row.Id);
        return row.Show && item && item->Type == ItemType::WEAPON &&
               (item->Grade == ANNOUNCED_PIECE_GRADE) == isAnnounced;
    };
    const auto& recipes = TableManager::ManufactureInfoTable().Values();
    const auto recipe = std::ranges::find_if(recipes, [&](const auto& row) { return isWeapon(row, true); });
    ASSERT_NE(recipe, recipes.end()) << "no weapon of the announced grade is made";
    const ManufactureRules::Materials materials = ManufactureRules::GetManufactureMaterials((*recipe).Id);
    for (const ManufactureInfoData& other : recipes) {
        if (!isWeapon(other, false)) {
            continue;
        }
        for (const ManufactureRules::Material& material :
             ManufactureRules::GetManufactureMaterials(other.Id)) {
            if (material.itemId != 0 && !IsMaterialOf(material.itemId, materials)) {
                RefusalWorld::Give(material.itemId, 0);
            }
        }
    }
    EquipmentRules& equipment = UserInfoManager::Instance().Equipment();
    for (const ManufactureRules::Material& material : materials) {
        if (material.itemId == 0) {
            continue;
        }
        if (!equipment.IsEquipmentItemType(material.itemId)) {
            RefusalWorld::AddCounted(material.itemId, material.count * ANNOUNCED_PIECES_GIVEN);
            continue;
        }
        for (int given = 0; given < ANNOUNCED_PIECES_GIVEN; ++given) {
            equipment.AddEquipment(material.itemId, material.upgrade, LogSourceType::none);
        }
    }
}

/// How many stamina potions the walk of their use gives: more than one, so that the count to use moves.
constexpr int64_t STAMINA_POTIONS_GIVEN = 3;

/// A soul tired from an expedition, and potions to restore it.
void GiveATiredSoulWithPotions() {
    RefusalWorld::GiveATiredSoul();
    RefusalWorld::GiveCounted(UIExpeditionInfoPopup::STAMINA_POTION_ITEM_ID, STAMINA_POTIONS_GIVEN);
}

/// How many enchants of the first orb the walk of their result pays for: one for each opening of it.
constexpr int ORB_ENCHANTS_GIVEN = 40;

/// The orbs open, the first orb with enchants left for every opening of their result, and their price.
void GiveAnOrbToEnchant() {
    GrowthSetUps::OpenOrbs();
    RefusalWorld::SetTheOrbTries(ORB_ENCHANTS_GIVEN);
    const vantel::OrbUpgradeData& row = SharedData().orbUpgradeData.Rows().front();
    RefusalWorld::GiveCounted(row.priceCurrencyId, int64_t{row.priceCurrencyAmount} * ORB_ENCHANTS_GIVEN);
}

const std::vector<ScreenGroup> ITEM_POPUP_GROUPS_2 = {
    // The opponents' list sells arena tickets.
    {"arena_ticket_purchase",
     {{"arena ticket purchase",
       {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Arena", "wait 3",
        "tap _serverArena/_body/_enterBtn", "wait 3", "tap _ticketPurchase", "wait 1"}}},
     RefusalWorld::SeeTheNewContents},
    {"rune_bulk_selection",
     {{"a rune of the bulk upgrade",
       {"tap tabItem", "tap text=Runes", "tap UpgradeAllBtn", "tap ListView/UIRuneSlot", "wait 1"}}},
     GiveRingsToUpgradeInBulk},
    {"awakening_slot",
     {{"beast demon awakening slot",
       FromTheBeastDemons({"tap _beastDemonListView/ViewBeastDemonSlot",
                           "tap UIBeastDemonInfoPopup/_buttonAwakening",
                           "tap UIBeastDemonAwakeningPanel/ViewBeastDemonAwakeningEffectSlot"})}},
     GiveABeastDemonToAwaken},
    {"crafting_retry",
     {{"crafting stopped at a wish",
       Extended(FromThePiece("CraftingBtn"),
                {"tap AutoCraftingBtn", "tap UIAutoCraftingConfirmPopup/startBtn", "wait 3"})}},
     WishForThePiecesStats},
    // The weapons' tab lists first what can be made; one piece is made at a time, and announced behind its
    // result.
    {"announced_piece",
     {{"a piece of the announced grade made",
       {"tap tabItem", "tap text=Manufacture", "wait 1", "tap UIItemViewManufactureSlot/ManufactureBtn",
        "wait 1", "tap ManufactureBtnSet/countZero", "tap ManufactureBtnSet/countOne",
        "tap ManufactureBtnSet/ManufactureBtn", "wait 2", "tap UIBulkUpgradeResultPopup/ButtonRow/confirmBtn",
        "wait 1"}}},
     GiveTheMaterialsOfAnAnnouncedPiece},
    // The souls' panel opens as the menu's entry does, as the entry lies below the menu's frame.
    {"soul_stamina_potions",
     {{"stamina potions of a soul",
       {"open UISoulInventoryPanel", "wait 2", "tap ViewSoulSlot", "wait 1", "tap _buttonExpeditionDetail",
        "wait 2", "tap _uiButtonRecovery", "wait 1"}}},
     GiveATiredSoulWithPotions},
    // Each opening enchants the first orb again, which holds a try for every one.
    {"orb_enchanted",
     {{"an orb enchanted",
       {OPEN_QUICK_MENU, "wait 1", SCROLL_THE_MENU_DOWN, "wait 1", "tap text=Orbs", "wait 2",
        "tap ViewOrbSlot", "wait 1", "tap UIOrbInfoPopup/_buttonUpgrade", "wait 1",
        "tap UIOrbEnchantPopup/_buttonUpgrade", "tap UIConfirmPopup/BtnList/first", "wait 2"}}},
     GiveAnOrbToEnchant},
};

/// The groups of the item popups whose screens open past the late player's stages, walked for the journey's
/// player.
const std::set<std::string> JOURNEY_ITEM_POPUP_GROUPS = {"arena_ticket_purchase", "awakening_slot"};

/// The first clears of the stages that start the first starter package and every instant package, as the
/// fight records them, for a player past the training, whom alone the starter packages are offered. A walk
/// buys an offer each time it taps its button, which ends it, so it is given every one there is. The instant
/// offers, which a clear makes half a second later on the fight's clock that the walks stop, are made at
/// once.
void ClearTheStagesThatOfferPackages() {
    RefusalWorld::FinishTheTraining();
    const auto& starters = SharedData().starterPackageData;
    const auto first = std::ranges::find_if(
        starters, [](const vantel::StarterPackageData& row) { return row.purchasePackageCondition.empty(); });
    ASSERT_NE(first, starters.end()) << "no starter package that waits for no other";
    StageRules& stages = UserInfoManager::Instance().Stages();
    stages.AddClearStage((*first).stageClearCondition);
    for (const vantel::InstantPackageData& offer : SharedData().instantPackageData) {
        stages.AddClearStage(offer.goalValue);
        TriggerStageClearPackage(offer.goalValue);
    }
}

/// How long the discount of the ad removal runs from the walk's start: longer than any walk.
constexpr int AD_REMOVAL_DISCOUNT_MINUTES = 24 * 60;

/// The discount of the ad removal, running from now, as a level reached starts it for a player offered it.
void StartTheAdRemovalDiscount() {
    OfferRules& offers = UserInfoManager::Instance().Offers();
    const DateTime now = TimeManager::ServerTimeKstNow();
    offers.SetAdRemoveDiscountStartTime(now);
    offers.SetAdRemoveDiscountEndTime(now + TimeSpan::FromMinutes(AD_REMOVAL_DISCOUNT_MINUTES));
    offers.SetIsAdRemoveDiscountOn(true);
}

/// The popups that hold the player until answered, that open once, or only while an offer runs: the spirit's
/// blessing, which a device with the tracking prompt offers as the game loads, opened here as the loading's
/// end opens it, and whose confirmation asks that prompt; the reward of time away, which its side button
/// claims once for each time away, so the route comes back from two hours away before each opening; the
/// starter and instant packages that first clears start, by their side buttons; the price of the fishing
/// event's pass; and the ad removal's discount, by its pass.
const std::vector<ScreenGroup> HELD_AND_OFFERED_GROUPS = {
    {"held_prompts",
     {
         {"spirit blessing", {"prompt on", "open UISpiritBlessingPopup", "wait 1"}},
         {"tracking prompt", {"prompt on", "open UITrackingPromptPopup", "wait 1"}},
     }},
    {"time_away",
     {{"offline reward",
       {"away 120", "restart", "enter", "thawed 5", "reach OfflineRewardObj 30", "tap OfflineRewardObj",
        "until UIOfflineRewardPopup 10", "wait 1"}}}},
    {"first_clears",
     {
         {"instant package", {"side button instantPackageIcon", "wait 1"}},
         {"starter package", {"side button starterPackageIcon1", "wait 1"}},
     },
     ClearTheStagesThatOfferPackages},
    // The fishing event runs past the training; each track of its pass asks its price before it is bought.
    {"fishing_pass",
     {
         {"fishing expert pass",
          {"open UIFishingEventPanel", "wait 2", "tap passTab", "wait 1", "offered tracks/expert/buy",
           "wait 1"}},
         {"fishing master pass",
          {"open UIFishingEventPanel", "wait 2", "tap passTab", "wait 1", "offered tracks/master/buy",
           "wait 1"}},
     },
     RefusalWorld::FinishTheTraining},
    // The passes' own walk is the new player's; this one taps only their buttons, the ad pass's among them.
    {"ad_removal_discount",
     {{"passes with the ad removal's discount", {"open UISeasonPassPopup", "wait 1"}, "_buttonEnter"}},
     StartTheAdRemovalDiscount},
};

/// The earring of the late player that has inherited to its limit, whose limit the walk breaks.
UserRuneInfo& EarringAtItsLimit() {
    UserInfoManager& player = UserInfoManager::Instance();
    for (UserRuneInfo* rune : player.RuneEquipment().GetUserRuneList(RuneType::EAR_RING)) {
        if (player.RuneInheritance().GetInheritLevel(rune->DBKey) >= GameVariables::MaxRuneInheritLevel) {
            return *rune;
        }
    }
    throw KeyNotFoundError("No earring has inherited to its limit.");
}

/// The break level of an earring whose limit is yet to be broken.
constexpr int UNBROKEN = 0;

/// The earring's limit unbroken, after as many failed tries as make the next one sure, with the materials of
/// that try held: every opening of the result breaks the limit anew, and shows the same.
void MakeTheLimitBreakSure() {
    UserRuneInfo& earring = EarringAtItsLimit();
    const vantel::AccessoryLimitBreakData& first = SharedData().accessoryLimitBreakData.Clamped(0);
    earring.BreakLevel = UNBROKEN;
    earring.LimitBreakTryCount = first.maxTryCount;
    UserInfoManager::Instance().Services().Save(LocalSaveDataType::RUNE);
    const OrderedMap<int64_t, Decimal> price = GameExtensions::SumCountsByItem(
        GameExtensions::GetMailBundleDtoArrayById(first.materialMailbundleId));
    for (const auto& [itemId, count] : price) {
        RefusalWorld::GiveCounted(itemId, count.ToInt64());
    }
}

/// The earring inherited to its limit, and its limit break made sure.
void InheritAnEarringToASureLimitBreak() {
    InheritAnEarringToItsLimit();
    MakeTheLimitBreakSure();
}

/// The route to an earring's limit break, from its inheritance tab, whose button offers the break.
const std::vector<std::string> TO_AN_EARRINGS_LIMIT_BREAK =
    Extended(TO_AN_EARRINGS_INHERITANCE,
             {"tap InheritBtn", "wait 1", "tap UIAccessoryLimitBreakPopup/_buttonConfirm", "wait 2"});

/// The golem's grade whose last level the walk of its promotion promotes from: the first awakened.
constexpr int PROMOTED_GOLEM_GRADE = 1;

/// The golem at its first grade's last level, its promotion sure and paid for, at each opening.
void MakeTheGolemsPromotionSure() {
    RefusalWorld::MakeTheGolemsPromotionSure(PROMOTED_GOLEM_GRADE);
}

/// The town's news seen, and the golem's promotion made sure.
void SeeTheTownWithASureGolemPromotion() {
    MakeTheGolemsPromotionSure();
    SeeTheTownNews();
}

/// The magic laboratory's enter button promotes a golem at its grade's last level; the result shows after
/// the charge's and the outcome's effects.
const std::vector<std::string> TO_THE_GOLEMS_PROMOTION = {"open UIDemonTownPanel",
                                                          "wait 2",
                                                          "tap UIDemonTownPanel/magicLaboratory",
                                                          "wait 2",
                                                          "tap DemonTownBuildingMagicLaboratory/enterButton",
                                                          "wait 4"};

/// The news that the walk of the contents' announcement sees at each opening of the adventure map.
constexpr ContentsOpenType ANNOUNCED_CONTENT = ContentsOpenType::BOSS_RAID;

/// The boss raid's news unseen, as for a player who has just reached it, so that the adventure map announces
/// it as it opens.
void UnseeTheBossRaidsNews() {
    UserInfoManager& player = UserInfoManager::Instance();
    std::erase(player.Records().userSubDataInfo.IsShowContentsOpenPopupList, ANNOUNCED_CONTENT);
    player.Services().Save(LocalSaveDataType::SUB_DATA);
}

/// The news of the contents open seen, but for the boss raid's.
void SeeTheNewsButTheBossRaids() {
    RefusalWorld::SeeTheNewContents();
    UnseeTheBossRaidsNews();
}

/// The seconds of the battle field's day left to each opening's fight, the day's last: a few, so that it ends
/// by the clock, whatever the monster and the player's power.
constexpr int BATTLE_FIELD_SECONDS_LEFT = 5;

/// The battle field's day begun again at its last entry, with a few seconds left and no monster fought.
void BeginTheBattleFieldDay() {
    RefusalWorld::BeginTheBattleFieldDayWith(BATTLE_FIELD_SECONDS_LEFT);
}

/// The battle fields' monsters stay the day, and the day's fights begin again.
void KeepTheMonstersForTheDaysFights() {
    RefusalWorld::KeepTheBattleFieldsMonsters();
    BeginTheBattleFieldDay();
}

/// The first monster of the battle field entered from its sheet and fought at once, as the clock runs: a
/// still clock spends the fight's allowance of pause. The soul walks in, fights the day's seconds out, and
/// the server takes the fight's end before the result shows, which closes itself after its own seconds.
std::vector<std::string> ToTheBattleFieldsResult() {
    std::vector<std::string> steps = OPEN_THE_BATTLE_FIELDS;
    steps.insert(steps.end(), {ENTER_THE_BATTLE_FIELD, "wait 3", VIEW_THE_FIRST_MONSTER, "wait 2",
                               "tap UIBattleFieldMonsterDetailPanel/EnterBtn",
                               "tap UIConfirmPopup/BtnList/first", "thawed 24"});
    return steps;
}

/// The ego dungeon's result stays this long on the device's clock, which runs on through an opening's looks
/// and taps while the fight's clock stands still: longer than any opening takes.
constexpr float EGO_DUNGEON_RESULT_SECONDS = 600;

/// The ego dungeon's first level, to be won again at each opening: the backend's tables ease its monsters
/// and hold its result, and no level is cleared.
void OpenTheEgoDungeonsFirstLevelAgain() {
    RefusalWorld::EaseTheEgoDungeonsFirstLevel(EGO_DUNGEON_RESULT_SECONDS);
    RefusalWorld::ForgetTheEgoDungeonsClears();
}

/// The ego dungeon's challenge enters its first level as the clock runs, in the automatic run that the
/// dungeon always is: the soul walks in and wins, and the server takes the clear before the result shows.
const std::vector<std::string> TO_THE_EGO_DUNGEONS_CLEAR = {OPEN_THE_TOWERS,
                                                            "wait 2",
                                                            EGO_DUNGEON_TAB,
                                                            "wait 2",
                                                            "tap _buttonEgoDungeonChallenge",
                                                            "tap UIConfirmPopup/BtnList/first",
                                                            "thawed 12"};

/// The results of what a route's last tap draws by chance or fights anew, and the news that an opening
/// announces once, each opening set again to the same state: the limit break of the late player's earring,
/// made sure; the promotion of the golem, made sure; the battle field's fight, on a day begun again; the
/// news of the boss raid, unseen; and the ego dungeon's first level, for the journey's player, uncleared.
const std::vector<ScreenGroup> LAST_POPUP_GROUPS = {
    {"earring_limit_broken",
     {{"an earring's limit broken", TO_AN_EARRINGS_LIMIT_BREAK, "/UIBulkAccessoryLimitBreakResultPopup/"}},
     InheritAnEarringToASureLimitBreak,
     false,
     MakeTheLimitBreakSure},
    {"golem_promoted",
     {{"the golem promoted", TO_THE_GOLEMS_PROMOTION, "/UIBulkGolemEvolutionlResultPopup/"}},
     SeeTheTownWithASureGolemPromotion,
     false,
     MakeTheGolemsPromotionSure},
    {"battle_field_result",
     {{"the battle field's result", ToTheBattleFieldsResult(), "/UIBattleFieldResultPopup/"}},
     KeepTheMonstersForTheDaysFights,
     false,
     BeginTheBattleFieldDay},
    {"boss_raid_news",
     {{"the boss raid's news", {"tap AdventureMapBtn/button", "thawed 1"}, "/UIContentsOpenPopup/"}},
     SeeTheNewsButTheBossRaids,
     false,
     UnseeTheBossRaidsNews},
    {"ego_dungeon_clear",
     {{"the ego dungeon's clear", TO_THE_EGO_DUNGEONS_CLEAR, "/UIBulkStageMoveResultPopup/"}},
     OpenTheEgoDungeonsFirstLevelAgain,
     false,
     OpenTheEgoDungeonsFirstLevelAgain},
};

const std::vector<std::string> SKILL_STONES_ROUTE = {"tap tabSkill", "tap SkillStoneBtn", "wait 1"};

/// The growths that open with the later stages, for a player who has come that far: each walked apart, as
/// its screens hold many controls.
const std::vector<ScreenGroup> GROWTH_GROUPS = {
    {"skill_stones", {{"skill stones", SKILL_STONES_ROUTE}}},
    // The stones held, apart, as the panel's other buttons are walked above.
    {"held_skill_stones",
     {{"skill stones held", SKILL_STONES_ROUTE, "/SlotListView/"}},
     GrowthSetUps::OpenSkillStones},
    {"special_equipment", {{"special equipment", {"tap tabItem", "tap SpecialEquipmentBtnObj", "wait 1"}}}},
    // The souls' panel opens as the menu's entry does, as the entry lies below the menu's frame.
    {"demon_growths",
     {
         {"demon wings",
          {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[1]", "tap _buttonDemonWing", "wait 1"}},
         {"demon ego",
          {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[2]", "tap _buttonDemonEgo", "wait 1"}},
     }},
    {"wings",
     {{"wings held", {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[1]", "wait 1"}}},
     RefusalWorld::GiveAWing},
    {"orbs", {MenuEntries({"Orbs"})}, GrowthSetUps::OpenOrbs},
    {"character_growths",
     {
         {"traits", {"tap tabCharacter", "tap traitBtn", "wait 1"}},
         {"aides", {"tap tabCharacter", "tap aideBtn", "wait 1"}},
         {"soldiers", {"tap tabCharacter", "tap soldierBtn", "wait 1"}},
     }},
};

constexpr const char* SHOWN_FOR_ITSELF = "it shows what the popup is about, and its screen gives it no tap";
constexpr const char* COMPANION_SOCKET =
    "a socket of a companion not held, or beyond its orb count, is drawn empty or closed";
constexpr const char* ALREADY_SO = "it chooses what is already chosen";
constexpr const char* COUNT_AT_BOUND =
    "the count stays within what the player can pay for, which it is already at";
constexpr const char* OWN_PLACE =
    "the player's own place is drawn with no tap; the rows above open the others' details";
constexpr const char* SOLDIER_WEARS_NOTHING =
    "an empty position has no tap; the walk's soldier wears nothing";
constexpr const char* ONE_PIECE_ARROW =
    "with the one piece held the arrows are drawn off, and a step past the list's end keeps the piece";
constexpr const char* MATERIAL_NEEDED =
    "the material that the growth spends is drawn with its count and no tap";
constexpr const char* AT_LEAST_COUNT = "the count starts at its least, which it cannot go below";
constexpr const char* NO_OPTION_TO_LOCK = "a slot without a rolled option cannot be locked";
constexpr const char* NO_JACKPOT_WINNER = "a day without a jackpot winner is drawn locked and takes no tap";
constexpr const char* BOSS_DOLL_WEARS_NOTHING =
    "an empty position has no tap; the walk's boss dolls wear nothing";

/// Buttons that are meant to show nothing, in the state that the walk finds them, by the end of their path,
/// with why.
const std::map<std::string, std::string> ACCEPTED_NO_OPS = {
    {"UICharacterInfoPopup/Row/CharacterIcon", SHOWN_FOR_ITSELF},
    {"UIAbilityInfoPopup/Row/CharacterIcon", SHOWN_FOR_ITSELF},
    {"labyrinthPanel/season/souls/_viewLobbyExplorationMainSoulSlot",
     "without an expedition the main slot only marks it; a soul is sent from a gate's empty slot"},
    {"ViewLabyrinthGateSoulSlot/_goSubSoulWrap/ViewExpeditionSoulSlot",
     "an empty expedition slot's sub-souls are drawn with no tap; its plus sends the main soul first"},
    {"UICharacterViewPromotionSlot/Icon", "a promotion's portrait is drawn with no tap"},
    {"UIShockTroopPanel/windowArea/windowBody/Stack/selectPage/Row/searchButton",
     "a search without a name lists again the troops that the page opened with"},
    {"UISkillInfoPopup/Row/SkillIcon", SHOWN_FOR_ITSELF},
    {"UIDollInfoPopup/Row/DollSlot", SHOWN_FOR_ITSELF},
    {"UIBossDollInfoPanel/windowArea/windowBody/pages/infoPage/Row/DollSlot", SHOWN_FOR_ITSELF},
    {"UIItemInfoPopup/Box/InfoPage/ItemSlot", SHOWN_FOR_ITSELF},
    {"UIManufactureInfoPopup/Row/ItemSlot", SHOWN_FOR_ITSELF},
    {"UISpecialEquipmentInfoPopup/Row/Column/Row/EquipmentSlot", SHOWN_FOR_ITSELF},
    {"UISkillStoneInfoPopup/Row/SkillStoneSlot", SHOWN_FOR_ITSELF},
    {"UIAwakeningReplacePopup/Row/Column/_leftEffectSlot", SHOWN_FOR_ITSELF},
    {"UIAwakeningReplacePopup/Row/Column/_rightEffectSlot", SHOWN_FOR_ITSELF},
    {"UIBulkUpgradeRuneSelectionPopup/Row/Column/Rect/RuneSlot", SHOWN_FOR_ITSELF},
    {"UIBulkOrbUpgradeResultPopup/RootItemSlot/UIItemSlot", SHOWN_FOR_ITSELF},
    {"UIGuildBossRaidResultPopup/RewardObj/TrsUIItemSlotHolder/UIItemSlot", SHOWN_FOR_ITSELF},
    {"UIBulkAccessoryLimitBreakResultPopup/Box/_goResultWrap/_uIRuneSlotResult", SHOWN_FOR_ITSELF},
    {"UITraitInfoPanel/windowArea/windowBody/Row/TraitSlot", SHOWN_FOR_ITSELF},
    {"UITraitInfoPanelSlot/t0#11", ALREADY_SO},
    {"UISoldierInfoPanel/windowArea/windowBody/Column/CommonPage/Row/LeftEquipmentSlot",
     SOLDIER_WEARS_NOTHING},
    {"UISoldierInfoPanel/windowArea/windowBody/Column/CommonPage/Row/RightEquipmentSlot",
     SOLDIER_WEARS_NOTHING},
    {"UISpecialEquipmentInfoPopup/Row/Column/Row/MaterialSlot",
     "the material that the next step asks for is drawn with its count and no tap"},
    {"UIAddSocketPopup/Row/MaterialSlot", MATERIAL_NEEDED},
    {"UIBulkUpgradeRunePopup/places/UIRuneSlot",
     "a place shows a rune that the upgrade takes, with no tap; the list below chooses them"},
    {"UIEquipmentInfoPopup/Row/UpgradePage/UpgradeEquipmentSlot", SHOWN_FOR_ITSELF},
    {"UIEquipmentInfoPopup/Row/UpgradePage/Column/Row/UpgradeMaterialSlot", MATERIAL_NEEDED},
    {"UIEquipmentInfoPopup/Row/leftArrow", ONE_PIECE_ARROW},
    {"UIEquipmentInfoPopup/Row/rightArrow", ONE_PIECE_ARROW},
    {"UICraftingEquipmentPopup/Row/Column/EquipmentSlot", SHOWN_FOR_ITSELF},
    {"UIAutoCraftingConfirmPopup/defaultRuleBtn", ALREADY_SO},
    {"UIBulkEnchantPopup/chosenRow/UIEquipmentSlot",
     "an empty place of the chosen row has no tap; a piece chosen there leaves the row by its tap"},
    {"UIBlessedEquipmentUpgradePopup/Row/MaterialSlot", MATERIAL_NEEDED},
    {"UIRuneInfoPopup/InheritPage/Row/Column/Rect/InheritRuneSlot", SHOWN_FOR_ITSELF},
    {"UIEquipmentInfoPopup/Row/DefaultPage/DefaultItemSlot", SHOWN_FOR_ITSELF},
    {"UICollectionEquipmentInfoPopup/Row/DefaultPage/DefaultItemSlot", SHOWN_FOR_ITSELF},
    {"UIArtifactInfoPopup/Rect/ArtifactSlot", SHOWN_FOR_ITSELF},
    {"UIPolishingArtifactResultPopup/RootFx/Slot", SHOWN_FOR_ITSELF},
    {"UIExchangeConfirmPopup/Row/EquipmentSlot", SHOWN_FOR_ITSELF},
    {"UIDropInfoPopup/ItemListView/scrollContent/ListRow/ItemSlot", "a stage's drops are listed with no tap"},
    {"UIMissionInfoPanelSlot/ItemSlot", "a mission's reward is drawn with no tap; its button receives it"},
    {"UIDarkPowerAcquirePopup/PassiveSlot", SHOWN_FOR_ITSELF},
    {"UIUserPassiveInfoPopupSlot/slot", "a passive's row only describes it"},
    {"UICharacterInfoPopup/wornRow/UIEquipmentSlot", "the pieces worn are drawn with no tap"},
    {"UIEnemyCharacterInfoPopup/Row/CharacterIcon", SHOWN_FOR_ITSELF},
    {"UISoulInfoPopup/Row/Box/_selectSlot", SHOWN_FOR_ITSELF},
    {"UIWingInfoPopup/Row/Box/_selectSlot", SHOWN_FOR_ITSELF},
    {"UIEgoInfoPopup/Row/Box/_selectSlot", SHOWN_FOR_ITSELF},
    {"UIOrbInfoPopup/Row/_selectOrbSlot", SHOWN_FOR_ITSELF},
    {"UICraftingOrbPopup/Row/_selectOrbSlot", SHOWN_FOR_ITSELF},
    {"UIOrbEnchantPopup/Row/_selectOrbSlot", SHOWN_FOR_ITSELF},
    {"UIServerRandomBoxInfoPopUp/Row/_itemSlot", SHOWN_FOR_ITSELF},
    {"UICarriageInfoPopup/Row/Box/_selectSlot", SHOWN_FOR_ITSELF},
    {"UIBeastDemonInfoPopup/Row/Box/_selectBeastDemonSlot", SHOWN_FOR_ITSELF},
    {"UIBeastDemonPieceInfoPopup/Box/_pieceSlot", SHOWN_FOR_ITSELF},
    {"UIBulkBeastDemonResultPopup/Box/_viewBeastDemonSlot", SHOWN_FOR_ITSELF},
    {"UIBeastDemonInfoPromotePopup/Row/Box/_mainSlot", SHOWN_FOR_ITSELF},
    {"UIBeastDemonInfoPromotePopup/materials/ViewBeastDemonSlot",
     "a slot shows what it asks for or holds; its beast demon is chosen and freed in the list below"},
    {"ViewBeastDemonSummonChanceSlot/cards/ViewBeastDemonSlot", "the chances show each kind with no tap"},
    {"ViewBeastDemonCombineTreeListSlot/ViewBeastDemonSlotLeft", "the combination table only describes"},
    {"ViewBeastDemonCombineTreeListSlot/ViewBeastDemonSlotRight", "the combination table only describes"},
    {"ViewBeastDemonCombineTreeListSlot/ViewBeastDemonSlotResult", "the combination table only describes"},
    {"ViewBeastDemonCombineListSlot/materials/ViewBeastDemonSmallSlot",
     "a set to combine is drawn with no tap; its button combines them all"},
    {"ViewBeastDemonCombineListSlot/ViewBeastDemonSlotResult",
     "a set to combine is drawn with no tap; its button combines them all"},
    {"UIBeastDemonPromotePanel/windowArea/windowBody/Stack/_goMaterial/materials/ViewBeastDemonSlot",
     "a slot shows what it asks for or holds; its beast demon is chosen and freed in the list below"},
    {"UIBeastDemonInfoPopup/body/scrollContent/awakenings/ViewBeastDemonAwakeningEffectSlot",
     "the slots are drawn with no tap; the awakening button opens them"},
    {"UIBeastDemonInfoPopup/body/scrollContent/orbs/ViewOrbSlot",
     "a socket beyond the beast demon's orb count is drawn closed"},
    {"UISoulInfoPopup/Row/orbs/ViewOrbSlot", COMPANION_SOCKET},
    {"UIWingInfoPopup/Row/orbs/ViewOrbSlot", COMPANION_SOCKET},
    {"UIEgoInfoPopup/Row/orbs/ViewOrbSlot", COMPANION_SOCKET},
    {"UICarriageInfoPopup/Row/orbs/ViewOrbSlot", COMPANION_SOCKET},
    {"_slotListView/scrollContent/ViewBeastDemonAwakeningEffectSlot",
     "a locked slot says the stars that open it"},
    {"UIBeastDemonInfoPopup/Row/rightBtn",
     "the next beast demon may be another of the same kind, drawn alike"},
    {"UIBeastDemonAwakeningPanel/windowArea/windowBody/Stack/Row/rightBtn",
     "the next beast demon may be another of the same kind, drawn alike"},
    {"UIDemonPowerLevelInfoPopup/Row/Column/_currentSlot",
     "the level that the companion has is drawn with no tap"},
    {"UIDemonPowerLevelInfoPopup/Row/Column/_nextSlot", "the level chosen to look at is drawn with no tap"},
    {"UIExpeditionInfoPopup/Row/_viewSoulSlot", "the soul on its expedition is drawn with no tap"},
    {"UIExpeditionSoulEquipPopup/Row/_viewSoulSlot", "the soul on its expedition is drawn with no tap"},
    {"UIExpeditionSoulEquipPopup/_goRewardWrap/Row/_uIItemSlotBox",
     "the reward box is no item: its slot shows the box and its count, with no tap"},
    {"UIBeastDemonLevelInfoPopup/Row/Column/_currentSlot",
     "the star grade that the beast demon has is drawn with no tap"},
    {"UIBeastDemonLevelInfoPopup/Row/Column/_nextSlot",
     "the star grade chosen to look at is drawn with no tap"},
    {"UIEnemyCharacterInfoPopup/wornRow/UIEquipmentSlot", "another player's pieces are drawn with no tap"},
    {"UIEffectInfoPopup/Box/EffectListView/scrollContent/ListRow/EffectIcon",
     "an effect's icon only shows the effect that its name and description beside it tell of"},
    {"UIDollViewBossDollSlot/Stack/slotPage1/UIEquipmentSlot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot0/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot1/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot2/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot3/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot4/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot5/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot6/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"equipmentPage/Column/slotPage2/wideSlot7/Box/slot", BOSS_DOLL_WEARS_NOTHING},
    {"UIChangeBossDollAppearancePopup/SelectPage/SlotListView/scrollContent/ListRow/Column/pieces/"
     "UIEquipmentSlot",
     "a look's pieces are drawn with no tap; its info button tells of them"},
    {"UIRuneInfoPanel/windowArea/windowBody/DefaultPage/equipped/UIRuneSlot",
     "an empty rune position has no tap; the walk's players wear no rune"},
    {"SkillListView/scrollContent/UIBattleSkillSlot",
     "an open slot without a skill has nothing to use; the walk's players have equipped none"},
    {"UIAbilityInfoPopupSlot/OpenObj/lockBtn", NO_OPTION_TO_LOCK},
    {"UIBossDollInfoPanelAbilitySlot/OpenObj/Button", NO_OPTION_TO_LOCK},
    {"UIAdventurePanel/windowArea/windowBody/Row/_buttonLeft",
     "at the first difficulty the left arrow is drawn off, and a step below keeps the first"},
    {"UIMonsterRelationshipPanel/windowArea/windowBody/Row/Column/Row/CurMonsterRelationshipSlot",
     "the chosen card is drawn with no tap"},
    {"UIMonsterRelationshipPanel/windowArea/windowBody/Row/Column/Row/NextMonsterRelationshipSlot",
     "what the chosen card becomes is drawn with no tap"},
    {"UIFoodInfoPanel/windowArea/windowBody/InfoPageObj/Row/FoodSlot",
     "the chosen food is drawn with no tap"},
    {"scrollContent/IconPrefab#0", ALREADY_SO},
    {"UIPhantomInfoPanel/windowArea/windowBody/SlotListView/scrollContent/UIPhantomSlot#0", ALREADY_SO},
    {"UIMonsterRelationshipPanelSlot/cards/UIMonsterRelationshipSlot#0", ALREADY_SO},
    {"UIFoodInfoPanelSlot/Column/cards/UIFoodSlot#0", ALREADY_SO},
    {"_trsBigCategory/ViewAlchemyBigCategorySlot/_buttonSelect#0", ALREADY_SO},
    {"TrsCategoryListHolder/ViewAlchemyMiddleCategorySlot#0", ALREADY_SO},
    {"UIResetStatConfirmPopupSlot#0", ALREADY_SO},
    {"UIOptionPopupSlot/SelectObj/SelectLeftBtn#1", ALREADY_SO},
    {"UISelectGuildMarkPopup/rows/scrollContent/background/parts/UIGuildMarkIcon#5", ALREADY_SO},
    {"UISelectGuildMarkColorPopup/colors/UIGuildMarkIcon#4", ALREADY_SO},
    {"UISelectShockTroopMarkPopup/rows/scrollContent/background/parts/UIGuildMarkIcon#3", ALREADY_SO},
    {"UISelectShockTroopMarkColorPopup/colors/UIGuildMarkIcon#4", ALREADY_SO},
    {"UIWebViewPopup/Box/_pageScroll/scrollContent/_pageRoot",
     "a tap on a page away from its links does nothing, as in a browser"},
    {"UISelectInquiryPopup/_uIReuseScrollView/scrollContent/ListRow/_buttonSelect#0", ALREADY_SO},
    {"UIItemViewManufactureTab/tab#0", ALREADY_SO},
    {"UIPresetSettingDetailPopup/_goDemonSetting/ViewPresetObjectSlot#0", ALREADY_SO},
    {"UICraftAllPopup/Stack/Column/UnobtainedToggleBtn", ALREADY_SO},
    {"UIReddotOptionPopupSlot/Row/TurnOnBtn", "every red dot is on, and this turns one on"},
    {"UIAutoPlayConfirmPopup/Column/Row/SmallButton", COUNT_AT_BOUND},
    {"UINewUserGuideEventPopup/_reuseScrollViewTab/scrollContent/ViewDayTabSlot/_buttonSelect#0", ALREADY_SO},
    {"UISoulTowerConfirmPopup/Column/Row/SmallButton#1", COUNT_AT_BOUND},
    {"UISoulTowerConfirmPopup/Column/Row/SmallButton#4", COUNT_AT_BOUND},
    {"UIFinalTowerSweepPopup/Column/Row/SmallButton#0", AT_LEAST_COUNT},
    {"UIFinalTowerSweepPopup/Column/Row/SmallButton#1", AT_LEAST_COUNT},
    {"UIManufactureInfoPopup/ManufactureBtnSet/Row/countZero", COUNT_AT_BOUND},
    {"UIManufactureInfoPopup/ManufactureBtnSet/Row/countOne", COUNT_AT_BOUND},
    {"UIManufactureInfoPopup/ManufactureBtnSet/Row/countTen", COUNT_AT_BOUND},
    {"UIManufactureInfoPopup/ManufactureBtnSet/Row/countMost", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/Row/countMin", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/Row/countMinus", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/Row/countPlus", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/Row/countPlusTen", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/Row/countMax", COUNT_AT_BOUND},
    {"UIStoreConfirmPopup/ContentsRt/CountObj/CountSlider", COUNT_AT_BOUND},
    {"UIAlchemyDetailPopup/Row/_buttonMin", COUNT_AT_BOUND},
    {"UIAlchemyDetailPopup/Row/_buttonMinus", COUNT_AT_BOUND},
    {"UIAlchemyDetailPopup/Row/_buttonPlus", COUNT_AT_BOUND},
    {"UIAlchemyDetailPopup/Row/_buttonMax", COUNT_AT_BOUND},
    {"UIBagExpansionPopup/Row/_quantityController/minButton", AT_LEAST_COUNT},
    {"UIBagExpansionPopup/Row/_quantityController/decreaseButton", AT_LEAST_COUNT},
    {"UIPurchaseConfirmPopup/ContentsRt/CountRect/Row/countMin", AT_LEAST_COUNT},
    {"UIPurchaseConfirmPopup/ContentsRt/CountRect/Row/countMinus", AT_LEAST_COUNT},
    {"UIGachaSoulStoneConfirmPopup/CountObj/Row/countMin", AT_LEAST_COUNT},
    {"UIGachaSoulStoneConfirmPopup/CountObj/Row/countMinus", AT_LEAST_COUNT},
    {"UIUseSpeedUpTicketPopup/body/Row/_buttonMin", AT_LEAST_COUNT},
    {"UIUseSpeedUpTicketPopup/body/Row/_buttonMinus", AT_LEAST_COUNT},
    {"UIUseTimeItemPopup/body/Row/_buttonMin", AT_LEAST_COUNT},
    {"UIUseTimeItemPopup/body/Row/_buttonMinus", AT_LEAST_COUNT},
    {"laboratoryPanel/Box/tree/scrollContent/ViewLaboratoryNodeWrap/nodes/n1/node/_buttonAbility#0",
     ALREADY_SO},
    {"laboratoryPanel/Column/Row/_viewlaboratoryNode/_buttonAbility", "the chosen node is drawn with no tap"},
    {"UIHiddenTempleDetailPopup/_statListView/scrollContent/ButtonSelect#0", ALREADY_SO},
    {"UIFishingEventRecord/dayTabs/day1", NO_JACKPOT_WINNER},
    {"UIFishingEventRecord/dayTabs/day2", NO_JACKPOT_WINNER},
    {"UIFishingEventRecord/dayTabs/day3", NO_JACKPOT_WINNER},
    {"UIBattleFieldFlagInfoPopup/holder/_viewShockTroopFlag/flag",
     "the holder's mark is drawn beside its name with no tap; the popup is the flag's own detail"},
    {"boss/troopFlags/ViewShockTroopFlag/flag",
     "a boss's flags show the first troops of its ranking with no tap; its ranking button lists them"},
    {"ViewCommerceBigCategorySlot/_buttonSelect#0", ALREADY_SO},
    {"ViewCommerceBigCategorySlot/_goItemList/TrsCategoryListHolder/_buttonSelect#0", ALREADY_SO},
    {"UICommerceFilterPopup/Row/ButtonOrbTypeAll", ALREADY_SO},
    {"UICommerceFilterPopup/Row/ButtonOrbSetIdAll", ALREADY_SO},
    {"UICommerceFilterPopup/Row/ButtonRarityAll", ALREADY_SO},
    {"UICommerceFilterPopup/Row/ButtonEnchantableCountAll", ALREADY_SO},
    {"UICommerceFilterPopup/ButtonRow/ButtonInit", "the filter stands at its defaults, which it resets to"},
    {"UICommerceSalePopup/_goAmount/_buttonCountMinus", AT_LEAST_COUNT},
    {"UIShockTroopPanel/windowArea/windowBody/Stack/storagePage/headers/gradeButton",
     "the storage's entries are of one grade, which an order by grade leaves in place"},
    {"UIShockTroopPanel/windowArea/windowBody/Stack/divisionPage/footer/resetButton",
     "nothing is handed out yet, which the reset leaves as it is"},
    {"UIBattleFieldPanel/windowArea/windowBody/_goMyFlagStatus/Row/_buttonMoveFlagInfo",
     "it jumps to the flags the player's troop holds; the walk's player holds none"},
    {"UIWorldBattleFieldPanel/windowArea/windowBody/_goMyFlagStatus/Row/_buttonMoveFlagInfo",
     "it jumps to the group's flags the player's troop holds; the walk's player holds none"},
    {"UIBossRaidPanel/windowArea/windowBody/raids/raid1", ALREADY_SO},
    {"UIThemeBossConfirmPopup/Row/boss1/bossButton", ALREADY_SO},
    {"_serverArena/_body/_pageGroup/_pagePrevBtn",
     "on the rankings' first page the left arrow keeps the first"},
    {"_serverArena/_body/myRankingSlot/Row/profile/_buttonProfile", OWN_PLACE},
    {"UIArenaPanel/windowArea/windowBody/Stack/_body/myArenaRankingSlot/rankObj/Box/_profileIcon", OWN_PLACE},
};

/// Popups whose back key is meant to do nothing, by their class, with why.
const std::map<std::string, std::string> BACK_KEY_NO_OPS = {
    {"UISpiritBlessingPopup", "the blessing holds the player until it is answered by one of its buttons"},
    {"UITrackingPromptPopup",
     "the device's tracking question holds the player until it is allowed or denied"},
};

bool IsBackKeyMeantStill(const std::string& front) {
    return std::ranges::any_of(BACK_KEY_NO_OPS, [&](const auto& held) {
        return front.find("/" + held.first + "#") != std::string::npos;
    });
}

/// The town's buildings open inside its panel, whose back key then goes back to the town's map: so does the
/// town's panel that a building's popup closes back to, as the auto mining's run does.
const std::set<std::string> BACK_TO_THE_MAP = {"mine", "laboratory", "magic laboratory", "labyrinth",
                                               "UIDemonTownPanel"};

enum class Player {
    NEW,
    LATE,
    /// Of the second hour, with ten beast demon summon tickets.
    RIDER,
    /// Of the late game's journey, past the stages that open the raids, the dungeons, the arena and the
    /// hidden temple, which the late player has yet to reach.
    JOURNEY
};

/// The save that each player but the new one starts from.
const char* SaveOf(Player player) {
    switch (player) {
        case Player::LATE:
            return "tests/late_player.json";
        case Player::RIDER:
            return "tests/second_hour_beast_demons.json";
        case Player::JOURNEY:
            return "tests/late_journey.json";
        case Player::NEW:
            break;
    }
    return nullptr;
}

struct WalkCase {
    Player player;
    const ScreenGroup* group;

    [[nodiscard]] std::string Name() const {
        constexpr const char* NAMES[] = {"new", "late", "rider", "journey"};
        return fmt::format("{}_{}", NAMES[static_cast<int>(player)], group->name);
    }
    friend void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.Name(); }
};

/// The screens that a group's popup closes back to, which the walks of their own groups walk: the adventure
/// map, under the boss raid's news.
const std::map<std::string, std::vector<std::string>> SCREENS_BELOW_LEFT_OUT = {
    {"boss_raid_news", {"UIAdventurePanel"}},
};

std::vector<std::string> PanelsLeftOut(const ScreenGroup& group) {
    std::vector<std::string> panels;
    if (const auto below = SCREENS_BELOW_LEFT_OUT.find(group.name); below != SCREENS_BELOW_LEFT_OUT.end()) {
        panels = below->second;
    }
    if (group.isMenuPart) {
        for (const auto& [panel, owner] : SHARED_PANELS) {
            if (owner != group.name) {
                panels.push_back(panel);
            }
        }
    }
    return panels;
}

std::string CaseName(const testing::TestParamInfo<WalkCase>& info) {
    return info.param.Name();
}

/// The groups of fights and events whose screens open past the late player's stages, walked for the
/// journey's player.
const std::set<std::string> JOURNEY_POPUP_GROUPS = {"towers", "all_theme_bosses", "arena_opponents",
                                                    "boss_raid_clears"};

/// The last popups' groups whose screens open past the late player's stages, walked for the journey's
/// player: the boss raid's news and the ego dungeon's clear.
const std::set<std::string> JOURNEY_LAST_POPUP_GROUPS = {"boss_raid_news", "ego_dungeon_clear"};

std::vector<WalkCase> AllCases() {
    std::vector<WalkCase> cases;
    for (const Player player : {Player::NEW, Player::LATE}) {
        for (const ScreenGroup& group : GROUPS) {
            cases.push_back({player, &group});
        }
    }
    cases.push_back({Player::RIDER, &CARRIAGE_GROUP});
    cases.push_back({Player::RIDER, &BEAST_DEMON_EVENT_GROUP});
    cases.push_back({Player::NEW, &FOUNDED_GUILD_GROUP});
    cases.push_back({Player::NEW, &FOUNDED_TROOP_GROUP});
    for (const auto* groups : {&SHOP_AND_ACCOUNT_GROUPS, &EVENT_AND_SOCIAL_GROUPS}) {
        for (const ScreenGroup& group : *groups) {
            cases.push_back({Player::LATE, &group});
        }
    }
    for (const ScreenGroup& group : CONTENT_GROUPS) {
        cases.push_back({Player::JOURNEY, &group});
    }
    for (const ScreenGroup& group : HELD_AND_OFFERED_GROUPS) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : GROWTH_GROUPS) {
        cases.push_back({Player::JOURNEY, &group});
    }
    for (const ScreenGroup& group : EVENT_GROUPS) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : GROWTH_POPUP_GROUPS) {
        cases.push_back({Player::JOURNEY, &group});
    }
    for (const ScreenGroup& group : ITEM_POPUP_GROUPS) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : FIGHT_AND_EVENT_POPUP_GROUPS) {
        const bool isJourneys = JOURNEY_POPUP_GROUPS.contains(group.name);
        cases.push_back({isJourneys ? Player::JOURNEY : Player::LATE, &group});
    }
    for (const ScreenGroup& group : GROWTH_POPUP_GROUPS_2) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : RESULT_POPUP_GROUPS) {
        cases.push_back({Player::JOURNEY, &group});
    }
    for (const ScreenGroup& group : TOWN_AND_FIGHT_POPUP_GROUPS) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : ITEM_POPUP_GROUPS_2) {
        const bool isJourneys = JOURNEY_ITEM_POPUP_GROUPS.contains(group.name);
        cases.push_back({isJourneys ? Player::JOURNEY : Player::LATE, &group});
    }
    for (const ScreenGroup& group : FIGHT_AND_EVENT_POPUP_GROUPS_2) {
        cases.push_back({Player::LATE, &group});
    }
    for (const ScreenGroup& group : RESULT_POPUP_GROUPS_2) {
        cases.push_back({Player::NEW, &group});
    }
    for (const ScreenGroup& group : LAST_POPUP_GROUPS) {
        const bool isJourneys = JOURNEY_LAST_POPUP_GROUPS.contains(group.name);
        cases.push_back({isJourneys ? Player::JOURNEY : Player::LATE, &group});
    }
    return cases;
}

/// By the end of the control's path, or of its key when the entry names which of its like it is.
bool IsAccepted(const std::string& control) {
    const std::string path = control.substr(0, control.rfind('#'));
    return std::ranges::any_of(ACCEPTED_NO_OPS, [&](const auto& accepted) {
        return path.ends_with(accepted.first) || control.ends_with(accepted.first);
    });
}

/// For the log of the walk, which tells what each tap showed and what listens to a dead one.
std::string Outcome(const TapVerdict& tap, bool isDead) {
    if (isDead) {
        return "DEAD" + tap.listeners;
    }
    if (tap.seen.empty()) {
        return "chosen tab";
    }
    return tap.notice.empty() ? tap.seen : "notice: " + tap.notice;
}

/// A late answer that opens or changes something outside its screen, or a refusal that says nothing or
/// changes the screen, known and not yet mended: the tapped control, how it was answered, and what it
/// did.
struct KnownAnswerFault {
    const char* control;
    const char* how;
    const char* fault;
};

/// The list may only shrink: a mended fault leaves it, and a new one fails the walk.
const std::vector<KnownAnswerFault> KNOWN_ANSWER_FAULTS = {};

bool IsKnownAnswerFault(const AnswerVerdict& verdict) {
    return std::ranges::any_of(KNOWN_ANSWER_FAULTS, [&](const KnownAnswerFault& known) {
        return verdict.control == known.control && verdict.how == known.how && verdict.fault == known.fault;
    });
}

/// Answers late, after the screen was left, and refused, every request that the walk's taps sent.
void JudgeHeldAnswers(RefusalWorld& world, ScreenWalk& walk) {
    LateAnswerWalk answers(world, walk);
    const auto start = std::chrono::steady_clock::now();
    answers.Walk();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    int faults = 0;
    int known = 0;
    for (const AnswerVerdict& verdict : answers.Verdicts()) {
        std::cout << fmt::format("answer {} on {} | {} | {} | {}\n", verdict.how, verdict.screen,
                                 verdict.control, verdict.requests,
                                 verdict.fault.empty() ? "ok" : verdict.fault);
        if (verdict.fault.empty()) {
            continue;
        }
        ++faults;
        if (IsKnownAnswerFault(verdict)) {
            ++known;
        } else {
            FailUnlessNewlyFound(fmt::format("On {}, the answer to a tap on {} ({}), {}: {}", verdict.screen,
                                             verdict.control, verdict.requests, verdict.how, verdict.fault));
        }
    }
    for (const std::string& tap : answers.Unreached()) {
        std::cout << "answer not held again: " << tap << "\n";
    }
    std::cout << fmt::format(
        "in {:.0f} s: {} requests held, {} screens left before a late answer, {} answers judged, {} faults "
        "({} known); left out: {} taps not made again or sending nothing, {} screens that keep the player "
        "until the answer, {} screens that open again only once it came, {} taps on the fight's display, "
        "downloaded files refused, what a late answer changes of the main view where the state is drawn\n",
        took.count(), answers.HeldCount(), answers.ScreensLeft(), answers.Verdicts().size(), faults, known,
        answers.Unreached().size(), answers.Stayed().size(), answers.WaitedToOpen().size(),
        answers.LeftOut().size());
}

/// A screen that differs from itself opened afresh, or after the game started again from its save, and is
/// not yet mended: in a walk, after a change, a panel's or view's node whose key holds `node`. The change
/// is "tap" for a tap compared with a fresh opening, "restart" for one compared with a start from the
/// save, or the change that the walk made under the screen: "drop", "spend", "option", "restore", "timer"
/// or "day". The panel `MAIN_VIEW` stands for the red dots and counts outside every panel.
struct KnownStaleNode {
    const char* walk;
    const char* panel;
    const char* change;
    const char* node;
};

/// Set, the walks print every stale node that they find as a line of the list below, to be pasted in
/// place of their walk's lines.
constexpr const char* PRINT_STALE_NODES = "EMBER_PRINT_STALE_NODES";

/// The stale screens that the walks find, each to be mended and taken off. The list may only shrink: an entry
/// that its walk no longer finds fails the walk. The comparisons leave out what a fresh opening may show
/// otherwise (a running time, an animation's frame, a flash, and the nodes that the walk names), the panels
/// that a window hides below it, the main view's counts other than its currencies, and its dots and counts
/// after a change on all but the first screen of the main walk, and every change that the walk does not make:
/// an item that no icon or name in view shows nor a recipe in view takes, a piece of equipment, an option
/// other than the red dots and the number format, a timer longer than a week; and a change after which the
/// route opens the screen on another state, as a new day's first opening may, which the walk lists as left
/// out.
const std::vector<KnownStaleNode> KNOWN_STALE_NODES = {};

/// A change after which the screen that a walk's route opens rightly differs from the one that stayed
/// open: the route opens it on another subject while the open one keeps the player's choice, or a start
/// of the game sets it anew by design. In a walk, a panel after a change, left out with why.
struct AnotherSubject {
    const char* walk;
    const char* panel;
    const char* change;
    const char* why;
};

constexpr const char* DEALS_SORTED_AGAIN =
    "the time deals put those sold out today last, so at the day's turn the list under it puts another deal "
    "where the route taps, while the open popup keeps the deal, or the deal's reward, that the player chose";
constexpr const char* SKILL_INFO_SET_BY_A_START =
    "a start turns each skill's automatic use on again for a player below level 900, and the popup keeps "
    "the tab last chosen only while it lives, so that a start opens it on its first tab";

constexpr const char* SUMMON_AS_MANY_AS_PAID =
    "the summon button offers as many as the tickets held pay for, so after a drop the route's tap asks for "
    "more, while the open question keeps the count that the player tapped";
constexpr const char* EMPTY_PLACES_CHOICE_SET_BY_A_START =
    "the runes' tick box for empty places only keeps the player's choice while the panel lives, as the "
    "items' does, so that a start opens it unticked";

constexpr const char* GOODS_HELD_FIRST =
    "the inventory lists first the goods that the player holds, so a spend or its undoing puts another good "
    "where the route taps, while the open sale keeps the good that the player chose";

constexpr const char* LABYRINTH_SEASON_OVER =
    "the shortest time that the labyrinth shows is its season's, and the labyrinth in view closes to the "
    "town "
    "map as its season ends, as the player then sees it; the route taps the labyrinth again, which opens "
    "over "
    "between two seasons and shows the season that ended";

const std::vector<AnotherSubject> ROUTES_TO_ANOTHER_SUBJECT = {
    {"late_rune_bulk_upgrade", "UICostConfirmPopup", "drop", SUMMON_AS_MANY_AS_PAID},
    {"late_rune_bulk_upgrade", "UIRuneInfoPanel", "restart", EMPTY_PLACES_CHOICE_SET_BY_A_START},
    {"late_rune_inheritance", "UIRuneInfoPanel", "restart", EMPTY_PLACES_CHOICE_SET_BY_A_START},
    {"late_earring_at_its_limit", "UIRuneInfoPanel", "restart", EMPTY_PLACES_CHOICE_SET_BY_A_START},
    {"new_shop", "UIVantelPackageConfirmPopup", "day", DEALS_SORTED_AGAIN},
    {"new_shop", "UIItemInfoPopup", "day", DEALS_SORTED_AGAIN},
    {"new_skills", "UISkillInfoPopup", "restart", SKILL_INFO_SET_BY_A_START},
    {"late_skills", "UISkillInfoPopup", "restart", SKILL_INFO_SET_BY_A_START},
    {"late_trading_post", "UICommerceSalePopup", "spend", GOODS_HELD_FIRST},
    {"late_trading_post", "UICommerceSalePopup", "restore", GOODS_HELD_FIRST},
    {"new_built_town", "UIDemonTownPanel", "timer", LABYRINTH_SEASON_OVER},
    {"new_built_town", BARS_ABOVE, "timer", LABYRINTH_SEASON_OVER},
    {"late_built_town", "UIDemonTownPanel", "timer", LABYRINTH_SEASON_OVER},
    {"late_built_town", BARS_ABOVE, "timer", LABYRINTH_SEASON_OVER},
};

const AnotherSubject* FindAnotherSubject(const std::string& walk, const RedrawVerdict& redraw) {
    const auto found = std::ranges::find_if(ROUTES_TO_ANOTHER_SUBJECT, [&](const AnotherSubject& left) {
        return left.walk == walk && left.panel == redraw.panel && left.change == redraw.cause;
    });
    return found == ROUTES_TO_ANOTHER_SUBJECT.end() ? nullptr : &*found;
}

/// The node's path below the screen that it lies in, without its ordinal, as the list names it.
std::string NodeWithinScreen(const RedrawVerdict& redraw) {
    const std::string path = redraw.node.substr(0, redraw.node.rfind('#'));
    constexpr std::string_view CANVAS = "UICanvas/";
    const std::string screen = "/" + redraw.panel + "/";
    const size_t within = path.find(screen);
    if (within != std::string::npos) {
        return path.substr(within + screen.size());
    }
    const size_t canvas = path.find(CANVAS);
    return canvas == std::string::npos ? path : path.substr(canvas + CANVAS.size());
}

bool IsKnownStale(const KnownStaleNode& known, const std::string& walk, const RedrawVerdict& redraw) {
    return known.walk == walk && known.panel == redraw.panel && known.change == redraw.cause &&
           redraw.node.find(known.node) != std::string::npos;
}

constexpr const char* RESTARTED = "opened after the game started again from its save";

/// What the comparisons with a fresh opening leave out, for the log.
constexpr const char* LEFT_OUT_OF_COMPARISONS =
    "left out of the comparisons: what a fresh opening may show otherwise (a running time, an animation's "
    "frame, a flash, the nodes named); the panels that a window hides; the main view's counts other than its "
    "currencies, and its dots and counts after a change on all but the first screen of the main walk; items "
    "that no icon or name in view shows nor a recipe in view takes, equipment, options other than the red "
    "dots and the number format, timers over a week; and each change after which the route opens the screen "
    "on another state, as listed";

/// Fails each panel class that the lists leave to this walk and that it no longer walks, and each that it
/// walks and that they name out of the walks; prints those that it walks and that they name nowhere.
void JudgeReachOf(const std::string& name, const ScreenWalk& walk) {
    const ReachVerdict reach = JudgeReach(name, walk.PanelsOpened());
    for (const std::string& panel : reach.lost) {
        ADD_FAILURE() << panel
                      << " is no longer walked here: leave it to the walk that reaches it, or name it "
                         "out of the walks with why";
    }
    for (const std::string& panel : reach.namedOut) {
        ADD_FAILURE() << panel << " is walked here: name it under this walk, not out of the walks";
    }
    for (const std::string& line : reach.nowWalked) {
        std::cout << "walked here and named yet to be walked: " << line << "\n";
    }
    for (const std::string& line : reach.unnamed) {
        std::cout << "walked here and named under no walk: " << line << "\n";
    }
}

/// How many of the game's panel classes the walk tapped on, compared afresh after a change and compared
/// after a restart.
void PrintPanelCounts(const ScreenWalk& walk) {
    const std::set<std::string> panels = GamePanelClasses();
    const auto counted = [&](const std::set<std::string>& reached) {
        return std::ranges::count_if(reached,
                                     [&](const std::string& panel) { return panels.contains(panel); });
    };
    std::cout << fmt::format(
        "panel classes: {} tapped, {} compared after a change, {} compared after a restart, of {} in the "
        "game\n",
        counted(walk.PanelsTapped()), counted(walk.PanelsCompared()), counted(walk.PanelsRestarted()),
        panels.size());
}

class DeadEndsReachTest : public EngineTest {};

class DeadEndsTest : public testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        if (GetParam().player != Player::NEW) {
            world.Run(fmt::format("load {}", SaveOf(GetParam().player)));
            world.Run("restart");
            world.Run("enter");
            world.Run("wait 1");
            Time::SetTimeScale(0);
        }
    }

    /// Fails each difference that is not a known stale screen.
    void JudgeRedraws(const std::vector<RedrawVerdict>& redraws, const char* opening) {
        const std::string walk = GetParam().Name();
        for (const RedrawVerdict& redraw : redraws) {
            const std::string after = redraw.cause == "tap" || redraw.cause == "restart"
                                          ? "a tap on " + redraw.control
                                          : "the " + redraw.cause + " under it";
            const char* compared = redraw.panel == MAIN_VIEW ? RESTARTED : opening;
            const std::string line = fmt::format("On {}, after {}, {} of {}: {}, {}", redraw.screen, after,
                                                 redraw.node, redraw.panel, redraw.change, compared);
            if (const AnotherSubject* left = FindAnotherSubject(walk, redraw)) {
                std::cout << fmt::format("left out, as {}: {}\n", left->why, line);
                continue;
            }
            staleLines.insert(fmt::format("    {{\"{}\", \"{}\", \"{}\", \"{}\"}},", walk, redraw.panel,
                                          redraw.cause, NodeWithinScreen(redraw)));
            // One node may answer to several entries, as a button and the label on it do.
            bool isKnown = false;
            for (const KnownStaleNode& known : KNOWN_STALE_NODES) {
                if (IsKnownStale(known, walk, redraw)) {
                    staleSeen.insert(&known);
                    isKnown = true;
                }
            }
            if (!isKnown) {
                FailUnlessNewlyFound(line);
                continue;
            }
            std::cout << "known stale: " << line << "\n";
        }
    }

    /// A known stale screen of this walk that it no longer finds has been mended, and leaves the list.
    void TearDown() override {
        if (std::getenv(PRINT_STALE_NODES)) {
            std::cout << "The stale nodes of " << GetParam().Name() << ", as the known list writes them:\n";
            for (const std::string& line : staleLines) {
                std::cout << line << "\n";
            }
        }
        for (const KnownStaleNode& known : KNOWN_STALE_NODES) {
            if (known.walk == GetParam().Name() && !staleSeen.contains(&known)) {
                ADD_FAILURE() << known.panel << " " << known.node << " is as opened afresh after the "
                              << known.change << " now: take it off the known stale nodes";
            }
        }
    }

    RefusalWorld world;
    std::set<const KnownStaleNode*> staleSeen;
    std::set<std::string> staleLines;
};

TEST_P(DeadEndsTest, EveryButtonShowsWhatItDid) {
    ScreenWalk walk(world);
    const ScreenGroup& group = *GetParam().group;
    if (group.setUp) {
        group.setUp();
    }
    if (group.setAgain) {
        walk.BeforeEachOpening(group.setAgain);
    }
    walk.LeaveOut(PanelsLeftOut(group));
    CountControlWalk counts(world, walk);
    walk.Walk(group.routes, group.name == std::string("main"));

    for (const TapVerdict& tap : walk.Taps()) {
        const bool isDead = tap.seen.empty() && !tap.isChosenTab;
        std::cout << fmt::format("{} | {} | {}\n", tap.screen, tap.control, Outcome(tap, isDead));
        if (isDead && !IsAccepted(tap.control)) {
            FailUnlessNewlyFound(fmt::format("On {}, a tap on {} shows nothing", tap.screen, tap.control));
        }
    }
    for (const TapVerdict& tap : walk.Unstoppable()) {
        FailUnlessNewlyFound(fmt::format("On {}, after a tap on {}, {}", tap.screen, tap.control, tap.seen));
    }
    for (const RedrawVerdict& bar : walk.BarsOverwritten()) {
        FailUnlessNewlyFound(
            fmt::format("On {}, the bar above the panel in front, {}: {}", bar.screen, bar.node, bar.change));
    }
    for (const TapVerdict& tap : walk.HiddenDots()) {
        FailUnlessNewlyFound(fmt::format("On {}, after a tap on {}, the red dot {} is on but its node is off",
                                         tap.screen, tap.control, tap.seen));
    }
    JudgeRedraws(walk.Rebuilds(), "opened afresh");
    JudgeRedraws(walk.Restarts(), RESTARTED);
    std::cout << fmt::format("{} screens, {} buttons, {} panels opened afresh, {} after a restart\n",
                             walk.Screens().size(), walk.Taps().size(), walk.Reopened(),
                             walk.RestartsCompared());
    std::cout << fmt::format("panel classes opened: {}\n", fmt::join(walk.PanelsOpened(), " "));
    std::cout << fmt::format("panel classes compared afresh: {}\n", fmt::join(walk.PanelsReopened(), " "));
    std::cout << fmt::format("panel classes compared after a restart: {}\n",
                             fmt::join(walk.PanelsRestarted(), " "));
    JudgeReachOf(GetParam().Name(), walk);

    GestureWalk gestures(world, walk);
    gestures.Walk();
    ExpectGesturesDone(gestures, IsAccepted);
    ExpectCountsBounded(counts);

    // The views of the main tabs are the main screen itself, whose back key asks whether to leave the
    // game.
    for (const BackVerdict& back : walk.WalkBackKeys()) {
        std::cout << fmt::format("back on {} ({}): {}\n", back.screen, back.front,
                                 back.isClosed ? "closed" : "stayed");
        const bool backToMap = BACK_TO_THE_MAP.contains(back.screen);
        if (!back.front.empty() && !back.isClosed && !backToMap && !IsBackKeyMeantStill(back.front)) {
            FailUnlessNewlyFound("The back key leaves " + back.front + " open");
        }
    }
    JudgeHeldAnswers(world, walk);

    // Last, as it turns the day and runs the timers out.
    StateChangeWalk changes(world, walk);
    const auto start = std::chrono::steady_clock::now();
    changes.Walk();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    JudgeRedraws(changes.Differences(), "opened afresh");
    std::cout << fmt::format("in {:.0f} s: ", took.count()) << changes.Summary() << "\n"
              << LEFT_OUT_OF_COMPARISONS << "\n";
    PrintPanelCounts(walk);
    ExpectNewlyFoundStillFound();
}

TEST_F(DeadEndsReachTest, EveryPanelClassIsWalkedOrNamedWhyNot) {
    const std::set<std::string> panels = GamePanelClasses();
    for (const std::string& panel : panels) {
        const int named = static_cast<int>(PanelWalks().contains(panel)) +
                          static_cast<int>(PanelsOutOfTheWalks().contains(panel)) +
                          static_cast<int>(PanelsYetToBeWalked().contains(panel));
        EXPECT_GT(named, 0)
            << panel
            << " is reached by no walk: walk it, or name it out of the walks with why a player "
               "cannot open it there, or yet to be walked with what the walks lack";
        EXPECT_LT(named, 2) << panel << " is named in more than one of the lists";
    }
    std::cout << fmt::format(
        "{} panel classes walked, {} out of the walks, {} yet to be walked, of {} in the game\n",
        PanelWalks().size(), PanelsOutOfTheWalks().size(), PanelsYetToBeWalked().size(), panels.size());
    std::set<std::string> walks;
    for (const WalkCase& walk : AllCases()) {
        walks.insert(walk.Name());
    }
    for (const auto& [panel, walk] : PanelWalks()) {
        EXPECT_TRUE(panels.contains(panel)) << panel << " is no panel class of the game";
        EXPECT_TRUE(walks.contains(walk)) << panel << " is left to " << walk << ", which is no walk";
    }
    for (const auto* named : {&PanelsOutOfTheWalks(), &PanelsYetToBeWalked()}) {
        for (const auto& [panel, why] : *named) {
            EXPECT_TRUE(panels.contains(panel)) << panel << " is no panel class of the game";
        }
    }
}

// A shared popup whose group is misnamed would be left out by every part of the menu.
TEST(DeadEndsMenuTest, EverySharedPopupIsWalkedByAPartOfTheMenu) {
    for (const auto& [panel, owner] : SHARED_PANELS) {
        EXPECT_TRUE(std::ranges::any_of(
            GROUPS, [&](const ScreenGroup& group) { return group.isMenuPart && group.name == owner; }))
            << panel << " is left to " << owner << ", which is no part of the menu";
    }
}

INSTANTIATE_TEST_SUITE_P(FirstHour, DeadEndsTest, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace ember
