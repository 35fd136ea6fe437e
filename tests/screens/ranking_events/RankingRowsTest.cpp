/*
 * Checks the helpers that fill ranking rows, find a tier's first reward and wait for the server's
 * answers. Row tests build one slot in a column and read it back by its name. Small coroutines
 * play the server: one completes, one fails and one returns a place, so a test can follow a
 * refusal through to the notice and to the calls that must not come after it. The last test uses
 * another fixture, with a session and a network, to open a player's sheet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/CurrencyRows.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr const char* REFUSED = "That did not go through. Please try again.";

Task<> Answered() {
    co_return;
}

Task<> Refused() {
    // The co_return after the throw is not reached, but it makes this function a coroutine: the
    // error is kept in the task and comes out where the task is awaited, not where Refused() is
    // called.
    throw Error("refused");
    co_return;
}

Task<int> PlaceOf(int place) {
    co_return place;
}

class RankingRowsTest : public UITest {
protected:
    UIRankingEventRankingSlot& Slot() {
        return *Show(R"(<Column><UIRankingEventRankingSlot name="row"/></Column>)")
                    ->GetComponentsInChildren<UIRankingEventRankingSlot>()
                    .front();
    }

    // Looks the row up by name, so Slot() must have been called before.
    static bool IsActive(std::string_view name) { return Shown("row").FindDescendant(name)->ActiveSelf(); }
};

TEST_F(RankingRowsTest, AListRowIsNumberedByPositionAndASlotPastTheRowsHides) {
    const std::vector<UserRaidRankingData> rows = {RankingRows::Row("Ann", 900, 11, 3),
                                                   RankingRows::Row("Bob", 800, 12, 3)};
    UIRankingEventRankingSlot& slot = Slot();
    // Two kinds of action: this one gives a function to run, so the row offers its button; the
    // next gives an empty function, which hides the button.
    const RankingRows::RowAction sheet = [](const UserRaidRankingData&) { return [] {}; };
    const RankingRows::RowAction none = [](const UserRaidRankingData&) { return std::function<void()>(); };

    // Positions count from 0 and ranks from 1, so position 1 shows rank 2.
    RankingRows::ShowRow(slot, 1, rows, sheet);
    EXPECT_TRUE(slot.GetNode().ActiveSelf());
    EXPECT_EQ(slot.Ranking(), 2);
    EXPECT_TRUE(IsActive("_buttonDetail"));

    RankingRows::ShowRow(slot, 0, rows, none);
    EXPECT_EQ(slot.Ranking(), 1);
    EXPECT_FALSE(IsActive("_buttonDetail")) << "a row with nothing to open offers no button";

    // With two rows, 2 is the first position past the end, and -1 lies before the start.
    for (const int pastTheRows : {2, -1}) {
        // Switched on again each time, so that the hiding is the work of this call and not left
        // from the one before.
        slot.GetNode().SetActive(true);
        RankingRows::ShowRow(slot, pastTheRows, rows, sheet);
        EXPECT_FALSE(slot.GetNode().ActiveSelf()) << pastTheRows;
    }
}

TEST_F(RankingRowsTest, TheOwnRowReadsTheServersRankFromOneAndOpensNothing) {
    UIRankingEventRankingSlot& slot = Slot();
    // The server counts ranks from 0: its 0 is shown as 1.
    RankingRows::ShowOwnRow(slot, 0, RankingRows::Row("Ann", 900, 11, 3));
    EXPECT_EQ(slot.Ranking(), 1);
    EXPECT_FALSE(IsActive("_buttonDetail"));
}

TEST_F(RankingRowsTest, TheTopRewardIsTheFirstItemOfItsBundleAndNoneWhenItNamesNoItem) {
    // Bundle 1 names an item, bundle 2 has -1 for none, and bundle 3 has item 0 with a mail type.
    MailbundleManager::Rows bundles = {
        {.id = 1, .bundle = R"({"itemId":100,"itemCount":5})"},
        {.id = 2, .bundle = R"({"itemId":-1,"itemCount":5})"},
        {.id = 3, .bundle = R"({"itemId":0,"itemCount":1,"mailType":4})"},
    };
    MailbundleManager::InitMailBundleCache(&bundles);

    const std::optional<vantel::MailBundleDto> reward = RankingRows::FirstRewardOf({1, 2});
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->itemId, 100);
    // A reward told by its mail type carries item 0, and is still a reward.
    const std::optional<vantel::MailBundleDto> byMailType = RankingRows::FirstRewardOf({3});
    ASSERT_TRUE(byMailType);
    EXPECT_EQ(byMailType->mailType, 4);
    // The first bundle decides: bundle 2 names no item, and bundle 1 after it is not tried.
    EXPECT_FALSE(RankingRows::FirstRewardOf({2, 1})) << "a first bundle that names no item";
    EXPECT_FALSE(RankingRows::FirstRewardOf({}));
}

TEST_F(RankingRowsTest, ABoardHeardAsksForThePlaceAndARefusedOneSaysSoOnceWhileInView) {
    const Component* screen = &Slot();

    EXPECT_EQ(Await(RankingRows::BoardAndPlaceHeard(screen, Answered(), [] { return PlaceOf(4); })), 4);
    EXPECT_EQ(LastNotice(), "");

    bool placeAsked = false;
    // Notes that it was called, since the place must be asked for only after the board was heard.
    const auto place = [&placeAsked] {
        placeAsked = true;
        return PlaceOf(4);
    };
    EXPECT_FALSE(Await(RankingRows::BoardAndPlaceHeard(screen, Refused(), place)));
    EXPECT_FALSE(placeAsked) << "a refused board asks for no place";
    EXPECT_EQ(LastNotice(), REFUSED);
}

// A hidden screen and no screen at all are treated alike: the refusal still gives false, but
// without a notice.
TEST_F(RankingRowsTest, ARefusalHeardOnceTheScreenIsGoneSaysNothing) {
    UIRankingEventRankingSlot& slot = Slot();
    slot.GetNode().SetActive(false);
    EXPECT_FALSE(Await(RankingRows::IsHeard(&slot, Refused())));
    EXPECT_FALSE(Await(RankingRows::IsHeard(nullptr, Refused())));
    EXPECT_EQ(LastNotice(), "");
}

using RankingRowsSheetTest = SheetTest;

TEST_F(RankingRowsSheetTest, ARankedPlayersRowOpensTheirSheetAsAPlayersRatherThanABots) {
    network->Answer(VIEW_URL, ViewOf("Gore6742"));
    // OpenSheet() returns the row's action; the second pair of brackets runs it, as a click would.
    RankingRows::OpenSheet(OTHER, session.CharacterServer())();
    StepSeconds(0.5);
    EXPECT_TRUE(sheet->ActiveInHierarchy());
    EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Gore6742");
}

}  // namespace
}  // namespace ember
