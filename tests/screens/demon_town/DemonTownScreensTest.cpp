/*
 * Drives the demon town's map, building popup and ticket popup against canned server answers and
 * small tables, and checks what a player would see and still hold. A test puts the town in a state
 * with DemonTown::Init, sets item counts with Hold, queues JSON with network->Answer, opens a
 * panel and then calls Step so the change reaches the screen. Results are read back from node
 * texts, active flags, notices, red dots and the count of requests sent. Order matters: answers
 * and tables are set before the action that reads them, and a Step stands between an action and
 * its check.
 */
#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/UIDemonTownBuildingInfoPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/demon_town/ViewDemonTownBuilding.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/Typing.h"
#include "tests/support/UITest.h"
#include "tools/drive/HiddenRedDots.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::DemonTown;

constexpr int MINE = 0;
constexpr int LUMBER_MILL = static_cast<int>(DemonTownBuildingType::LumberMill);
constexpr int LABORATORY = static_cast<int>(DemonTownBuildingType::Laboratory);
// The speed-up tests count on 600 seconds a ticket, so the CURRENCIES row that carries that figure
// has to be the row of this item.
constexpr int TICKET = GameVariables::SpeedUpTicketItemId;
// The same id stands as a literal in the price column of LEVELS; changing one without the other
// would leave the mine's price in a currency the tests never hand out.
constexpr int GOLD = 100;
constexpr int TIMBER = 20200;
constexpr const char* ACCELERATE_URL = "/demon-town/7/building/upgrade/acceleration";
constexpr const char* BEING_INVADED_URL = "/demon-town/7/invade/being-invaded";
// Building 0 is in service and building 1 is not, which is what lets one map show both a working
// building and a locked one.
constexpr const char* BUILDINGS = R"([{"id": 0, "isService": true}, {"id": 1, "isService": false}])";
// The mine's level 0 costs 50 gold and takes an hour; level 1 wants player level 999; level 2 is the last.
constexpr const char* LEVELS = R"([
    {"id": 1, "buildingId": 0, "level": 0, "upgradeCostCurrencyIds": [100], "upgradeCostCurrencyAmounts": [50],
     "upgradeSeconds": 3600},
    {"id": 2, "buildingId": 0, "level": 1, "minUserLevel": 999, "upgradeSeconds": 3600},
    {"id": 3, "buildingId": 0, "level": 2}])";
// One ticket takes 600 seconds off.
constexpr const char* CURRENCIES = R"([{"id": 1, "key": 20203, "isSync": true, "obtainParams": [600]}])";
// Shared by two paths to the same notice: the server refusing a speed-up, and the ticket popup's
// own countdown running out.
constexpr TextId ALREADY_FINISHED_TEXT{21062};

// Expected notices are looked up by id through the same localization the screens use, so rewording
// a text does not break a test, while showing the wrong text does.
std::string Words(TextId id) {
    return Localization::Dev(id);
}

// Fixture for the tests below. GoogleTest builds a new one for each test, so the user, the
// callback count, the clock and the static tables start from the same point every time.
class DemonTownScreensTest : public SessionTest {
protected:
    DemonTownScreensTest() {
        LoadShippedTables();
        // A device in Korea, whose clock is the server's.
        WallClock().SetUtcOffset(TimeSpan::FromHours(9));
        // 01:00 UTC is 10:00 on the same day in Korea, so the local date and the UTC date agree
        // and midnight is far from either side of a test that does not move the clock.
        WallClock().SetUtcNow(DateTime(2026, 3, 2, 1, 0, 0, DateTimeKind::Utc));
        // Replaces the three tables the tests depend on with the small ones above. This comes
        // before Currency::Init, so that the currencies are set up from the replaced currencyData.
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"demonTownBuildingData", BUILDINGS},
                                                                {"demonTownBuildingUpgradeData", LEVELS},
                                                                {"currencyData", CURRENCIES}}));
        Player::Currency::Init();
        MakePopupManagers();
    }

    // Replaces the whole town with one holding just the mine, so earlier buildings do not linger
    // in the answer. With secondsLeft at zero no end time is written, even when the status says an
    // upgrade runs; a test uses that for an upgrade already past its end.
    void InitMine(int level, int status = 0, double secondsLeft = 0) {
        vantel::ServerDataBuilding mine;
        mine.buildingId = MINE;
        mine.level = level;
        mine.status = status;
        if (secondsLeft > 0) {
            // The round-trip format "o" with the UTC kind writes a trailing Z, so the end time is
            // read as the same instant under the device's nine-hour offset. Without the mark it
            // could be taken for local time.
            mine.upgradeEndTime =
                Clock::UtcNow().AddSeconds(secondsLeft).WithKind(DateTimeKind::Utc).ToString("o");
        }
        vantel::ResponseGetMyDemonTown town;
        town.buildings = {mine};
        DemonTown::Init(town);
    }

    // Sets the count outright instead of adding to it, so a table of cases can call this again
    // without carrying over what the last case held.
    void Hold(int item, int count) { user.Items().SetItem(item, Decimal(count)); }

    /// The game panel under the popups, whose popup bar counts what the popup in front spends.
    void BuildPopupBar() {
        Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    }

    /// The mine's upgrade under way with an hour left, and its ticket popup opened from its building popup.
    UIUseSpeedUpTicketPopup& OpenTicketsOverTheMine() {
        InitMine(0, vantel::ServerDataBuilding::STATUS_UPGRADING, 3600);
        OpenMine().OnClickAcceleration();
        Step();
        return *UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
    }

    // Dereferences the search result directly, so the name must exist under the panel and carry a
    // Text. PlainText is compared, which keeps colour tags out of the expected words.
    static std::string WordsIn(const Component& panel, std::string_view name) {
        return panel.GetNode().FindDescendant(name)->GetComponent<Text>()->PlainText();
    }

    static std::string TimeLeft(const UIUseSpeedUpTicketPopup& popup) {
        return popup.GetNode().FindDescendant("_textMaxSpeedUpTime")->GetComponent<Text>()->PlainText();
    }

    int Held(int item) const { return user.Items().GetItemCount(item).ToInt(); }

    // The callback handed to the popup does nothing but count, so tests can tell how often the
    // popup asked for the map to be reloaded. The popup is looked up after the Step, with inactive
    // nodes included, and the first one found is used; a test that reopens it closes the earlier
    // one first.
    UIDemonTownBuildingInfoPopup& OpenMine() {
        OpenBuildingInfoPopup(DemonTownBuildingType::Mine, [this] { ++callbacks; });
        Step();
        return *Node::FindComponents<UIDemonTownBuildingInfoPopup>(Inactive::INCLUDE).front();
    }

    /// Opens the map at the given server time, with no raider on it, as the game's entry starts the clock;
    /// gives the lumber mill's thief icon.
    const Node& OpenMapWithoutARaiderAt(DateTime serverTime) {
        // The mine is built but at rest, so neither an upgrade nor a missing building affects the
        // picture. The clock is set before the timer starts and the empty raid list is queued
        // before Open, because opening the town is what asks for the status.
        InitMine(1);
        TimeManager::SetServerTickByDateTime(serverTime);
        TimeManager::Instance().StartInitTimer();
        network->Answer(BEING_INVADED_URL, R"({"invade": []})");
        Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
        town->Open(DemonTownBuildingType::Undefined, true);
        Step(3);
        return *town->GetDemonTownBuilding(LUMBER_MILL)->GetNode().FindDescendant("_goThiefIcon");
    }

    /// The next status answer tells of a raider on the town.
    void AnswerARaid() {
        // The raid ends two days ahead of the present clock, so it is still running after the
        // callers move the server time on to midnight or by six hours.
        const std::string raid = R"({"invaderCharacterId": 5, "invadeEndTime": ")" +
                                 Clock::UtcNow().AddDays(2).WithKind(DateTimeKind::Utc).ToString("o") +
                                 R"("})";
        network->Answer(BEING_INVADED_URL, R"({"invade": [)" + raid + "]}");
    }

    // A default member initializer runs before the constructor's body, so the user exists by the
    // time the tables are loaded and the popup managers are made.
    UserInfoManager& user = *Make<UserInfoManager>();
    int callbacks = 0;
};

// The order of the checks is what the cases pin down: last level, then player level, then price.
// Case three holds 49 of the 50 gold needed. After each refusal the gold is unchanged, and as
// callbacks is not reset between cases, the zero in the last one covers them all.
TEST_F(DemonTownScreensTest, AnUpgradeIsRefusedBeforeAnyRequestWithTheFirstUnmetCheck) {
    const struct {
        int level;
        int gold;
        TextId notice;
    } cases[] = {
        {2, 0, TextId{21029}},   // the last level
        {1, 0, TextId{21026}},   // player level 999 is not reached
        {0, 49, TextId{21027}},  // one gold short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        InitMine(c.level);
        Hold(GOLD, c.gold);
        OpenMine().OnClickUpgrade();
        Step();
        EXPECT_EQ(LastNotice(), Words(c.notice));
        EXPECT_EQ(Held(GOLD), c.gold);
        EXPECT_EQ(callbacks, 0);
    }
}

// The server refuses a speed-up of what has ended under it: that is said.
TEST_F(DemonTownScreensTest, ASpeedUpSpendsTheTicketsTheServerUsedAndARefusalSpendsNoneAndSaysSo) {
    InitMine(0, vantel::ServerDataBuilding::STATUS_UPGRADING, 3000);
    Hold(TICKET, 5);
    UIDemonTownBuildingInfoPopup& popup = OpenMine();

    // The answer holds no building and no usedAmount, so nothing may be taken from the five
    // tickets even though two were offered.
    network->Answer(ACCELERATE_URL, R"({"successCode": 3})");
    Await(popup.TryAccelerationAsync(2));
    EXPECT_EQ(Held(TICKET), 5);
    EXPECT_EQ(LastNotice(), Words(ALREADY_FINISHED_TEXT));
    EXPECT_EQ(callbacks, 1);  // the map reloads after a failure too

    // usedAmount is 3, so 5 - 3 leaves 2 tickets. The callback count is cumulative: one reload
    // from the refusal above and one from this success.
    network->Answer(ACCELERATE_URL, R"({"building": {"buildingId": 0, "level": 1}, "usedAmount": 3})");
    Await(popup.TryAccelerationAsync(3));
    EXPECT_EQ(Held(TICKET), 2);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(DemonTownScreensTest, TheTicketCountStopsAtWhatCoversTheTimeOrWhatIsHeldAndNeverBelowOne) {
    const struct {
        int secondsLeft;
        int held;
        int largest;
    } cases[] = {{3600, 20, 6}, {3600, 4, 4}, {3600, 0, 1}, {3601, 20, 7}, {0, 20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        Hold(TICKET, c.held);
        Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
        popup->Open(c.secondsLeft, [](int) {});
        Step();
        EXPECT_EQ(popup->GetMaxCount(), c.largest);
        // Typing past the limit is pulled down to it, and an empty text counts as one. The count
        // handed on therefore stays between 1 and the limit whatever is in the field.
        popup->RefreshUI("999");
        EXPECT_EQ(popup->CurrentCount(), c.largest);
        popup->RefreshUI("");
        EXPECT_EQ(popup->CurrentCount(), 1);
        // Closing before the next case makes the following Open start over with its own time and
        // ticket count.
        popup->OnBackBtnClick();
        Step();
    }
}

TEST_F(DemonTownScreensTest, AHeapOfTicketsPastTheIntRangeOpensThePopupAtWhatCoversTheTime) {
    // A count of 1,000,000,000,000 does not fit a 32-bit int; cut to one, it would wrap to
    // -727,379,968 and the limit would drop to 1. The held amount has to be compared with the 6
    // tickets needed before it is narrowed.
    user.Items().SetItem(TICKET, Decimal(1'000'000'000'000));
    Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
    popup->Open(3600, [](int) {});
    Step();
    EXPECT_EQ(popup->GetMaxCount(), 6);
}

TEST_F(DemonTownScreensTest, UsingMoreTicketsThanHeldShowsTheLackAndHandsNothingBack) {
    Hold(TICKET, 0);
    int handed = 0;
    Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
    // The callback is the only thing that writes handed. With none held the popup still stands at
    // its minimum of 1, so pressing use asks for one more than there is, and the refusal must come
    // before the callback.
    popup->Open(3600, [&handed](int count) { handed = count; });
    Step();
    popup->OnClickUse();
    Step();
    EXPECT_FALSE(LastNotice().empty());
    EXPECT_EQ(handed, 0);
}

TEST_F(DemonTownScreensTest, TheBuildTimeStandsClearOfTheButtonAndNoneInsideTheConditionsList) {
    InitMine(0);
    const Node& popup = OpenMine().GetNode();
    // World rectangles are used because the compared nodes can have different parents, which makes
    // their local positions incomparable.
    const auto rectOf = [&popup](std::string_view name) {
        return popup.FindDescendant(name)->GetComponent<RectTransform>()->WorldRect();
    };
    EXPECT_FALSE(rectOf("_textButtonRemainTime").Overlaps(rectOf("_buttonUpgrade")));
    const Rect list = rectOf("_conditionReuseScrollView");
    // Checking the centre is enough to prove the notice belongs to the list's area, and it
    // tolerates a text box that is wider or taller than the list.
    EXPECT_TRUE(list.Contains(rectOf("_goConditionEmpty").Center()));
}

/// The duration under the buttons is the running upgrade's own, whichever building the popup last showed.
TEST_F(DemonTownScreensTest, AnUpgradeUnderWayShowsItsOwnDurationUnderTheSpeedUp) {
    // Reads the words the text holds and does not check whether its node is active.
    const auto duration = [](const UIDemonTownBuildingInfoPopup& popup) {
        return popup.GetNode().FindDescendant("_textButtonRemainTime")->GetComponent<Text>()->PlainText();
    };
    // 600 seconds are left, yet the expected words are 01:00:00: the figure is the full 3600
    // seconds of the level 0 row and not the remainder.
    InitMine(0, vantel::ServerDataBuilding::STATUS_UPGRADING, 600);
    UIDemonTownBuildingInfoPopup& popup = OpenMine();
    EXPECT_EQ(duration(popup), "01:00:00");
}

/// An upgrade past its end that the server still counts, as a clock a little ahead of the server's sees it,
/// is asked about again once a second, not at every frame.
TEST_F(DemonTownScreensTest, AnUpgradePastItsEndThatTheServerStillCountsIsAskedAboutOnceASecond) {
    constexpr int SECONDS = 3;
    constexpr const char* TOWN_URL = "/demon-town/7/";
    // The status says upgrading while no end time is given, so the popup sees an upgrade with
    // nothing left to wait for.
    InitMine(0, vantel::ServerDataBuilding::STATUS_UPGRADING);
    // Format reads doubled braces as literal ones, so only {0} is replaced, here by the mine's id.
    // The answer keeps the building in its upgrade, which gives the popup a reason to ask again.
    network->Answer(TOWN_URL, Format(R"({{"buildings":[{{"buildingId":{0},"status":2}}]}})", MINE));
    OpenMine();
    // Requests made by the opening itself are left out by counting from here. Over three seconds
    // at most three more may follow; asking on each frame would send far more.
    const size_t opened = network->Sent(TOWN_URL).size();
    StepSeconds(SECONDS);
    EXPECT_LE(network->Sent(TOWN_URL).size(), opened + SECONDS);
}

TEST_F(DemonTownScreensTest, AConditionReadsItsPhraseAndTurnsRedWhileUnmet) {
    using enum Player::BuildingConditionData::BuildingConditionType;
    InitMine(0);
    // The two values lie on either side of the test player's level, so the same condition type is
    // seen both unmet and met. Only the unmet one may carry a colour tag, and its phrase must
    // still name the level required.
    const Player::BuildingConditionData unmet{.type = USER_LEVEL, .value = 999};
    const Player::BuildingConditionData met{.type = USER_LEVEL, .value = 1};
    EXPECT_THAT(UIDemonTownBuildingInfoPopup::ConditionText(unmet), testing::StartsWith("<color=#ff6464>"));
    EXPECT_THAT(UIDemonTownBuildingInfoPopup::ConditionText(unmet), testing::HasSubstr("999"));
    EXPECT_THAT(UIDemonTownBuildingInfoPopup::ConditionText(met), testing::Not(testing::HasSubstr("<color")));
}

TEST_F(DemonTownScreensTest, TheMapCountsDownARunningUpgradeAndRefusesABuildingOutOfService) {
    // 3 hours, 4 minutes and 5.5 seconds. The spare half second absorbs the short time that
    // opening the panel takes, so the whole seconds still read 05 when the text is checked.
    InitMine(1, vantel::ServerDataBuilding::STATUS_UPGRADING, 3 * 3600 + 4 * 60 + 5.5);
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    // Looking up a building before the map has loaded gives null instead of failing, and callers
    // have to allow for it. After the load the same lookup finds the Forge, while an id with no
    // view, such as 6, still gives null.
    EXPECT_EQ(town->GetDemonTownBuildingByType(DemonTownBuildingType::Forge),
              nullptr);  // before the first load
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    EXPECT_EQ(town->GetDemonTownBuilding(6), nullptr);
    ASSERT_NE(town->GetDemonTownBuildingByType(DemonTownBuildingType::Forge), nullptr);

    const Node& mine = town->GetDemonTownBuilding(MINE)->GetNode();
    EXPECT_EQ(mine.FindDescendant("_textRemainTime")->GetComponent<Text>()->GetText(), "03:04:05");
    const Node& lumberMill = town->GetDemonTownBuilding(1)->GetNode();
    // A building out of service shows a fixed phrase where a running one shows its countdown. It
    // also shows the lock and hides its name.
    EXPECT_EQ(lumberMill.FindDescendant("_textRemainTime")->GetComponent<Text>()->GetText(),
              Words(TextId{8374}));
    for (const char* mark : {"_goNotice", "_goUpgradeEffect"}) {
        EXPECT_TRUE(mine.FindDescendant(mark)->ActiveSelf()) << mark << " of the upgrade that runs";
        EXPECT_FALSE(lumberMill.FindDescendant(mark)->ActiveSelf()) << mark << " of a building at rest";
    }
    EXPECT_TRUE(lumberMill.FindDescendant("_goLock")->ActiveSelf());
    EXPECT_FALSE(lumberMill.FindDescendant("_goNameWrap")->ActiveSelf());

    // Emits the button's own signal, so the tap goes through the handler the view attached. The
    // target staying Undefined proves that the notice came instead of the building's content and
    // not along with it.
    town->GetDemonTownBuilding(1)
        ->GetNode()
        .FindDescendant("_buttonBuilding")
        ->GetComponent<Button>()
        ->clicked.Emit();
    Step();
    EXPECT_EQ(LastNotice(), Words(TextId{8157}));
    EXPECT_EQ(town->TargetContentType, DemonTownBuildingType::Undefined);
}

/// The thief stands on the lumber mill alone, and only while a raid on the town runs.
TEST_F(DemonTownScreensTest, TheThiefStandsOnTheLumberMillOnlyWhileARaidRuns) {
    InitMine(1);
    const std::string raid = R"({"invaderCharacterId": 5, "invadeEndTime": ")" +
                             Clock::UtcNow().AddSeconds(3600).WithKind(DateTimeKind::Utc).ToString("o") +
                             R"("})";
    const std::string oneRaid = R"({"invade": [)" + raid + "]}";
    const std::string twoRaids = R"({"invade": [)" + raid + "," + raid + "]}";
    // No raid, one raid and two raids: the icon depends on whether there is a raid, so a second
    // one must not change the result.
    const struct {
        std::string status;
        bool isRaided;
    } cases[] = {{R"({"invade": []})", false}, {oneRaid, true}, {twoRaids, true}};
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    for (const auto& each : cases) {
        // The answer is replaced before the town is opened again, since that opening is what
        // fetches the status. Opening first would judge each case by the answer of the one before.
        network->Answer(BEING_INVADED_URL, each.status);
        town->Open(DemonTownBuildingType::Undefined, false);
        Step(3);
        // The mine is checked in every case too, so a thief drawn on the wrong building fails as
        // surely as one missing from the lumber mill.
        for (const int building : {MINE, LUMBER_MILL}) {
            const Node& view = town->GetDemonTownBuilding(building)->GetNode();
            EXPECT_EQ(view.FindDescendant("_goThiefIcon")->ActiveSelf(),
                      each.isRaided && building == LUMBER_MILL)
                << each.status << " on " << building;
        }
    }
    UIPanelStackManager::Instance().PopPanelAll();
    Step();
}

/// A raider that came with the day's turn stands on the open map as on one opened afresh, and a redraw asks
/// nobody: the status is asked again at the turn alone.
TEST_F(DemonTownScreensTest, TheOpenMapShowsTheThiefThatCameWithTheDaysTurn) {
    // The server clock starts at 23:59:30 in Korea, so forty seconds carry it ten seconds into the
    // next day.
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    const Node& thief =
        OpenMapWithoutARaiderAt(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    ASSERT_FALSE(thief.ActiveSelf());

    AnswerARaid();
    // Taken after the opening's own request, so exactly one further request is accounted for by
    // the turn of the day.
    const size_t asked = network->Sent(BEING_INVADED_URL).size();
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_TRUE(thief.ActiveSelf());
    EXPECT_EQ(network->Sent(BEING_INVADED_URL).size(), asked + 1);

    // Reports a state change to make the open panel redraw. The request count must stay where it
    // was, because a redraw works from the status already fetched.
    StateChanges::Note();
    Step(3);
    EXPECT_EQ(network->Sent(BEING_INVADED_URL).size(), asked + 1) << "asked again at a redraw";
    UIPanelStackManager::Instance().PopPanelAll();
    Step();
}

/// A raider comes on the server's clock, at any hour: the open map asks again as the hour turns, and so a
/// jump of the clock within the day shows the thief that came meanwhile, without a request at each redraw.
TEST_F(DemonTownScreensTest, TheOpenMapShowsTheThiefThatCameWithAJumpOfTheClock) {
    constexpr double CLOCK_SEEN_SECONDS = 3;
    // Ten o'clock sharp, so the first three seconds stay inside one hour and the raid already
    // queued must not show yet.
    const DateTime morning = TimeManager::ServerTimeKstNow().Date().AddHours(10);
    const Node& thief = OpenMapWithoutARaiderAt(morning);
    ASSERT_FALSE(thief.ActiveSelf());

    AnswerARaid();
    StepSeconds(CLOCK_SEEN_SECONDS);
    const size_t asked = network->Sent(BEING_INVADED_URL).size();
    EXPECT_FALSE(thief.ActiveSelf()) << "the hour has not turned";
    // The clock goes from 10:00 to 16:00. Six hours are skipped but a single request is expected,
    // so the panel reacts to the hour being different and does not catch up on each hour passed.
    TimeManager::SetServerTickByDateTime(morning.AddHours(6));
    StepSeconds(CLOCK_SEEN_SECONDS);
    EXPECT_TRUE(thief.ActiveSelf());
    EXPECT_EQ(network->Sent(BEING_INVADED_URL).size(), asked + 1);

    StateChanges::Note();
    Step(3);
    EXPECT_EQ(network->Sent(BEING_INVADED_URL).size(), asked + 1) << "asked again at a redraw";
    UIPanelStackManager::Instance().PopPanelAll();
    Step();
}

/// A building's red dot asks for an upgrade that can start now: none while one runs, the price is lacking or
/// the level has no row above it, also when the server's level lies past the table's last row.
TEST_F(DemonTownScreensTest, TheMinesRedDotShowsOnlyAnUpgradeThatCanStartNow) {
    // Red dots are governed by this option, so it is switched on before the panel opens; otherwise
    // the cases that expect a dot could not pass.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    const struct {
        int level;
        int status;
        int gold;
        bool isDotted;
    } cases[] = {{0, 0, 50, true},
                 {0, vantel::ServerDataBuilding::STATUS_UPGRADING, 50, false},
                 {0, 0, 49, false},
                 {2, 0, 50, false},
                 {3, 0, 50, false}};
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    for (const auto& each : cases) {
        // Only the running case gets an end time, 600 seconds ahead; for status 0 the field stays
        // unset.
        InitMine(each.level, each.status, each.status == 0 ? 0 : 600);
        Hold(GOLD, each.gold);
        town->Open(DemonTownBuildingType::Undefined, false);
        Step(3);
        EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());
        EXPECT_EQ(town->GetDemonTownBuilding(MINE)->GetUIReddot().IsRedDotOn(), each.isDotted)
            << "level " << each.level << ", status " << each.status << " with " << each.gold << " gold";
    }
}

/// At its last level the mine has no upgrade to offer: its dot is the pickaxes that have filled their store.
TEST_F(DemonTownScreensTest, TheMinesRedDotShowsPickaxesAtTheirLimitWithoutAnUpgrade) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // The table has a single row, for level 0, whose limit is 10 pickaxes. A mine at level 1 has
    // no row of its own to upgrade from, and the cases show it judged by that row's limit: 10
    // lights the dot, 9 does not.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"demonTownBuildingData", BUILDINGS},
                      {"demonTownBuildingUpgradeData",
                       R"([{"id": 1, "buildingId": 0, "level": 0, "outputCurrencyIds": [20197],
               "outputCurrencyAmounts": [1], "maxCurrencyAmounts": [10], "leadTimeSeconds": [600]}])"},
                      {"currencyData", CURRENCIES}}));
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    for (const auto& [pickaxes, isDotted] : {std::pair{10, true}, std::pair{9, false}}) {
        vantel::ServerDataBuilding mine;
        mine.buildingId = MINE;
        mine.level = 1;
        mine.productionCurrencies = {{.currencyKey = GameVariables::PickaxItemId, .amount = pickaxes}};
        vantel::ResponseGetMyDemonTown built;
        built.buildings = {mine};
        DemonTown::Init(built);
        town->Open(DemonTownBuildingType::Undefined, false);
        Step(3);
        EXPECT_EQ(town->GetDemonTownBuilding(MINE)->GetUIReddot().IsRedDotOn(), isDotted) << pickaxes;
    }
}

/// A mine whose level stores no pickaxe has none waiting, however the server's record reads.
TEST_F(DemonTownScreensTest, TheMinesRedDotWaitsOnNoPickaxeWhereNoneCanBeStored) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    vantel::ServerDataBuilding mine;
    mine.buildingId = MINE;
    mine.level = 0;
    // The record lists pickaxes with an amount of 0. Where nothing can be stored the limit is 0 as
    // well, and a bare comparison of amount with limit would hold for 0 and 0 and light the dot.
    // No gold is given either, so the upgrade cannot light it.
    mine.productionCurrencies = {{.currencyKey = GameVariables::PickaxItemId, .amount = 0}};
    vantel::ResponseGetMyDemonTown unbuilt;
    unbuilt.buildings = {mine};
    DemonTown::Init(unbuilt);
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    EXPECT_FALSE(town->GetDemonTownBuilding(MINE)->GetUIReddot().IsRedDotOn());
}

/// The shipped laboratory's first research wants the laboratory built, 3000 gold and 50 timber; with the mine
/// unbuilt, no building of the town can be upgraded, so only a research can light the laboratory's dot.
TEST_F(DemonTownScreensTest, TheLaboratorysRedDotShowsOnlyAResearchThatCanStartNow) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // Goes back to the shared tables without the small replacements, then sets the currencies up
    // again, since the constructor did that from the replaced currencyData.
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    Player::Currency::Init();
    const struct {
        int laboratoryLevel;
        bool isResearching;
        int gold;
        bool isDotted;
    } cases[] = {
        {1, false, 3000, true}, {0, false, 3000, false}, {1, true, 3000, false}, {1, false, 2999, false}};
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    for (const auto& each : cases) {
        vantel::ServerDataBuilding laboratory;
        laboratory.buildingId = LABORATORY;
        laboratory.level = each.laboratoryLevel;
        vantel::ResponseGetMyDemonTown state;
        // The laboratory is the only building in the answer, which leaves the mine unbuilt as the
        // test requires.
        state.buildings = {laboratory};
        DemonTown::Init(state);
        // The laboratory's state is reached through static members, so each case sets both the
        // finished researches and the running flag again before the town is redrawn.
        Player::Laboratory::UpdateNodeList({});
        *Player::Laboratory::IsResearch = each.isResearching;
        Hold(GOLD, each.gold);
        Hold(TIMBER, 50);
        town->Open(DemonTownBuildingType::Undefined, false);
        Step(3);
        EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());
        EXPECT_EQ(town->GetDemonTownBuilding(LABORATORY)->GetUIReddot().IsRedDotOn(), each.isDotted)
            << "level " << each.laboratoryLevel << (each.isResearching ? " researching" : "") << " with "
            << each.gold << " gold";
    }
}

/// The town's own bar and close button come with every opening and leave with the town.
TEST_F(DemonTownScreensTest, TheTownShowsTheTopBarOnOpeningAndOnReturnFromABuildingAndHidesItOnClosing) {
    InitMine(1);
    // The bar has to exist before UITopBar::Instance is used on the next line. Its RootObj is the
    // part that is switched on and off, so that node is watched.
    Templates::Instantiate("UITopBar");
    const Node& bar = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();

    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_TRUE(town->GetNode().FindDescendant("closeButton")->ActiveSelf());

    // A building's content takes the whole screen, and the town comes back with its bar when it closes.
    town->GetDemonTownBuilding(MINE)
        ->GetNode()
        .FindDescendant("_buttonBuilding")
        ->GetComponent<Button>()
        ->clicked.Emit();
    Step();
    EXPECT_FALSE(bar.ActiveSelf());
    // Stands for the return from the mine's content: the town is opened on that building and must
    // bring the bar back by itself.
    town->Open(DemonTownBuildingType::Mine, false);
    Step(3);
    EXPECT_TRUE(bar.ActiveSelf());

    UIPanelStackManager::Instance().PopPanelAll();
    Step();
    EXPECT_FALSE(bar.ActiveSelf());
}

/// A building that stands opens its content; one not yet built offers its building first.
TEST_F(DemonTownScreensTest, ATapOpensABuiltBuildingsContentAndOffersToBuildAnother) {
    const struct {
        int level;
        DemonTownBuildingType content;
    } cases[] = {{0, DemonTownBuildingType::Undefined}, {1, DemonTownBuildingType::Mine}};
    // Unbuilt, the tap opens the building popup and leaves the target Undefined; built, it sets
    // the target and opens no popup. Exactly one of the two happens in each case.
    for (const auto& each : cases) {
        InitMine(each.level);
        Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
        town->Open(DemonTownBuildingType::Undefined, true);
        Step(3);
        town->GetDemonTownBuilding(MINE)
            ->GetNode()
            .FindDescendant("_buttonBuilding")
            ->GetComponent<Button>()
            ->clicked.Emit();
        Step();
        EXPECT_EQ(town->TargetContentType, each.content) << each.level;
        const bool isOffered = !Node::FindComponents<UIDemonTownBuildingInfoPopup>().empty();
        EXPECT_EQ(isOffered, each.level == 0) << each.level;
        // Clears the popup the first case opened, so that the second case's check for no popup is
        // not answered by a leftover.
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

/// A table's effect values arrive as floats: 0.29 reads 0.289999, which is no reason to show 0.28.
TEST_F(DemonTownScreensTest, AnEffectValueIsCutToHundredthsAsTheTableWroteIt) {
    // Values are cut and not rounded, so 1.239 reads 1.23, and a trailing zero is dropped, so -0.5
    // stays -0.5. Equal current and next values give one number; different ones add the arrow and
    // the coloured next value. Thousands are grouped with a comma.
    const struct {
        float current;
        float next;
        const char* shown;
    } cases[] = {
        {1.239F, 1.239F, "1.23"},
        {-0.5F, -0.5F, "-0.5"},
        {0.29F, 0.29F, "0.29"},
        {1.15F, 2.01F, "1.15  <color=#61d78a>▶  2.01</color>"},
        {3560, 3860, "3,560  <color=#61d78a>▶  3,860</color>"},
    };
    auto* view = Templates::Instantiate<ViewBuildingEffectSlot>("ViewBuildingEffectSlot");
    for (const auto& each : cases) {
        view->SetUI(StatType::ADD_STR, each.current, each.next, false);
        EXPECT_EQ(view->GetNode().FindDescendant("_textVaiue")->GetComponent<Text>()->GetText(), each.shown)
            << each.current;
    }
}

TEST_F(DemonTownScreensTest, TheBuildingPopupFollowsTheGoldHeldForItsUpgrade) {
    InitMine(0);
    Hold(GOLD, 0);
    const auto open = [&]() -> UIManagedPanel& { return OpenMine(); };
    // The upgrade costs 50 gold, so going from 0 to 1,000 crosses the price upwards and the next
    // line crosses it back. Both directions are needed to show that the popup does not stick in
    // either state.
    ExpectFollowsTheState(*this, open, [&] { Hold(GOLD, 1'000); });
    ExpectFollowsTheState(*this, open, [&] { Hold(GOLD, 0); });
}

TEST_F(DemonTownScreensTest, TheTicketPopupFollowsTheTicketsHeldAndKeepsTheCountTyped) {
    Hold(TICKET, 2);
    const auto open = [&]() -> UIManagedPanel& {
        Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
        popup->Open(3600, [](int) {});
        return *popup;
    };
    // Two tickets held limit the count to 2, while twenty leave the time as the limit at 6, so the
    // change is bound to show in the popup.
    ExpectFollowsTheState(*this, open, [&] { Hold(TICKET, 20); });

    // The cast is sound because the lambda above returns nothing but a UIUseSpeedUpTicketPopup
    // through the base type that ExpectFollowsTheState expects.
    auto& popup = static_cast<UIUseSpeedUpTicketPopup&>(open());
    Step();
    // The typed 3 is lowered to 2 when only two tickets are left. Getting twenty back raises the
    // limit but not the count: it returns neither to 3 nor to the maximum.
    popup.RefreshUI("3");
    Hold(TICKET, 2);
    Step();
    EXPECT_EQ(popup.CurrentCount(), 2) << "within what is held";
    Hold(TICKET, 20);
    Step();
    EXPECT_EQ(popup.CurrentCount(), 2);
}

TEST_F(DemonTownScreensTest, ATicketCountEmptiedToRetypeHoldsJustWhatIsTyped) {
    Hold(TICKET, 20);
    Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>();
    popup->Open(3600, [](int) {});
    Step();
    popup->TryMax();
    ASSERT_EQ(popup->CurrentCount(), 6);
    TextInput& field = *popup->GetNode().FindDescendant("_inputFieldCount")->GetComponent<TextInput>();
    // The field must accept being empty while it is typed in. If the minimum of 1 were written
    // back at once, a typed 2 would land beside it and read as another number.
    Retype(*this, field, "2");
    EXPECT_EQ(field.GetText(), "2");
    EXPECT_EQ(popup->CurrentCount(), 2);
    Retype(*this, field, "");
    // Nineteen tickets still cover the 6 needed, so the limit does not move; the change is there
    // only to cause a redraw while the field is focused and empty.
    Hold(TICKET, 19);
    Step();
    EXPECT_EQ(field.GetText(), "") << "a redraw leaves the field that is being typed in";
    // Losing the focus ends the typing, and only then is the empty text replaced by the count it
    // stood for, which is 1.
    field.Blur();
    Step();
    EXPECT_EQ(field.GetText(), "1") << "the field shows the least once the typing ends";
}

// The map's clouds drift, so the mine's building is what a fresh opening is compared by.
TEST_F(DemonTownScreensTest, TheOpenMapFollowsTheTownTheServerTellsAgain) {
    InitMine(0);
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    const auto open = [&] {
        town->Open(DemonTownBuildingType::Undefined, true);
        Step(3);
    };
    const auto mine = [&] { return UITest::LookOf(town->GetDemonTownBuilding(MINE)->GetNode()); };
    open();
    // The look is kept from before the change, so the later comparison with a fresh opening cannot
    // pass merely because nothing was redrawn at all.
    const std::string before = mine();
    network->Answer("/demon-town/7/", Format(R"({{"buildings":[{{"buildingId":{0},"level":1}}]}})", MINE));
    // Fetches the town without touching the panel; the open map has to notice the new level by
    // itself during the Step that follows.
    Await(DemonTown::AsyncGetMyDemonTown());
    Step();
    const std::string followed = mine();
    EXPECT_NE(followed, before);
    PopPanel();
    open();
    EXPECT_EQ(mine(), followed);
}

// A fight behind the town drops gold every second, and the building popup under the tickets redraws with it.
TEST_F(DemonTownScreensTest, TheTicketPopupsBarCountsTicketsWhileTheBuildingUnderItFollowsTheDrops) {
    // The bar is built before any popup opens, so it is there to take the currency of the popup in
    // front.
    BuildPopupBar();
    Hold(TICKET, 5);
    Hold(GOLD, 10);
    OpenTicketsOverTheMine();
    EXPECT_EQ(CurrenciesOfThePopupBar(), std::vector<int64_t>{TICKET});
    for (int drop = 0; drop < 3; ++drop) {
        // Three drops of 7 take the gold from 10 to 31. Each one changes what the covered building
        // popup shows, and its redraw must not put gold on the bar over the tickets in front.
        user.Items().AddItemCount(GOLD, Decimal(7), LogSourceType::adventure);
        StepSeconds(1);
        EXPECT_EQ(CurrenciesOfThePopupBar(), std::vector<int64_t>{TICKET}) << drop;
    }

    PopPanel();
    Step();
    EXPECT_EQ(CurrenciesOfThePopupBar(), std::vector<int64_t>{GOLD})
        << "the building's own once it is in front";
}

TEST_F(DemonTownScreensTest, TheTicketPopupCountsDownAndClosesSayingSoOnceTheUpgradeHasEnded) {
    Hold(TICKET, 20);
    UIUseSpeedUpTicketPopup& popup = OpenTicketsOverTheMine();
    popup.TryMax();
    EXPECT_EQ(TimeLeft(popup), "Time left: 00:59:59");
    EXPECT_EQ(popup.CurrentCount(), 6);

    // About 2,098 seconds are left, which four tickets cover.
    WallClock().Advance(TimeSpan::FromSeconds(1500));
    StepSeconds(1);
    // Two readings are allowed because the steps taken so far add a little time of their own and
    // may fall on either side of a whole second.
    EXPECT_THAT(TimeLeft(popup), testing::AnyOf("Time left: 00:34:58", "Time left: 00:34:59"));
    EXPECT_EQ(popup.GetMaxCount(), 4);
    EXPECT_EQ(popup.CurrentCount(), 4);

    // 2,100 seconds is more than what remains, so the upgrade ends under the open popup. It closes
    // with the notice and sends no request, since nothing is left to speed up.
    WallClock().Advance(TimeSpan::FromSeconds(2100));
    StepSeconds(1);
    EXPECT_FALSE(popup.GetNode().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), Words(ALREADY_FINISHED_TEXT));
    EXPECT_TRUE(network->Sent(ACCELERATE_URL).empty());
}

// The heading, the caption and the button name one step; while it runs, its gauge alone tells the time, and
// the frame with its close stays where it was before.
TEST_F(DemonTownScreensTest, ABuildReadsBuildThroughoutAndItsFrameStaysPutWhileItRuns) {
    const struct {
        int level;
        const char* step;
        const char* running;
    } cases[] = {{0, "Build", "Under construction"}, {1, "Upgrade", "Upgrading"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Declared inside the loop over levels, so the frame is compared only between the resting
        // and running states of one level and not across levels.
        std::optional<Rect> close;
        for (const int status : {0, vantel::ServerDataBuilding::STATUS_UPGRADING}) {
            const bool running = status != 0;
            InitMine(c.level, status, running ? 600 : 0);
            UIDemonTownBuildingInfoPopup& popup = OpenMine();
            EXPECT_EQ(WordsIn(popup, "_textTopUpgrade"), c.step);
            EXPECT_EQ(WordsIn(popup, "_textUpgrade"), running ? c.running : c.step);
            const Node& button = *popup.GetNode().FindDescendant("_buttonUpgrade");
            // The button keeps the name of the step even while the upgrade runs; only the caption
            // switches to the running phrase.
            EXPECT_EQ(button.FindDescendant("label")->GetComponent<Text>()->PlainText(), c.step);
            EXPECT_EQ(popup.GetNode().FindDescendant("_textButtonRemainTime")->ActiveInHierarchy(), !running);
            const Rect shown = RectTransform::Of(*popup.GetNode().FindDescendant("closeButton")).WorldRect();
            // On the first pass close is empty and the rectangle is compared with itself, which
            // always holds. On the second it is compared with the one kept from the resting state.
            EXPECT_EQ(shown, close.value_or(shown)) << running;
            close = shown;
            // The popup is closed before the next status is set up, so OpenMine starts from a new
            // opening and does not pick up the previous one.
            popup.OnBackBtnClick();
            Step();
        }
    }
}

}  // namespace
}  // namespace ember
