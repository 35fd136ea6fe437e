#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ports/BattleHud.h"
#include "benchmarks/summon/LargestSummon.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/aides/AideScreens.h"
#include "screens/aides/UIArtifactInfoPopup.h"
#include "screens/aides/UIArtifactListPopup.h"
#include "screens/awakening/CharacterAwakeScreens.h"
#include "screens/beast_demon/UIBeastDemonAwakeningChancePopup.h"
#include "screens/beast_demon/UIBeastDemonCombineAllPopup.h"
#include "screens/beast_demon/UIBeastDemonCombineTreeLIstPopup.h"
#include "screens/boss_dolls/BossDollAppearanceScreens.h"
#include "screens/boss_dolls/BossDollSlotUpgrade.h"
#include "screens/boss_raids/UIBossRaidAutoClearAllPopup.h"
#include "screens/boss_raids/UIBossRaidPanel.h"
#include "screens/boss_raids/UIBossRaidResultPopup.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/boss_raids/UIRaidRewardInfoPopup.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "screens/chat/UIChatBlockSlots.h"
#include "screens/chat/UIChatDetailPanel.h"
#include "screens/collection/UICollectionPanel.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UIAutoCraftingConfirmPopup.h"
#include "screens/crafting/UICraftingEquipmentOptionPopup.h"
#include "screens/crafting/UICraftingRetryConfirmPopup.h"
#include "screens/dark_powers/UIDarkPowerPanel.h"
#include "screens/doll_collection/DollCollectionScreens.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/dungeons/UIOrdealDropItemInfoPopup.h"
#include "screens/dungeons/UIOrdealDungeonBuffInfoPopup.h"
#include "screens/equipment/EquipmentNeighbours.h"
#include "screens/equipment/UIAddSocketPopup.h"
#include "screens/equipment/UIAutoUpgradePopup.h"
#include "screens/equipment/UIBlessedEquipmentUpgradePopup.h"
#include "screens/equipment/UIEquipmentDisassemblePopup.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/monster_relationships/MonsterRelationshipScreens.h"
#include "screens/monster_relationships/UIMonsterRelationshipPanel.h"
#include "screens/mysteric_powers/UIMystericPowerPanel.h"
#include "screens/phantoms/PhantomScreens.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/review/UIReviewPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/showcase/UIShowcaseEquipmentInfoPopup.h"
#include "screens/showcase/UIShowcaseInfoPanel.h"
#include "screens/showcase/UIShowcaseListPopup.h"
#include "screens/soldiers/SoldierScreens.h"
#include "screens/soldiers/UISoldierListPopup.h"
#include "screens/special_equipment/UISpecialEquipmentInfoPopup.h"
#include "screens/special_equipment/UISpecialEquipmentPanel.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/traits/TraitScreens.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/GachaType.h"
#include "tables/types/SummonType.h"
#include "tables/values/DropItemData.h"
#include "tables/values/SummonData.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"
#include "ui/panels/UIPanelStackManager.h"

// Every screen of the first hour, opened in the running game: the views of the main screen's tabs, the
// panels behind its side buttons and quick-menu entries, and the panels that those lead to: the result
// grids, the summon chances, the crafting popups, the power windows, the training's panels and its
// completion offer; and the screens that the player taps through to: the options' support and account
// popups, the missions' tabs, the shop's popups, the disassembly's options, the skill's pages, the character
// sheet and the boss doll cards; the traits, awakening, aides, soldiers and artifacts; the doll tab's
// growth screens and those of the equipment. Each must be
// up within a frame, 16 ms, and within 50 ms the first time, when it is built. An opening is the call and the
// frame that shows the screen.

namespace ember {
namespace {

constexpr int SIDE_BUTTON_COUNT = static_cast<int>(SideButtonType::SPECIAL_APPEARANCE_STATS) + 1;
constexpr MainTabType FIRST_TAB = MainTabType::CHARACTER;
constexpr MainTabType LAST_TAB = MainTabType::MENU;
constexpr int SETTLING_FRAMES = 3;
constexpr double PATH_SETTLING_SECONDS = 1;
constexpr int MAX_BACK_PRESSES = 6;
constexpr std::string_view LATE_PLAYER_SAVE = "tests/late_player.json";
/// As many cards as a generous compose-all or manufacture leaves in a result grid.
constexpr size_t RESULT_CARDS = 40;
constexpr int RESULT_UPGRADE = 7;
constexpr int64_t FIRST_AIDE = 1;
constexpr SummonType LARGEST_SUMMONS[] = {SummonType::DOLL, SummonType::RUNE, SummonType::SKILL};
constexpr GachaType SUMMONS_WITH_CHANCES[] = {GachaType::DOLL, GachaType::RUNE, GachaType::ATTAK_SKILL};

struct Entry {
    std::string name;
    std::function<void()> open;
    std::function<void()> close;
    /// A tab's view and the training's guide lie under the panels, off their stack.
    bool isPanel = true;
    /// The taps that lead to the screen, out of the timing.
    std::function<void()> reach = [] {};
};

void Run(Driver& driver, const std::string& text) {
    ScriptLine line(text);
    FindCommand(line.Word()).run(driver, line);
}

void PressTab(MainTabType tab) {
    if (auto* tabs = Node::FindComponent<UIMainTabView>()) {
        tabs->OnTabBtnClick(tab);
    }
}

/// Backs out of every panel as the player does, a page inside a panel first, then closes the open tab's view.
void LeaveToMainScreen(Driver& driver) {
    for (int press = 0; press < MAX_BACK_PRESSES && UIPanelStackManager::Instance().IsPanelExist(); ++press) {
        Run(driver, "back");
        driver.Wait(PATH_SETTLING_SECONDS);
    }
    if (auto* tabs = Node::FindComponent<UIMainTabView>(); tabs && tabs->CurTabType() != MainTabType::NONE) {
        tabs->OnTabBtnClick(tabs->CurTabType());
    }
}

/// A screen that the player reaches through `path`, drive lines run out of the timing, each given a second
/// to settle; `open` is the timed line, the last tap.
Entry Reached(Driver& driver, std::string name, std::vector<std::string> path, std::string open) {
    return {.name = std::move(name),
            .open = [&driver, open = std::move(open)] { Run(driver, open); },
            .close = [&driver] { LeaveToMainScreen(driver); },
            .reach =
                [&driver, path = std::move(path)] {
                    for (const std::string& line : path) {
                        Run(driver, line);
                        driver.Wait(PATH_SETTLING_SECONDS);
                    }
                }};
}

/// The path, and one more tap.
std::vector<std::string> Then(std::vector<std::string> path, std::string tap) {
    path.push_back(std::move(tap));
    return path;
}

/// Up to `RESULT_CARDS` ids of a table, in its order.
template <typename Table>
std::vector<int64_t> FirstIds(const Table& table) {
    std::vector<int64_t> ids;
    for (const auto& [id, row] : table) {
        if (ids.size() == RESULT_CARDS) {
            break;
        }
        ids.push_back(id);
    }
    return ids;
}

/// What the result grids list: the skills and dolls that they show must be the player's.
void GiveResultCards() {
    UserInfoManager& player = UserInfoManager::Instance();
    for (const int64_t skill : FirstIds(TableManager::SkillInfoTable())) {
        player.Skills().AddSkill(skill);
    }
    for (const int64_t doll : FirstIds(TableManager::DollInfoTable())) {
        player.Dolls().AddDoll(doll, 1);
    }
}

std::vector<DropItemData> ForgedEquipment() {
    std::vector<DropItemData> pieces;
    for (const auto& [id, row] : TableManager::ItemInfoTable()) {
        if (pieces.size() == RESULT_CARDS) {
            break;
        }
        if (IsEquipmentItemType(row.Type)) {
            pieces.emplace_back(id, RESULT_UPGRADE, Decimal(1), MailType::Normal);
        }
    }
    return pieces;
}

/// A forged piece of the player's, for the popups that open on one.
int64_t GiveForgedPiece() {
    const std::vector<DropItemData> pieces = ForgedEquipment();
    const UserEquipmentInfo* piece =
        pieces.empty() ? nullptr
                       : UserInfoManager::Instance().Equipment().AddEquipment(
                             pieces.front().ItemId, RESULT_UPGRADE, LogSourceType::manufacture);
    return piece ? piece->DBKey : 0;
}

std::vector<SummonData> ComposedRunes() {
    std::vector<SummonData> runes;
    for (const int64_t id : FirstIds(TableManager::RuneInfoTable())) {
        runes.emplace_back(SummonItemType::RUNE, id, Decimal(1), 0);
    }
    return runes;
}

/// The crafting popup of a forged piece, and the popups that it and the inventory lead to.
void AddCraftingPanels(std::vector<Entry>& entries) {
    if (!CraftingScreens::HasCraftingPopup()) {
        return;
    }
    const int64_t piece = GiveForgedPiece();
    const UserEquipmentInfo* owned = UserInfoManager::Instance().Equipment().GetUserEquipmentInfo(piece);
    const int64_t itemId = owned ? owned->ItemId : 0;
    entries.push_back({"crafting", [piece] { CraftingScreens::OpenCraftingPopup(piece, {}); }, PopPanel});
    entries.push_back({"craft all", [] { CraftingScreens::OpenCraftAllPopup({}); }, PopPanel});
    entries.push_back({"crafting sale",
                       [piece] { CraftingScreens::OpenCraftingItemExchangePopup({piece}, {}); }, PopPanel});
    entries.push_back({"crafting sale all",
                       [] {
                           std::vector<int64_t> pieces;
                           for (const auto& [dbKey, piece] :
                                UserInfoManager::Instance().Equipment().GetUserEquipmentMap()) {
                               pieces.push_back(dbKey);
                           }
                           CraftingScreens::OpenCraftingItemExchangePopup(pieces, {});
                       },
                       PopPanel});
    entries.push_back({"crafting options",
                       [itemId] {
                           if (Ref<UICraftingEquipmentOptionPopup> popup =
                                   PushPanel<UICraftingEquipmentOptionPopup>()) {
                               popup->EquipmentId = itemId;
                               popup->RefreshUI();
                           }
                       },
                       PopPanel});
    entries.push_back({"crafting stats",
                       [itemId] {
                           const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
                           Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
                           if (item && popup) {
                               popup->SetCraftingStatUI(itemId, item->Type, item->Grade);
                           }
                       },
                       PopPanel});
    entries.push_back({"auto crafting",
                       [piece] {
                           if (Ref<UIAutoCraftingConfirmPopup> popup =
                                   PushPanel<UIAutoCraftingConfirmPopup>()) {
                               popup->SetUI(piece, [](UIAutoCraftingConfirmPopup&) {});
                           }
                       },
                       PopPanel});
    entries.push_back({"crafting retry",
                       [piece] {
                           if (Ref<UICraftingRetryConfirmPopup> popup =
                                   PushPanel<UICraftingRetryConfirmPopup>()) {
                               popup->SetUI(piece, [] {}, [] {});
                           }
                       },
                       PopPanel});
}

/// The traits, awakening, aides, soldiers and the artifact popups of the character tab's growth.
void AddCharacterGrowthPanels(std::vector<Entry>& entries) {
    entries.push_back({"traits", TraitScreens::ShowTraitInfoPanel, PopPanel});
    entries.push_back({"awakening",
                       [] { CharacterAwakeScreens::ShowCharacterAwakePanel(PromotionType::RED1, {}); },
                       PopPanel});
    entries.push_back({"aides", AideScreens::ShowAidePanel, PopPanel});
    entries.push_back({"soldiers", SoldierScreens::ShowSoldierInfoPanel, PopPanel});
    entries.push_back({"soldier list",
                       [] {
                           if (Ref<UISoldierListPopup> popup = PushPanel<UISoldierListPopup>()) {
                               popup->SetUI(nullptr);
                           }
                       },
                       PopPanel});
    entries.push_back({"artifact list",
                       [] {
                           if (Ref<UIArtifactListPopup> popup = PushPanel<UIArtifactListPopup>()) {
                               popup->SetUI(FIRST_AIDE, 0);
                           }
                       },
                       PopPanel});
    entries.push_back({"artifact",
                       [] {
                           if (Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>()) {
                               popup->SetInfoUI(TableManager::ArtifactInfoTable().Values().front().Id);
                           }
                       },
                       PopPanel});
}

/// The growth screens of the equipment: upgrade all, bulk enchanting on a forged piece, the scroll and
/// socket popups, the collection, the special equipment and its first piece, and the showcase with its
/// cases and a piece.
void AddEquipmentGrowthPanels(std::vector<Entry>& entries) {
    constexpr int64_t FIRST_SPECIAL_PIECE = 101;
    const int64_t piece = GiveForgedPiece();
    entries.push_back({"upgrade all", [] { PushPanel<UIAutoUpgradePopup>(); }, PopPanel});
    entries.push_back(
        {"bulk enchant", [piece] { EquipmentNeighbours::OpenBulkEnchantPopup(piece, {}); }, PopPanel});
    entries.push_back(
        {"scroll upgrade",
         [] { PushPanel<UIBlessedEquipmentUpgradePopup>()->SetUI(EquipmentUpgradePopupType::BLESSED); },
         PopPanel});
    entries.push_back({"add socket", [] { PushPanel<UIAddSocketPopup>()->SetUI(); }, PopPanel});
    entries.push_back({"equipment collection",
                       [] { EquipmentNeighbours::OpenCollectionPanel(ItemType::WEAPON); }, PopPanel});
    entries.push_back({"special equipment", [] { PushPanel<UISpecialEquipmentPanel>()->SetUI(); }, PopPanel});
    entries.push_back({"special equipment piece",
                       [] { PushPanel<UISpecialEquipmentInfoPopup>()->SetUI(FIRST_SPECIAL_PIECE); },
                       PopPanel});
    entries.push_back({"showcase", [] { PushPanel<UIShowcaseInfoPanel>()->SetUI(); }, PopPanel});
    entries.push_back(
        {"showcase cases", [] { PushPanel<UIShowcaseListPopup>()->SetUI({}, [](int) {}); }, PopPanel});
    entries.push_back(
        {"showcase piece", [piece] { PushPanel<UIShowcaseEquipmentInfoPopup>()->SetUI(piece); }, PopPanel});
    entries.push_back({"chat", [] { PushPanel<UIChatDetailPanel>(); }, PopPanel});
    entries.push_back({"chat block", [] { PushPanel<UIChatBlockAddPopup>(); }, PopPanel});
}

/// The panels that the main screen's entries lead to, each opened as its own screen opens it.
void AddLeadingPanels(std::vector<Entry>& entries) {
    entries.push_back({"skill results",
                       [] {
                           const std::vector<int64_t> skills = FirstIds(TableManager::SkillInfoTable());
                           RewardScreens::ShowSkillResults(skills, std::vector<int>(skills.size(), 1));
                       },
                       PopPanel});
    entries.push_back({"doll results",
                       [] { RewardScreens::ShowDollResults(FirstIds(TableManager::DollInfoTable())); },
                       PopPanel});
    entries.push_back(
        {"rune results", [] { ShowRuneResultGrid(ComposedRunes(), "Composed", "Runes made"); }, PopPanel});
    entries.push_back(
        {"equipment results",
         [] { RewardScreens::ShowItemResults({.rewards = ForgedEquipment(), .title = "Made"}); }, PopPanel});
    for (const GachaType type : SUMMONS_WITH_CHANCES) {
        entries.push_back({"summon chances " + std::to_string(static_cast<int>(type)),
                           [type] { OpenGachaLevelInfo(type); }, PopPanel});
    }
    for (const SummonType type : LARGEST_SUMMONS) {
        entries.push_back({"largest summon " + std::to_string(static_cast<int>(type)),
                           [type, results = DrawLargestSummon(UserInfoManager::Instance(), type)] {
                               if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>()) {
                                   popup->SetUI(type, GameVariables::BlueGemItemId, results);
                               }
                           },
                           PopPanel});
    }
    entries.push_back({"rune stats",
                       [] {
                           if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
                               popup->SetRuneStatInfoUI();
                           }
                       },
                       PopPanel});
    AddCraftingPanels(entries);
    entries.push_back({"dark powers", [] { PushPanel<UIDarkPowerPanel>(); }, PopPanel});
    entries.push_back({"mysteric powers", [] { PushPanel<UIMystericPowerPanel>(); }, PopPanel});
    AddCharacterGrowthPanels(entries);
    entries.push_back({"beast demon promote", OpenBeastDemonPromotePanel, PopPanel});
    entries.push_back({"beast demon combine all",
                       [] { UIManagedPanel::Get<UIBeastDemonCombineAllPopup>()->Open(); }, PopPanel});
    entries.push_back({"beast demon combinations",
                       [] { UIManagedPanel::Get<UIBeastDemonCombineTreeLIstPopup>()->Open(); }, PopPanel});
    entries.push_back({"beast demon awakening chances",
                       [] { UIManagedPanel::Get<UIBeastDemonAwakeningChancePopup>()->Open(); }, PopPanel});
    entries.push_back({"training reward", [] { OpenTutorialRewardPanel(false, {}); }, PopPanel});
    entries.push_back({"completion offer", [] { OpenTutorialRewardPanel(true, {}); }, PopPanel});
    entries.push_back({"review request", [] { PushPanel<UIReviewPopup>(); }, PopPanel});
    // Last, since its pages open the tab that they guide to.
    entries.push_back({"training guide", [] { UITutorialPanel::Instance().Show(false); },
                       [] { UITutorialPanel::Instance().Hide(); }, false});
}

/// The options' support and account popups, the missions' tabs, the mail's result, the torch pass board,
/// the grade colours and their editor, and the exchange with its torch pass offer.
void AddSystemScreens(Driver& driver, std::vector<Entry>& entries) {
    // The options lie below the quick menu's fold, where the player scrolls to them.
    const std::vector<std::string> options = {"tap text=Menu", "scroll BtnListView -10",
                                              "reach text=Options 5", "tap text=Options"};
    const std::vector<std::string> account = Then(options, "tap text=Manage");
    const std::vector<std::string> menu = {"tap text=Menu"};
    const std::vector<std::string> missions = {"tap text=Menu", "tap text=Missions"};
    entries.push_back(Reached(driver, "support", options, "tap text=Contact"));
    entries.push_back(
        Reached(driver, "support inquiry", Then(options, "tap text=Contact"), "tap _buttonNext"));
    entries.push_back(Reached(driver, "account", options, "tap text=Manage"));
    entries.push_back(Reached(driver, "account log out", account, "tap \"text=Log Out\""));
    entries.push_back(Reached(driver, "account delete", account, "tap \"text=Delete Account\""));
    entries.push_back(Reached(driver, "missions", menu, "tap text=Missions"));
    entries.push_back(Reached(driver, "achievements", missions, "tap achievementTab"));
    entries.push_back(Reached(driver, "level missions", missions, "tap levelTab"));
    entries.push_back(
        Reached(driver, "mail result", {"tap text=Menu", "tap text=Mail"}, "tap ReceiveAllBtn"));
    entries.push_back(Reached(driver, "torch pass board", {"tap text=Menu", "tap text=Attendance"},
                              "tap \"text=Torch Pass\""));
    entries.push_back(Reached(driver, "grade colours", {}, "open UIGradeColorSettingPopup"));
    entries.push_back(
        Reached(driver, "grade colour editor", {"open UIGradeColorSettingPopup"}, "tap grade6"));
    entries.push_back(Reached(driver, "exchange and torch pass offer", {}, "open UIExchangePanel"));
}

/// The ordeal tower with its drops and buffs, and the old dungeons.
void AddDungeonScreens(std::vector<Entry>& entries) {
    entries.push_back({"ordeal tower", [] { DungeonScreens::OpenOrdealDungeonPanel({}); }, PopPanel});
    entries.push_back({"ordeal drops",
                       [] {
                           if (Ref<UIOrdealDropItemInfoPopup> popup =
                                   PushPanel<UIOrdealDropItemInfoPopup>()) {
                               popup->SetUI(1);
                           }
                       },
                       PopPanel});
    entries.push_back({"ordeal buffs",
                       [] {
                           if (Ref<UIOrdealDungeonBuffInfoPopup> popup =
                                   PushPanel<UIOrdealDungeonBuffInfoPopup>()) {
                               popup->SetUI(true);
                           }
                       },
                       PopPanel});
    entries.push_back({"old dungeons", [] { DungeonScreens::OpenOldDungeonPanel(); }, PopPanel});
}

/// The summon level rewards, the store's and the gems' confirm popups, the rune summon question and the
/// composition page, and the training's one-day offer over the store.
void AddShopScreens(Driver& driver, std::vector<Entry>& entries) {
    const std::vector<std::string> runes = {"tap text=Items", "tap text=Runes"};
    entries.push_back(Reached(driver, "summon level rewards", {"tap text=Shop"}, "tap text=Rewards"));
    entries.push_back(
        Reached(driver, "store confirm", {"tap text=Shop", "tap text=Store"}, "tap UIStoreViewSlot/BuyBtn"));
    entries.push_back(Reached(driver, "gem confirm",
                              {"tap text=Shop", "tap text=Store", "tap text=Offers", "tap text=Gems"},
                              "tap UIStoreViewSlot/BuyBtn"));
    entries.push_back(Reached(driver, "rune summon question", runes, "tap UIRuneInfoPanel/_buttonSummon"));
    entries.push_back(Reached(driver, "rune composition", runes, "tap ComposeBtn"));
    Entry offer = Reached(driver, "one-day offer over the store",
                          {"tap text=Shop", "tap text=Store", "tap text=Offers"}, {});
    offer.open = [] { OpenTutorialRewardPanel(true, {}); };
    entries.push_back(std::move(offer));
}

/// The disassembly popup and its options, the skill's arousal and acquire pages, the character sheet with its
/// equipment row, and the boss doll cards with their pieces.
void AddGrowthScreens(Driver& driver, std::vector<Entry>& entries) {
    const std::vector<std::string> skill = {"tap text=Skills", "tap UISkillSlot"};
    entries.push_back(Reached(driver, "disassembly", {"tap text=Items"}, "tap DisassembleBtnObj"));
    Entry options = Reached(driver, "disassembly options", {"tap text=Items", "tap DisassembleBtnObj"}, {});
    options.open = [] {
        if (auto* popup = Node::FindComponent<UIEquipmentDisassemblePopup>()) {
            popup->OnSelectOptionBtnClick();
        }
    };
    entries.push_back(std::move(options));
    entries.push_back(Reached(driver, "skill arousal", skill, "tap UISkillInfoPopup/Tab[1]"));
    entries.push_back(Reached(driver, "skill acquire", skill, "tap UISkillInfoPopup/Tab[2]"));
    entries.push_back(
        Reached(driver, "character sheet", {"tap text=Character"}, "tap UICharacterView/CharacterIcon"));
    Entry bossDolls = Reached(driver, "boss doll cards", {"tap text=Dolls"}, "tap tabBossDolls");
    bossDolls.isPanel = false;
    entries.push_back(std::move(bossDolls));
}

/// The boss raid's panel and the screens that it leads to, for the first raid, and the raid's result.
void AddRaidScreens(std::vector<Entry>& entries) {
    constexpr double RESULT_SCORE = 1e12;
    entries.push_back({"boss raids", [] { DungeonScreens::OpenBossRaidPanel(); }, PopPanel});
    entries.push_back({"boss raid store",
                       [] { PushPanel<UIBossRaidStorePopup>()->SetUI(BossRaidType::RAID_1); }, PopPanel});
    entries.push_back({"boss raid rewards",
                       [] { PushPanel<UIRaidRewardInfoPopup>()->SetUI(BossRaidType::RAID_1); }, PopPanel});
    entries.push_back({"boss raid clear all", [] { UIBossRaidAutoClearAllPopup::Open(); }, PopPanel});
    entries.push_back({"boss raid ranking",
                       [] {
                           Ref<UIRaidRankingInfoPopup> ranking =
                               UIManagedPanel::Get<UIRaidRankingInfoPopup>();
                           ranking->InitBeforeOpenPanel(BossRaidType::RAID_1);
                           PushPanel(*ranking);
                       },
                       PopPanel});
    // The result lies over the fight, off the panels' stack.
    entries.push_back({"boss raid result",
                       [] {
                           BattleHud::ShowBossRaidResultPopup(
                               CommonGame::GetBossRaidStageIdByRaidType(BossRaidType::RAID_1), RESULT_SCORE);
                       },
                       [] { UIManagedPanel::Get<UIBossRaidResultPopup>()->GetNode().SetActive(false); },
                       false});
}

/// The doll tab's growth screens and the result grids that they fill, for a player with something of each.
void AddDollGrowthScreens(std::vector<Entry>& entries) {
    UserInfoManager& player = UserInfoManager::Instance();
    const std::vector<int64_t> phantoms = FirstIds(TableManager::PhantomInfoTable());
    for (const int64_t phantom : phantoms) {
        player.Phantoms().AddPhantom(phantom);
    }
    const std::vector<int64_t> bonds = FirstIds(TableManager::MonsterRelationshipInfoTable());
    for (const int64_t bond : bonds) {
        player.MonsterRelationships().AddMonsterRelationshipValue(bond);
    }
    std::vector<SummonData> foods;
    for (const int64_t food : FirstIds(TableManager::FoodInfoTable())) {
        foods.emplace_back(SummonItemType::FOOD, food, 1, 0);
    }
    entries.push_back({"phantoms", [] { PhantomScreens::ShowPhantomInfoPanel(); }, PopPanel});
    entries.push_back(
        {"monster bonds", [] { MonsterRelationshipScreens::ShowMonsterRelationshipPanel(); }, PopPanel});
    entries.push_back(
        {"monster bond store", [] { PushPanel<UIMonsterRelationshipStorePopup>()->SetUI(); }, PopPanel});
    entries.push_back(
        {"doll collection", [] { DollCollectionScreens::ShowDollCollectionPanel(); }, PopPanel});
    entries.push_back(
        {"boss doll looks", [] { BossDollAppearanceScreens::ShowBossDollAppearancePopup(); }, PopPanel});
    entries.push_back({"boss doll slot upgrade",
                       [] { BossDollScreens::OpenBossDollSlotUpgradePopup(BossDollType::UNCOMMON, {}); },
                       PopPanel});
    entries.push_back({"cook all", [] { PushPanel<UICookAllPopup>()->SetUI({}, {}); }, PopPanel});
    entries.push_back({"phantom results",
                       [phantoms] { PushPanel<UIBulkUpgradeResultPopup>()->SetPhantomUI(phantoms, "", ""); },
                       PopPanel});
    entries.push_back(
        {"monster bond results",
         [bonds] { PushPanel<UIBulkUpgradeResultPopup>()->SetMosnterRelationshipUI(bonds, "", ""); },
         PopPanel});
    entries.push_back({"food results",
                       [foods] { PushPanel<UIBulkUpgradeResultPopup>()->SetFoodUI(foods, "", ""); },
                       PopPanel});
}

/// The arena's entry leads to whichever of its contents the player has, and nowhere for a new player.
bool LeadsNowhere(QuickMenuType entry) {
    ContentRules& contents = UserInfoManager::Instance().Contents();
    return entry == QuickMenuType::Arena &&
           !contents.CheckContentsActivate(ContentsLockType::SERVER_ARENA, false) &&
           !contents.CheckContentsActivate(ContentsLockType::ARENA, false);
}

std::vector<Entry> Entries(Driver& driver) {
    std::vector<Entry> entries;
    for (int tab = static_cast<int>(FIRST_TAB); tab <= static_cast<int>(LAST_TAB); ++tab) {
        const auto type = static_cast<MainTabType>(tab);
        if (MainEntries::HasTab(type)) {
            // A second press on the open tab closes it.
            entries.push_back({std::string(MainEntries::TabView(type)), [type] { PressTab(type); },
                               [type] { PressTab(type); }, false});
        }
    }
    for (int button = 0; button < SIDE_BUTTON_COUNT; ++button) {
        const auto type = static_cast<SideButtonType>(button);
        if (type == SideButtonType::SUMMON_EVENT_CHECK) {
            continue;  // not a button: it looks for summon events and opens nothing
        }
        if (const MainEntries::Opener& opener = MainEntries::SideButton(type)) {
            // The season pass's guide opens its pass over the list: the player backs out of both.
            entries.push_back({"side button " + std::to_string(button), [&opener] { opener({}); },
                               [&driver] { LeaveToMainScreen(driver); }});
        }
    }
    for (int entry = 0; entry < QUICK_MENU_TYPE_COUNT; ++entry) {
        if (LeadsNowhere(static_cast<QuickMenuType>(entry))) {
            continue;
        }
        if (const MainEntries::Opener& opener = MainEntries::QuickMenu(static_cast<QuickMenuType>(entry))) {
            entries.push_back({"quick menu " + std::to_string(entry), [&opener] { opener({}); }, PopPanel});
        }
    }
    AddLeadingPanels(entries);
    AddSystemScreens(driver, entries);
    AddShopScreens(driver, entries);
    AddGrowthScreens(driver, entries);
    AddDungeonScreens(entries);
    AddRaidScreens(entries);
    AddDollGrowthScreens(entries);
    AddEquipmentGrowthPanels(entries);
    return entries;
}

/// Empty when the entry's panel did not open: its time would then measure nothing.
std::optional<double> OpeningMilliseconds(Driver& driver, const Entry& entry) {
    entry.reach();
    const auto start = std::chrono::steady_clock::now();
    entry.open();
    driver.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const bool opened = !entry.isPanel || UIPanelStackManager::Instance().IsPanelExist();

    entry.close();
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        driver.Step();
    }
    if (const UIManagedPanel* left = UIPanelStackManager::Instance().GetLastPanel()) {
        throw DriveError("closing it left " + left->GetNode().Name() + " open");
    }
    if (!opened) {
        return std::nullopt;
    }
    return spent.count();
}

struct Slowest {
    double milliseconds = 0;
    std::string name;

    void Take(double spent, const std::string& entry) {
        if (spent > milliseconds) {
            milliseconds = spent;
            name = entry;
        }
    }
};

/// Opens every screen twice, on a new player or on the one of `save`.
void TimeEveryPanel(benchmark::State& state, std::string_view save) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    Run(driver, "enter");
    if (!save.empty()) {
        Run(driver, "load " + std::string(save));
        Run(driver, "restart");
        Run(driver, "enter");
    }
    GiveResultCards();
    const std::vector<Entry> entries = Entries(driver);
    Slowest first;
    Slowest later;
    std::string failure;
    for (auto iteration : state) {
        for (const Entry& entry : entries) {
            std::optional<double> firstTime;
            std::optional<double> laterTime;
            try {
                firstTime = OpeningMilliseconds(driver, entry);
                laterTime = OpeningMilliseconds(driver, entry);
            } catch (const DriveError& error) {
                failure = entry.name + ": " + error.what();
            }
            if (failure.empty() && (!firstTime || !laterTime)) {
                failure = entry.name + " did not open";
            }
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                break;
            }
            first.Take(*firstTime, entry.name);
            later.Take(*laterTime, entry.name);
        }
    }
    driver.Finish();
    state.counters["screens"] = static_cast<double>(entries.size());
    state.counters["slowest_first_ms"] = first.milliseconds;
    state.counters["slowest_later_ms"] = later.milliseconds;
    state.SetLabel("first: " + first.name + ", later: " + later.name);
}
void EveryPanelOpen(benchmark::State& state) {
    TimeEveryPanel(state, {});
}

/// A player far into the game, whose panels have the most to list.
void EveryPanelOpenLate(benchmark::State& state) {
    TimeEveryPanel(state, LATE_PLAYER_SAVE);
}

BENCHMARK(EveryPanelOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(EveryPanelOpenLate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
