/*
 * Drives the real screens through purchases, upgrades, sweeps, claims and similar taps that the
 * player cannot complete, one table row for each. A set-up function first writes into the player's
 * records, or into the world, whatever the action needs apart from the thing that is to be short.
 * The row's tap script then walks to the button. The shared check, ExpectNothingSpent, gets the
 * row together with a newly built RefusalWorld. Set-ups reach their state through singletons such
 * as UserInfoManager and through static RefusalWorld functions, so they take no arguments and
 * return nothing. To cover another refusal, add a row, and a set-up if a new player does not
 * already stand in the right state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/SkillRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tests/screens/refusals/ShortSpend.h"

namespace ember {
namespace {

using enum LocalSaveDataType;
using namespace GrowthSetUps;

/// The town and its building panels fetch what they show before they take a tap.
constexpr const char* TOWN_LOADS = "wait 2";

// FirstSkill looks the skill up by this id and throws if the player lacks it, so the id has to
// match a skill that a new player is given.
constexpr int64_t FIRST_SKILL = 11;
// GiveDollCopies adds its copies to this doll, and the DollCompose row then opens the first doll
// slot it finds, so the doll with the copies has to be the one shown there.
constexpr int64_t FIRST_DOLL = 101;
// The sword for the set-ups about gold, locks, crafting and the exchange. The socket and blessed
// scroll set-ups use PRICED_SWORD instead.
constexpr int64_t FIRST_SWORD = 601;
/// A sword of the shipped tables, which the collection and the showcase name.
constexpr int64_t PRICED_SWORD = 10101;
// GiveDollCopies hands over exactly this many. With fewer, a compose would be short of copies as
// well as gold, and the rows that expect "Not enough Gold." could meet a different refusal.
constexpr int COPIES_PER_COMPOSE = 5;
/// The golem's first level fills at this much material, and its grade tops out at this level.
constexpr int GOLEM_FIRST_GAUGE = 10;
// SetTheGolem takes this as its second argument and the gauge as its third. The row GolemPromote
// passes 1, 4, 0 and GolemLevelUp passes 1, 0, 10, so one has the level at its top with an empty
// gauge and the other a full gauge at level 0.
constexpr int GOLEM_TOP_LEVEL = 4;
/// Enough spare copies, or levels, for any early step of a skill.
constexpr int PLENTY = 50;

// Shorthand for the singleton that holds the player's records. The set-ups change the same
// instance that the screens read, which is why none of them needs a player passed in.
UserInfoManager& User() {
    // Fetched anew on each call and not kept in a static here, so a set-up works on whatever
    // Instance() returns at that moment.
    return UserInfoManager::Instance();
}

/// The skill that every player starts with.
UserSkillInfo& FirstSkill() {
    // The lookup gives a pointer into the player's own record, not a copy. The callers count on
    // that, because they assign to Count and Level and never store the skill back.
    UserSkillInfo* skill = User().Skills().GetSkillInfo(FIRST_SKILL);
    // Without this check a player who lacks the skill would lead to a null dereference and take
    // down the whole test program. As an exception it fails the one row, with a message that names
    // the cause, and the other rows still run.
    if (!skill) {
        throw KeyNotFoundError("The new player has no first skill.");
    }
    // Returned by reference so that a caller can write straight into the record. Use it at once,
    // as the set-ups do, and do not hold it across changes to the skill list.
    return *skill;
}

// Used by SkillUpgrade and SkillUpgradeAll. With copies in hand, gold is what stops the upgrade.
// The rows SkillUpgradeWithoutCopies and SkillUpgradeAllWithNothingToLevel take the same taps
// without this set-up and expect the notices about missing copies and nothing to level.
void GiveSkillCopies() {
    // Assigned, not added, so the count is 50 whatever the player held before. Level stays as it
    // was, which keeps the skill at an early step where 50 copies are enough.
    FirstSkill().Count = PLENTY;
}

// Used by SkillArousal, which opens the second tab of the skill popup. The level is raised so that
// the refusal is about Magic Powder and not about a skill that is too low to be aroused.
void GiveSkillLevels() {
    // Written straight into the record, so no copies or gold are taken on the way and Count stays
    // as it was.
    FirstSkill().Level = PLENTY;
}

// Serves both the single compose and the compose-all row. Each expects "Not enough Gold.", so the
// copies must suffice for one compose while the gold does not.
void GiveDollCopies() {
    // Five copies of one doll, not one copy of five dolls, since a compose uses up copies of the
    // same doll.
    User().Dolls().AddDoll(FIRST_DOLL, COPIES_PER_COMPOSE);
}

// Used by StatReset. A point has to be placed before a reset has anything to undo; the row then
// confirms the cost, meets the blue gem offer and declines it.
void SpendAStatPoint() {
    // Goes through the character rules and not the record, so the point is really taken from those
    // a new player has. It needs at least one free point, which the row StatPointsFewerThanTen
    // also leans on when it expects a refusal for ten.
    User().Character().LevelUpUserStat(StatType::ADD_STR);
}

/// With the stone that an upgrade takes besides its gold.
void GiveSword() {
    // The second argument is the upgrade level: 0 here, 7 in GiveSocketDrillAndSword. A plain
    // piece keeps the next upgrade at its first step, for which one stone is given below.
    User().Equipment().AddEquipment(FIRST_SWORD, 0, LogSourceType::item_use);
    // Leaves gold as the missing half of the price. Without the stone, EquipmentUpgrade could be
    // refused for the stone and its "Not enough Gold." would not appear.
    RefusalWorld::Give(GameVariables::UpgradeStoneItemId, 1);
}

/// A sword, for a player without the monster eyes that crafting it takes.
void GiveSwordWithoutMonsterEyes() {
    // Added at MinExchangeUpgrade and not at 0 as in GiveSword. The row has to get past the
    // crafting button of the equipment popup and into the crafting popup before the price is
    // looked at.
    User().Equipment().AddEquipment(FIRST_SWORD, GameVariables::MinExchangeUpgrade, LogSourceType::item_use);
    // Names the missing material outright, so the row does not depend on what a new player happens
    // to hold. The Crafting row expects the notice to name this very item.
    RefusalWorld::Give(GameVariables::MonsterEyeId, 0);
}

// Used by CraftingSaleAllWithAFullExchange, which expects "The exchange is full." The places are
// taken through the exchange rules themselves, so the screen sees the same state as after real
// registrations.
void FillTheExchange() {
    // The bound is inclusive, so the loop makes one attempt more than there are places. With a
    // limit of 10, i runs from 0 to 10, which is eleven swords and eleven attempts; the one left
    // over has no place to go. The limit is read again on each pass, so it follows any change that
    // a registration makes to it.
    for (int i = 0; i <= User().Exchange().GetMaxExchangeRegisterCount(); ++i) {
        // Each pass makes a sword of its own and keeps its key, because a registration names one
        // piece by DBKey. Reusing one sword would offer the same piece again and again and leave
        // the other places empty.
        const int64_t sword =
            User()
                .Equipment()
                .AddEquipment(FIRST_SWORD, GameVariables::MinExchangeUpgrade, LogSourceType::item_use)
                ->DBKey;
        // Declared inside the loop so that each attempt starts from a cleared value. It is there
        // because the call asks for it and is not read afterwards: an attempt that finds no place
        // left is part of filling the exchange, not a failure of the set-up.
        AddExchangeErrorType error{};
        // The call can change how many pieces are registered but not the loop counter, so the
        // number of attempts does not depend on how many of them succeed.
        User().Exchange().AddExchangeItem(sword, 1, false, error);
    }
}

// Used by EquipmentUpgradeLocked, which takes the same taps as EquipmentUpgrade. GiveSword gives
// the stone too, so the lock is the difference between the two rows, and the expected notice moves
// from gold to the lock. The row therefore also shows that the lock is reported ahead of the
// missing gold.
void GiveLockedSword() {
    // Has to come first: the next line takes the front of the equipment list, which must not be
    // empty.
    GiveSword();
    // Takes the first piece of the list, since GiveSword does not return the sword. This holds as
    // long as a new player owns no piece that comes before it; a starting piece at the front would
    // be locked instead.
    const int64_t sword = User().Equipment().GetUserEquipmentList().front()->DBKey;
    // Set through the crafting rules by key, so the lock ends up on the piece as it would after a
    // tap on the lock button.
    User().Crafting().SetEquipmentLock(sword, true);
}

/// One of the item, already looked at, so that opening its tab changes nothing.
void GiveSeen(int64_t itemId) {
    // Works from the inside out: SetItem puts the count at 1 and returns the item, and SetItemNew
    // then clears its new mark. If the mark were left, opening the Consumables tab would clear it
    // during the script, and a record would change although nothing was spent.
    User().Items().SetItemNew(User().Items().SetItem(itemId, 1), false);
}

/// A sword at +7 with the three sockets of a lower level, and the drill that adds a fourth.
void GiveSocketDrillAndSword() {
    // The returned pointer is kept because the sockets are set by hand on the next line. Level 7
    // is what makes a fourth socket possible while the piece still has three.
    UserEquipmentInfo* sword = User().Equipment().AddEquipment(PRICED_SWORD, 7, LogSourceType::item_use);
    // One entry stands for one socket, so three entries make three sockets. This replaces whatever
    // list the new piece came with. A full list would leave the drill nothing to add, and
    // AddSocket would not get as far as the gold price.
    sword->CraftingStatIdList = {0, 0, 0};
    // The drill is given as seen, because the script opens the Consumables tab and taps the first
    // item slot there. It expects to find this item in that slot.
    GiveSeen(GameVariables::AddSocketMaterialItemId);
}

// Used by BlessedScrollUpgrade. Both the scroll and a piece to use it on are present, so the
// script can fill the popup's slot and reach the cost question, where gold is missing.
void GiveBlessedScrollAndSword() {
    // Level 0, so there is room above it for the upgrade that the scroll makes.
    User().Equipment().AddEquipment(PRICED_SWORD, 0, LogSourceType::item_use);
    // The row taps the first consumable it finds, so this set-up gives no other item that could
    // take that slot.
    GiveSeen(GameVariables::BlessedEquipmentUpgradeScrollId);
}

// Serves two rows. For RuneUpgrade the rune is there to be raised and gold is short. For
// RuneComposeTooFew a single rune is the point, since the expected notice asks for four.
void GiveRune() {
    // The ring id comes from RefusalWorld and is not fixed here. The rune is added as new and its
    // mark is left in place, so looking at it changes the rune record; that is why RuneUpgrade
    // lists no record to compare.
    User().Runes().AddRune(RefusalWorld::FirstRing(), 0);
}

// Used by BossDollStatReset, which needs a raised stat to reset before the blue gem offer can come
// up.
void GiveBossDollWithAStatRaised() {
    // The doll has to exist before its stat is raised, so this call stays first.
    GiveBossDoll();
    // The type must be that of the doll that GiveBossDoll hands over, because the row opens the
    // first boss doll slot and resets the stats of the doll it finds there.
    User().BossDolls().AddBossDollStat(BossDollType::UNCOMMON, StatType::ADD_MAX_POWER);
}

/// The free renames are used up, and the player holds no ticket for another.
void UseUpFreeRenames() {
    // One change used out of a limit of one means that no free rename is left, so the next one
    // asks for a ticket. Fields that are not named here take their defaults, since the whole
    // wrapper is replaced and not merged with earlier server data.
    QXVantelManager::Instance().SetServerData(
        vantel::ServerDataWrapper{.freeNicknameChangeCount = 1, .freeNicknameChangeLimit = 1});
}

/// With one scroll that gives an orb back an enchant try.
void OpenOrbsWithAScroll() {
    // Orbs first, so that there is an orb to open and to point the scroll at. The row expects a
    // refusal because this orb has not used up any of its tries yet, although the scroll itself is
    // in hand.
    OpenOrbs();
    // Given as seen, like the other consumables, so that its new mark cannot be the cause of a
    // changed record.
    GiveSeen(GameVariables::EnchantableCountRecoveryScrollId);
}

/// An orb box that the game shows but the backend does not count, as after a lost upload.
void HoldAnUncountedOrbBox() {
    // Local to this function because no other set-up needs the box.
    constexpr int64_t ORB_BOX = 20270;
    // Changes the player's own item record and tells the backend nothing, and that gap is the
    // whole set-up. The screen offers the box and the opening fails, so the row expects a notice
    // that nothing was used.
    GiveSeen(ORB_BOX);
}

/// A mine without a pickaxe, whose charges are still to be had.
void BuildAMineWithoutPickaxes() {
    // Empty braces keep every default of the mine's options, so the charges count as unused. The
    // row MineDigWithoutAPickaxe taps a block and expects to be told about pickaxes.
    RefusalWorld::BuildTheMine({});
}

/// A mine without a pickaxe, and the day's charges all spent.
void SpendTheMineCharges() {
    // Both kinds of charge are used up, the free one and the three for ads. If either kind were
    // left, the charge button would still have something to give and "None are left for today."
    // would not be the answer.
    RefusalWorld::BuildTheMine({.freeCharges = 1, .adCharges = 3});
}

/// A mine deep enough for auto mining, with fewer pickaxes than a run takes.
void BuildADeepMineWithFewPickaxes() {
    // Level 3 and floor 5 are the same as in SpendTheAutoMiningRuns, so depth is not what refuses
    // the run. Three pickaxes, not none, show that a run is refused as a whole and does not start
    // with what is there.
    RefusalWorld::BuildTheMine({.level = 3, .pickaxes = 3, .floor = 5});
}

/// A mine deep enough for auto mining, whose runs of the day are all spent.
void SpendTheAutoMiningRuns() {
    // Ten pickaxes instead of three, so the pickaxe check passes and the spent runs decide. The
    // free run and both ad runs are used. With the pickaxes of the set-up above, this row could
    // end at "Not enough pickaxes." and prove nothing about the runs.
    RefusalWorld::BuildTheMine({.level = 3, .pickaxes = 10, .floor = 5, .freeRuns = 1, .adRuns = 2});
}

/// A town to invade, with the day's invasions of the server used up.
void SpendTheInvades() {
    // A count of invasions already made, not of those left. It has to be at or above the daily
    // limit for the row InvadeWithNoneLeft to be refused.
    constexpr int ALL_OF_THEM = 99;
    // Opens a town with someone to invade, since the script starts at an invade button in the
    // list. The refusal then comes from the used-up count and not from an empty list.
    RefusalWorld::OpenATownToInvade(ALL_OF_THEM);
}

// Each row holds, in order, its name, a set-up or nullptr where a new player is already short, the
// tap script, the expected notice, and the records that must stay the same. The notice is nullptr
// where the script ends in an offer of gems that is declined, or where the last tap brings no
// notice, as in GolemFeed. The record list is empty where merely looking at a page alters the
// record. The golem rows tap the same enterButton, so the set-up alone decides between awakening,
// feeding, levelling and promoting. Notices are compared as shown, so "Not enough gold." and "Not
// enough Gold." are different texts.
const ShortSpend SHORT_SPENDS[] = {
    {"StatUpgrade",
     nullptr,
     {"tap text=Character", "tap tabUpgrade", "tap UICharacterViewStatUpgradeSlot/UpgradeBtn"},
     "Not enough Monster Meat.",
     {STAT}},
    {"StatUpgradeTen",
     nullptr,
     {"tap text=Character", "tap tabUpgrade", "tap UICharacterViewStatUpgradeSlot/Upgrade10Btn"},
     "Not enough Monster Meat.",
     {STAT}},
    {"StatReset",
     SpendAStatPoint,
     {"tap text=Character", "tap resetBtn", "tap UIResetStatConfirmPopup/ResetBtn",
      "tap UICostConfirmPopup/buy", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {STAT}},
    {"StatPointsNoneLeft",
     SpendEveryStatPoint,
     {"tap text=Character", "tap UICharacterViewStatSlot/LevelUpBtn"},
     "Not enough stat points.",
     {STAT}},
    {"StatPointsFewerThanTen",
     nullptr,
     {"tap text=Character", "tap UICharacterViewStatSlot/LevelUp10Btn"},
     "Not enough stat points.",
     {STAT}},
    {"StatUpgradeReset",
     BuyAStatUpgrade,
     {"tap text=Character", "tap tabUpgrade", "tap resetBtn", "tap UICostConfirmPopup/buy", OFFERS_BLUE_GEMS,
      DECLINE},
     nullptr,
     {STAT}},
    {"MystericPowerAcquire",
     OpenMystericPowers,
     {"tap text=Character", "tap mystericPowerBtn", "tap AcquireBtn"},
     "Not enough Mystic Powder.",
     {MYSTERIC_POWER}},
    {"MystericPowerAcquireAll",
     OpenMystericPowers,
     {"tap text=Character", "tap mystericPowerBtn", "tap AcquireAllBtn"},
     "Not enough Mystic Powder.",
     {MYSTERIC_POWER}},
    {"MystericPowerReset",
     AcquireAMystericPower,
     {"tap text=Character", "tap mystericPowerBtn", "tap CloseObj", "tap UICostConfirmPopup/buy",
      OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {MYSTERIC_POWER}},
    {"TraitLevelUp",
     OpenTraits,
     {"tap text=Character", "tap traitBtn", "tap UITraitInfoPanel/LevelUpBtn"},
     "Not enough Apple of Life.",
     {TRAIT}},
    {"AideLevelUp",
     OpenAides,
     {"tap text=Character", "tap aideBtn", "tap UIAidePanelAideSlot[3]/InfoBtn",
      "tap UIAidePanelAidePage/LevelUpBtn"},
     "You do not have enough currency.",
     {AIDE}},
    {"SoldierTraitRaise",
     OpenSoldiers,
     {"tap text=Character", "tap soldierBtn", "tap UISoldierInfoPanel/tabs/Tab[3]",
      "tap UISoldierInfoPanel/TraitBtn"},
     "Not enough War Medal.",
     {SOLDIER}},
    {"DarkPowerReset",
     AcquireADarkPower,
     {"tap text=Character", "tap darkPowerBtn", "tap UIDarkPowerPanel/resetBtn", "tap UICostConfirmPopup/buy",
      OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {DARK_POWER}},
    {"AbilityReset",
     nullptr,
     {"tap text=Character", "tap tabAbility", "tap UICharacterViewPromotionSlot/AbilityBtn",
      "tap UIAbilityInfoPopup/ResetBtn"},
     "Not enough Dark Stone.",
     {}},
    {"DayMissionsAllWithNoneDone",
     nullptr,
     {"tap text=Menu", "tap text=Missions", "tap UIMissionInfoPanel/ReceiveAllBtn"},
     "There is nothing to receive.",
     {}},
    {"AchievementsAllWithNoneDone",
     nullptr,
     {"tap text=Menu", "tap text=Missions", "tap achievementTab", "tap UIMissionInfoPanel/ReceiveAllBtn"},
     "There is no achievement reward to receive.",
     {}},
    {"LevelMissionsAllWithNone",
     nullptr,
     {"tap text=Menu", "tap text=Missions", "tap levelTab", "tap UIMissionInfoPanel/ReceiveAllBtn"},
     "There is nothing to receive.",
     {}},
    {"RenameWithoutTicket",
     UseUpFreeRenames,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Change",
      "type NicknameField Ember9", "tap _buttonCheck", "wait 3", "tap _buttonChange"},
     "Not enough Nickname Change Ticket.",
     {}},
    {"SkillUpgradeAll", GiveSkillCopies, {"tap text=Skills", "tap UpgradeAllBtn"}, "Not enough Gold.", {}},
    {"SkillUpgrade",
     GiveSkillCopies,
     {"tap text=Skills", "tap UISkillSlot", "tap UISkillInfoPopup/UpgradeBtn"},
     "Not enough gold.",
     {}},
    {"SkillArousal",
     GiveSkillLevels,
     {"tap text=Skills", "tap UISkillSlot", "tap UISkillInfoPopup/Tab[1]", "tap UISkillInfoPopup/ArousalBtn"},
     "Not enough Magic Powder.",
     {}},
    {"DollComposeAll",
     GiveDollCopies,
     {"tap text=Dolls", "tap ComposeAllBtn", "tap UIConfirmPopup/first"},
     "Not enough Gold.",
     {DOLL}},
    {"DollCompose",
     GiveDollCopies,
     {"tap text=Dolls", "tap UIDollSlot", "tap UIDollInfoPopup/UpgradeBtn"},
     "Not enough Gold.",
     {DOLL}},
    {"FinalTowerSweep",
     SpendTheFinalTowerTickets,
     {"tap AdventureMapBtn", "tap SoulTowerDungeonBtn", "tap text=Final Tower", "tap _buttonFinalTowerSweep",
      "tap UIFinalTowerSweepPopup/_buttonSweep"},
     "Not enough Final Tower Ticket.",
     {ETC}},
    {"BossDollAcquire",
     nullptr,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/AcquireBtn"},
     "Not enough Wild Heart.",
     {BOSS_DOLL}},
    {"BossDollLevelUp",
     GiveBossDoll,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/InfoBtn",
      "tap levelUpRow/LevelUpBtn"},
     "Not enough Wild Heart.",
     {BOSS_DOLL}},
    {"BossDollEvolve",
     GiveBossDollAtItsTop,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/InfoBtn", "tap EvolveBtn",
      OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {BOSS_DOLL}},
    {"BossDollAbilityReset",
     GiveBossDoll,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/InfoBtn", "tap text=Abilities",
      "tap ResetAbilityBtn"},
     "Not enough Dark Stone.",
     // Looking at the page gives the doll its empty ability entries, so its record changes anyhow.
     {}},
    {"BossDollStatReset",
     GiveBossDollWithAStatRaised,
     {"tap text=Dolls", "tap tabBossDolls", "tap UIDollViewBossDollSlot/InfoBtn",
      "tap UIBossDollInfoPanel/ResetStatBtn", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {BOSS_DOLL}},
    {"EquipmentUpgrade",
     GiveSword,
     {"tap text=Items", "tap EquipmentPage/UIEquipmentSlot[8]", "tap UIEquipmentInfoPopup/upgradeBtn"},
     "Not enough Gold.",
     {}},
    {"Manufacture",
     nullptr,
     {"tap text=Items", "tap text=Manufacture", "tap UIItemViewManufactureSlot/ManufactureBtn",
      "until UIManufactureInfoPopup 5", "wait 0.5", "tap UIManufactureInfoPopup/ManufactureBtn"},
     "You lack the materials.",
     {}},
    {"EquipmentUpgradeLocked",
     GiveLockedSword,
     {"tap text=Items", "tap EquipmentPage/UIEquipmentSlot[8]", "tap UIEquipmentInfoPopup/upgradeBtn"},
     "Unlock the piece before you upgrade it.",
     {}},
    {"SkillUpgradeWithoutCopies",
     nullptr,
     {"tap text=Skills", "tap UISkillSlot", "tap UISkillInfoPopup/UpgradeBtn"},
     "Not enough copies of the skill book.",
     {}},
    {"SkillUpgradeAllWithNothingToLevel",
     nullptr,
     {"tap text=Skills", "tap UpgradeAllBtn"},
     "No skill can be levelled up yet.",
     {}},
    {"Crafting",
     GiveSwordWithoutMonsterEyes,
     {"tap text=Items", "tap EquipmentPage/UIEquipmentSlot[8]", "tap UIEquipmentInfoPopup/CraftingBtn",
      "until UICraftingEquipmentPopup 5", "wait 0.5", "tap UICraftingEquipmentPopup/CraftingBtn"},
     "Not enough Monster Eye.",
     {}},
    {"ExchangeRegisterAllWithNothingToSell",
     nullptr,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Exchange",
      "tap UIExchangePanel/tabs/UITabButton[1]", "tap RegiAllBtn"},
     "No piece can be put up.",
     {}},
    {"CraftingSaleAllWithAFullExchange",
     FillTheExchange,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Exchange",
      "tap UIExchangePanel/tabs/UITabButton[1]", "tap craftingSaleAllBtn"},
     "The exchange is full.",
     {}},
    {"AutoUpgrade",
     GiveSword,
     {"tap text=Items", "tap autoUpgradeBtn", "tap UIAutoUpgradePopup/AutoUpgradeBtn"},
     "Not enough gold or upgrade stones to upgrade them all.",
     {}},
    {"BulkEnchant",
     GiveSword,
     {"tap text=Items", "tap text=Manufacture", "tap BulkEnchantBtnObj", "tap fillBtn", "tap upgradeBtn"},
     "The enchanting has ended.",
     {}},
    {"AddSocket",
     GiveSocketDrillAndSword,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot", "tap UIItemInfoPopup/UseBtn",
      "tap UIAddSocketPopup/EquipmentSlot", "tap UIEquipmentListPopup/UIEquipmentSlot", "tap AddSocketBtn",
      "tap UICostConfirmPopup/buy"},
     "Not enough Gold.",
     {}},
    {"BlessedScrollUpgrade",
     GiveBlessedScrollAndSword,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot", "tap UIItemInfoPopup/UseBtn",
      "tap UIBlessedEquipmentUpgradePopup/EquipmentSlot", "tap UIEquipmentListPopup/UIEquipmentSlot",
      "tap UIBlessedEquipmentUpgradePopup/UpgradeBtn", "tap UICostConfirmPopup/buy"},
     "Not enough gold for a blessed upgrade.",
     {}},
    {"SpecialEquipmentUpgrade",
     OpenSpecialEquipment,
     {"tap text=Items", "tap SpecialEquipmentBtnObj", "tap UISpecialEquipmentPanel/UISpecialEquipmentSlot",
      "tap UISpecialEquipmentInfoPopup/UpgradeBtn"},
     "Not enough anvils.",
     {}},
    {"RuneUpgrade",
     GiveRune,
     {"tap text=Items", "tap text=Runes", "tap text=Rings", "tap UIRuneInfoPanel/UIRuneSlot[7]",
      "tap UIRuneInfoPopup/UpgradeBtn"},
     "Not enough Gold.",
     // Looking at the rune takes its new mark away, so its record changes anyhow.
     {}},
    {"RuneComposeTooFew",
     GiveRune,
     {"tap text=Items", "tap text=Runes", "tap ComposeBtn", "tap UIRuneInfoPanelComposePage/PrimaryButton"},
     "Choose four runes to compose.",
     {}},
    {"DisassembleNothing",
     GiveSword,
     {"tap text=Items", "tap DisassembleBtnObj", "tap UIEquipmentDisassemblePopup/DisassembleBtn"},
     "Choose pieces worth some gold first.",
     {}},
    {"RuneComposeAll",
     nullptr,
     {"tap text=Items", "tap text=Runes", "tap ComposeAllBtn", "tap UIConfirmPopup/first"},
     "There are no runes to compose.",
     {RUNE}},
    {"Summon", nullptr, {"tap text=Shop", "tap _buttonSummon", OFFERS_BLUE_GEMS, DECLINE}, nullptr, {}},
    {"StoreRuneSummon",
     nullptr,
     {"tap text=Shop", "tap UIStoreViewGachaSlot[1]/_buttonSummon", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {RUNE}},
    {"StoreSkillSummon",
     nullptr,
     {"tap text=Shop", "scroll GachaPage -10", "tap UIStoreViewGachaSlot[2]/_buttonSummon", OFFERS_BLUE_GEMS,
      DECLINE},
     nullptr,
     {SKILL}},
    {"RuneWindowSummon",
     nullptr,
     {"tap text=Items", "tap text=Runes", "tap UIRuneInfoPanel/_buttonSummon", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {RUNE}},
    {"OrdealBuff",
     OpenOrdealBuffs,
     {"tap AdventureMapBtn", "tap OrdealDungeonBtn", "tap BuffBtn", "tap AcquireBuffBtn"},
     "Not enough Magic Powder.",
     {SUB_DATA}},
    {"OrdealBuffAll",
     OpenOrdealBuffs,
     {"tap AdventureMapBtn", "tap OrdealDungeonBtn", "tap BuffBtn", "tap _uiButtonMultipleAcquireBuff"},
     "Not enough Magic Powder.",
     {SUB_DATA}},
    {"OrdealResetScroll",
     ClimbOrdealPastTheScrollFloor,
     {"tap AdventureMapBtn", "tap OrdealDungeonBtn", "tap ResetScrollBtn",
      "tap UIUseCostConfirmPopup/buttonUse"},
     "Not enough Ordeal Reset Scroll.",
     {SUB_DATA, ORDEAL_DUNGEON_RESET_LOG}},
    {"StoreForGold",
     nullptr,
     {"tap text=Shop", "tap text=Store", "tap UIStoreViewSlot/BuyBtn", "tap UIStoreConfirmPopup/ConfirmBtn"},
     "Not enough Gold.",
     {PURCHASE_LOG}},
    {"SkillStoneTopazSummon",
     OpenSkillStones,
     {"tap text=Skills", "tap SkillStoneBtn", "tap GachaBtn", "tap UICostConfirmPopup/buy"},
     "Not enough Topaz.",
     {SKILL_STONE}},
    {"RuneInherit",
     GiveRunesToInherit,
     {"tap text=Items", "tap text=Runes", "tap text=Rings", "tap UIRuneInfoPanel/UIRuneSlot[7]",
      "tap UIRuneInfoPopup/tabs/UITabButton[1]", "tap MaterialRuneSlot",
      "tap UIInheritRuneSelectPopupSlot/Button", "tap InheritBtn"},
     "Not enough Gold.",
     // Looking at the rune takes its new mark away, so its record changes anyhow.
     {}},
    {"BlackMarketRedraw",
     OpenBlackMarket,
     {"tap text=Menu", "scroll BtnListView -10", "tap \"text=Black Market\"",
      "tap UIBlackMarketPanel/ResetBtn", "tap UICostConfirmPopup/buy"},
     "Not enough dark stones to refresh the market.",
     {BLACK_MARKET}},
    {"BlackMarketPurchase",
     OpenBlackMarket,
     {"tap text=Menu", "scroll BtnListView -10", "tap \"text=Black Market\"", "tap UIBlackMarketPanelSlot",
      "tap UIBlackMarketConfirmPopup/ConfirmBtn"},
     "Not enough currency to buy this item.",
     {BLACK_MARKET}},
    {"RaidStore",
     GrowthSetUps::OpenTheFirstRaid,
     {"tap AdventureMapBtn", "tap RaidBtn", "tap ShopBtn", "tap UIStoreViewSlot/BuyBtn",
      "tap UIStoreConfirmPopup/ConfirmBtn"},
     "Not enough Bramble Coin.",
     {PURCHASE_LOG}},
    {"StoreForBlueGems",
     nullptr,
     {"tap text=Shop", "tap text=Store", "tap UIStoreViewSlot[1]/BuyBtn",
      "tap UIStoreConfirmPopup/ConfirmBtn", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {PURCHASE_LOG}},
    {"PhantomSummon",
     OpenDollGrowth,
     {"tap text=Dolls", "tap PhantomBtnObj", "tap UIPhantomInfoPanel/GachaBtn", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {PHANTOM}},
    {"BondSummon",
     OpenDollGrowth,
     {"tap text=Dolls", "tap RelationshipBtnObj", "tap UIMonsterRelationshipPanel/GachaBtn",
      "tap UICostConfirmPopup/buy"},
     "Not enough Glass of Blood.",
     {MONSTER_RELATIONSHIP}},
    {"BondUpgrade",
     GiveBondCopies,
     {"tap text=Dolls", "tap RelationshipBtnObj", "tap EventBtn1"},
     "Not enough gold.",
     {MONSTER_RELATIONSHIP}},
    {"Awakening",
     FillTheFirstClassAbilities,
     {"tap text=Character", "tap tabAwake", "tap CharacterAwakeBtn", "tap UICharacterAwakePanel/AwakeBtn"},
     "Not enough Awakening Ember.",
     {STAT}},
    {"RelicLevelUp",
     OpenDollGrowth,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Relics", "tap LevelUpBtn"},
     "You do not have enough to raise this relic.",
     {RELIC}},
    {"SpecialRelicUpgrade",
     OpenSpecialRelics,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Relics", "tap UIRelicInfoPanel/Tab[1]",
      "tap UpgradeBtn"},
     "You do not have enough to pay for this.",
     {SPECIAL_RELIC}},
    {"Cook",
     GiveFoodToCook,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Cooking", "tap CookingBtn"},
     "Not enough Gold.",
     {FOOD}},
    // With the free refreshes of the day used, the paid one is shown off and its tap asks nothing.
    {"ServerArenaPaidRefresh",
     OpenServerArena,
     {"tap text=Menu", "tap text=Arena", "tap text=Enter", "tap _refreshButton", "tap _refreshButton",
      "tap _refreshButton", "tap _refreshButton"},
     nullptr,
     {}},
    {"OrbEnchant",
     OpenOrbs,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonUpgrade",
      "tap UIOrbEnchantPopup/_buttonUpgrade", OFFERS_DEMON_GEMS, "tap UIConfirmPopup/second"},
     nullptr,
     {}},
    {"OrbCrafting",
     OpenOrbs,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonCrafting",
      "tap UICraftingOrbPopup/_buttonCrafting", OFFERS_DEMON_GEMS, "tap UIConfirmPopup/second"},
     nullptr,
     {}},
    {"AlchemyWithoutItsGold",
     OpenAlchemy,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Alchemy",
      "tap ViewAlchemyItemListSlot/_buttonSelect", "tap UIAlchemyDetailPopup/_buttonDuctility"},
     "Not enough materials.",
     {}},
    {"AltarOfferingWithoutItsOrbs",
     OpenHiddenTemple,
     {"tap text=Menu", "scroll BtnListView -10", "tap \"text=Hidden Temple\"", "tap ViewHiddenTempleAltar[0]",
      "tap UIHiddenTempleDetailPopup/_buttonUpgrade"},
     "Choose every orb that this level asks for first.",
     {}},
    {"OrbScrollOnAnOrbWithEveryTry",
     OpenOrbsWithAScroll,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/ViewOrbSlot", "tap UIOrbInfoPopup/_buttonScroll",
      "tap UIUseOrbScrollPopup/_uIItemSlotScroll", "tap UISelectOrbScrollInventoryPopup/UIItemSlot",
      "tap UIUseOrbScrollPopup/useButton"},
     "The orb already has all its enchant tries.",
     {}},
    {"DemonEgoStep",
     OpenTheDemonTracks,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Souls", "tap text=Egos", "tap text=Demon Ego",
      "tap UIDemonEgoPanel/upgradeBtn", "wait 3", "tap UIDemonEgoPanel/upgradeBtn",
      "tap UIDemonEgoPopup/_buttonUpgrade"},
     "Not enough Ego Shard.",
     {}},
    {"DemonDealStep",
     OpenTheDemonTracks,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Souls", "tap \"text=Demon Deal\"",
      "tap UISoulPanel/upgradeBtn", "wait 3", "tap UISoulPanel/upgradeBtn"},
     "Not enough Demon Ember.",
     {}},
    {"DemonWingStep",
     OpenTheDemonTracks,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Souls", "tap text=Wings", "tap text=Demon Wing",
      "tap UIDemonWingPanel/upgradeBtn", "wait 3", "tap UIDemonWingPanel/upgradeBtn"},
     "Not enough Demon Feather.",
     {}},
    {"EgoDungeonDailyRewardWithNothingCleared",
     OpenTheDemonTracks,
     {"tap AdventureMapBtn", "tap SoulTowerDungeonBtn", "tap text=Ego Dungeon", "tap _buttonReward",
      "tap UIEgoDungeonRewardInfoPopup/_buttonReceive"},
     "There is no reward to collect.",
     {}},
    {"SoulTowerChallengeWithoutATry",
     SpendTheSoulTowerTries,
     {"tap AdventureMapBtn", "tap SoulTowerDungeonBtn", "tap _buttonSoulTowerChallenge"},
     "Not enough Soul Tower Key.",
     {}},
    {"SoulTowerSweepWithoutATry",
     SpendTheSoulTowerTries,
     {"tap AdventureMapBtn", "tap SoulTowerDungeonBtn", "tap _buttonSoulTowerSweep",
      "tap UISoulTowerSweepPopup/_buttonSweep"},
     "No tries are left today.",
     {}},
    {"SoulTowerKeySweep",
     SpendTheSoulTowerTries,
     {"tap AdventureMapBtn", "tap SoulTowerDungeonBtn", "tap _buttonSoulTowerSweep",
      "tap UISoulTowerSweepPopup/_buttonUseKey", "tap UISoulTowerConfirmPopup/_uiButtonSweep"},
     "Not enough Soul Tower Key.",
     {}},
    {"OrbBagExpansion",
     OpenOrbs,
     {"tap text=Menu", "tap text=Orbs", "tap UIOrbPanel/_buttonBagExpansion",
      "tap UIBagExpansionPopup/_buttonUpgrade", OFFERS_RED_GEMS, "tap UIConfirmPopup/second"},
     nullptr,
     {}},
    {"SeasonPassForRedGems",
     FinishTheTraining,
     {"open UISeasonPassPopup", "wait 1", "tap ViewSeasonPassListSlot/_buttonEnter",
      "tap UISeasonPassDetailPopup/_buttonPurchaseByRedgem", "tap UIConfirmPopup/first", OFFERS_RED_GEMS,
      "tap UIConfirmPopup/second"},
     nullptr,
     {}},
    {"GuildFounding",
     nullptr,
     {"open UIGuildPanel", "tap selectPage/createButton", "type UICreateGuildPopup/nameField Embers",
      "tap UICreateGuildPopup/foundButton", OFFERS_RED_GEMS, "tap UIConfirmPopup/second"},
     nullptr,
     {}},
    {"DemonTownBuild",
     nullptr,
     {"open UIDemonTownPanel", "tap UIDemonTownPanel/lumberMill",
      "tap UIDemonTownBuildingInfoPopup/_buttonUpgrade"},
     "Not enough materials for the next level.",
     {}},
    {"InvadeWithNoneLeft",
     SpendTheInvades,
     {"wait 1", "tap ViewDemonTownInvadeUserCurrencySlot/UIButtonInvade",
      "tap UIDemonTownInvadeInfoPopup/_buttonInvade"},
     "You have no invasions left today.",
     {}},
    {"MineDigWithoutAPickaxe",
     BuildAMineWithoutPickaxes,
     {"open UIDemonTownPanel", "tap UIDemonTownPanel/mine", "tap ViewMineBlock[1]/_buttonBlcok"},
     "Not enough pickaxes.",
     {}},
    {"MineChargeWithNoneLeft",
     SpendTheMineCharges,
     {"open UIDemonTownPanel", "tap UIDemonTownPanel/mine", "tap DemonTownBuildingMine/_buttonCharging"},
     "None are left for today.",
     {}},
    {"AutoMiningWithTooFewPickaxes",
     BuildADeepMineWithFewPickaxes,
     {"open UIDemonTownPanel", "tap UIDemonTownPanel/mine", "tap DemonTownBuildingMine/_buttonMining",
      "tap UIAutoMiningPopup/_buttonMiningButton"},
     "Not enough pickaxes.",
     {}},
    {"AutoMiningWithNoRunLeft",
     SpendTheAutoMiningRuns,
     {"open UIDemonTownPanel", "tap UIDemonTownPanel/mine", "tap DemonTownBuildingMine/_buttonMining",
      "tap UIAutoMiningPopup/_buttonMiningButton"},
     "None are left for today.",
     {}},
    {"LaboratoryResearch",
     RefusalWorld::BuildTheTown,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/laboratory", TOWN_LOADS,
      "tap DemonTownBuildingLaboratory/_uIButtonResearch"},
     "Not enough Gold.",
     {}},
    {"LaboratorySpeedUpTickets",
     RefusalWorld::StartAResearch,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/laboratory", TOWN_LOADS,
      "tap DemonTownBuildingLaboratory/_uIButtonAcceleration", "tap UIUseSpeedUpTicketPopup/_buttonUse"},
     nullptr,
     {}},
    {"BuildingSpeedUpTickets",
     RefusalWorld::UpgradeTheLumberMill,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/lumberMill", TOWN_LOADS,
      "tap UIDemonTownLumberMillPopup/_buttonBuildingInfo",
      "tap UIDemonTownBuildingInfoPopup/_buttonAcceleration", "tap UIUseSpeedUpTicketPopup/_buttonUse"},
     nullptr,
     {}},
    {"LabyrinthSubslotWithoutGems",
     RefusalWorld::BuildTheTown,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/labyrinth", TOWN_LOADS,
      "tap subSouls/ViewLobbyExplorationSoulSlot", "tap UICostConfirmPopup/buy"},
     nullptr,
     {}},
    {"GolemAwaken",
     RefusalWorld::BuildTheTown,
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/magicLaboratory", TOWN_LOADS,
      "tap DemonTownBuildingMagicLaboratory/enterButton"},
     "You do not have enough currency.",
     {}},
    {"GolemFeed",
     [] { RefusalWorld::SetTheGolem(1, 0, 0); },
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/magicLaboratory", TOWN_LOADS,
      "tap DemonTownBuildingMagicLaboratory/enterButton"},
     nullptr,
     {}},
    {"GolemLevelUp",
     [] { RefusalWorld::SetTheGolem(1, 0, GOLEM_FIRST_GAUGE); },
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/magicLaboratory", TOWN_LOADS,
      "tap DemonTownBuildingMagicLaboratory/enterButton"},
     "You do not have enough currency.",
     {}},
    {"GolemPromote",
     [] { RefusalWorld::SetTheGolem(1, GOLEM_TOP_LEVEL, 0); },
     {"open UIDemonTownPanel", TOWN_LOADS, "tap UIDemonTownPanel/magicLaboratory", TOWN_LOADS,
      "tap DemonTownBuildingMagicLaboratory/enterButton"},
     "You do not have enough currency.",
     {}},
    {"BeastDemonSummonWithoutTickets",
     OpenTheBeastDemons,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/_buttonBeastDemonSummon",
      "tap UIBeastDemonSummonPanel/_summonFiveButton/_buttonSummon"},
     "Not enough Beast Demon Ticket.",
     {}},
    {"BeastDemonPromoteWithEmptySlots",
     OpenTheBeastDemons,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/_buttonBeastDemonPromote", "tap UIBeastDemonPromotePanel/_buttonPromote"},
     "Not enough beast demons to promote.",
     {}},
    {"BeastDemonBulkPromoteWithNothingToPromote",
     GiveABeastDemon,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/_buttonBeastDemonPromote", "tap \"text=Promote All\"",
      "tap UIBeastDemonCombineAllPopup/_buttonCombine"},
     "Not enough beast demons to promote.",
     {}},
    {"BeastDemonReplaceWithNoneChosen",
     OpenTheBeastDemons,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/_buttonBeastDemonPromote", "tap UIBeastDemonPromotePanel/tabs/Tab[3]",
      "tap UIBeastDemonPromotePanel/_buttonReplace"},
     "Choose a beast demon to replace.",
     {}},
    {"BeastDemonAwakeningWithoutItsPrice",
     GiveABeastDemon,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/ViewBeastDemonSlot", "tap UIBeastDemonInfoPopup/_buttonAwakening",
      "tap UIBeastDemonAwakeningPanel/ViewBeastDemonAwakeningEffectSlot",
      "tap UIAwakeningReplacePopup/_buttonAwakening/_buttonSummon", OFFERS_BLUE_GEMS, DECLINE},
     nullptr,
     {}},
    {"BeastDemonStarPromoteWithEmptySlots",
     GiveABeastDemon,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap \"text=Beast Demons\"",
      "tap UICarriagePanel/ViewBeastDemonSlot", "tap UIBeastDemonInfoPopup/_buttonPromote",
      "tap UIBeastDemonInfoPromotePopup/_buttonPromote"},
     "Fill every slot first.",
     {}},
    {"CarriageUpgradeWithoutCopies",
     GiveACarriage,
     {"tap text=Menu", "scroll BtnListView -2", "tap text=Carriage", "tap UICarriagePanel/ViewCarriageSlot",
      "tap UICarriageInfoPopup/_buttonUpgrade"},
     "Not enough copies to grow it.",
     {}},
    {"LookUpgradeWithoutCopies",
     [] { RefusalWorld::GiveSpecialLook(0); },
     {"tap text=Character", "tap tabPromotion", "tap UICharacterView/ChangeAppearanceBtn",
      "tap UIChangeAppearancePopup/specialTab", "tap UIChangeAppearancePopup/UICharacterIcon",
      "tap UIChangeAppearancePopup/_buttonUpgrade"},
     "Not enough copies of this look.",
     {}},
    {"OrbBoxThatTheServerDoesNotHold",
     HoldAnUncountedOrbBox,
     {"tap text=Items", "tap text=Consumables", "tap UIItemView/UIItemSlot[0]",
      "tap UIServerRandomBoxInfoPopUp/_buttonUse"},
     "The box could not be opened. Nothing was used.",
     {}},
};

/// Every spend of the first hour, for a player who holds none of its price: the notice says why, nothing
/// is spent or changed, and the screen takes the next tap.
class ShortOfCurrencyTest : public testing::TestWithParam<ShortSpend> {
protected:
    // GoogleTest constructs a new fixture object for each row, so each row gets its own world,
    // built before the test body starts and destroyed after it. Rows can therefore run alone or in
    // any order, and a set-up need not undo what it did.
    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

// Runs once per row of SHORT_SPENDS. The body stays a single call so that every row is held to the
// same checks; what differs between rows belongs in the table and not here.
TEST_P(ShortOfCurrencyTest, TheNoticeSaysWhyAndNothingIsSpent) {
    // The world is passed by reference and remains owned by the fixture, so it outlives the check.
    // GetParam() is the row of this run.
    ExpectNothingSpent(*world, GetParam());
}

// The empty first argument leaves out the instantiation prefix, so a test's full name starts with
// ShortOfCurrencyTest. A second instantiation of this suite would need a prefix of its own.
// ShortSpendName supplies the last part of the name, which GoogleTest requires to be unique and
// made of letters, digits and underscores, so a new row needs a name that no other row has.
INSTANTIATE_TEST_SUITE_P(, ShortOfCurrencyTest, testing::ValuesIn(SHORT_SPENDS), ShortSpendName);

}  // namespace
}  // namespace ember
