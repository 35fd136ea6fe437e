/*
 * Drives the phantom panel through its summons, its level-ups, its awakening button and its card
 * list, with the shipped tables and a purse that the tests set. The player's records and items are
 * changed directly, and the panel is then refreshed, stepped or opened anew to show the result.
 * The summon level has to be set before the panel opens, because opening updates the list of
 * phantoms that can be had. Summons go through two buttons with different confirm popups, and
 * several tests use both to hold them to the same rules.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "battle/GameManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/records/CompanionRecords.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "screens/phantoms/UIPhantomInfoPanel.h"
#include "screens/phantoms/UIPhantomSlot.h"
#include "screens/summon/UISummonPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t GEMS = GameVariables::GachaPhantomCostId;
constexpr int64_t GOLD = GameVariables::LevelUpPhantomCostId;
constexpr int PURSE = 100'000;
// Above 999, so that the number needs a thousands separator: 1500 has to read as 1,500.
constexpr int HEAP = 1500;
constexpr int SUMMON_COUNT = 11;
constexpr int SUMMON_PRICE = GameVariables::SummonPhantomCost11;
constexpr TextId AWAKEN_TEXT{10979};
constexpr TextId MAX_TEXT{9903};

class UIPhantomInfoPanelTest : public UITest {
protected:
    UIPhantomInfoPanelTest() {
        UseShippedTables(user);
        user.Items().SetItem(GEMS, PURSE);
    }

    // Updates the activated phantoms before the panel is filled, so a summon level set after this
    // call would not be reflected in the list.
    void Open() {
        user.Phantoms().UpdateActivatedPhantomList();
        panel = PushPanel<UIPhantomInfoPanel>();
        panel->SetUI();
        Step();
    }
    // Taps through the cost confirm only if one came up. A summon that is turned down at once
    // shows none, so the same helper serves the tests in which nothing may be drawn.
    void SummonFromTheButton() {
        panel->OnSummon(static_cast<int>(GEMS), SUMMON_PRICE, SUMMON_COUNT);
        if (UIConfirmPopupManager::GetNowCostConfirmPopup()) {
            Tap("buy");
        }
        Step();
    }
    // The other way to summon: it goes through the plain confirm popup, whose accepting button is
    // "first" and not "buy".
    void SummonEleven() {
        panel->OnGachaBtnClick();
        if (UIConfirmPopupManager::GetNowConfirmPopup()) {
            Tap("first");
        }
        Step();
    }
    // Counts the entries in the player's phantom map, not the copies drawn.
    int Owned() const { return static_cast<int>(user.Phantoms().GetPhantomMap().Count()); }
    Decimal Gems() const { return user.Items().GetItemCount(GEMS); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIPhantomInfoPanel> panel;
};

TEST_F(UIPhantomInfoPanelTest, BothSummonsDrawAndPayForTheirPhantoms) {
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    SummonEleven();
    EXPECT_EQ(Gems(), PURSE - SUMMON_PRICE);
    // Asks for more than none and not for eleven, since one summon can draw the same phantom
    // several times.
    EXPECT_GT(Owned(), 0);
    // Leaves what the first summon opened on top, so that the second one starts from the panel
    // again.
    PopPanel();

    SummonFromTheButton();
    // The purse is not refilled in between, so two equal charges must be missing in the end.
    EXPECT_EQ(Gems(), PURSE - 2 * SUMMON_PRICE);
}

TEST_F(UIPhantomInfoPanelTest, ASummonChargesThePriceItsConfirmShowed) {
    constexpr int64_t TICKET = 134;
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    panel->OnSummon(static_cast<int>(GEMS), SUMMON_PRICE, SUMMON_COUNT);
    // Tickets that come while the confirm is open are not spent in place of the gems it asked for.
    user.Items().SetItem(TICKET, SUMMON_COUNT);
    Tap("buy");
    Step();

    EXPECT_EQ(Gems(), PURSE - SUMMON_PRICE);
    // All eleven tickets are still there, enough for the whole summon, which shows that the
    // payment was fixed when the confirm opened.
    EXPECT_EQ(user.Items().GetItemCount(TICKET), SUMMON_COUNT);
}

TEST_F(UIPhantomInfoPanelTest, WithNothingToDrawNeitherSummonTakesAGem) {
    // Below the first summon level no phantom can be drawn.
    user.Records().phantomGroupData.GachaLevel = 0;
    Open();
    SummonEleven();
    SummonFromTheButton();
    EXPECT_EQ(Gems(), PURSE);
    EXPECT_EQ(Owned(), 0);
}

TEST_F(UIPhantomInfoPanelTest, ALockedContentSummonsNothingFromEitherButton) {
    user.Records().phantomGroupData.GachaLevel = 1;
    // Works on a copy of the shared locks, so that only the phantom panel is locked and the other
    // contents keep their state.
    vantel::ContentsLock locks = *SharedTables()->contentsLock;
    locks.phantomPanel = true;
    user.Contents().SetContentsLockData(locks);
    Open();
    SummonEleven();
    SummonFromTheButton();
    EXPECT_EQ(Gems(), PURSE);
    EXPECT_EQ(Owned(), 0);
    // The cast gives null for a panel of another type, so this holds as long as no summon popup
    // was left on top.
    EXPECT_EQ(dynamic_cast<UISummonPopup*>(UIPanelStackManager::Instance().GetLastPanel()), nullptr);
}

TEST_F(UIPhantomInfoPanelTest, LevelUpAllServesTheEndOfTheListFirstWhileGoldLasts) {
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    const std::vector<int64_t>& listed = panel->SortedPhantomList();
    ASSERT_GE(listed.size(), 2U);
    // The ids are copied out here, because the list is held by reference and belongs to the panel.
    const int64_t first = listed.front();
    const int64_t last = listed.back();
    for (const int64_t id : {first, last}) {
        // Both phantoms get the same ample number of copies, so that gold alone decides which of
        // them rises.
        for (int copy = 0; copy < 20; ++copy) {
            user.Phantoms().AddPhantom(id);
        }
    }
    const int lastLevel = user.Phantoms().GetPhantomLevel(last);
    // Gold for exactly one level of the last phantom. Served first, it uses up everything and the
    // first phantom stays at its start level. Any other order would leave the last one unraised.
    user.Items().SetItem(GOLD, PhantomRules::GetLevelUpPhantomCost(last, lastLevel));

    panel->OnLevelUpAllBtnClick();
    Tap("first");
    Step();

    EXPECT_EQ(user.Phantoms().GetPhantomLevel(last), lastLevel + 1);
    EXPECT_EQ(user.Phantoms().GetPhantomLevel(first), PhantomRules::GetPhantomStartLevel(first));
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 0);
}

// A heap of copies reads grouped, on the panel's detail as on the card.
TEST_F(UIPhantomInfoPanelTest, AHeapOfCopiesIsGrouped) {
    constexpr int64_t THEME = 1;
    constexpr int64_t STAGE = 101;
    PutRows(TableManager::ThemeInfoTable(), {{.Id = THEME}});
    PutRows(TableManager::StageInfoTable(), {{.Id = STAGE, .ThemeId = THEME, .StageNo = 1}});
    Make<GameManager>()->SetCurStageId(STAGE);
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    const int64_t id = panel->SelectedPhantomId();
    // Runs 1501 times. The first copy gives the phantom itself and the other 1500 are counted as
    // spare copies, which is why the text starts with 1,500.
    for (int copy = 0; copy <= HEAP; ++copy) {
        user.Phantoms().AddPhantom(id);
    }
    panel->RefreshUI(false);
    EXPECT_THAT(WordsOf("CountText", &panel->GetNode()), testing::StartsWith("1,500/"));

    auto& card = *Show("<UIPhantomSlot/>")->GetComponent<UIPhantomSlot>();
    card.SetUI({.Id = id, .Level = 1, .Count = HEAP}, {});
    EXPECT_THAT(WordsOf("CountText", &card.GetNode()), testing::StartsWith("1,500/"));

    // So is the summons' experience towards the next level.
    user.Records().phantomGroupData.GachaExp = HEAP;
    // The record was changed directly, so the panel is told to read it again before the text is
    // checked.
    panel->RefreshUI(false);
    EXPECT_THAT(WordsOf("GachaExpText", &panel->GetNode()), testing::StartsWith("(1,500/"));
}

TEST_F(UIPhantomInfoPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    // This opening only serves to learn which phantom is chosen. The panel is closed again because
    // the comparison below does its own opening.
    const int64_t first = panel->SelectedPhantomId();
    PopPanel();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a copy of the phantom is drawn elsewhere", [&] { user.Phantoms().AddPhantom(first); }},
        {"the summon's price is spent elsewhere", [&] { user.Items().SetItem(GEMS, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Gives each round a full purse before its opening, so that spending the gems is a visible
        // change.
        user.Items().SetItem(GEMS, PURSE);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Open();
                return *panel;
            },
            change.make);
    }
}

TEST_F(UIPhantomInfoPanelTest, AFullyAwakenedPhantomAsksForNoLevelAndNoPrice) {
    constexpr int BELOW_A_SIXTH_AWAKENING = 16;
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    const int64_t chosen = panel->SelectedPhantomId();
    user.Phantoms().AddPhantom(chosen);
    UserPhantomInfoData* phantom = user.Phantoms().GetPhantomData(chosen);
    ASSERT_NE(phantom, nullptr);
    // Sets a low level together with the highest awakening. If the button looked at the level
    // first, it would ask for more levels, but the awakening limit has to win.
    phantom->Level = BELOW_A_SIXTH_AWAKENING;
    phantom->AwakeLevel = GameVariables::MaxPhantomAwakeLevel;
    user.Items().SetItem(GameVariables::AwakePhantomCostId, PURSE);
    panel->RefreshUI(false);

    const Node& button = Shown("AwakeBtn", &panel->GetNode());
    EXPECT_EQ(WordsOf("label", &button), Localization::Dev(AWAKEN_TEXT));
    // The price's place shows the text for the maximum although the purse could pay, so the button
    // names no cost.
    EXPECT_EQ(WordsOf("cost", &button), Localization::Dev(MAX_TEXT));
}

TEST_F(UIPhantomInfoPanelTest, TheChosenPhantomOutlastsADrop) {
    user.Records().phantomGroupData.GachaLevel = 1;
    Open();
    const std::vector<int64_t>& listed = panel->SortedPhantomList();
    ASSERT_GE(listed.size(), 2U);
    const int64_t chosen = listed.back();
    // Looks for the card by the phantom's id and not by its position, and stops the test if no
    // card shows it.
    const auto cards = panel->GetNode().GetComponentsInChildren<UIPhantomSlot>();
    const auto card = std::ranges::find(cards, chosen, &UIPhantomSlot::Id);
    ASSERT_NE(card, cards.end());
    (*card)->OnSlotClick();

    // The drop goes to another phantom than the chosen one, since the list has at least two and
    // the chosen one is its last. The refresh that follows must not fall back to a default choice.
    user.Phantoms().AddPhantom(listed.front());
    Step();
    EXPECT_EQ(panel->SelectedPhantomId(), chosen);
}

}  // namespace
}  // namespace ember
