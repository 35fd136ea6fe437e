/*
 * Drives the soul, wing and ego panels against a fake network and checks what they show, what they
 * send and how they take the answers. A test sets the table rows and the player's state first,
 * then opens a panel, presses its upgrade button and lets time pass so that the answers arrive.
 * Texts, gauges and fire marks are then read from the canvas by node name. The rows and the
 * player's state are shared by all panels, so they must be in place before a panel is opened or
 * refreshed.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/soul/UIDemonEgoPanel.h"
#include "screens/soul/UIDemonWingPanel.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "screens/soul/UISoulPanel.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

constexpr const char* APPLY_URL = "/demon-deal/7/apply";
constexpr const char* PARTIAL_APPLY_URL = "/demon-deal/7/partial-apply";
constexpr const char* EQUIP_URL = "/soul/7/equip";
constexpr int DEAL_COST_ITEM = 20129;
constexpr int REWARD_SOUL = 1;

/// One grade of the demon deal: a free step that grants a soul, then paid steps.
std::vector<vantel::DemonDealData> DealSteps(int count, int maxLevel) {
    std::vector<vantel::DemonDealData> rows;
    for (int i = 0; i < count; ++i) {
        vantel::DemonDealData row;
        row.id = i;
        row.grade = 0;
        row.level = i;
        row.maxLevel = maxLevel;
        row.mainEffectTypes = {vantel::SoulEffectType::MOD_STR};
        // Values climb by 10 a step, so each step but the last has a rise to show: 10, 20, 30 and
        // so on.
        row.mainEffectValues = {10.0f * static_cast<float>(i + 1)};
        row.upgradeCostId = DEAL_COST_ITEM;
        row.upgradeCostAmount = i == 0 ? 0 : 50;
        // The first and the last row grant the soul, and -1 stands for no reward. With ten rows
        // these are ids 0 and 9.
        row.rewardSoulId = i == count - 1 || i == 0 ? REWARD_SOUL : -1;
        rows.push_back(row);
    }
    return rows;
}

// Writes the server's answer for a deal. Doubled braces come out as single ones, and the numbered
// places take the arguments.
std::string DealAt(int grade, int level, int used = 0, int total = 0) {
    return Format(
        R"({{"demonDeal":{{"grade":{0},"level":{1},"usedCurrencyAmount":{2},"totalCurrencyAmount":{3}}}}})",
        grade, level, used, total);
}

// Gives each test a session with the shipped tables, a ten-step deal standing at its free first
// step, and wing, ego and preset state initialised from empty values.
class DemonTrackPanelTest : public SessionTest {
protected:
    DemonTrackPanelTest() {
        // The tables must be held before UseDeal runs, since it replaces the deal rows through
        // this pointer.
        shared = UseShippedTables();
        MakePopupManagers();
        UseDeal(DealSteps(10, 9), DealAt(0, 0));
        Player::Wing::Init({}, {});
        Player::Ego::Init({}, {});
        Player::Preset::UpdatePresetList({});
        Step();
    }

    // Swaps the rows and then the player's place among them, so both belong to the same deal. The
    // steps are taken by value, which lets a test keep its list and use it again with another
    // level.
    void UseDeal(std::vector<vantel::DemonDealData> steps, const std::string& deal) {
        shared->demonDealData.Replace(std::move(steps));
        Player::Soul::Init(Json::Parse<vantel::ResponseGetDemonDeal>(deal), {});
    }

    template <class Panel>
    Panel& Open() {
        Ref<Panel> panel = UIManagedPanel::Get<Panel>();
        panel->Open();
        // Half a second passes so that the panel has settled before a test reads it.
        StepSeconds(0.5);
        return *panel;
    }

    // A press may set off a chain: the apply call, its answer, then the wearing of a granted soul.
    // The second that passes gives the chain time to run before the test looks.
    void Upgrade(DemonTrackPanel& panel) {
        panel.OnUpgradeBtnClick();
        StepSeconds(1);
    }

    // The whole text must match, with its markup taken out; a text that merely contains the words
    // does not count.
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    // Returns the first active text under that name. "(hidden)" keeps a text that is not on show
    // apart from one that is shown but empty, and the tests rely on the difference.
    static std::string TextOf(std::string_view name) {
        for (Text* text : UICanvas::Instance().GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetNode().Name() == name && text->GetNode().ActiveInHierarchy()) {
                return text->PlainText();
            }
        }
        return "(hidden)";
    }

    static float FillOf(std::string_view name) {
        for (Image* image : UICanvas::Instance().GetNode().GetComponentsInChildren<Image>()) {
            if (image->GetNode().Name() == name && image->GetNode().ActiveInHierarchy()) {
                return image->FillAmount();
            }
        }
        // A gauge may rightly stand at 0, so -1 reports that no active image has this name.
        return -1;
    }

    /// How many fire marks of that row are shown, and how many of those are lit.
    static std::pair<int, int> Fires(std::string_view row) {
        int shown = 0;
        int lit = 0;
        for (RectTransform* rect : UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            // Inactive nodes are skipped at each level: the row, the fire and its flame. A fire
            // counts as shown without its flame, and as lit with it.
            if (rect->GetNode().Name() != row || !rect->GetNode().ActiveInHierarchy()) {
                continue;
            }
            for (ViewSoulUpgradeFire* fire : rect->GetNode().GetComponentsInChildren<ViewSoulUpgradeFire>()) {
                if (!fire->GetNode().ActiveInHierarchy()) {
                    continue;
                }
                ++shown;
                const auto marks = fire->GetNode().GetComponentsInChildren<RectTransform>();
                lit += static_cast<int>(std::ranges::count_if(marks, [](const RectTransform* mark) {
                    return mark->GetNode().Name() == "_goFire" && mark->GetNode().ActiveInHierarchy();
                }));
            }
        }
        return {shown, lit};
    }

    // Kept so that a test can go on replacing rows in the tables the panels read.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    // Created before the constructor's body runs, so the player's state set up there already has
    // its manager.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// A free step has nothing to pay in part: the partial apply of 0 is malformed, so the panel seals it whole.
TEST_F(DemonTrackPanelTest, AFreeStepIsAppliedWholeAndItsSoulIsWornWhenNoneIs) {
    // The answer moves the deal to level 1 with 50 to pay, which is why the gauge reads "0/50" at
    // the end.
    network->Answer(APPLY_URL, R"({"currentDemonDeal":{"grade":0,"level":1,"totalCurrencyAmount":50},
                                   "rewardedSoul":{"soulId":1,"level":0,"count":1}})");
    network->Answer(EQUIP_URL, R"({"successCode":0})");
    network->Answer("/soul/7", R"({"souls":[{"soulId":1,"level":0,"count":1}]})");
    UISoulPanel& panel = Open<UISoulPanel>();
    EXPECT_EQ(TextOf("cost"), "Free");
    EXPECT_EQ(TextOf("_textGauge"), "") << "nothing to pay in: no 0/0";
    EXPECT_FLOAT_EQ(FillOf("_imageGauge"), 0) << "and nothing paid in";

    Upgrade(panel);

    EXPECT_EQ(network->Sent(APPLY_URL).size(), 1u);
    EXPECT_TRUE(network->Sent(PARTIAL_APPLY_URL).empty());
    EXPECT_TRUE(IsTextShown("The deal is sealed."));
    // The result grid wears it too, as the panel does, neither knowing of the other.
    EXPECT_FALSE(network->Sent(EQUIP_URL).empty());
    EXPECT_EQ(panel.CurrentStep().id, 1);
    EXPECT_EQ(TextOf("_textGauge"), "0/50");
}

// The soul it grants is worn after the input is free again; an answer that comes once the player is back in
// the soul window, choosing looks, leaves the choice alone.
TEST_F(DemonTrackPanelTest, AWearingAnsweredAfterThePanelWasLeftKeepsTheSoulWindowAsChosen) {
    // No soul is named in this answer, yet a wearing must still be sent, as the first assertion
    // below demands.
    network->Answer(APPLY_URL, R"({"currentDemonDeal":{"grade":0,"level":1,"totalCurrencyAmount":50}})");
    network->Answer("/soul/7", R"({"souls":[{"soulId":1,"level":0,"count":1}]})");
    Ref<UISoulInventoryPanel> window = UIManagedPanel::Get<UISoulInventoryPanel>();
    // While the wearing is on its way, the player leaves the deal and chooses the looks' wing page.
    network->Route(EQUIP_URL, [&](const HttpRequest&) {
        // The deal panel, the result grid and the new soul's notice over it.
        for (int above = 0; above < 4 && !window->GetNode().ActiveInHierarchy(); ++above) {
            PopPanel();
        }
        window->OnTabBtnClick(static_cast<int>(UISoulInventoryPanel::TabType::APPEARANCE));
        window->OnAppearanceTabBtnClick(static_cast<int>(UISoulInventoryPanel::AppearanceTabType::WING));
        return HttpResponse::Answered(200, R"({"successCode":0})");
    });
    // The window is opened first so that it lies under the deal panel and comes back when that is
    // closed.
    window->Open();
    Upgrade(Open<UISoulPanel>());

    // Without a wearing sent, the route would not have run and the tab check below would say
    // nothing about a late answer.
    ASSERT_FALSE(network->Sent(EQUIP_URL).empty());
    ASSERT_TRUE(window->GetNode().ActiveInHierarchy());
    EXPECT_EQ(window->CurAppearanceTabType(), UISoulInventoryPanel::AppearanceTabType::WING);
}

TEST_F(DemonTrackPanelTest, ARefusedFreeStepSaysSoChangesNothingAndReleasesTheInput) {
    network->Answer(APPLY_URL, R"({"successCode":1000})");
    UISoulPanel& panel = Open<UISoulPanel>();

    Upgrade(panel);

    // A refusal must leave the deal at its first step, send no wearing and still unlock the input,
    // or the player could press nothing more.
    EXPECT_EQ(panel.CurrentStep().id, 0);
    EXPECT_FALSE(IsTextShown("The deal is sealed."));
    EXPECT_TRUE(IsTextShown("That did not go through. Please try again."));
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
    EXPECT_FALSE(InputManager::IsLocked());
}

// The new players' guide counts each step of the deal paid in part and each soul worn, once the server
// agrees.
TEST_F(DemonTrackPanelTest, APaidStepAndAWornSoulCountForTheNewPlayersGuideOnceTheServerAgrees) {
    using enum vantel::MissionPassMissionType;
    const EventLogRules& logs = user->EventLogs();
    network->Answer(PARTIAL_APPLY_URL, R"({"successCode":1000})");
    network->Answer(EQUIP_URL, R"({"successCode":1000})");
    // Both calls are refused first and then accepted against the same counters, so the final 1 can
    // come from the accepted call alone.
    ASSERT_FALSE(Await(Player::Soul::AsyncPartialApplyDemonDeal(50)).IsSuccess());
    ASSERT_FALSE(Await(Player::Soul::AsyncEquipSoul(REWARD_SOUL)).IsSuccess());
    EXPECT_EQ(logs.GetNewUserEventQuestCount(UseDemonDeal1), 0) << "a refused step counts nothing";
    EXPECT_EQ(logs.GetNewUserEventQuestCount(EquipSoul), 0) << "a refused wearing counts nothing";

    // A new answer for the same address takes the place of the refusal given above.
    network->Answer(PARTIAL_APPLY_URL,
                    R"({"currentDemonDeal":{"grade":0,"level":1,"usedCurrencyAmount":50}})");
    network->Answer(EQUIP_URL, R"({"successCode":0})");
    network->Answer("/soul/7", R"({"souls":[{"soulId":1,"level":0,"count":1}],"equippedSoul":{"soulId":1}})");
    ASSERT_TRUE(Await(Player::Soul::AsyncPartialApplyDemonDeal(50)).IsSuccess());
    ASSERT_TRUE(Await(Player::Soul::AsyncEquipSoul(REWARD_SOUL)).IsSuccess());
    EXPECT_EQ(logs.GetNewUserEventQuestCount(UseDemonDeal1), 1);
    EXPECT_EQ(logs.GetNewUserEventQuestCount(EquipSoul), 1);
}

TEST_F(DemonTrackPanelTest, AtTheTopNothingIsSentAndTheCostIsHidden) {
    // The rows end at level 2 and the player stands at 7. CurrentStep falls back to the last row,
    // id 2, while IsMax is true.
    UseDeal(DealSteps(3, 2), DealAt(0, 7));
    UISoulPanel& panel = Open<UISoulPanel>();

    EXPECT_TRUE(panel.IsMax());
    EXPECT_EQ(panel.CurrentStep().id, 2);
    // The next level's text is on show but empty, whereas the cost is hidden altogether.
    EXPECT_EQ(TextOf("_textNextLevel"), "");
    EXPECT_EQ(TextOf("label"), "Max level");
    EXPECT_EQ(TextOf("cost"), "(hidden)");
    EXPECT_FLOAT_EQ(FillOf("_imageGauge"), 1) << "the deal is whole";
    EXPECT_EQ(TextOf("ValueText").find('>'), std::string::npos) << "no rise is left to show";
    Upgrade(panel);
    EXPECT_TRUE(IsTextShown("The demon deal is complete."));
    EXPECT_TRUE(network->Sent("/demon-deal").empty());
}

// The server takes the last row's cost and grants its reward like any other's; only a track past its last row
// is complete. Held at the last row, the track's last soul, wing and ego could never be had.
TEST_F(DemonTrackPanelTest, TheLastRowIsPaidInAndOnlyATrackPastItIsAtTheTop) {
    // Ten rows have levels 0 to 9. Level 9 is still a step to pay, and level 10 is the first place
    // past the end.
    UseDeal(DealSteps(10, 9), DealAt(0, 9, 0, 50));
    UISoulPanel& panel = Open<UISoulPanel>();
    EXPECT_EQ(panel.CurrentStep().id, 9);
    EXPECT_FALSE(panel.IsMax());

    UseDeal(DealSteps(10, 9), DealAt(0, 10));
    // The panel is already open, so it is refreshed by hand to read the new state.
    panel.SetUi();
    EXPECT_TRUE(panel.IsMax());
}

// The server's level counts within its grade; one past the grade's end shows the grade's last step.
TEST_F(DemonTrackPanelTest, TheStepShownIsTheServersLevelWithinItsGrade) {
    std::vector<vantel::DemonDealData> steps = DealSteps(6, 2);
    for (vantel::DemonDealData& step : steps) {
        // Six rows become two grades of three levels: id 4 gets grade 1 and level 1, which the
        // panel counts from one as "Grade 2 · Step 2/3".
        step.grade = step.id / 3;
        step.level = step.id % 3;
    }
    UseDeal(steps, DealAt(1, 1));
    EXPECT_EQ(Open<UISoulPanel>().CurrentStep().id, 4);
    EXPECT_EQ(TextOf("_textCurrentLevel"), "Grade 2 · Step 2/3");

    // Level 5 lies past the grade's last level, 2, so the step shown is id 5 and not a row outside
    // the grade.
    UseDeal(steps, DealAt(1, 5));
    Open<UISoulPanel>().SetUi();
    EXPECT_EQ(UIManagedPanel::Get<UISoulPanel>()->CurrentStep().id, 5);
}

TEST_F(DemonTrackPanelTest, APaidStepWithoutTheItemIsReportedBeforeAnyCall) {
    // With 10 of 50 paid in, the price shows the 40 still missing while the gauge shows both
    // figures.
    UseDeal(DealSteps(10, 9), DealAt(0, 3, 10, 50));
    UISoulPanel& panel = Open<UISoulPanel>();
    EXPECT_EQ(TextOf("cost"), "40");
    EXPECT_EQ(TextOf("_textGauge"), "10/50");

    Upgrade(panel);

    EXPECT_TRUE(network->Sent("/demon-deal").empty());
    EXPECT_FALSE(IsTextShown("The deal is sealed."));
}

// The figure shown is what is left of the step; holding that much is enough to pay it in.
TEST_F(DemonTrackPanelTest, TheCostLeftIsWhiteWhenTheHoldingsCoverIt) {
    UseDeal(DealSteps(10, 9), DealAt(0, 3, 10, 50));
    // 45 covers the 40 that are left but not the step's full 50, so a comparison with the full
    // cost would fail this test.
    user->Items().SetItem(DEAL_COST_ITEM, Decimal(45));
    Open<UISoulPanel>();
    ASSERT_EQ(TextOf("cost"), "40");
    const Text* cost = nullptr;
    for (Text* text : UICanvas::Instance().GetNode().GetComponentsInChildren<Text>()) {
        if (text->GetNode().Name() == "cost" && text->GetNode().ActiveInHierarchy()) {
            cost = text;
        }
    }
    // Stops the test before the null pointer is read if no active cost text was found.
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->GetColor(), Color::White());
}

TEST_F(DemonTrackPanelTest, AStepOfOneIsPricedAndNotFree) {
    std::vector<vantel::DemonDealData> steps = DealSteps(10, 9);
    // 1 is the smallest price above free, so it catches a test for "free" that is off by one.
    steps[3].upgradeCostAmount = 1;
    UseDeal(steps, DealAt(0, 3, 0, 1));
    Open<UISoulPanel>();
    EXPECT_EQ(TextOf("cost"), "1");
}

TEST_F(DemonTrackPanelTest, TheFireRowsCountTheLevelsOfTheGrade) {
    struct Case {
        int maxLevel;
        int level;
        std::pair<int, int> big;
        std::pair<int, int> small;
    };
    // Level + 1 steps are counted, and a big fire stands for ten of them. Of 30 levels, level 14
    // is the fifteenth: one big fire lit of three, and five small ones of ten. Level 9 lights one
    // big fire and keeps all ten small ones lit; level 10 starts the small row again at one. A
    // grade of seven levels has no big fires and shows seven small ones.
    for (const Case& c : {Case{29, 14, {3, 1}, {10, 5}}, Case{29, 9, {3, 1}, {10, 10}},
                          Case{29, 10, {3, 1}, {10, 1}}, Case{6, 3, {0, 0}, {7, 4}}}) {
        SCOPED_TRACE(Format("max level {0}, level {1}", c.maxLevel, c.level));
        UseDeal(DealSteps(c.maxLevel + 1, c.maxLevel), DealAt(0, c.level));
        Open<UISoulPanel>().SetUi();
        EXPECT_EQ(Fires("bigFires"), c.big);
        EXPECT_EQ(Fires("smallFires"), c.small);
    }
}

TEST_F(DemonTrackPanelTest, AnEffectThatTheTableDoesNotKnowIsLeftOut) {
    std::vector<vantel::DemonDealData> steps = DealSteps(3, 2);
    for (vantel::DemonDealData& step : steps) {
        // The unknown effect comes first, so the panel has to pass over it and still reach the
        // known one behind it.
        step.mainEffectTypes = {vantel::SoulEffectType::ADD_PVP_FIRE, vantel::SoulEffectType::MOD_STR};
        step.mainEffectValues = {1.0f, 2.0f};
    }
    UseDeal(steps, DealAt(0, 1));
    Open<UISoulPanel>();
    EXPECT_TRUE(IsTextShown("Strength"));
}

// The wing shows the grade's first reward until the track passes it; the ego the first one not yet passed.
TEST_F(DemonTrackPanelTest, TheWingAndEgoShowTheRewardAheadOfTheTrack) {
    // Both tracks stand at level 6, so the different reward texts come from the panels' rules and
    // the shipped rows, not from the player's place.
    Player::Wing::Init(Json::Parse<vantel::ResponseGetDemonWing>(R"({"demonWing":{"grade":0,"level":6}})"),
                       {});
    Player::Ego::Init(Json::Parse<vantel::ResponseGetDemonEgo>(R"({"demonEgo":{"grade":0,"level":6}})"), {});

    Open<UIDemonWingPanel>();
    EXPECT_EQ(TextOf("rewardText"), "(hidden)");
    EXPECT_EQ(TextOf("_textCurrentLevel"), "Step 6");

    Open<UIDemonEgoPanel>();
    EXPECT_EQ(TextOf("rewardText"), "Reward at stage 10");
}

// The cost that the fight drops, or that a screen above spends, turns the button and the price at once.
TEST_F(DemonTrackPanelTest, TheOpenPanelFollowsWhatIsHeld) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // 40 are still missing, so gaining 60 makes the step affordable and spending 60 takes that
    // away again. The gain comes first and supplies what the second change spends.
    const std::vector<Change> changes = {
        {"the cost drops in the fight behind it",
         [&] { user->Items().AddItemCount(DEAL_COST_ITEM, 60, LogSourceType::demon_deal); }},
        {"it is spent elsewhere",
         [&] { user->Items().UseItem(DEAL_COST_ITEM, 60, LogSourceType::demon_deal); }},
    };
    UseDeal(DealSteps(10, 9), DealAt(0, 3, 10, 50));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The opening is passed as a function so that the helper can open the panel itself around
        // the change.
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return Open<UISoulPanel>(); }, change.make);
    }
}

}  // namespace
}  // namespace ember
