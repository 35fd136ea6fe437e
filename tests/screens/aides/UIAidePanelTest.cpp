/*
 * Drives the aide panel, its potion page and the artifact popups through simulated taps and time
 * steps, then compares what is on screen with the player's state. The fixture loads the tables
 * into a UserInfoManager, sets up the aide data and pushes one panel, so a test starts with the
 * aide list open. Tests change state through `user` or a tap, let steps pass where the widgets
 * need time to catch up, and read the result from nodes found by name. Popups are pushed on top of
 * that panel, so searches for names or tabs that both may hold are limited to the popup's own
 * node.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "core/texts/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/potions/PotionRules.h"
#include "screens/aides/UIAidePanel.h"
#include "screens/aides/UIAidePanelPotionPage.h"
#include "screens/aides/UIArtifactInfoPopup.h"
#include "screens/aides/UIArtifactListPopup.h"
#include "screens/aides/UIArtifactSlots.h"
#include "screens/aides/UIPolishingArtifactResultPopup.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t BLOOD = GameVariables::LevelUpAideCostId;
constexpr int64_t FIRST_AIDE = 1;
// Has to cover the costs the tests pay from it; the level-up test subtracts the price from exactly
// this amount.
constexpr int PURSE = 10'000;
constexpr int FIRST_POTIONS = 1;
// Zero-based index among all tab buttons found in the scene, so 2 means the third one found.
constexpr size_t POTION_TAB = 2;
constexpr TextId TRIES_TEXT{10577};
/// Longer than the walk of steps that a potion try shows.
constexpr double WALK_SECONDS = 30;
constexpr TextId POLISHING_CHANCE_TEXT{9649};
constexpr TextId FIRST_GROUP_TEXT{10781};
constexpr TextId POLISH_ROSE_TEXT{10209};
/// The plus's alpha where its pulse starts.
constexpr float DIM_PLUS_ALPHA = 0.35f;
constexpr TextId POLISH_NOT_RAISED_TEXT{9846};
// Preferences key under which the potion page keeps the number of the group last moved to.
constexpr const char* GROUP_KEY = "AidePanel_SaveGroupNoKey";

class UIAidePanelTest : public UITest {
protected:
    // The tables come first because the aide data and the panel are built on them. The final step
    // gives the panel a frame to lay itself out before a test looks at it.
    UIAidePanelTest() {
        UseShippedTables(user);
        user.Aides().InitAideData();
        panel = PushPanel<UIAidePanel>();
        panel->SetUI();
        Step();
    }

    /// The first aide's row is the last of the list, which shows the highest aide first.
    void OpenFirstAidesPage() {
        // A failed ASSERT returns only from this helper, not from the test that called it.
        const Ref<UIAidePanelAideSlot> row = FirstAidesRow();
        ASSERT_TRUE(row);
        // The click handler is called directly instead of tapping, so it does not matter whether
        // the last row is scrolled into view.
        row->OnInfoBtnClick();
        Step();
    }

    // Searches the whole scene and takes the first match, or returns an empty reference when no
    // row has the aide. Callers check for that before using it.
    Ref<UIAidePanelAideSlot> FirstAidesRow() const {
        for (UIAidePanelAideSlot* row : Node::FindComponents<UIAidePanelAideSlot>()) {
            if (row->AideId == FIRST_AIDE) {
                return row;
            }
        }
        return {};
    }

    // Taps the centre of the tab as a player would, and may be called again while the page is
    // already open. `at` throws when the tab or the page is missing, which fails the test instead
    // of reading past the end.
    UIAidePanelPotionPage& ShowPotions() {
        const std::vector<UITabButton*> tabs = Node::FindComponents<UITabButton>();
        Input::InjectTap(RectTransform::Of(tabs.at(POTION_TAB)->GetNode()).WorldRect().Center());
        Step();
        return *Node::FindComponents<UIAidePanelPotionPage>().at(0);
    }

    int Level() const { return user.Aides().GetAideLevel(FIRST_AIDE); }
    Decimal Blood() const { return user.Items().GetItemCount(BLOOD); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIAidePanel> panel;
};

TEST_F(UIAidePanelTest, AnAutoEquipThatChangesNothingSaysSo) {
    Tap("autoEquipBtn");
    EXPECT_EQ(LastNotice(), "There is no better artifact to equip.");
}

// The first tap comes before any blood is given and must leave the level at 0. The second one,
// with a full purse, must raise it by one and take exactly the quoted price.
TEST_F(UIAidePanelTest, ALevelUpIsPaidWithThePriceShownBeforeIt) {
    OpenFirstAidesPage();
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(), 0);

    user.Items().SetItem(BLOOD, PURSE);
    // Read before the tap, because once the level has risen the same call may quote another price.
    const Decimal price = user.Aides().GetLevelUpAideCost(FIRST_AIDE);
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Blood(), PURSE - price);
}

// Buttons that cannot act look off, though they still answer a tap with why.
TEST_F(UIAidePanelTest, ArrowsAndInfoButtonsThatLeadNowhereLookOff) {
    // Compares by sprite name; without a node to search below, the button is looked for on the
    // whole screen.
    const auto sprite = [](std::string_view button, const Node* below = nullptr) {
        return Shown(button, below).GetComponent<Image>()->GetSprite().Name();
    };
    const std::string live = "button_round";
    for (UIAidePanelAideSlot* row : Node::FindComponents<UIAidePanelAideSlot>()) {
        if (row->GetNode().ActiveInHierarchy()) {
            const bool isOpen = user.Aides().IsOpenedAide(row->AideId);
            // The equality works both ways: an open aide must have the live sprite and a closed
            // one must not.
            EXPECT_EQ(sprite("InfoBtn", &row->GetNode()) == live, isOpen) << "aide " << row->AideId;
        }
    }

    OpenFirstAidesPage();
    EXPECT_NE(sprite("LeftBtn"), live);
    EXPECT_NE(sprite("RightBtn"), live);

    // Leaves the aide's page but keeps the panel, so the tabs can be reached again.
    PressBack();
    ShowPotions();
    EXPECT_NE(sprite("LeftBtn"), live);
}

TEST_F(UIAidePanelTest, BackFromAnAidesPageReturnsToTheList) {
    OpenFirstAidesPage();
    EXPECT_NO_THROW(Shown("LevelUpBtn"));
    // The first back closes only the aide's page; the second closes the panel, and the stack is
    // then empty because the fixture pushed nothing else.
    PressBack();
    EXPECT_TRUE(panel->GetNode().ActiveInHierarchy());
    EXPECT_NO_THROW(Shown("TabObj"));
    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().IsPanelExist());
}

// Cuts a running walk short in two ways and checks that the try still counts and the button works
// again. With 10 tries left, the text must read 9 after the cut, and the second tap must bring the
// count down to 8.
TEST_F(UIAidePanelTest, APotionTryWhoseWalkWasCutShortLeavesThePageFree) {
    if (!user.Potions().HasPotionGroup(FIRST_POTIONS)) {
        user.Potions().AddPotionData(FIRST_POTIONS);
    }
    user.Items().SetItem(GameVariables::UpgradePotionCostId, PURSE);
    const struct {
        const char* name;
        std::function<void(UIManagedPanel&)> cut;
    } cases[] = {
        {"a covering window",
         [this](UIManagedPanel&) {
             PushPanel<UIFoodInfoPanel>();
             Step();
             PopPanel();
         }},
        {"its panel opened again in place", [](UIManagedPanel& aides) { PushPanel(aides); }},
    };
    for (const auto& c : cases) {
        UIAidePanelPotionPage& page = ShowPotions();
        UIManagedPanel& aides = *page.GetNode().GetComponentInParent<UIManagedPanel>();
        const int tries = user.Potions().GetRemainPotionUpgradeTryCount(FIRST_POTIONS);
        Tap("UpgradeBtn");
        // The walk must be under way here, or the cut would interrupt nothing and the checks below
        // would prove little.
        ASSERT_TRUE(page.IsUpgrading(false)) << c.name;

        c.cut(aides);
        // As this outlasts a whole walk, an upgrading flag still set afterwards is stuck, not
        // merely late.
        StepSeconds(WALK_SECONDS);
        ShowPotions();
        EXPECT_FALSE(page.IsUpgrading(false)) << c.name;
        EXPECT_EQ(WordsOf("RemainCountText"), Localization::Dev(TRIES_TEXT, tries - 1)) << c.name;
        Tap("UpgradeBtn");
        EXPECT_EQ(user.Potions().GetRemainPotionUpgradeTryCount(FIRST_POTIONS), tries - 2) << c.name;
        // Lets the second try's walk finish, so the next case starts from an idle page.
        StepSeconds(WALK_SECONDS);
    }
}

/// The plus of an open empty artifact slot pulses on through the drops of the fight behind the list.
TEST_F(UIAidePanelTest, AnEmptySlotsPulseRunsOnThroughADrop) {
    // The aide is raised to level 1 first, which opens its first artifact slot and leaves it
    // empty.
    user.Items().SetItem(BLOOD, PURSE);
    LevelUpAideErrorType error{};
    ASSERT_TRUE(user.Aides().LevelUpAide(FIRST_AIDE, error));
    Step();
    const Ref<UIAidePanelAideSlot> row = FirstAidesRow();
    ASSERT_TRUE(row);
    const Image& plus = *row->GetNode().FindDescendant("PlusObj")->GetComponent<Image>();
    ASSERT_TRUE(plus.GetNode().ActiveInHierarchy()) << "the first slot is open and empty";
    StepSeconds(0.5);
    // Half a second in, the plus is brighter than its starting alpha. If the state change
    // restarted the pulse, the alpha would fall back towards 0.35 and the last check would fail.
    const float pulsed = plus.GetColor().a;
    ASSERT_GT(pulsed, DIM_PLUS_ALPHA) << "the plus pulses from the opening on";

    // Stands in for a drop: it changes the items held, but nothing about the slot.
    user.Items().SetItem(GameVariables::GoldItemId, PURSE);
    Step();
    EXPECT_GE(plus.GetColor().a, pulsed);
}

/// Every level of an aide has its step on the page's gauge, clear of the arrow beside it.
TEST_F(UIAidePanelTest, EveryLevelStepOfTheAidesPageLiesWithinItsGauge) {
    OpenFirstAidesPage();
    Node& steps = *panel->GetNode().FindDescendant("steps");
    const Rect gauge = RectTransform::Of(steps).WorldRect();
    ASSERT_EQ(steps.ChildCount(), GameVariables::MaxAideLevel);
    for (Node* step : steps.ChildrenView()) {
        const Rect rect = RectTransform::Of(*step).WorldRect();
        EXPECT_LE(rect.XMax(), gauge.XMax()) << step->Name();
    }
}

/// A drop in the fight while the potion page is open leaves its stat list where the player scrolled it.
TEST_F(UIAidePanelTest, APotionStatListStaysWhereThePlayerScrolledItWhenTheStateChanges) {
    constexpr int TOTAL = 30;
    // Set on the group's record before the page is opened, so the page is built from this total.
    user.Potions().AddPotionData(FIRST_POTIONS).Upgrade = TOTAL;
    UIAidePanelPotionPage& page = ShowPotions();
    UIReuseScrollView& list =
        *page.GetNode().FindDescendant("StatListView")->GetComponent<UIReuseScrollView>();
    list.MoveTo(0);
    Step();
    // Taken after a step, so the move has settled and any later difference comes from the item
    // change alone.
    const Vector2 scrolled =
        RectTransform::Of(*list.GetNode().FindDescendant("scrollContent")).AnchoredPosition();

    user.Items().SetItem(GameVariables::GoldItemId, PURSE);
    Step();
    EXPECT_EQ(RectTransform::Of(*list.GetNode().FindDescendant("scrollContent")).AnchoredPosition(),
              scrolled);
}

/// The stat lines that still wear the flash of a step.
size_t LitStatLines(const UIAidePanelPotionPage& page) {
    size_t lit = 0;
    for (const UIFxRectangle* flash : page.GetNode().GetComponentsInChildren<UIFxRectangle>()) {
        // Counts a flash only when its direct parent is a stat line, so effects elsewhere on the
        // page are left out.
        lit += flash->GetNode().Parent()->GetComponent<UIDefaultStatSlot>() ? 1 : 0;
    }
    return lit;
}

TEST_F(UIAidePanelTest, ABrewsWalkLeavesNoStatLineFlashingOnceItHasEnded) {
    if (!user.Potions().HasPotionGroup(FIRST_POTIONS)) {
        user.Potions().AddPotionData(FIRST_POTIONS);
    }
    user.Items().SetItem(GameVariables::UpgradePotionCostId, PURSE);
    UIAidePanelPotionPage& page = ShowPotions();
    Tap("UpgradeBtn");
    ASSERT_TRUE(page.IsUpgrading(false));
    // Polls in tenths of a second, so the wait below starts close to the walk's real end, however
    // long it took.
    while (page.IsUpgrading(false)) {
        StepSeconds(0.1);
    }
    // Gives the last step's flash time to fade.
    StepSeconds(2);
    EXPECT_EQ(LitStatLines(page), 0U) << "the list looks as when the page is opened afresh";
}

/// At a total of 14 the first two small potions stand at level 3, the others and the large one at level 2.
TEST_F(UIAidePanelTest, EachPotionShowsItsLevelForTheGroupsTotal) {
    // The six small potions' levels add up to the total: 3 + 3 + 2 + 2 + 2 + 2 = 14.
    constexpr int TOTAL = 14;
    user.Potions().AddPotionData(FIRST_POTIONS).Upgrade = TOTAL;
    UIAidePanelPotionPage& page = ShowPotions();
    const std::vector<UIPotionSlot*> slots = page.GetNode().GetComponentsInChildren<UIPotionSlot>();
    ASSERT_EQ(slots.size(), 7U);
    for (size_t i = 0; i < slots.size(); ++i) {
        // Orders count from 1, so the first slot found has order 1. The expected level comes from
        // the rules, so this checks that the page agrees with them, not the rules' own arithmetic.
        const int order = static_cast<int>(i) + 1;
        EXPECT_EQ(slots[i]->Level, PotionRules::GetPotionUpgradeLevel(TOTAL, order)) << "order " << order;
        EXPECT_FALSE(slots[i]->GetNode().FindDescendant("LockObj")->ActiveSelf()) << "order " << order;
    }
}

/// The arrows go through the groups held, and say why they go no further.
TEST_F(UIAidePanelTest, TheArrowsMoveBetweenHeldGroupsAndSayWhyNotBeyond) {
    constexpr int SECOND_POTIONS = 2;
    if (!user.Potions().HasPotionGroup(FIRST_POTIONS)) {
        user.Potions().AddPotionData(FIRST_POTIONS);
    }
    UIAidePanelPotionPage& page = ShowPotions();
    // Limited to the page because an aide's page has arrows of the same names.
    Tap("LeftBtn", &page.GetNode());
    EXPECT_EQ(page.CurGroupNo(), FIRST_POTIONS);
    EXPECT_TRUE(IsTextShown(Localization::Dev(FIRST_GROUP_TEXT)));
    Tap("RightBtn", &page.GetNode());
    EXPECT_EQ(page.CurGroupNo(), FIRST_POTIONS) << "the second group is not held yet";

    // Added while the page is open, so the next tap has to notice a group that was not there when
    // it was shown.
    user.Potions().AddPotionData(SECOND_POTIONS);
    Tap("RightBtn", &page.GetNode());
    EXPECT_EQ(page.CurGroupNo(), SECOND_POTIONS);
    EXPECT_EQ(Preferences::GetInt(GROUP_KEY), SECOND_POTIONS);
    Tap("LeftBtn", &page.GetNode());
    EXPECT_EQ(page.CurGroupNo(), FIRST_POTIONS);
}

TEST_F(UIAidePanelTest, ThePolishingChanceReadsInWholePercents) {
    // The test needs no particular artifact, so the table's first row will do.
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    user.Artifacts().AddArtifact(artifact);
    const Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>();
    popup->SetInfoUI(artifact);
    Step();
    // Polishing is the last of the tabs.
    const std::vector<UITabButton*> tabs = popup->GetNode().GetComponentsInChildren<UITabButton>();
    // Taken from the popup's own tabs, since the panel beneath it has tab buttons too.
    Input::InjectTap(RectTransform::Of(tabs.back()->GetNode()).WorldRect().Center());
    Step();

    struct Case {
        int polishing;
        int percent;
    };
    // Each polishing level takes ten points off: level 3 gives 100 - 30 = 70, and level 9 still
    // leaves 10.
    for (const Case c : {Case{0, 100}, Case{1, 90}, Case{3, 70}, Case{9, 10}}) {
        // Written straight into the record, so no polishing has to succeed; SetInfoUI then
        // refreshes the text.
        user.Records().artifactMap.At(artifact).PolishingLevel = c.polishing;
        popup->SetInfoUI(artifact);
        EXPECT_EQ(WordsOf("PolishingChanceText"), Localization::Dev(POLISHING_CHANCE_TEXT, c.percent))
            << c.polishing;
    }
}

TEST_F(UIAidePanelTest, APolishingsResultIsNamedOnThePopupsTitlePlate) {
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    user.Artifacts().AddArtifact(artifact);
    const Ref<UIPolishingArtifactResultPopup> popup = PushPanel<UIPolishingArtifactResultPopup>();
    struct Case {
        int result;
        TextId title;
    };
    // Only a result of 1 has the raised title; 0 and -1 share the other one.
    for (const Case c :
         {Case{1, POLISH_ROSE_TEXT}, Case{0, POLISH_NOT_RAISED_TEXT}, Case{-1, POLISH_NOT_RAISED_TEXT}}) {
        popup->SetUI(artifact, c.result);
        Step();
        EXPECT_EQ(WordsOf("titleText", &popup->GetNode()), Localization::Dev(c.title)) << c.result;
    }
}

TEST_F(UIAidePanelTest, AnUpgradeRefusedForWantOfItsCurrencyNamesItAndNotGold) {
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    user.Artifacts().AddArtifact(artifact);
    // With none of the upgrade currency but plenty of gold, the refusal can only be about the
    // former.
    user.Items().SetItem(GameVariables::UpgradeArtifactCostId, 0);
    user.Items().SetItem(GameVariables::GoldItemId, PURSE);
    const Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>();
    popup->SetInfoUI(artifact);
    Step();
    Tap("UpgradeBtn", &popup->GetNode());
    const auto lower = [](std::string text) {
        // The character is taken as unsigned because std::tolower is undefined for negative values
        // other than EOF.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string gold =
        lower(Localization::Dev(TableManager::ItemInfoTable().GetValue(GameVariables::GoldItemId)->Name));
    // Without this check an empty notice would pass the next one, as gold's name is not found in
    // it either.
    ASSERT_NE(LastNotice(), "");
    EXPECT_EQ(lower(LastNotice()).find(gold), std::string::npos) << LastNotice();
}

TEST_F(UIAidePanelTest, TheCopiesAnArtifactHoldsTowardsAStepAreGrouped) {
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    user.Artifacts().AddArtifact(artifact);
    // Large enough to need a thousands separator, which a small count would not show.
    user.Records().artifactMap.At(artifact).Count = 1500;
    Show(R"(<UIArtifactSlotTypeB name="material"/>)");
    UIArtifactSlotTypeB& slot = *Shown("material").GetComponent<UIArtifactSlotTypeB>();
    slot.SetUI(artifact, nullptr);
    slot.SetUseCountText(GameVariables::NeedArtifactCountForComposeArtifact);
    EXPECT_EQ(WordsOf("CountText", &Shown("material")), "1,500/5");
}

// Checks two windows in different ways: the page by its name and cost texts before, after and on
// reopening, and the artifact popup through the shared helper.
TEST_F(UIAidePanelTest, TheAidesPageAndAnArtifactFollowWhatIsDoneElsewhere) {
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    user.Artifacts().AddArtifact(artifact);
    user.Items().SetItem(BLOOD, PURSE);
    user.Items().SetItem(GameVariables::UpgradeArtifactCostId, PURSE);
    const auto openPage = [&]() -> UIManagedPanel& {
        PushPanel<UIAidePanel>()->SetUI();
        Step();
        OpenFirstAidesPage();
        return *panel;
    };
    const auto openArtifact = [&]() -> UIManagedPanel& {
        const Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>();
        popup->SetInfoUI(artifact);
        return *popup;
    };
    // Removes the fixture's panel, so the page is opened on an empty stack.
    PopPanel();
    // The blank slots blink, so the page is compared by what the level changes.
    openPage();
    const std::string before = WordsOf("NameText") + WordsOf("cost");
    LevelUpAideErrorType error{};
    ASSERT_TRUE(user.Aides().LevelUpAide(FIRST_AIDE, error));
    Step();
    const std::string followed = WordsOf("NameText") + WordsOf("cost");
    EXPECT_NE(followed, before);
    PopPanel();
    openPage();
    // A freshly opened page must show the same words as the one that was open during the level-up,
    // so the live update was complete and not just different.
    EXPECT_EQ(WordsOf("NameText") + WordsOf("cost"), followed);
    PopPanel();

    ExpectFollowsTheState(openArtifact, [&] {
        UpgradeArtifactErrorType upgradeError{};
        ASSERT_TRUE(user.Artifacts().UpgradeArtifact(artifact, upgradeError));
    });
}

TEST_F(UIAidePanelTest, TheArtifactListFollowsTheArtifactsHeld) {
    const int64_t artifact = TableManager::ArtifactInfoTable().Values().front().Id;
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UIArtifactListPopup> popup = PushPanel<UIArtifactListPopup>();
            popup->SetUI(FIRST_AIDE, 0);
            // The artifact is added only by the second callback, so the list is opened without it
            // and has to pick it up.
            return *popup;
        },
        [&] { user.Artifacts().AddArtifact(artifact); });
}

}  // namespace
}  // namespace ember
