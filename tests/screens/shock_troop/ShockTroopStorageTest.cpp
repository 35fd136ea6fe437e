/*
 * Exercises the troop's storage page, the division of an entry among the members, the popup that
 * sets one share, and the popup that combines the storage. Cases serve entries as JSON, open the
 * storage tab, click through the pages and compare the panel's state, the texts and the requests
 * sent. A division fetches the members first, then collects shares until no unit is left over,
 * sends them and returns to a reloaded storage. Entries run out by the clock and the combines are
 * counted per Korean day, so some cases also move time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/shock_troop/UIDivisionPopup.h"
#include "screens/shock_troop/UIShockTroopStorageMergePopup.h"
#include "tests/screens/shock_troop/ShockTroopTest.h"
#include "tests/support/FollowsTheState.h"
#include "ui/controls/QuantityController.h"

namespace ember {
namespace {

// OpenStorage serves four members, 7 to 10, and the shares expected below rest on that number.
class ShockTroopStorageTest : public ShockTroopTest {
protected:
    /// A storage entry of `amount` units of item `itemId` that expires in so many hours.
    static std::string Entry(int storageId, int itemId, double hours, int amount = 10) {
        // The item id is written twice, as the object and inside the bundle. Hours may be a
        // fraction or negative: 2.5 / 3600 expires in 2.5 seconds, and -1 expired an hour ago.
        return R"({"storageId": )" + std::to_string(storageId) + R"(, "objectType": 0, "objectId": )" +
               std::to_string(itemId) + R"(, "amount": )" + std::to_string(amount) +
               R"(, "bundle": {"itemId": )" + std::to_string(itemId) + R"(, "itemCount": 1, "mailType": 0},
                  "expiredTime": ")" +
               FromNow(hours * 3600) + R"("})";
    }

    // Takes the number of combines already spent, not those left: with the limit fixed at 3, a
    // used of 3 shows as 0/3 and 0 as 3/3.
    void ServeStorage(const std::vector<std::string>& entries, int used = 0) {
        std::string list;
        for (const std::string& entry : entries) {
            // The comma goes before each entry but the first, so an empty vector gives a valid
            // empty array.
            list += (list.empty() ? "" : ",") + entry;
        }
        Answer(STORAGE, R"({"combineCount": )" + std::to_string(used) +
                            R"(, "maxCombineCount": 3, "storage": [)" + list + "]}");
    }

    // The storage answer must be set before this call. The troop is served here, replacing one set
    // earlier, so a case that needs other members has to open the panel itself.
    void OpenStorage(int position = 4) {
        ServeMyTroop({{.characterId = ME, .position = position},
                      {.characterId = 8},
                      {.characterId = 9},
                      {.characterId = 10}});
        Open();
        Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
        // The tab is chosen by a direct call, so the wait for the storage's answer has to be
        // written out.
        StepSeconds(ANSWER_SECONDS);
    }

    // The ids in the order in which the panel holds them, which is how the cases check the
    // sorting.
    static std::vector<int> StorageIds() {
        std::vector<int> ids;
        for (const Player::ShockTroopStorageCache& entry : Popup().StorageItems()) {
            ids.push_back(entry.StorageId());
        }
        return ids;
    }

    // One number for each member in list order, with 0 for a member who gets nothing.
    static std::vector<int> Shares() {
        std::vector<int> shares;
        for (const vantel::ShockTroopMemberUnitDto& member : Popup().DivisionMembers()) {
            shares.push_back(member.amount);
        }
        return shares;
    }

    // Leaves the division page open on a single entry of so many units, none of them assigned yet.
    void StartDivision(int amount) {
        ServeStorage({Entry(1, 100, 5, amount)});
        OpenStorage();
        Click("storagePage/list/rows/divideButton");
    }

    // Ten to share, split evenly (3, 3, 2, 2), and the first member's quantity popup open.
    Ref<UIDivisionPopup> OpenTheFirstShareOfTen() {
        // The row path finds the first row, which is the player's. The popup returned may be null
        // or shut, so callers assert that it is open.
        StartDivision(10);
        Click("divisionPage/evenButton");
        Click("divisionPage/rows/_buttonDivision");
        return UIManagedPanel::Get<UIDivisionPopup>();
    }
};

TEST_F(ShockTroopStorageTest, TheStorageSortsByTimeLeftAndEachHeaderReversesItsOwnOrder) {
    // Item 100 is of grade 1 and item 102 of grade 5 in the shipped tables.
    ServeStorage({Entry(1, 100, 5), Entry(2, 102, 2), Entry(3, 100, 2)});
    OpenStorage();
    // Least time left comes first. Entries 2 and 3 both have 2 hours and entry 1 has 5.
    EXPECT_EQ(StorageIds(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(TextOf("storagePage/gradeButton/label"), "Grade ▼");
    EXPECT_EQ(TextOf("storagePage/timeButton/label"), "Time Left ▼");

    Click("storagePage/timeButton");
    // Only the time is reversed: 2 still stands before 3, where turning the whole list around
    // would give 1, 3, 2.
    EXPECT_EQ(StorageIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TextOf("storagePage/timeButton/label"), "Time Left ▲");

    Click("storagePage/gradeButton");
    // Lowest grade first: 3 and 1 share grade 1 and are ordered by time left, then comes 2 with
    // grade 5.
    EXPECT_EQ(StorageIds(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(TextOf("storagePage/gradeButton/label"), "Grade ▲");
    // Sorting by grade puts the time header back to its first direction.
    EXPECT_EQ(TextOf("storagePage/timeButton/label"), "Time Left ▼");

    Click("storagePage/gradeButton");
    EXPECT_EQ(StorageIds(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(TextOf("storagePage/gradeButton/label"), "Grade ▼");
}

// A reload of the storage in view that the server refuses says so and keeps that storage, in its order.
TEST_F(ShockTroopStorageTest, ARefusedReloadOfTheStorageInViewSaysSoAndKeepsIt) {
    ServeStorage({Entry(1, 100, 5), Entry(2, 102, 2), Entry(3, 100, 2)});
    OpenStorage();
    // Gives 3, 1, 2, which differs from the opening order of 2, 3, 1, so an order lost in the
    // reload would be noticed.
    Click("storagePage/gradeButton");
    const std::vector<int> chosen = StorageIds();

    Answer(STORAGE, R"({"successCode": 1})");
    // Choosing the tab already in view asks the server for the storage again.
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
    EXPECT_TRUE(IsShown("storagePage"));
    // Forces a redraw, which must not sort the kept entries afresh by time.
    StateChanges::Note();
    Step();
    EXPECT_EQ(StorageIds(), chosen) << "the order chosen stays through a redraw";
}

// The player goes on to the storage before the troop is heard: the troop's answer keeps the storage in view.
TEST_F(ShockTroopStorageTest, TheTroopHeardAfterTheStorageWasChosenLeavesTheStorageInView) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    ServeStorage({Entry(1, 100, 5)});
    // Pushes the panel without waiting for the troop, so that its answer is still on the way when
    // the tab is chosen.
    PushPanel<UIShockTroopPanel>();
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
    EXPECT_TRUE(IsShown("storagePage"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_EQ(StorageIds(), (std::vector<int>{1}));
}

TEST_F(ShockTroopStorageTest, ARowBoundToAnExpiredEntryStopsTheCountdownOfTheEntryItShowedBefore) {
    ServeStorage({Entry(1, 100, 5)});
    OpenStorage();
    // A countdown has to be running first, or the empty text at the end would prove nothing.
    ASSERT_NE(TextOf("storagePage/list/rows/_textRemainTime"), "");

    ServeStorage({Entry(2, 100, -1)});
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    // The two extra seconds let a countdown left over from entry 1 tick and write its time into
    // the row again, if it had not been stopped.
    StepSeconds(ANSWER_SECONDS + 2);
    ASSERT_EQ(StorageIds(), (std::vector<int>{2}));
    EXPECT_EQ(TextOf("storagePage/list/rows/_textRemainTime"), "");
}

TEST_F(ShockTroopStorageTest, TheStorageFollowsItsEntriesAsAnotherScreenAsksForThemAgain) {
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}});
    ServeStorage({Entry(1, 100, 5)});
    ember::ExpectFollowsTheState(
        [this]() -> UIManagedPanel& {
            UIShockTroopPanel& panel = *PushPanel<UIShockTroopPanel>();
            // Lets the troop arrive before the tab is chosen, so the panel starts from a settled
            // state.
            StepSeconds(ANSWER_SECONDS);
            panel.OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
            return panel;
        },
        [this] {
            // The new entry has less time left than the first, so it adds a row and also changes
            // which one leads. The fetch goes straight to the player's model and not through the
            // panel, as another screen would make it.
            ServeStorage({Entry(1, 100, 5), Entry(2, 101, 2)});
            (void)Player::ShockTroop::AsyncGetShockTroopStorageList();
        },
        [this] { StepSeconds(ANSWER_SECONDS); });
}

TEST_F(ShockTroopStorageTest, OnlyLeadersMergeAndDivideAndAnEmptyStorageSaysSo) {
    // Positions 4 and 3 lead; 0 does not.
    const struct {
        int position;
        bool leads;
    } cases[] = {{4, true}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ServeStorage({Entry(1, 100, 5)});
        OpenStorage(c.position);
        EXPECT_EQ(IsShown("storagePage/mergeButton"), c.leads);
        EXPECT_FALSE(IsShown("storagePage/emptyText"));
        // A plain member sees this button as well. The tap is answered with a notice and the tab
        // stays, whereas the merge button is hidden altogether.
        Click("storagePage/list/rows/divideButton");
        EXPECT_EQ(Popup().CurTabType(), c.leads ? ShockTroopTabType::Division : ShockTroopTabType::STORAGE);
        if (!c.leads) {
            EXPECT_EQ(LastNotice(), "Only the master and the vice masters may hand out the storage.");
        }
        PopPanel();
    }
    ServeStorage({});
    OpenStorage();
    EXPECT_TRUE(IsShown("storagePage/emptyText"));
}

TEST_F(ShockTroopStorageTest, TheAmountsToShareAndTheSharesAreGrouped) {
    // A stock of 12,000 makes both numbers long enough for a separator: shared by four, each gets
    // 3,000.
    StartDivision(12000);
    EXPECT_EQ(TextOf("divisionPage/_textRemainAmount"), "12,000");
    Click("divisionPage/evenButton");
    EXPECT_EQ(TextOf("divisionPage/rows/_textAmount"), "3,000");

    // Takes the shares back, so that all 12,000 units are free and the first member's limit is the
    // whole stock.
    Popup().OnClickDivisionInit();
    Click("divisionPage/rows/_buttonDivision");
    const Ref<UIDivisionPopup> popup = UIManagedPanel::Get<UIDivisionPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    popup->GetNode().FindDescendant("amountField")->GetComponent<TextInput>()->SetText("1500");
    const auto text = [&](std::string_view name) {
        return popup->GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("_textMax"), "12,000");
    EXPECT_EQ(text("_textGauge"), "1,500/12,000");
}

TEST_F(ShockTroopStorageTest, TheCombinesLeftAreGrouped) {
    // Written out by hand because ServeStorage fixes the limit at 3, too small to need a
    // separator.
    Answer(STORAGE, R"({"combineCount": 0, "maxCombineCount": 1500, "storage": []})");
    OpenStorage();
    Click("storagePage/mergeButton");
    const Ref<UIShockTroopStorageMergePopup> merge = UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->GetNode().FindDescendant("_textRemainCount")->GetComponent<Text>()->GetText(),
              "1,500/1,500");
}

// One combine spent of three leaves 2, and three spent leave 0, so the count shown has to change
// between the two answers.
TEST_F(ShockTroopStorageTest, TheCombinesLeftFollowTheStorageAsTheServerSendsItAgain) {
    ServeStorage({Entry(1, 100, 5)}, 1);
    OpenStorage();
    ember::ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            const Ref<UIShockTroopStorageMergePopup> merge =
                UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
            merge->Open({});
            return *merge;
        },
        [this] {
            ServeStorage({Entry(1, 100, 5)}, 3);
            (void)Player::ShockTroop::AsyncGetShockTroopStorageList();
        },
        [this] { StepSeconds(ANSWER_SECONDS); });
}

TEST_F(ShockTroopStorageTest, AnEvenSplitGivesTheRemainderToTheFirstMembers) {
    // Each member gets the quotient and the first ones a unit more: 10 over 4 is 2 with 2 left
    // over, so 3, 3, 2, 2. With 2 units the quotient is 0 and only two members get one. With 4
    // there is no remainder.
    const struct {
        int amount;
        std::vector<int> shares;
    } cases[] = {{10, {3, 3, 2, 2}}, {2, {1, 1, 0, 0}}, {4, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        StartDivision(c.amount);
        Click("divisionPage/evenButton");
        EXPECT_EQ(Shares(), c.shares);
        EXPECT_EQ(Popup().RemainAmount(), 0);
        EXPECT_EQ(TextOf("divisionPage/_textRemainAmount"), "0");
        PopPanel();
    }

    // A troop of one takes the whole entry.
    ServeStorage({Entry(1, 100, 5, 5)});
    // Opened step by step, since OpenStorage would serve the troop of four over this one.
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    Click("storagePage/list/rows/divideButton");
    Click("divisionPage/evenButton");
    EXPECT_EQ(Shares(), std::vector<int>{5});
}

TEST_F(ShockTroopStorageTest, ADivisionIsSentOnlyWhenEveryUnitIsAssignedAndOnlyForMembersWithUnits) {
    Answer(DISTRIBUTE, R"({"successCode": 0})");
    // Two units for four members, so that an even split leaves two members with nothing.
    StartDivision(2);
    Click("divisionPage/evenButton");
    // The reset puts the shares back to 0 and the units to share back to 2, which sets up the
    // refusal.
    Click("divisionPage/resetButton");
    EXPECT_EQ(Shares(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(TextOf("divisionPage/_textRemainAmount"), "2");
    Click("divisionPage/sendButton");
    EXPECT_EQ(LastNotice(), "Assign every unit before handing it out.");
    // The check is made before anything goes out; a division with units left over never reaches
    // the network.
    EXPECT_TRUE(network->Sent(DISTRIBUTE).empty());

    Click("divisionPage/evenButton");
    Click("divisionPage/sendButton");
    ASSERT_EQ(network->Sent(DISTRIBUTE).size(), 1u);
    const std::string body = network->Sent(DISTRIBUTE)[0].body;
    // Members 9 and 10 hold a share of 0 and must not appear in the list sent.
    EXPECT_NE(body.find(R"("toDistribute":[{"characterId":7,"amount":1},{"characterId":8,"amount":1}])"),
              std::string::npos)
        << body;
    EXPECT_EQ(LastNotice(), "The reward was handed out.");
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
    // The lock held while the division is sent has to be gone once the storage is back.
    EXPECT_FALSE(InputManager::IsLocked());
}

// The members are asked for before the division page shows; a player who left it meanwhile stays where
// they went.
TEST_F(ShockTroopStorageTest, MembersAnsweredAfterTheDivisionWasLeftShowNoDivisionPage) {
    // The close button goes back from the division to the storage, while the back key shuts the
    // whole panel.
    const struct {
        const char* how;
        bool closesThePanel;
    } cases[] = {{"close button", false}, {"back key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ServeStorage({Entry(1, 100, 5, 4)});
        OpenStorage();
        // The node is clicked directly, so the members are still being fetched when the player
        // leaves.
        Click(Below("storagePage/list/rows/divideButton"));
        if (c.closesThePanel) {
            PopPanel();
            // Opened again at once, so the late answer meets a fresh panel on its info tab and
            // must not turn it to the division.
            Open();
        } else {
            Click(Below("headerButtons/closeButton"));
        }
        StepSeconds(ANSWER_SECONDS);
        EXPECT_FALSE(IsShown("divisionPage"));
        EXPECT_EQ(Popup().CurTabType(),
                  c.closesThePanel ? ShockTroopTabType::INFO : ShockTroopTabType::STORAGE);
        EXPECT_EQ(IsShown("storagePage"), !c.closesThePanel);
        PopPanel();
    }
}

// The members last heard stay to share among: the server checks each share.
TEST_F(ShockTroopStorageTest, MembersRefusedOrUnansweredSaySoAndTheDivisionListsThoseLastHeard) {
    // Two ways to fail: an answer that refuses, and a request that gets no answer.
    const std::function<void()> failures[] = {
        [this] { Answer(MY_TROOP, R"({"successCode": 1})"); },
        [this] { network->Drop(MY_TROOP); },
    };
    for (size_t each = 0; each < std::size(failures); ++each) {
        SCOPED_TRACE(each);
        ServeStorage({Entry(1, 100, 5, 4)});
        OpenStorage();
        // Set only after the storage is open, so the members have been heard once and the division
        // has a list to fall back on.
        failures[each]();
        Click("storagePage/list/rows/divideButton");
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_TRUE(IsShown("divisionPage"));
        EXPECT_TRUE(IsShown("divisionPage/rows/_buttonDivision"));
        PopPanel();
    }
}

TEST_F(ShockTroopStorageTest, ARefusedDivisionSaysSoAndReturnsToTheStorage) {
    // The panel goes back to the storage just as after a success, and the input is released; only
    // the notice differs.
    Answer(DISTRIBUTE, R"({"successCode": 3})");
    StartDivision(4);
    Click("divisionPage/evenButton");
    Click("divisionPage/sendButton");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(ShockTroopStorageTest, TheQuantityPopupRangesFromNoneToTheShareAndWhatIsFreeAndClampsWhatIsTyped) {
    const Ref<UIDivisionPopup> popup = OpenTheFirstShareOfTen();
    ASSERT_TRUE(popup && popup->IsOpen());
    // The limit is the member's own share plus what is free. The even split leaves nothing free,
    // so it is 3 + 0.
    EXPECT_EQ(popup->MaxQuantity, 3);
    Popup().OnClickDivisionInit();
    PopPanel();

    // A share of 4 with 6 free.
    Popup().OnClickDivisionAll();
    // Empties the shares again, whatever was given out before, so that the 4 typed below is the
    // only share.
    Popup().OnClickDivisionInit();
    Click("divisionPage/rows/_buttonDivision");
    TextInput& field = *popup->GetNode().FindDescendant("amountField")->GetComponent<TextInput>();
    // The popup held since the start is used again: reopening shows the same object, so the field
    // found in it stays valid to the end.
    field.SetText("4");
    Click(popup->GetNode().FindDescendant("assignButton"));
    EXPECT_EQ(Shares().front(), 4);
    EXPECT_EQ(Popup().RemainAmount(), 6);

    Click("divisionPage/rows/_buttonDivision");
    EXPECT_EQ(popup->MinQuantity, 0);
    // The share of 4 plus the 6 units free. Leaving out the own share would stop the member at 6.
    EXPECT_EQ(popup->MaxQuantity, 10);
    const QuantityController& picker =
        *popup->GetNode().FindDescendant("_quantityController")->GetComponent<QuantityController>();
    EXPECT_EQ(picker.GetCurrentQuantity(), 4);
    // Too large a number is cut to the limit in the field as well as in the picker.
    field.SetText("25");
    EXPECT_EQ(field.GetText(), "10");
    EXPECT_EQ(picker.GetCurrentQuantity(), 10);
    // An empty field counts as 0 and is not an error.
    field.SetText("");
    EXPECT_EQ(picker.GetCurrentQuantity(), 0);
    // Closing without assigning throws the typed amount away, so the share stays at 4 and not 0.
    Click(popup->GetNode().FindDescendant("closeButton"));
    EXPECT_EQ(Shares().front(), 4);
}

TEST_F(ShockTroopStorageTest, TheQuantityPopupOpenedTheFirstTimeKeepsTheShareItShows) {
    const Ref<UIDivisionPopup> popup = OpenTheFirstShareOfTen();
    ASSERT_TRUE(popup && popup->IsOpen());
    const Node* pickerNode = popup->GetNode().FindDescendant("_quantityController");
    const Node* fieldNode = popup->GetNode().FindDescendant("amountField");
    const Node* assign = popup->GetNode().FindDescendant("assignButton");
    ASSERT_TRUE(pickerNode && fieldNode && assign);
    const QuantityController* picker = pickerNode->GetComponent<QuantityController>();
    const TextInput* field = fieldNode->GetComponent<TextInput>();
    ASSERT_TRUE(picker && field);
    EXPECT_EQ(field->GetText(), "3");
    EXPECT_EQ(picker->GetCurrentQuantity(), 3);
    // Assigns without typing. A picker that had not yet taken over the share at the first opening
    // would write another number over the 3.
    Click(assign);
    const std::vector<int> shares = Shares();
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.front(), 3);
    EXPECT_EQ(Popup().RemainAmount(), 0);
}

// Past 2^24 a float no longer holds every whole number.
TEST_F(ShockTroopStorageTest, ATypedShareOfALargeStockIsTakenToTheUnit) {
    // Large enough for a share of 16,777,217, which is 2^24 + 1, the first whole number a float
    // cannot hold. Passed through a float it would become 16,777,216, one unit short.
    constexpr int STOCK = 20'000'001;
    StartDivision(STOCK);
    Click("divisionPage/rows/_buttonDivision");
    const Ref<UIDivisionPopup> popup = UIManagedPanel::Get<UIDivisionPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    popup->GetNode().FindDescendant("amountField")->GetComponent<TextInput>()->SetText("16777217");
    const QuantityController& picker =
        *popup->GetNode().FindDescendant("_quantityController")->GetComponent<QuantityController>();
    EXPECT_EQ(picker.GetCurrentQuantity(), 16'777'217);
    Click(popup->GetNode().FindDescendant("assignButton"));
    EXPECT_EQ(Shares().front(), 16'777'217);
    // Leaves 3,222,784 units, so the rest is exact too.
    EXPECT_EQ(Popup().RemainAmount(), STOCK - 16'777'217);
}

TEST_F(ShockTroopStorageTest, ASecondTapOnCombineBeforeItsAnswerSpendsNoSecondCombine) {
    ServeStorage({Entry(1, 100, 5), Entry(2, 100, 6)});
    OpenStorage();
    Click("storagePage/mergeButton");
    const Ref<UIShockTroopStorageMergePopup> merge = UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
    ASSERT_TRUE(merge);
    const Node* button = merge->GetNode().FindDescendant("mergeButton");
    // Both taps hit the node directly with no time between them, so the second comes while the
    // first request is still unanswered.
    Click(button);
    Click(button);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(COMBINE).size(), 1u);
}

TEST_F(ShockTroopStorageTest, TheDaysTurnWhileTheStorageIsOpenGivesTheCombinesBack) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    // All three combines are spent, and 100 hours keep the entry alive well past midnight.
    ServeStorage({Entry(1, 100, 100)}, 3);
    OpenStorage();
    // The server counts the combines of a Korean day.
    ServeStorage({Entry(1, 100, 100)}, 0);
    // Puts the clock 30 seconds before the next midnight. The 40 seconds stepped below cross it
    // and leave 10 for the storage to be fetched.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    // The popup is opened only after midnight and shows 3/3 without the storage tab having been
    // chosen again, so the open page must have renewed the count itself.
    Click("storagePage/mergeButton");
    const Ref<UIShockTroopStorageMergePopup> merge = UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->GetNode().FindDescendant("_textRemainCount")->GetComponent<Text>()->GetText(), "3/3");
}

TEST_F(ShockTroopStorageTest, TheCombinePopupLeftOpenAcrossTheDaysTurnOffersTheNewDaysCombines) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    ServeStorage({Entry(1, 100, 100)}, 3);
    OpenStorage();
    Click("storagePage/mergeButton");
    const Ref<UIShockTroopStorageMergePopup> merge = UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
    ASSERT_TRUE(merge);
    const Node* remain = merge->GetNode().FindDescendant("_textRemainCount");
    ASSERT_NE(remain, nullptr);
    // The popup must start with nothing left. The text node found here is read again after
    // midnight, so the same open popup has to change.
    ASSERT_EQ(remain->GetComponent<Text>()->GetText(), "0/3");

    // The server counts the combines of a Korean day.
    ServeStorage({Entry(1, 100, 100)}, 0);
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    // A popup that had closed at midnight would make the count below meaningless.
    ASSERT_TRUE(merge->GetNode().ActiveInHierarchy());
    EXPECT_EQ(remain->GetComponent<Text>()->GetText(), "3/3");
    const Node* button = merge->GetNode().FindDescendant("mergeButton");
    ASSERT_NE(button, nullptr);
    Click(button);
    // The tap has to go by the renewed count and not by the 0 it was opened with, which would
    // refuse it without a request.
    EXPECT_NE(LastNotice(), "No combines are left today.");
    EXPECT_EQ(network->Sent(COMBINE).size(), 1u);
}

TEST_F(ShockTroopStorageTest, ACombineIsRefusedWhenNoneIsLeftAndEveryAnswerRedrawsTheStorage) {
    ServeStorage({Entry(1, 100, 5)}, 3);
    OpenStorage();
    Click("storagePage/mergeButton");
    const Ref<UIShockTroopStorageMergePopup> merge = UIManagedPanel::Get<UIShockTroopStorageMergePopup>();
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->GetNode().FindDescendant("_textRemainCount")->GetComponent<Text>()->GetText(), "0/3");
    // With 3 of 3 spent the popup refuses by itself and sends nothing.
    Click(merge->GetNode().FindDescendant("mergeButton"));
    EXPECT_EQ(LastNotice(), "No combines are left today.");
    EXPECT_TRUE(network->Sent(COMBINE).empty());
    PopPanel();

    // The last combine of the day is still sent.
    ServeStorage({Entry(1, 100, 5)}, 2);
    // Loads the new count, 2 of 3 spent, before the popup is opened again.
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    Answer(COMBINE, R"({"successCode": 4})");
    Click("storagePage/mergeButton");
    Click(merge->GetNode().FindDescendant("mergeButton"));
    EXPECT_EQ(network->Sent(COMBINE).size(), 1u);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "The storage could not be combined.");
    // The popup closes on a refused combine too, and the entry is still listed, as the storage
    // served has not changed.
    EXPECT_FALSE(merge->GetNode().ActiveInHierarchy());
    EXPECT_EQ(StorageIds(), std::vector<int>{1});
}

// A storage that the server refuses after the division page was left never leads back to that page: the
// entry may be handed out already.
TEST_F(ShockTroopStorageTest, ARefusedStorageAfterTheDivisionNeverReturnsToTheDivisionPage) {
    const struct {
        const char* how;
        bool handsOut;
    } cases[] = {{"handed out", true}, {"closed", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Answer(DISTRIBUTE, R"({"successCode": 0})");
        // Serves the storage anew, which also lifts the refusal left by the turn before.
        StartDivision(4);
        Click("divisionPage/evenButton");
        // Set after the division is open, so that only the reload on leaving the page is refused.
        Answer(STORAGE, R"({"successCode": 1})");
        // Handing out and closing both reload the storage, so both must end on the storage page
        // even when that fails.
        Click(c.handsOut ? "divisionPage/sendButton" : "headerButtons/closeButton");
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
        EXPECT_FALSE(IsShown("divisionPage"));
        EXPECT_TRUE(IsShown("storagePage"));
        PopPanel();
    }
}

// The server drops an entry only once it has expired: a countdown that ends before that asks again once.
TEST_F(ShockTroopStorageTest, AnEntryExpiringWhileShownAsksForTheStorageOnceThoughTheServerStillListsIt) {
    ServeStorage({Entry(1, 100, 2.5 / 3600)});
    OpenStorage();
    // Opening the page has already asked for the storage, so only the requests after this point
    // count.
    const size_t before = network->Sent(STORAGE).size();
    // Three seconds go past the end of the 2.5 second countdown. The answer still lists the same
    // entry, now expired, and that must not set off a request again and again.
    StepSeconds(3);
    EXPECT_EQ(network->Sent(STORAGE).size() - before, 1u);
}

}  // namespace
}  // namespace ember
