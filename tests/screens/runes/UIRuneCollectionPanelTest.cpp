/*
 * Drives the rune collection book through its panel and checks the outcome both on screen and in
 * the player's records. The fixture supplies the shipped tables and a new player, Collect earns
 * points, Open shows the panel, and a tap or a direct call of a card's handler then buys levels.
 * The expected numbers rest on a price that rises by one point a level: 5 for the first, 6 for the
 * second, 7 for the third.
 */
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/collection/UIRuneCollectionPanel.h"
#include "screens/runes/collection/UIRuneCollectionPanelSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIRuneCollectionPanelTest : public UITest {
protected:
    UIRuneCollectionPanelTest() { UseShippedTables(); }

    /// The last collectable rune of the table, which sorts last while nothing can level up.
    static const RuneCollectionInfoData& LastEntry() {
        // The loop keeps overwriting the pointer, so the last row in the table's own order is what
        // remains. The table must hold at least one row.
        const RuneCollectionInfoData* last = nullptr;
        for (const auto& [id, row] : TableManager::RuneCollectionInfoTable()) {
            last = &row;
        }
        return *last;
    }

    /// Collects the rune with that many points, as if so many runes of its id had reached +10.
    void Collect(int64_t runeId, int points) {
        player->RuneCollection().AddRuneCollection(runeId);
        // The first call is worth a whole first level, 5 points, and each later call adds one. For
        // 11 points that makes one call and then 11 - 5 = 6 more. The sum holds for a rune that
        // has not been collected yet; asking for fewer than 5 points still gives 5.
        for (int more = points - RuneCollectionRules::GetUserRuneCollectionMaxExp(0); more > 0; --more) {
            player->RuneCollection().AddRuneCollection(runeId);
        }
    }

    UIRuneCollectionPanel& Open() {
        OpenRuneCollection(nullptr);
        return *UIManagedPanel::Get<UIRuneCollectionPanel>();
    }

    /// The card of that entry, which must be in view.
    static UIRuneCollectionPanelSlot& CardOf(int64_t runeId) {
        for (UIRuneCollectionPanelSlot* card : Node::FindComponents<UIRuneCollectionPanelSlot>()) {
            // Inactive cards are passed over, so a match is a card that the player could really
            // see and press.
            if (card->RuneId() == runeId && card->ActiveInHierarchy()) {
                return *card;
            }
        }
        // Throwing ends the test here with a reason, where a null reference would fail somewhere
        // less clear.
        throw std::runtime_error("No card shows that rune.");
    }

    static std::string LastNotice() {
        // The last notice found is taken as the newest. The check for an empty list has to come
        // first, as back() needs at least one element.
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UIRuneCollectionPanelTest, AFreshEntrySortsFirstAndOffersOneLevelsReward) {
    const RuneCollectionInfoData& entry = LastEntry();
    Collect(entry.RuneId, 5);
    UIRuneCollectionPanel& panel = Open();

    // Uncollected, this entry would stand at the very end, so finding it in front shows that the
    // points moved it.
    EXPECT_EQ(panel.SortedRuneCollectionData().front()->RuneId, entry.RuneId);
    EXPECT_EQ(WordsOf("cost", &Shown("RewardBtn")), "+" + CommonUI::GetCostText(entry.RewardCount));
    EXPECT_EQ(WordsOf("ExpText"), "5/5");
}

TEST_F(UIRuneCollectionPanelTest, TheCardGroupsItsPoints) {
    const int64_t runeId = LastEntry().RuneId;
    // 1,500 points would pay for many levels, but none has been bought, so the text still measures
    // them against the first level's 5.
    Collect(runeId, 1500);
    Open();
    EXPECT_EQ(WordsOf("ExpText", &CardOf(runeId).GetNode()), "1,500/5");
}

TEST_F(UIRuneCollectionPanelTest, TheBarFillsWithPointsAndStaysInsideItsCard) {
    // The first of the table, which still sorts first once it cannot level up.
    const int64_t runeId = TableManager::RuneCollectionInfoTable().Values().front().RuneId;
    // Enough for five levels, 5 + 6 + 7 + 8 + 9, and half of the sixth's 10.
    Collect(runeId, 40);
    Open();
    // The card is looked up again on each call, since buying levels can change which card shows
    // the rune.
    const auto fill = [&] { return Shown("ExpImage", &CardOf(runeId).GetNode()).LocalScale().x; };
    // 40 points against a price of 5 would be a scale of 8; the bar has to stop at 1.
    EXPECT_FLOAT_EQ(fill(), 1);

    Tap("RewardBtn");

    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(runeId), 5);
    // Five levels took 35 of the 40 points, and the 5 left are half of the 10 that the sixth
    // costs.
    EXPECT_FLOAT_EQ(fill(), 0.5f);
}

TEST_F(UIRuneCollectionPanelTest, ElevenPointsBuyTwoLevelsInOnePress) {
    const RuneCollectionInfoData& entry = LastEntry();
    // 11 is exactly 5 + 6, so one press buys two levels and leaves no points over.
    Collect(entry.RuneId, 11);
    // The reward is measured as a difference, so whatever the player already held does not matter.
    const Decimal before = player->Items().GetItemCount(entry.RewardId);
    Open();

    Tap("RewardBtn");

    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(entry.RuneId), 2);
    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionExp(entry.RuneId), 0);
    EXPECT_EQ(player->Items().GetItemCount(entry.RewardId) - before, Decimal(2 * entry.RewardCount));
    EXPECT_TRUE(IsTextShown("Collection level up!"));
}

TEST_F(UIRuneCollectionPanelTest, AnEntryThatCannotLevelUpSaysWhy) {
    // Nothing has been collected yet, so whichever entry stands first cannot level up.
    const RuneCollectionInfoData& entry = *Open().SortedRuneCollectionData().front();
    CardOf(entry.RuneId).OnRewardBtnClick();
    EXPECT_EQ(LastNotice(), "Upgrade a rune of this kind to +10 to collect it.");

    Collect(entry.RuneId, 5);
    CardOf(entry.RuneId).OnRewardBtnClick();
    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(entry.RuneId), 1);
    // The click before spent all 5 points on level 1. The second level costs 6 and none are left,
    // so this click meets the other refusal.
    CardOf(entry.RuneId).OnRewardBtnClick();
    EXPECT_EQ(LastNotice(), "Not enough collection points yet.");
    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(entry.RuneId), 1);
}

TEST_F(UIRuneCollectionPanelTest, WhileRunesAreClosedNoEntryLevelsUp) {
    const RuneCollectionInfoData& entry = LastEntry();
    Collect(entry.RuneId, 5);
    Open();
    // The lock is set after the panel is open and its button drawn, so the press itself has to
    // notice it.
    player->Contents().SetContentsLockData(vantel::ContentsLock{.runePanel = true});

    Tap("RewardBtn");

    EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(entry.RuneId), 0);
    // The entry could still level up, which shows that the lock stopped the press and that the
    // points were kept.
    EXPECT_TRUE(player->RuneCollection().CanLevelUpRuneCollectionLevel(entry.RuneId));
}

TEST_F(UIRuneCollectionPanelTest, AKindTabListsOnlyThatKind) {
    UIRuneCollectionPanel& panel = Open();
    EXPECT_EQ(panel.SortedRuneCollectionData().size(), TableManager::RuneCollectionInfoTable().Count());

    panel.OnTabBtnClick(static_cast<int>(RuneType::EAR_RING));

    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(panel.SortedRuneCollectionData().empty());
    for (const RuneCollectionInfoData* entry : panel.SortedRuneCollectionData()) {
        EXPECT_EQ(TableManager::RuneInfoTable().GetValue(entry->RuneId)->RuneType, RuneType::EAR_RING);
    }
}

TEST_F(UIRuneCollectionPanelTest, LevellingAllUpPaysEveryEntryAndAddsItsStats) {
    Open();
    Tap("LevelUpAllBtn");
    EXPECT_EQ(LastNotice(), "No entry can level up yet.");
    // The node is fetched while it is still showing. The reference is kept so that it can be
    // checked once it is hidden.
    const Node& empty = Shown("EmptyStatText");

    std::vector<int64_t> collected;
    for (const auto& [id, row] : TableManager::RuneCollectionInfoTable()) {
        // Two entries are enough to tell levelling them all from levelling just the first.
        if (collected.size() < 2) {
            Collect(id, 5);
            collected.push_back(id);
        }
    }
    Tap("LevelUpAllBtn");

    for (const int64_t id : collected) {
        EXPECT_EQ(player->RuneCollection().GetUserRuneCollectionLevel(id), 1);
    }
    EXPECT_FALSE(empty.ActiveSelf());
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

/// The flash of a level up passes, as the level stays. The book's first entry stays in view once levelled.
TEST_F(UIRuneCollectionPanelTest, TheFlashOfALevelUpPasses) {
    Collect(TableManager::RuneCollectionInfoTable().begin()->second.RuneId, 5);
    UIRuneCollectionPanel& panel = Open();

    Tap("RewardBtn");
    StepSeconds(0.3);
    EXPECT_EQ(ShownFlashes(panel.GetNode()), 1) << "the card just levelled up flashes";
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(panel.GetNode()), 0);
}

/// Levelling an entry up moves it below the entries that can still level: the flash marks that entry, not the
/// one that takes its card, and it passes.
TEST_F(UIRuneCollectionPanelTest, TheFlashOfALevelledEntryMarksThatEntryForAMoment) {
    std::vector<int64_t> ids;
    for (const auto& [id, row] : TableManager::RuneCollectionInfoTable()) {
        ids.push_back(row.RuneId);
    }
    ASSERT_GE(ids.size(), 2U);
    // Both entries get exactly the price of a first level, so whichever of them is levelled, the
    // other can still level and moves ahead of it.
    Collect(ids[0], RuneCollectionRules::GetUserRuneCollectionMaxExp(0));
    Collect(ids[1], RuneCollectionRules::GetUserRuneCollectionMaxExp(0));
    UIRuneCollectionPanel& panel = Open();
    const int64_t levelled = panel.SortedRuneCollectionData().front()->RuneId;
    const auto isFlashing = [](const UIRuneCollectionPanelSlot& card) {
        return !card.GetNode().GetComponentsInChildren<UIFxRectangle>().empty();
    };
    CardOf(levelled).OnRewardBtnClick();
    Step();

    const int64_t nowFirst = panel.SortedRuneCollectionData().front()->RuneId;
    // If the order had not changed, the two checks below would look at the same card and
    // contradict each other.
    ASSERT_NE(nowFirst, levelled);
    EXPECT_FALSE(isFlashing(CardOf(nowFirst)));
    EXPECT_TRUE(isFlashing(CardOf(levelled)));
    StepSeconds(2);
    EXPECT_FALSE(isFlashing(CardOf(levelled))) << "the book looks as when it is opened afresh";
}

TEST_F(UIRuneCollectionPanelTest, TheOpenBookFollowsARuneThatIsCollected) {
    // The last entry is used because collecting it changes the order of the book as well as its
    // card.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); },
                          [&] { Collect(LastEntry().RuneId, 5); });
}

}  // namespace
}  // namespace ember
