/*
 * Tests the details popup of a single rune: upgrading by hand and automatically, wearing,
 * replacing, locking and stepping through a list. The fixture fixes the outcome of the dice, so an
 * upgrade succeeds or fails as the test decides, and Own, Open and the small readers carry a rune
 * from the player's records to the popup and back. A derived fixture turns on automatic upgrading,
 * where a run goes on over many steps until it reaches its goal, runs out of gold, is stopped or
 * loses its popup. Gold is often set to an exact cost, so that what is left over shows precisely
 * what was paid.
 */
#include <memory>

#include "core/save/SecuredPrefs.h"
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/AutoModes.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;

/// Every roll comes up the same: 0 wins any chance, and the top loses every chance below 100.
class SteadyRolls final : public RandomSource {
public:
    explicit SteadyRolls(double draw) : draw(draw) {}
    double NextDouble() override { return draw; }

private:
    // Fixed for the life of the source; a test that needs another outcome puts a new source in
    // place.
    double draw;
};

// Gives each test a player, the shipped tables and dice that win unless the test says otherwise.
class UIRuneInfoPopupTest : public UITest {
protected:
    static constexpr double WINS = 0;
    static constexpr double LOSES = 0.999;

    UIRuneInfoPopupTest() {
        UseShippedTables();
        Rolls(WINS);
    }

    // The new source takes the place of the one before, so a test can change its luck halfway,
    // even with the popup already open.
    static void Rolls(double draw) { Random::SetSource(std::make_unique<SteadyRolls>(draw)); }

    // Grade 1 is the default, and Own relies on it too. That is why a cost worked out from
    // RuneOf(type) fits the rune that Own makes.
    static int64_t RuneOf(RuneType type, int grade = 1) {
        for (const auto& [id, row] : TableManager::RuneInfoTable()) {
            if (row.RuneType == type && row.Grade == grade) {
                return id;
            }
        }
        return 0;
    }

    /// The newest rune of that kind, made at that upgrade.
    int64_t Own(RuneType type, int upgrade = 0) {
        player->Runes().AddRune(RuneOf(type), upgrade);
        int64_t newest = 0;
        for (const UserRuneInfo* rune : player->RuneEquipment().GetUserRuneList(type)) {
            // The highest key is taken for the newest rune, so the result does not depend on the
            // order of the list. It relies on keys that grow with each rune added.
            newest = std::max(newest, rune->DBKey);
        }
        return newest;
    }

    /// Every place of the rings taken.
    std::vector<int64_t> WearFourRings() {
        std::vector<int64_t> worn;
        // The places set how many rings are made and name a failure; EquipRune itself finds the
        // free place. The keys come back in the order in which the rings were put on.
        for (const RuneEquipType place : RuneEquipmentRules::RingEquipTypes) {
            worn.push_back(Own(RuneType::RING));
            EXPECT_TRUE(player->RuneEquipment().EquipRune(worn.back())) << EnumName(place);
        }
        return worn;
    }

    // The rune must still be held, as the record found is read without a check.
    int UpgradeOf(int64_t dbKey) const { return player->Runes().GetUserRuneInfo(dbKey)->Upgrade; }
    Decimal Gold() const { return player->Items().GetItemCount(GOLD); }

    UIRuneInfoPopup& Open(int64_t dbKey) {
        // No list is handed over, so the popup has no neighbours to step to. Opening again while
        // it is open is allowed, and tests go on using the reference from the first opening.
        OpenRuneInfoPopup(dbKey, 0, {}, nullptr);
        return *UIManagedPanel::Get<UIRuneInfoPopup>();
    }

    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    // True while any panel at all is open, so it speaks for the popup just in tests that open
    // nothing else.
    static bool IsOpen() { return !UIPanelStackManager::Instance().IsEmpty(); }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UIRuneInfoPopupTest, APressAtTenAndAtTwentyAsksOnceAndThenGoesOn) {
    // The rune starts one below the first question, so the first press passes without one and the
    // second meets it.
    const int64_t rune = Own(RuneType::RING, 9);
    player->Items().SetItem(GOLD, 10'000'000);
    UIRuneInfoPopup& popup = Open(rune);
    EXPECT_EQ(popup.NextUpgradeConfirmValue(), 10);

    Tap("UpgradeBtn");
    EXPECT_EQ(UpgradeOf(rune), 10);

    Tap("UpgradeBtn");
    EXPECT_TRUE(IsTextShown("This rune is at +10. Upgrades grow less likely from here. Go on?"));
    EXPECT_EQ(UpgradeOf(rune), 10);
    Tap("first");
    // The answer carries out the upgrade that was asked about, with no further press.
    EXPECT_EQ(UpgradeOf(rune), 11);
    EXPECT_EQ(popup.NextUpgradeConfirmValue(), 20);

    // At +11 the next question waits at +20, so this press goes straight through.
    Tap("UpgradeBtn");
    EXPECT_EQ(UpgradeOf(rune), 12);
}

TEST_F(UIRuneInfoPopupTest, TheFirstQuestionDependsOnTheUpgradeThatTheRuneWasOpenedAt) {
    const struct {
        int upgrade;
        // The upgrade at which the popup will first ask. A 0 means that it has no question left,
        // as for a rune opened at 20 or 29.
        int asksAt;
    } cases[] = {{0, 10}, {12, 20}, {20, 0}, {29, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Open(Own(RuneType::RING, c.upgrade)).NextUpgradeConfirmValue(), c.asksAt) << c.upgrade;
    }
}

TEST_F(UIRuneInfoPopupTest, AFailedRollCostsItsGoldAndKeepsTheLevel) {
    const int64_t rune = Own(RuneType::EAR_RING, 3);
    // The cost is that of going from +3 to +4, and the player gets exactly this much, so a balance
    // of 0 shows that the failed roll was paid for in full.
    const int cost = RuneRules::GetRuneUpgradeCost(RuneOf(RuneType::EAR_RING), 3);
    player->Items().SetItem(GOLD, cost);
    Open(rune);
    // The winning dice of the fixture have to be replaced before the press that rolls them.
    Rolls(LOSES);

    Tap("UpgradeBtn");

    EXPECT_EQ(UpgradeOf(rune), 3);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(LastNotice(), "The upgrade failed.");
}

TEST_F(UIRuneInfoPopupTest, TooLittleGoldSpendsNothing) {
    const int64_t rune = Own(RuneType::EAR_RING);
    // One gold short is the closest case that must be refused. The dice would win, so the level
    // stays put for want of gold alone.
    player->Items().SetItem(GOLD, RuneRules::GetRuneUpgradeCost(RuneOf(RuneType::EAR_RING), 0) - 1);
    const Decimal before = Gold();
    Open(rune);

    Tap("UpgradeBtn");

    EXPECT_EQ(UpgradeOf(rune), 0);
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(IsOpen());
}

// The fight behind the popup drops the gold that was missing: the upgrade button looks as opened afresh.
TEST_F(UIRuneInfoPopupTest, TheUpgradeButtonFollowsTheGoldThatTheFightDrops) {
    const int64_t rune = Own(RuneType::EAR_RING);
    const int cost = RuneRules::GetRuneUpgradeCost(RuneOf(RuneType::EAR_RING), 0);
    player->Items().SetItem(GOLD, cost - 1);
    Open(rune);
    const auto looksOn = [] { return LooksOn(*Shown("UpgradeBtn").GetComponent<UIButton>()); };
    // The button has to look unavailable first, or its later look would not show that anything
    // changed.
    ASSERT_FALSE(looksOn());

    player->Items().SetItem(GOLD, cost);
    // Setting the item just changes the balance; the event is what tells the open popup that gold
    // has dropped.
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{GOLD, 1});
    Step();
    EXPECT_TRUE(looksOn());
}

// A preset that the server agrees to may wear the rune while its details are open.
TEST_F(UIRuneInfoPopupTest, TheOpenDetailsFollowTheRuneWornElsewhere) {
    const int64_t rune = Own(RuneType::EAR_RING);
    // The rune is worn through the player's records and not through the popup's own button, so the
    // popup has to learn of it by itself.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(rune); },
                          [&] { player->RuneEquipment().EquipRune(rune); });
}

TEST_F(UIRuneInfoPopupTest, AFullyUpgradedRuneRefusesAndSaysSo) {
    const int64_t rune = Own(RuneType::RING, GameVariables::MaxRuneUpgradeLevel);
    player->Items().SetItem(GOLD, 10'000'000);
    Open(rune);

    Tap("UpgradeBtn");

    EXPECT_EQ(LastNotice(), "This rune cannot be upgraded any further.");
    // There is plenty of gold and the dice would win, so an unchanged balance shows that the press
    // ended before paying.
    EXPECT_EQ(Gold(), 10'000'000);
    EXPECT_EQ(WordsOf("UpgradeSuccessChanceText"), "This rune is fully upgraded.");
}

TEST_F(UIRuneInfoPopupTest, AnOddUpgradeAnnouncesTheOptionOfTheNext) {
    UIRuneInfoPopup& popup = Open(Own(RuneType::RING, 3));
    ASSERT_FALSE(popup.SortedStatList().empty());
    // At +3 the last row of the list is a placeholder without a stat, shown as the empty option
    // that the next upgrade fills.
    EXPECT_EQ(popup.SortedStatList().back().Type, StatType::NONE);
    EXPECT_TRUE(IsTextShown("Empty option"));

    Open(Own(RuneType::RING, 4));
    // The reference from the first opening is read again here, so it must show the rune of the
    // second. At +4 the last row is a real stat.
    EXPECT_NE(popup.SortedStatList().back().Type, StatType::NONE);
}

TEST_F(UIRuneInfoPopupTest, WhileRunesAreClosedNothingIsSpentOrWorn) {
    const int64_t rune = Own(RuneType::RING);
    player->Items().SetItem(GOLD, 10'000'000);
    Open(rune);
    // The lock arrives with the popup already open, so both buttons can still be pressed and each
    // has to refuse by itself.
    player->Contents().SetContentsLockData(vantel::ContentsLock{.runePanel = true});

    Tap("UpgradeBtn");
    Tap("EquipBtn");

    EXPECT_EQ(UpgradeOf(rune), 0);
    EXPECT_EQ(Gold(), 10'000'000);
    EXPECT_FALSE(player->RuneEquipment().IsEquippedRune(rune));
    EXPECT_TRUE(IsOpen());
}

// With the option on, UpgradeBtn does not upgrade at once but asks how far to go: the answer
// "first" stops at +10, while "second" is used for the runs that must not end there.
class UIRuneAutoUpgradeTest : public UIRuneInfoPopupTest {
protected:
    UIRuneAutoUpgradeTest() {
        // The saved preferences are set up before the option is switched on.
        SecuredPrefs::Init();
        UIRuneInfoPopup::SetAutoUpgradeOption(true);
    }

    bool RunsUntilStopped(UIRuneInfoPopup& popup) {
        // The result tells whether the run ended within the steps allowed. The tests assert it,
        // since the numbers of a run still going would mean nothing.
        return StepUntil([&] { return !popup.IsAutoUpgrading(); });
    }
};

TEST_F(UIRuneAutoUpgradeTest, UpToTenStopsThereAndSaysSo) {
    const int64_t rune = Own(RuneType::RING);
    player->Items().SetItem(GOLD, 10'000'000);
    UIRuneInfoPopup& popup = Open(rune);

    Tap("UpgradeBtn");
    Tap("first");
    EXPECT_TRUE(popup.IsAutoUpgrading());
    EXPECT_TRUE(Shown("StopUpgradeBtn").ActiveInHierarchy());
    // The dice always win here, so the run takes ten upgrades, from 0 to +10, with gold to spare.
    // Its goal is what ends it.
    ASSERT_TRUE(RunsUntilStopped(popup));

    EXPECT_EQ(UpgradeOf(rune), 10);
    EXPECT_TRUE(IsTextShown("The automatic upgrade has stopped."));
    EXPECT_TRUE(Shown("UpgradeBtn").ActiveInHierarchy());
}

TEST_F(UIRuneAutoUpgradeTest, RunningOutOfGoldEndsIt) {
    const int64_t rune = Own(RuneType::RING);
    const int64_t id = RuneOf(RuneType::RING);
    // Enough for exactly two upgrades, from 0 to 1 and from 1 to 2. The third cannot be paid, so
    // the run ends at +2 with no gold left.
    player->Items().SetItem(GOLD,
                            RuneRules::GetRuneUpgradeCost(id, 0) + RuneRules::GetRuneUpgradeCost(id, 1));
    UIRuneInfoPopup& popup = Open(rune);

    Tap("UpgradeBtn");
    Tap("second");
    ASSERT_TRUE(RunsUntilStopped(popup));

    EXPECT_EQ(UpgradeOf(rune), 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(IsTextShown("The automatic upgrade has stopped."));
}

TEST_F(UIRuneAutoUpgradeTest, WhileItRunsTheOtherActionsAreRefused) {
    const int64_t rune = Own(RuneType::RING);
    player->Items().SetItem(GOLD, 10'000'000);
    UIRuneInfoPopup& popup = Open(rune);
    Tap("UpgradeBtn");
    Tap("second");
    ASSERT_TRUE(popup.IsAutoUpgrading());

    // The handlers are called directly, so the refusal has to come from them and not from a hidden
    // or disabled button.
    popup.OnLockBtnClick();
    EXPECT_EQ(LastNotice(), "Runes cannot be locked during the automatic upgrade.");
    popup.OnEquipBtnClick();
    EXPECT_EQ(LastNotice(), "Runes cannot be worn or taken off during the automatic upgrade.");
    // Going back is refused as well, which keeps the popup and its stop button in reach while gold
    // is being spent.
    PressBack();
    EXPECT_EQ(LastNotice(), "The automatic upgrade is running. Stop it first.");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(player->RuneEquipment().IsRuneLocked(rune));
    EXPECT_FALSE(player->RuneEquipment().IsEquippedRune(rune));

    Tap("StopUpgradeBtn");
    EXPECT_FALSE(popup.IsAutoUpgrading());
    // The same press that was refused above closes the popup once the run has been stopped.
    PressBack();
    EXPECT_FALSE(IsOpen());
}

// The check that the walks and the monkey hold every automatic mode to, on one that it knows.
TEST_F(UIRuneAutoUpgradeTest, ARunWhoseStopIsOutOfSightIsCaught) {
    const int64_t rune = Own(RuneType::RING);
    player->Items().SetItem(GOLD, 10'000'000);
    UIRuneInfoPopup& popup = Open(rune);
    EXPECT_EQ(UnstoppableAutoMode(), "");
    Tap("UpgradeBtn");
    Tap("second");
    ASSERT_TRUE(popup.IsAutoUpgrading());
    EXPECT_EQ(UnstoppableAutoMode(), "");

    // The run goes on while its stop button is hidden, which is the very state that the check has
    // to report, naming the mode at fault.
    Shown("StopUpgradeBtn").SetActive(false);
    EXPECT_THAT(UnstoppableAutoMode(), testing::HasSubstr("rune upgrades"));
}

TEST_F(UIRuneAutoUpgradeTest, ClosingThePopupEndsIt) {
    const int64_t rune = Own(RuneType::RING);
    player->Items().SetItem(GOLD, 10'000'000);
    // With every roll lost the rune never reaches a goal, so the run keeps paying and cannot end
    // by itself before the popup closes.
    Rolls(LOSES);
    UIRuneInfoPopup& popup = Open(rune);
    Tap("UpgradeBtn");
    Tap("second");
    Step(2);
    ASSERT_TRUE(popup.IsAutoUpgrading());

    // The panel is taken off the stack directly, because the back button would be refused during
    // the run.
    PopPanel();
    Step();
    // The balance is read one step after closing and compared five steps later; a run that was
    // still alive would have paid again by then.
    const Decimal left = Gold();
    Step(5);

    EXPECT_FALSE(popup.IsAutoUpgrading());
    EXPECT_EQ(Gold(), left);
    // Some gold must have been spent, or the unchanged balance would also fit a run that never
    // began.
    EXPECT_LT(left, 10'000'000);
}

TEST_F(UIRuneInfoPopupTest, EquippingFillsAnEmptyPlaceAndCloses) {
    const int64_t rune = Own(RuneType::EAR_RING);
    Open(rune);

    Tap("EquipBtn");

    EXPECT_TRUE(player->RuneEquipment().IsEquippedRune(rune));
    EXPECT_FALSE(IsOpen());
    // The popup closed itself after wearing the rune, so it is opened again to see that the button
    // now offers the opposite.
    Open(rune);
    EXPECT_EQ(WordsOf("EquipBtn"), "Unequip");
}

TEST_F(UIRuneInfoPopupTest, AFifthRingChoosesWhichWornRingItReplaces) {
    const std::vector<int64_t> worn = WearFourRings();
    const int64_t fifth = Own(RuneType::RING);
    Open(fifth);

    Tap("EquipBtn");
    ASSERT_TRUE(Shown("SelectRuneObj").ActiveInHierarchy());
    // Pressing the button just opens the picker; nothing is swapped until a place is chosen.
    EXPECT_FALSE(player->RuneEquipment().IsEquippedRune(fifth));
    // The slots of the picker count from 1 and the vector from 0, so replaceSlot3 stands for
    // worn[2].
    Tap("replaceSlot3");

    EXPECT_TRUE(player->RuneEquipment().IsEquippedRune(fifth));
    EXPECT_FALSE(player->RuneEquipment().IsEquippedRune(worn[2]));
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIRuneInfoPopupTest, AReplacementThatCannotBeWornKeepsTheWornRing) {
    const std::vector<int64_t> worn = WearFourRings();
    const int64_t fifth = Own(RuneType::RING);
    Open(fifth);
    // The picker is opened while the fifth ring still exists, so the choice that follows refers to
    // a ring that is gone.
    Tap("EquipBtn");
    // Composed away while the picker was open.
    ASSERT_TRUE(player->RuneEquipment().RemoveRune(fifth));

    Tap("replaceSlot3");

    // The old ring must not be taken off before the new one proves wearable, or the player would
    // end up with three rings.
    EXPECT_TRUE(player->RuneEquipment().IsEquippedRune(worn[2]));
    EXPECT_EQ(player->RuneEquipment().GetEquippedRuneMap().Count(), 4);
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIRuneInfoPopupTest, BackClosesThePickerBeforeThePopup) {
    WearFourRings();
    Open(Own(RuneType::RING));
    Tap("EquipBtn");
    // Fetched while the picker is showing; the same node is checked after it has been hidden.
    const Node& picker = Shown("SelectRuneObj");

    PressBack();
    EXPECT_FALSE(picker.ActiveSelf());
    EXPECT_TRUE(IsOpen());
    PressBack();
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIRuneInfoPopupTest, ASecondNecklaceSwapsAtOnce) {
    const int64_t first = Own(RuneType::NECKLACE);
    ASSERT_TRUE(player->RuneEquipment().EquipRune(first));
    const int64_t second = Own(RuneType::NECKLACE);
    Open(second);

    // Necklaces have a single place, so there is nothing to choose and one press both takes off
    // the first and puts on the second.
    Tap("EquipBtn");

    EXPECT_TRUE(player->RuneEquipment().IsEquippedRune(second));
    EXPECT_FALSE(player->RuneEquipment().IsEquippedRune(first));
}

TEST_F(UIRuneInfoPopupTest, TheRuneWindowOpensItOnARuneAndShowsWhatItWore) {
    const int64_t rune = Own(RuneType::EAR_RING);
    PushPanel<UIRuneInfoPanel>();

    // The search is limited to the list, since the worn places of the window hold slots of the
    // same kind.
    Tap("UIRuneSlot", &Shown("RuneListView"));
    ASSERT_EQ(UIManagedPanel::Get<UIRuneInfoPopup>()->DBKey(), rune);
    Tap("EquipBtn");

    EXPECT_TRUE(player->RuneEquipment().IsEquippedRune(rune));
    // The window stayed open behind the popup, so its worn place must have been redrawn with the
    // rune.
    EXPECT_EQ(Shown("equipped").GetComponentInChildren<UIRuneSlot>()->DBKey, rune);
}

TEST_F(UIRuneInfoPopupTest, TheArrowsStepThroughTheListAndSayWhereItEnds) {
    // The list holds copies of the runes, in the order in which the arrows walk through them.
    const std::vector<UserRuneInfo> list{*player->Runes().GetUserRuneInfo(Own(RuneType::RING)),
                                         *player->Runes().GetUserRuneInfo(Own(RuneType::RING, 5))};
    OpenRuneInfoPopup(list[0].DBKey, 0, list, nullptr);
    UIRuneInfoPopup& popup = *UIManagedPanel::Get<UIRuneInfoPopup>();
    const auto look = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no rune before the first";
    EXPECT_EQ(look("rightArrow"), "button_round");

    // An arrow without a neighbour looks switched off but can still be pressed, and then tells why
    // nothing moves.
    Tap("leftArrow");
    EXPECT_EQ(LastNotice(), "This is the first rune.");
    Tap("rightArrow");
    EXPECT_EQ(popup.DBKey(), list[1].DBKey);
    EXPECT_EQ(look("leftArrow"), "button_round");
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "no rune after the last";
    Tap("rightArrow");
    EXPECT_EQ(LastNotice(), "This is the last rune.");
    Tap("leftArrow");
    EXPECT_EQ(popup.DBKey(), list[0].DBKey);
}

// Inheriting into one rune of the list uses up another, which the arrows then pass by.
TEST_F(UIRuneInfoPopupTest, TheArrowsPassARuneThatIsNoLongerHeld) {
    std::vector<UserRuneInfo> list;
    for (int i = 0; i < 3; ++i) {
        list.push_back(*player->Runes().GetUserRuneInfo(Own(RuneType::RING)));
    }
    OpenRuneInfoPopup(list[0].DBKey, 0, list, nullptr);
    UIRuneInfoPopup& popup = *UIManagedPanel::Get<UIRuneInfoPopup>();
    // The popup's list still contains the middle rune, as it was copied before the removal, so the
    // arrows have to ask the player's records about each neighbour.
    ASSERT_TRUE(player->RuneEquipment().RemoveRune(list[1].DBKey));

    Tap("rightArrow");
    EXPECT_EQ(popup.DBKey(), list[2].DBKey);
    // The way back skips the same gap, from the third rune to the first.
    Tap("leftArrow");
    EXPECT_EQ(popup.DBKey(), list[0].DBKey);

    ASSERT_TRUE(player->RuneEquipment().RemoveRune(list[2].DBKey));
    // The one neighbour left to the right is gone as well, so the popup stays on its rune and
    // treats it as the last.
    Tap("rightArrow");
    EXPECT_EQ(popup.DBKey(), list[0].DBKey);
    EXPECT_EQ(LastNotice(), "This is the last rune.");
}

TEST_F(UIRuneInfoPopupTest, TheLockTogglesAndTellsWhichWay) {
    const int64_t rune = Own(RuneType::RING);
    Open(rune);

    Tap("LockBtn");
    EXPECT_TRUE(player->RuneEquipment().IsRuneLocked(rune));
    EXPECT_EQ(LastNotice(), "The rune is locked.");
    // The popup stays open between the two presses, so the second one must work from the new state
    // and not from the state it was opened with.
    Tap("LockBtn");
    EXPECT_FALSE(player->RuneEquipment().IsRuneLocked(rune));
    EXPECT_EQ(LastNotice(), "The rune is unlocked.");
}

/// The flash of an upgrade passes, as the upgrade stays.
TEST_F(UIRuneInfoPopupTest, TheFlashOfAnUpgradePasses) {
    const int64_t rune = Own(RuneType::EAR_RING, 3);
    player->Items().SetItem(GOLD, RuneRules::GetRuneUpgradeCost(RuneOf(RuneType::EAR_RING), 3));
    UIRuneInfoPopup& popup = Open(rune);
    // Effects that show all the time are counted first, so that the flashes of the upgrade can be
    // told apart from them.
    const int lasting = ShownFlashes(popup.GetNode());

    Tap("UpgradeBtn");
    // Read soon after the press, while the flashes are still running; three seconds later they
    // must be gone.
    StepSeconds(0.3);
    ASSERT_EQ(UpgradeOf(rune), 4);
    EXPECT_EQ(ShownFlashes(popup.GetNode()), lasting + 2) << "the card and its changed stat flash";
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(popup.GetNode()), lasting);
}

}  // namespace
}  // namespace ember
