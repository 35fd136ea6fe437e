#include <gtest/gtest.h>

#include <memory>

#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/carriage/CarriageCache.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/special_appearance/SpecialAppearanceCache.h"
#include "player/records/ItemRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/summons/SummonRules.h"
#include "player/rules/traits/TraitRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

constexpr int64_t FIRST_DOLL = 101;
/// Enough copies for two compositions, so that a second one would show.
constexpr int TWO_COMPOSITIONS = 10;
constexpr int TWO_RUNE_COMPOSITIONS = 8;
constexpr int64_t EXP_POTION = GameVariables::ExpPotionItemId;
constexpr int64_t FIRST_SWORD = 601;
constexpr int64_t FIRST_TRAIT = 101;
constexpr int64_t FIRST_SOUL_STONE = 1001;
/// Enough of every currency for two of any early spend.
constexpr int64_t PURSE = 100'000;
/// The shipped gauge of one alchemy craft.
constexpr double ALCHEMY_GAUGE_SECONDS = 1.5;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void FillPurse() {
    for (const int64_t currency : {GameVariables::GoldItemId, GameVariables::BlueGemItemId}) {
        RefusalWorld::Give(currency, PURSE);
    }
}

void GiveRedGems() {
    RefusalWorld::GiveCounted(GameVariables::GemItemId, PURSE);
}

void GiveDollCopies() {
    FillPurse();
    User().Dolls().AddDoll(FIRST_DOLL, TWO_COMPOSITIONS);
}

/// The doll summon's first level, whose reward is not yet taken.
void ReachTheFirstSummonLevel() {
    User().Summons().SetGachaLevel(GachaType::DOLL, 1);
}

void GiveRunes() {
    FillPurse();
    for (int i = 0; i < TWO_RUNE_COMPOSITIONS; ++i) {
        User().Runes().AddRune(RefusalWorld::FirstRing(), 0);
    }
}

void OpenSkillStonesWithTopaz() {
    constexpr int64_t TWO_SUMMONS = 2 * GameVariables::SummonSkillStoneCost11;
    GrowthSetUps::OpenSkillStones();
    RefusalWorld::Give(GameVariables::TopazId, TWO_SUMMONS);
}

void OpenBlackMarketWithAPurse() {
    GrowthSetUps::OpenBlackMarket();
    RefusalWorld::Give(GameVariables::AmethystId, PURSE);
    RefusalWorld::Give(GameVariables::ResetBlackMarketItemId, 2 * GameVariables::ResetBlackMarketCostValue);
}

void GiveRunesToInheritWithAPurse() {
    constexpr int64_t TWO_INHERITANCES = 1'000'000'000;
    GrowthSetUps::GiveRunesToInherit();
    RefusalWorld::Give(GameVariables::GoldItemId, TWO_INHERITANCES);
}

void SpendAStatPoint() {
    FillPurse();
    User().Character().LevelUpUserStat(StatType::ADD_STR);
}

void GiveSwordsToSell() {
    FillPurse();
    for (int i = 0; i < 2; ++i) {
        User().Equipment().AddEquipment(FIRST_SWORD, GameVariables::MinExchangeUpgrade,
                                        LogSourceType::item_use);
    }
}

/// The last mission of the training, just finished, and the gems of its one-day offer.
void FinishTraining() {
    constexpr int64_t LAST_TRAINING_MISSION = 36000;
    constexpr int64_t OFFER_GEMS = 5'000;
    User().TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
    User().TrainingMissions().SetTutorialCompleteTime(TimeManager::ServerTimeTick());
    RefusalWorld::GiveCounted(GameVariables::GemItemId, OFFER_GEMS);
}

/// A quest of the bar that is done, after the training.
void FinishAQuest() {
    constexpr int KILLS = 100'000;
    FinishTraining();
    User().Quests().SetQuest(QuestType::KILL_MONSTER);
    User().Quests().AddQuest(QuestType::KILL_MONSTER, KILLS);
}

void BuyAStatUpgradeWithAPurse() {
    FillPurse();
    GrowthSetUps::BuyAStatUpgrade();
}

/// One level of the first trait, with gems enough for two resets.
void RaiseATraitWithAPurse() {
    GrowthSetUps::OpenTraits();
    FillPurse();
    RefusalWorld::Give(GameVariables::AppleOfLifeId, PURSE);
    LevelUpTraitErrorType error{};
    User().Traits().LevelUpTrait(FIRST_TRAIT, error);
}

/// Copies of the first soldier's first stone for two compositions.
void GiveSoulStoneCopies() {
    GrowthSetUps::OpenSoldiers();
    User().SoulStones().AddSoulStone(FIRST_SOUL_STONE, TWO_COMPOSITIONS);
}

void AcquireAMystericPowerWithAPurse() {
    GrowthSetUps::AcquireAMystericPower();
    FillPurse();
}

void OpenDarkPowersWithAPurse() {
    GrowthSetUps::OpenDarkPowers();
    FillPurse();
}

void AcquireADarkPowerWithAPurse() {
    GrowthSetUps::AcquireADarkPower();
    FillPurse();
}

void GiveBossDollAtItsTopWithAPurse() {
    GrowthSetUps::GiveBossDollAtItsTop();
    FillPurse();
}

void OpenDollGrowthWithAPurse() {
    GrowthSetUps::OpenDollGrowth();
    FillPurse();
    RefusalWorld::Give(GameVariables::GlassOfBloodItemId, PURSE);
}

void GiveFoodWithAPurse() {
    GrowthSetUps::GiveFoodToCook();
    FillPurse();
}

void OpenServerArenaWithAPurse() {
    GrowthSetUps::OpenServerArena();
    RefusalWorld::GiveCounted(GameVariables::GemItemId, PURSE);
}

/// Two swords that are worth some gold when they are taken apart.
void GiveSwordsToDisassemble() {
    constexpr int64_t PRICED_SWORD = 10101;
    for (int i = 0; i < 2; ++i) {
        User().Equipment().AddEquipment(PRICED_SWORD, 0, LogSourceType::item_use);
    }
}

/// Two swords below the upgrades' safe level, with their stones.
void GiveSwordsToUpgrade() {
    GiveSwordsToDisassemble();
    FillPurse();
    RefusalWorld::Give(GameVariables::UpgradeStoneItemId, PURSE);
}

/// A sword that has reached +7, whose collection levels are open to register.
void GiveSwordForTheCollection() {
    constexpr int REACHED = 7;
    User().Equipment().UpdateMaxEquipmentUpgradeValue(10101, REACHED);
}

/// A sword at +7 with three sockets, the drills for two more and the gold for them.
void GiveSwordForSockets() {
    UserEquipmentInfo* sword = User().Equipment().AddEquipment(10101, 7, LogSourceType::item_use);
    sword->CraftingStatIdList = {0, 0, 0};
    User().Items().SetItemNew(User().Items().SetItem(GameVariables::AddSocketMaterialItemId, 2), false);
    RefusalWorld::Give(GameVariables::GoldItemId, 2 * GameVariables::AddSocketCostValue);
}

/// Two swords, for a player far enough on to see the showcase.
void GiveSwordsForTheShowcase() {
    constexpr int64_t SHOWCASE_STAGE = 10020010;
    GiveSwordsToDisassemble();
    User().Stages().SetLastAdventureStageId(SHOWCASE_STAGE);
}

void GivePotions() {
    RefusalWorld::Give(EXP_POTION, 2);
}

void FinishADayMission() {
    const MissionInfoData& first = TableManager::MissionInfoTable().Values().front();
    User().DayMissions().SetDayMission(static_cast<MissionType>(first.Id), first.Value);
}

void ClimbOrdealWithScrolls() {
    GrowthSetUps::ClimbOrdealPastTheScrollFloor();
    RefusalWorld::Give(GameVariables::OrdealResecScrollId, 2);
}

/// Coins of the first raid for two of the dearest buys of its store.
void OpenTheFirstRaidWithCoins() {
    constexpr int64_t COINS = 2 * 100;
    GrowthSetUps::OpenTheFirstRaid();
    RefusalWorld::Give(GameVariables::BriskCoinId, COINS);
}

/// Demon gems and red gems for two of any orb spend.
void OpenOrbsWithAPurse() {
    GrowthSetUps::OpenOrbs();
    for (const int64_t currency : {GameVariables::DemonGemItemId, GameVariables::GemItemId}) {
        RefusalWorld::GiveCounted(currency, PURSE);
    }
}

/// Gold for two crafts of the first recipe, so that a second tap would find enough for another.
void OpenAlchemyWithGold() {
    constexpr int64_t TWO_CRAFTS = 400'000;
    GrowthSetUps::OpenAlchemy();
    RefusalWorld::Give(GameVariables::GoldItemId, TWO_CRAFTS);
}

/// Two scrolls, for an orb that one of them fills up again.
void OpenOrbsWithScrolls() {
    GrowthSetUps::OpenOrbsWithATrySpent();
    RefusalWorld::Give(GameVariables::EnchantableCountRecoveryScrollId, 2);
}

constexpr int64_t ORB_BOX = 20270;

/// Two orb boxes that the backend counts, each opened on its own.
void HoldTwoOrbBoxes() {
    RefusalWorld::GiveCounted(ORB_BOX, 2);
}

constexpr const char* OPEN_THE_MINE = "tap UIDemonTownPanel/mine";
/// The fuse, the blast and the rewards that rise from the blocks it opened.
constexpr double BOMB_SECONDS = 3;

void BuildAMineWithPickaxes() {
    RefusalWorld::BuildTheMine({.pickaxes = 5});
}

void BuildAMineWithoutPickaxes() {
    RefusalWorld::BuildTheMine({});
}

void BuildADeepMine() {
    RefusalWorld::BuildTheMine({.level = 3, .pickaxes = 10, .floor = 5});
}

/// The town and its building panels fetch what they show before they take a tap.
constexpr const char* TOWN_LOADS = "wait 2";
/// The light that gathers before a golem's promotion is asked.
constexpr double GOLEM_EFFECT_SECONDS = 1.5;

/// The town built, with gold for two of its first spends.
void BuildTheTownWithGold() {
    constexpr int64_t TWO_SPENDS = 20'000;
    RefusalWorld::BuildTheTown();
    RefusalWorld::Give(GameVariables::GoldItemId, TWO_SPENDS);
}

/// Beast demon summon tickets for two draws of five.
void OpenBeastDemonsWithTickets() {
    constexpr int64_t SUMMON_TICKET = 20231;
    GrowthSetUps::OpenTheBeastDemons();
    RefusalWorld::GiveCounted(SUMMON_TICKET, 10);
}

/// The demon tracks open, with embers for two payments into the demon deal's second step.
void OpenTheDemonDealWithEmbers() {
    constexpr int64_t DEMON_EMBER = 20129;
    constexpr int TWO_PAYMENTS = 40;
    GrowthSetUps::OpenTheDemonTracks();
    RefusalWorld::GiveCounted(DEMON_EMBER, TWO_PAYMENTS);
}

/// The first carriage, with copies for its first two upgrades.
void GiveACarriageWithCopies() {
    constexpr int TWO_UPGRADES = 3;
    GrowthSetUps::OpenTheBeastDemons();
    RefusalWorld::GiveCarriage(TWO_UPGRADES);
}

std::string FirstCarriage() {
    const Player::CarriageCache& carriage = *Player::Carriage::Carriages->front();
    return Format("level {0}, {1} copies", carriage.Level(), carriage.Count());
}

/// The look that the look popup lists first, with copies for its first two upgrades.
void GiveALookWithCopies() {
    constexpr int TWO_UPGRADES = 3;
    RefusalWorld::GiveSpecialLook(TWO_UPGRADES);
}

std::string HeldLooks() {
    std::string held;
    for (const auto& look : *Player::SpecialAppearance::SpecialAppearances) {
        if (look->HasSpecialAppearance()) {
            held += Format("look {0}: level {1}, {2} copies; ", look->Id(), look->Level(), look->Count());
        }
    }
    return held;
}

/// A beast demon held, and blue gems for two awakenings.
void GiveABeastDemonWithAPurse() {
    GrowthSetUps::GiveABeastDemon();
    RefusalWorld::GiveCounted(GameVariables::BlueGemItemId, PURSE);
}

/// A spend behind a button that a quick player may tap twice: what the player holds, the steps up to the
/// button, and the button.
struct TappedSpend {
    const char* name;
    void (*setUp)();
    std::vector<std::string> steps;
    std::string button;
    /// What the spend changes.
    std::vector<LocalSaveDataType> records;
    /// How long the spend runs after the tap before it asks the backend, as a craft's gauge fills.
    double leadSeconds = 0;
    /// What the game holds of a spend whose price the backend keeps, which no record shows.
    std::string (*held)() = nullptr;

    friend void PrintTo(const TappedSpend& spend, std::ostream* out) { *out << spend.name; }
};

const TappedSpend TAPPED_SPENDS[] = {
    {"GuildFounding",
     GiveRedGems,
     {"open UIGuildPanel", "tap selectPage/createButton", "type UICreateGuildPopup/nameField Embers",
      "tap UICreateGuildPopup/foundButton"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"Summon", FillPurse, {"tap text=Shop", "tap _buttonSummon"}, "UIConfirmPopup/first", {ITEM, DOLL}},
    {"StoreRuneSummon",
     FillPurse,
     {"tap text=Shop", "tap UIStoreViewGachaSlot[1]/_buttonSummon"},
     "UIConfirmPopup/first",
     {ITEM, RUNE}},
    {"StoreSkillSummon",
     FillPurse,
     {"tap text=Shop", "scroll GachaPage -10", "tap UIStoreViewGachaSlot[2]/_buttonSummon"},
     "UIConfirmPopup/first",
     {ITEM, SKILL}},
    {"SummonLevelReward",
     ReachTheFirstSummonLevel,
     // The rows from level 6 down to level 1 are in view.
     {"tap text=Shop", "tap text=Rewards"},
     "UIGachaRewardPopupSlot[5]/RewardBtn",
     // The summon levels share their record with the account's own key, which each new game draws anew.
     {DOLL}},
    {"RuneWindowSummon",
     FillPurse,
     {"tap text=Items", "tap text=Runes", "tap UIRuneInfoPanel/_buttonSummon"},
     "UICostConfirmPopup/buy",
     {ITEM, RUNE}},
    {"StoreForGold",
     FillPurse,
     {"tap text=Shop", "tap text=Store", "tap UIStoreViewSlot/BuyBtn"},
     "UIStoreConfirmPopup/ConfirmBtn",
     {ITEM, PURCHASE_LOG}},
    {"DollComposeAll",
     GiveDollCopies,
     {"tap text=Dolls", "tap ComposeAllBtn"},
     "UIConfirmPopup/first",
     {ITEM, DOLL}},
    {"RuneComposeAll",
     GiveRunes,
     {"tap text=Items", "tap text=Runes", "tap ComposeAllBtn"},
     "UIConfirmPopup/first",
     {ITEM, RUNE}},
    {"SkillStoneTopazSummon",
     OpenSkillStonesWithTopaz,
     {"tap text=Skills", "tap SkillStoneBtn", "tap GachaBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, SKILL_STONE}},
    {"SkillStoneComposeAll",
     OpenSkillStonesWithTopaz,
     {"tap text=Skills", "tap SkillStoneBtn", "tap ComposeAllBtn"},
     "UIConfirmPopup/first",
     {ITEM, SKILL_STONE}},
    {"RuneInherit",
     GiveRunesToInheritWithAPurse,
     {"tap text=Items", "tap text=Runes", "tap text=Rings", "tap UIRuneInfoPanel/UIRuneSlot[7]",
      "tap UIRuneInfoPopup/tabs/UITabButton[1]", "tap MaterialRuneSlot",
      "tap UIInheritRuneSelectPopupSlot/Button", "tap InheritBtn"},
     "UICostConfirmPopup/buy",
     {ITEM}},
    {"BlackMarketRedraw",
     OpenBlackMarketWithAPurse,
     {"tap text=Menu", "scroll BtnListView -10", "tap \"text=Black Market\"",
      "tap UIBlackMarketPanel/ResetBtn"},
     "UICostConfirmPopup/buy",
     {ITEM}},
    {"BlackMarketPurchase",
     OpenBlackMarketWithAPurse,
     {"tap text=Menu", "scroll BtnListView -10", "tap \"text=Black Market\"", "tap UIBlackMarketPanelSlot"},
     "UIBlackMarketConfirmPopup/ConfirmBtn",
     {ITEM, BLACK_MARKET}},
    {"StatReset",
     SpendAStatPoint,
     {"tap text=Character", "tap resetBtn", "tap UIResetStatConfirmPopup/ResetBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, STAT}},
    {"StatUpgradeReset",
     BuyAStatUpgradeWithAPurse,
     {"tap text=Character", "tap tabUpgrade", "tap resetBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, STAT}},
    {"TraitReset",
     RaiseATraitWithAPurse,
     {"tap text=Character", "tap traitBtn", "tap UITraitInfoPanel/resetBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, TRAIT}},
    {"SoulStoneComposeAll",
     GiveSoulStoneCopies,
     {"tap text=Character", "tap soldierBtn", "tap UISoldierInfoPanel/tabs/Tab[2]", "tap ComposeAllBtn"},
     "UIConfirmPopup/first",
     {SOLDIER}},
    {"MystericPowerReset",
     AcquireAMystericPowerWithAPurse,
     {"tap text=Character", "tap mystericPowerBtn", "tap CloseObj"},
     "UICostConfirmPopup/buy",
     {ITEM, MYSTERIC_POWER}},
    {"DarkPowerAcquire",
     OpenDarkPowersWithAPurse,
     {"tap text=Character", "tap darkPowerBtn", "tap choice1"},
     "UIDarkPowerAcquirePopup/AcquireBtn",
     {DARK_POWER}},
    {"DarkPowerReset",
     AcquireADarkPowerWithAPurse,
     {"tap text=Character", "tap darkPowerBtn", "tap UIDarkPowerPanel/resetBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, DARK_POWER}},
    {"BossDollEvolve",
     GiveBossDollAtItsTopWithAPurse,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/InfoBtn", "tap EvolveBtn"},
     "UIConfirmPopup/first",
     {ITEM, BOSS_DOLL}},
    {"MailReceiveAll", nullptr, {"tap text=Menu", "tap text=Mail"}, "ReceiveAllBtn", {ITEM}},
    {"Attendance", nullptr, {"tap text=Menu", "tap text=Attendance"}, "AttendanceBtn", {ITEM, ATTENDANCE}},
    {"DayMission",
     FinishADayMission,
     {"tap text=Menu", "tap text=Missions"},
     "UIMissionInfoPanelSlot/RewardBtn",
     {ITEM, MISSION}},
    {"DayMissionsAll",
     FinishADayMission,
     {"tap text=Menu", "tap text=Missions"},
     "UIMissionInfoPanel/ReceiveAllBtn",
     {ITEM, MISSION}},
    {"ExchangeRegisterAll",
     GiveSwordsToSell,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Exchange",
      "tap UIExchangePanel/tabs/UITabButton[1]", "tap RegiAllBtn"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"SeasonPassForRedGems",
     FinishTraining,
     {"open UISeasonPassPopup", "wait 1", "tap ViewSeasonPassListSlot/_buttonEnter",
      "tap UISeasonPassDetailPopup/_buttonPurchaseByRedgem"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"TrainingOffer",
     FinishTraining,
     {"open UITrainingMissionInfoPanel", "tap AddRewardBtn"},
     "UICostConfirmPopup/buy",
     {ITEM}},
    {"Disassemble",
     GiveSwordsToDisassemble,
     {"tap text=Items", "tap DisassembleBtnObj", "tap UIEquipmentDisassemblePopup/UIEquipmentSlot",
      "tap UIEquipmentDisassemblePopup/DisassembleBtn"},
     "UICostConfirmPopup/buy",
     {ITEM}},
    {"AutoUpgrade",
     GiveSwordsToUpgrade,
     {"tap text=Items", "tap autoUpgradeBtn"},
     "UIAutoUpgradePopup/AutoUpgradeBtn",
     {ITEM}},
    {"BulkEnchant",
     GiveSwordsToUpgrade,
     {"tap text=Items", "tap text=Manufacture", "tap BulkEnchantBtnObj", "tap fillBtn"},
     "upgradeBtn",
     {ITEM}},
    {"CollectionRegisterAll",
     GiveSwordForTheCollection,
     {"tap text=Items", "tap collectionBtn"},
     "ReceiveAllBtn",
     {ITEM}},
    {"ShowcaseFill",
     GiveSwordsForTheShowcase,
     {"tap text=Items", "tap ShowcaseBtnObj", "tap equipAllBtn"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"AddSocket",
     GiveSwordForSockets,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot", "tap UIItemInfoPopup/UseBtn",
      "tap UIAddSocketPopup/EquipmentSlot", "tap UIEquipmentListPopup/UIEquipmentSlot", "tap AddSocketBtn"},
     "UICostConfirmPopup/buy",
     {ITEM}},
    // The raids' clears share their record with the account's own key: the coins paid tell them apart.
    {"RaidAutoClear",
     GrowthSetUps::OpenTheFirstRaid,
     {"tap AdventureMapBtn", "tap RaidBtn", "tap AutoClearBtn"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"RaidClearAll",
     GrowthSetUps::OpenTheFirstRaid,
     {"tap AdventureMapBtn", "tap RaidBtn", "tap _uiButtonAutoClearAll",
      "tap UIBossRaidAutoClearAllPopup/_uIButtonAutoClearAll"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"RaidStore",
     OpenTheFirstRaidWithCoins,
     {"tap AdventureMapBtn", "tap RaidBtn", "tap ShopBtn", "tap UIStoreViewSlot/BuyBtn"},
     "UIStoreConfirmPopup/ConfirmBtn",
     {ITEM, PURCHASE_LOG}},
    {"QuestBarReward", FinishAQuest, {"wait 1"}, "UIQuestInfo/ExtendedObj", {ITEM, MISSION}},
    {"OrdealResetScroll",
     ClimbOrdealWithScrolls,
     {"tap AdventureMapBtn", "tap OrdealDungeonBtn", "tap ResetScrollBtn",
      "tap UIUseCostConfirmPopup/buttonUse"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"OrdealSkip",
     GrowthSetUps::StartTheOrdealAfreshBelowTheBest,
     {"tap AdventureMapBtn", "tap OrdealDungeonBtn", "tap EnterBtn"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"PhantomSummon",
     OpenDollGrowthWithAPurse,
     {"tap text=Dolls", "tap PhantomBtnObj", "tap UIPhantomInfoPanel/GachaBtn"},
     "UIConfirmPopup/first",
     {ITEM, PHANTOM}},
    {"BondSummon",
     OpenDollGrowthWithAPurse,
     {"tap text=Dolls", "tap RelationshipBtnObj", "tap UIMonsterRelationshipPanel/GachaBtn"},
     "UICostConfirmPopup/buy",
     {ITEM, MONSTER_RELATIONSHIP}},
    {"CookAll",
     GiveFoodWithAPurse,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Cooking", "tap CookingAllBtn"},
     "UICookAllPopup/runCookBtn",
     {ITEM, FOOD}},
    {"ItemUse",
     GivePotions,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot"},
     "UIItemInfoPopup/UseBtn",
     {ITEM}},
    {"ServerArenaPaidRefresh",
     OpenServerArenaWithAPurse,
     {"tap text=Menu", "tap text=Arena", "tap text=Enter", "tap _refreshButton", "tap _refreshButton",
      "tap _refreshButton"},
     "_refreshButton",
     {ITEM}},
    {"OrbEnchant",
     OpenOrbsWithAPurse,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonUpgrade",
      "tap UIOrbEnchantPopup/_buttonUpgrade"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"OrbCrafting",
     OpenOrbsWithAPurse,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonCrafting",
      "tap UICraftingOrbPopup/_buttonCrafting"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"OrbScroll",
     OpenOrbsWithScrolls,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonScroll",
      "tap UIUseOrbScrollPopup/_uIItemSlotScroll", "tap UISelectOrbScrollInventoryPopup/UIItemSlot"},
     "UIUseOrbScrollPopup/useButton",
     {ITEM}},
    {"AlchemyCraft",
     OpenAlchemyWithGold,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Alchemy",
      "tap ViewAlchemyItemListSlot/_buttonSelect", "tap UIAlchemyDetailPopup/_buttonDuctility"},
     "UIConfirmPopup/first",
     {ITEM},
     ALCHEMY_GAUGE_SECONDS},
    {"OrbBagExpansion",
     OpenOrbsWithAPurse,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/_buttonBagExpansion"},
     "UIBagExpansionPopup/_buttonUpgrade",
     {ITEM}},
    {"MineDig",
     BuildAMineWithPickaxes,
     {"open UIDemonTownPanel", OPEN_THE_MINE},
     "ViewMineBlock[1]/_buttonBlcok",
     {ITEM}},
    {"MineBomb",
     BuildAMineWithoutPickaxes,
     {"open UIDemonTownPanel", OPEN_THE_MINE},
     "ViewMineBlock[0]/_buttonBlcok",
     {ITEM},
     BOMB_SECONDS},
    {"MineFreeCharge",
     BuildAMineWithoutPickaxes,
     {"open UIDemonTownPanel", OPEN_THE_MINE},
     "DemonTownBuildingMine/_buttonCharging",
     {ITEM}},
    {"AutoMining",
     BuildADeepMine,
     {"open UIDemonTownPanel", OPEN_THE_MINE, "tap DemonTownBuildingMine/_buttonMining"},
     "UIAutoMiningPopup/_buttonMiningButton",
     {ITEM}},
    {"BeastDemonSummon",
     OpenBeastDemonsWithTickets,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/_buttonBeastDemonSummon"},
     "UIBeastDemonSummonPanel/_summonFiveButton/_buttonSummon",
     {ITEM}},
    {"BeastDemonAwakening",
     GiveABeastDemonWithAPurse,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/ViewBeastDemonSlot", "tap UIBeastDemonInfoPopup/_buttonAwakening",
      "tap UIBeastDemonAwakeningPanel/ViewBeastDemonAwakeningEffectSlot"},
     "UIAwakeningReplacePopup/_buttonAwakening/_buttonSummon",
     {ITEM}},
    {"DemonDealPayment",
     OpenTheDemonDealWithEmbers,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Souls", "tap \"text=Demon Deal\"",
      "tap UISoulPanel/upgradeBtn", "wait 3", "tap UISoulPanel/upgradeBtn"},
     "UIDemonDealPopup/_buttonUpgrade",
     {ITEM}},
    {"CarriageUpgrade",
     GiveACarriageWithCopies,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap UICarriagePanel/ViewCarriageSlot"},
     "UICarriageInfoPopup/_buttonUpgrade",
     {},
     0,
     FirstCarriage},
    {"LookUpgrade",
     GiveALookWithCopies,
     {"tap text=Character", "tap tabPromotion", "tap UICharacterView/ChangeAppearanceBtn",
      "tap UIChangeAppearancePopup/specialTab", "tap UIChangeAppearancePopup/UICharacterIcon"},
     "UIChangeAppearancePopup/_buttonUpgrade",
     {},
     0,
     HeldLooks},
    {"OrbBoxOpening",
     HoldTwoOrbBoxes,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot[0]"},
     "UIServerRandomBoxInfoPopUp/_buttonUse",
     {ITEM}},
    {"LaboratoryResearch",
     BuildTheTownWithGold,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/laboratory", TOWN_LOADS,
      "tap DemonTownBuildingLaboratory/_uIButtonResearch"},
     "UIConfirmPopup/first",
     {ITEM}},
    {"GolemAwaken",
     BuildTheTownWithGold,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/magicLaboratory", TOWN_LOADS},
     "DemonTownBuildingMagicLaboratory/enterButton",
     {ITEM},
     GOLEM_EFFECT_SECONDS},
};

/// A second tap that lands before the first has been answered spends nothing more: two taps leave the
/// player as one does.
class DoubleTapTest : public testing::TestWithParam<TappedSpend> {
protected:
    /// The records after the spend, in a new game, with the button tapped that many times.
    static std::string PlayTapping(int taps) {
        const TappedSpend& spend = GetParam();
        RefusalWorld world;
        world.Prepare(spend.setUp);
        for (const std::string& step : spend.steps) {
            world.Run(step);
            world.Run("wait 0.5");
        }
        for (int tap = 0; tap < taps; ++tap) {
            if (tap == 0) {
                world.Run("tap " + spend.button);
            } else {
                world.TryRun("tap " + spend.button);
            }
        }
        world.Run("wait " + std::to_string(spend.leadSeconds));
        world.Settle();
        EXPECT_FALSE(RefusalWorld::IsInputLocked());
        return RefusalWorld::Records(spend.records) + (spend.held ? spend.held() : "");
    }
};

TEST_P(DoubleTapTest, TwoTapsSpendAsOneDoes) {
    const std::string once = PlayTapping(1);
    EXPECT_NE(PlayTapping(0), once) << "one tap did nothing";
    EXPECT_EQ(PlayTapping(2), once);
}

INSTANTIATE_TEST_SUITE_P(, DoubleTapTest, testing::ValuesIn(TAPPED_SPENDS),
                         [](const testing::TestParamInfo<TappedSpend>& info) { return info.param.name; });

/// An invasion changes nothing that the game saves: the backend's count of them is what a second tap would
/// raise.
TEST(DoubleTapInvadeTest, TwoTapsOnTheInvasionStartStartOne) {
    for (const int taps : {1, 2}) {
        RefusalWorld world;
        RefusalWorld::OpenATownToInvade(0);
        world.Run("wait 1");
        world.Run("tap ViewDemonTownInvadeUserCurrencySlot/UIButtonInvade");
        world.Run("wait 0.5");
        world.Run("tap UIDemonTownInvadeInfoPopup/_buttonInvade");
        if (taps == 2) {
            world.TryRun("tap UIDemonTownInvadeInfoPopup/_buttonInvade");
        }
        world.Settle();
        EXPECT_EQ(RefusalWorld::InvadesStarted(), 1) << taps;
        EXPECT_FALSE(RefusalWorld::IsInputLocked()) << taps;
    }
}

}  // namespace
}  // namespace ember
