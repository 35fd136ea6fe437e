#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Time.h"
#include "tests/screens/dead_ends/CountControlWalk.h"
#include "tests/screens/dead_ends/GestureWalk.h"
#include "tests/screens/dead_ends/ScreenWalk.h"
#include "tests/screens/dead_ends/WalkFaults.h"
#include "tests/screens/refusals/RefusalWorld.h"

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
     }},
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
     },
     RefusalWorld::BuildTheTown},
};

/// The carriages and beast demons, which open later in the second hour, for a player who holds beast demons.
const ScreenGroup CARRIAGE_GROUP = {
    "carriage",
    {
        {"carriages", {"tap tabMenu", "tap text=Carriage"}},
        {"beast demons", {"tap tabMenu", "tap text=Carriage", "tap \"text=Beast Demons\""}},
    }};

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
    {"UIEquipmentInfoPopup/Row/DefaultPage/DefaultItemSlot", SHOWN_FOR_ITSELF},
    {"UIDropInfoPopup/ItemListView/scrollContent/ListRow/ItemSlot", "a stage's drops are listed with no tap"},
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
    {"laboratoryPanel/Box/tree/scrollContent/ViewLaboratoryNodeWrap/nodes/n1/node/_buttonAbility#0",
     ALREADY_SO},
    {"laboratoryPanel/Column/Row/_viewlaboratoryNode/_buttonAbility", "the chosen node is drawn with no tap"},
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

/// A screen that differs from itself opened afresh, or after the game started again from its save, and is not
/// yet mended: in a walk, a panel's or view's node whose key holds `node`.
struct KnownStaleNode {
    const char* walk;
    const char* panel;
    const char* node;
};

/// The stale screens that the walks find, each to be mended and taken off. The list may only shrink: an entry
/// that its walk no longer finds fails the walk.
const std::vector<KnownStaleNode> KNOWN_STALE_NODES = {
    // The reset's marks stay on the rerolled slots, which a fresh opening draws without.
    {"late_character", "UIAbilityInfoPopup", "UIAbilityInfoPopupSlot/OpenObj/RootFx/ui_fx_rectangle"},
    // A confirmed event leaves the list with fewer rows than a fresh opening shows.
    {"late_main", "UIEventInfoPanel", "ScrollView/scrollContent/UIEventInfoPanelSlot"},
    // After the soul tower's button the world and difficulty shown are not those of a start from the save.
    {"late_main", "UIAdventurePanel", "worldButtons/UINewAdventureStageBtn"},
    {"late_main", "UIAdventurePanel", "windowBody/Row/Column/DescText"},
    {"late_main", "UIAdventurePanel", "windowBody/Row/Column/_textMapName"},
    {"late_main", "UIAdventurePanel", "windowBody/Row/SoulTowerDungeonBtn/RedDot"},
    {"late_main", "UIAdventurePanel", "windowBody/tabs/Tab/label"},
    {"late_map", "UIAdventurePanel", "worldButtons/UINewAdventureStageBtn"},
    {"late_map", "UIAdventurePanel", "windowBody/Row/Column/DescText"},
    {"late_map", "UIAdventurePanel", "windowBody/Row/Column/_textMapName"},
    {"late_map", "UIAdventurePanel", "windowBody/Row/SoulTowerDungeonBtn/RedDot"},
    {"late_map", "UIAdventurePanel", "windowBody/tabs/Tab/label"},
    // The mail's red dot of a bought deal is gone once the game starts again.
    {"late_main", "UITimedealPopup", "ButtonRow/_buttonMail/_mailRedDot"},
    // A summon paid with a ticket, started again from the save, asks for gems and drops the exclusion.
    {"rider_carriage", "UIBeastDemonSummonPanel", "Row/_buttonExclude/Box/_goExcludeCheck"},
    {"rider_carriage", "UIBeastDemonSummonPanel", "_summonOneButton/_buttonSummon/Column/Row/_imageCost"},
    {"rider_carriage", "UIBeastDemonSummonPanel", "_summonOneButton/_buttonSummon/Column/Row/_textCost"},
};

bool IsKnownStale(const KnownStaleNode& known, const std::string& walk, const RedrawVerdict& redraw) {
    return known.walk == walk && known.panel == redraw.panel &&
           redraw.node.find(known.node) != std::string::npos;
}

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
            const std::string line =
                fmt::format("On {}, after a tap on {}, {} of {}: {}, {}", redraw.screen, redraw.control,
                            redraw.node, redraw.panel, redraw.change, opening);
            const auto known = std::ranges::find_if(KNOWN_STALE_NODES, [&](const KnownStaleNode& stale) {
                return IsKnownStale(stale, walk, redraw);
            });
            if (known == KNOWN_STALE_NODES.end()) {
                ADD_FAILURE() << line;
                continue;
            }
            std::cout << "known stale: " << line << "\n";
            staleSeen.insert(&*known);
        }
    }

    /// A known stale screen of this walk that it no longer finds has been mended, and leaves the list.
    void TearDown() override {
        for (const KnownStaleNode& known : KNOWN_STALE_NODES) {
            if (known.walk == GetParam().Name() && !staleSeen.contains(&known)) {
                ADD_FAILURE() << known.panel << " " << known.node
                              << " is as opened afresh now: take it off the known stale nodes";
            }
        }
    }

    RefusalWorld world;
    std::set<const KnownStaleNode*> staleSeen;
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
            ADD_FAILURE() << "On " << tap.screen << ", a tap on " << tap.control << " shows nothing";
        }
    }
    for (const TapVerdict& tap : walk.Unstoppable()) {
        ADD_FAILURE() << "On " << tap.screen << ", after a tap on " << tap.control << ", " << tap.seen;
    }
    for (const TapVerdict& tap : walk.HiddenDots()) {
        ADD_FAILURE() << "On " << tap.screen << ", after a tap on " << tap.control << ", the red dot "
                      << tap.seen << " is on but its node is off";
    }
    JudgeRedraws(walk.Rebuilds(), "opened afresh");
    JudgeRedraws(walk.Restarts(), "opened after the game started again from its save");
    std::cout << fmt::format("{} screens, {} buttons, {} panels opened afresh, {} after a restart\n",
                             walk.Screens().size(), walk.Taps().size(), walk.Reopened(),
                             walk.RestartsCompared());
    std::cout << fmt::format("panel classes opened: {}\n", fmt::join(walk.PanelsOpened(), " "));
    std::cout << fmt::format("panel classes compared afresh: {}\n", fmt::join(walk.PanelsReopened(), " "));
    std::cout << fmt::format("panel classes compared after a restart: {}\n",
                             fmt::join(walk.PanelsRestarted(), " "));

    GestureWalk gestures(world, walk);
    gestures.Walk();
    ExpectGesturesDone(gestures, IsAccepted);
    ExpectCountsBounded(counts);

    // The views of the main tabs are the main screen itself, whose back key asks whether to leave the game.
    for (const BackVerdict& back : walk.WalkBackKeys()) {
        std::cout << fmt::format("back on {} ({}): {}\n", back.screen, back.front,
                                 back.isClosed ? "closed" : "stayed");
        const bool backToMap = BACK_TO_THE_MAP.contains(back.screen);
        EXPECT_TRUE(back.front.empty() || back.isClosed || backToMap)
            << "The back key leaves " << back.front << " open";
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
