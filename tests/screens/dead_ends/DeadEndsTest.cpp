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

#include "engine/async/Time.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"
#include "tests/screens/dead_ends/LateAnswerWalk.h"
#include "tests/screens/dead_ends/ScreenWalk.h"
#include "tests/screens/dead_ends/StateChangeWalk.h"
#include "tests/screens/dead_ends/WalkFaults.h"
#include "tests/screens/dead_ends/WalkReach.h"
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
    {"main",
     {
         {"main view", {}},
         // The skill bar shows only beside a view.
         {"fight beside a view", {"tap tabCharacter"}, "/GamePanelRt/"},
     }},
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

constexpr const char* SHOWN_FOR_ITSELF = "it shows what the popup is about, and its screen gives it no tap";
constexpr const char* COMPANION_SOCKET =
    "a socket of a companion not held, or beyond its orb count, is drawn empty or closed";
constexpr const char* ALREADY_SO = "it chooses what is already chosen";
constexpr const char* COUNT_AT_BOUND =
    "the count stays within what the player can pay for, which it is already at";
constexpr const char* AT_LEAST_COUNT = "the count starts at its least, which it cannot go below";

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
    {"UIItemInfoPopup/Box/InfoPage/ItemSlot", SHOWN_FOR_ITSELF},
    {"UIManufactureInfoPopup/Row/ItemSlot", SHOWN_FOR_ITSELF},
    {"UIRuneInfoPopup/InheritPage/Row/Column/Rect/InheritRuneSlot", SHOWN_FOR_ITSELF},
    {"UIEquipmentInfoPopup/Row/DefaultPage/DefaultItemSlot", SHOWN_FOR_ITSELF},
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
    {"UIServerRandomBoxInfoPopUp/Row/_itemSlot", SHOWN_FOR_ITSELF},
    {"UICarriageInfoPopup/Row/Box/_selectSlot", SHOWN_FOR_ITSELF},
    {"UIBeastDemonInfoPopup/Row/Box/_selectBeastDemonSlot", SHOWN_FOR_ITSELF},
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
    {"UIBeastDemonLevelInfoPopup/Row/Column/_currentSlot",
     "the star grade that the beast demon has is drawn with no tap"},
    {"UIBeastDemonLevelInfoPopup/Row/Column/_nextSlot",
     "the star grade chosen to look at is drawn with no tap"},
    {"UIEnemyCharacterInfoPopup/wornRow/UIEquipmentSlot", "another player's pieces are drawn with no tap"},
    {"UIDollViewBossDollSlot/Stack/slotPage1/UIEquipmentSlot",
     "an empty position has no tap; the walk's boss dolls wear nothing"},
    {"UIRuneInfoPanel/windowArea/windowBody/DefaultPage/equipped/UIRuneSlot",
     "an empty rune position has no tap; the walk's players wear no rune"},
    {"SkillListView/scrollContent/UIBattleSkillSlot",
     "an open slot without a skill has nothing to use; the walk's players have equipped none"},
    {"UIAbilityInfoPopupSlot/OpenObj/lockBtn", "a slot without a rolled option cannot be locked"},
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
    {"UIUseSpeedUpTicketPopup/body/Row/_buttonMin", AT_LEAST_COUNT},
    {"UIUseSpeedUpTicketPopup/body/Row/_buttonMinus", AT_LEAST_COUNT},
    {"laboratoryPanel/Box/tree/scrollContent/ViewLaboratoryNodeWrap/nodes/n1/node/_buttonAbility#0",
     ALREADY_SO},
    {"laboratoryPanel/Column/Row/_viewlaboratoryNode/_buttonAbility", "the chosen node is drawn with no tap"},
    {"boss/troopFlags/ViewShockTroopFlag/flag",
     "a boss's flags show the first troops of its ranking with no tap; its ranking button lists them"},
    {"UIBattleFieldPanel/windowArea/windowBody/_goMyFlagStatus/Row/_buttonMoveFlagInfo",
     "it jumps to the flags the player's troop holds; the walk's player holds none"},
    {"UIWorldBattleFieldPanel/windowArea/windowBody/_goMyFlagStatus/Row/_buttonMoveFlagInfo",
     "it jumps to the group's flags the player's troop holds; the walk's player holds none"},
};

/// The town's buildings open inside its panel, whose back key then goes back to the town's map.
const std::set<std::string> BACK_TO_THE_MAP = {"mine", "laboratory", "magic laboratory", "labyrinth"};

enum class Player {
    NEW,
    LATE,
    /// Of the second hour, with ten beast demon summon tickets.
    RIDER
};

struct WalkCase {
    Player player;
    const ScreenGroup* group;

    [[nodiscard]] std::string Name() const {
        constexpr const char* NAMES[] = {"new", "late", "rider"};
        return fmt::format("{}_{}", NAMES[static_cast<int>(player)], group->name);
    }
    friend void PrintTo(const WalkCase& walk, std::ostream* out) { *out << walk.Name(); }
};

std::vector<std::string> PanelsLeftOut(const ScreenGroup& group) {
    std::vector<std::string> panels;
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

std::vector<WalkCase> AllCases() {
    std::vector<WalkCase> cases;
    for (const Player player : {Player::NEW, Player::LATE}) {
        for (const ScreenGroup& group : GROUPS) {
            cases.push_back({player, &group});
        }
    }
    cases.push_back({Player::RIDER, &CARRIAGE_GROUP});
    cases.push_back({Player::NEW, &FOUNDED_GUILD_GROUP});
    cases.push_back({Player::NEW, &FOUNDED_TROOP_GROUP});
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
/// changes the screen, known and not yet mended: the tapped control, how it was answered, and what it did.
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
        "({} known); "
        "left out: {} taps not made again or sending nothing, {} screens that keep the player until the "
        "answer, {} screens that open again only once it came, {} taps on the fight's display, downloaded "
        "files refused, what a late answer changes of the main view where the state is drawn\n",
        took.count(), answers.HeldCount(), answers.ScreensLeft(), answers.Verdicts().size(), faults, known,
        answers.Unreached().size(), answers.Stayed().size(), answers.WaitedToOpen().size(),
        answers.LeftOut().size());
}

/// A screen that differs from itself opened afresh, or after the game started again from its save, and is not
/// yet mended: in a walk, after a change, a panel's or view's node whose key holds `node`. The change is
/// "tap" for a tap compared with a fresh opening, "restart" for one compared with a start from the save, or
/// the change that the walk made under the screen: "drop", "spend", "option", "restore", "timer" or
/// "day". The panel `MAIN_VIEW` stands for the red dots and counts outside every panel.
struct KnownStaleNode {
    const char* walk;
    const char* panel;
    const char* change;
    const char* node;
};

/// Set, the walks print every stale node that they find as a line of the list below, to be pasted in place of
/// their walk's lines.
constexpr const char* PRINT_STALE_NODES = "EMBER_PRINT_STALE_NODES";

/// The stale screens that the walks find, each to be mended and taken off. The list may only shrink: an entry
/// that its walk no longer finds fails the walk. The comparisons leave out what a fresh opening may show
/// otherwise (a running time, an animation's frame, a flash, and the nodes that the walk names), the panels
/// that a window hides below it, the main view's counts other than its currencies, and its dots and counts
/// after a change on all but the first screen of the main walk, and every change that the walk does not make:
/// an item that no icon or name in view shows, a piece of equipment, an option other than the red dots and
/// the number format, a timer longer than a week; and a change after which the route opens the screen on
/// another state, as a new day's first opening may, which the walk lists as left out.
const std::vector<KnownStaleNode> KNOWN_STALE_NODES = {};

/// A change after which a walk's route opens its screen on another subject, while the screen that stayed open
/// rightly keeps the one that the player chose: in a walk, a panel after a change, left out with why.
struct AnotherSubject {
    const char* walk;
    const char* panel;
    const char* change;
    const char* why;
};

constexpr const char* DEALS_SORTED_AGAIN =
    "the time deals put those sold out today last, so at the day's turn the list under it puts another deal "
    "where the route taps, while the open popup keeps the deal, or the deal's reward, that the player chose";

constexpr const char* LABYRINTH_SEASON_OVER =
    "the shortest time that the labyrinth shows is its season's, and the labyrinth in view closes to the "
    "town "
    "map as its season ends, as the player then sees it; the route taps the labyrinth again, which opens "
    "over "
    "between two seasons and shows the season that ended";

const std::vector<AnotherSubject> ROUTES_TO_ANOTHER_SUBJECT = {
    {"new_shop", "UIVantelPackageConfirmPopup", "day", DEALS_SORTED_AGAIN},
    {"new_shop", "UIItemInfoPopup", "day", DEALS_SORTED_AGAIN},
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
    "that no icon or name in view shows, equipment, options other than the red dots and the number format, "
    "timers over a week; and each change after which the route opens the screen on another state, as listed";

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
            world.Run(GetParam().player == Player::LATE ? "load tests/late_player.json"
                                                        : "load tests/second_hour_beast_demons.json");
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

    // The views of the main tabs are the main screen itself, whose back key asks whether to leave the game.
    for (const BackVerdict& back : walk.WalkBackKeys()) {
        std::cout << fmt::format("back on {} ({}): {}\n", back.screen, back.front,
                                 back.isClosed ? "closed" : "stayed");
        const bool backToMap = BACK_TO_THE_MAP.contains(back.screen);
        if (!back.front.empty() && !back.isClosed && !backToMap) {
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
