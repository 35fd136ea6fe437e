#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIRankingEventSlotsTest : public UITest {
protected:
    UIRankingEventSeasonRewardSlot& Reward() {
        return *Show(R"(<Column><UIRankingEventSeasonRewardSlot name="reward"/></Column>)")
                    ->GetComponentsInChildren<UIRankingEventSeasonRewardSlot>()
                    .front();
    }

    static std::string RankText() {
        return Shown("reward").FindDescendant("_textNormalRank")->GetComponent<Text>()->GetText();
    }

    static bool IsActive(std::string_view name) { return Shown("reward").FindDescendant(name)->ActiveSelf(); }

    /// Which of the three podium badges show, as "100" for the first.
    static std::string Badges() {
        std::string shown;
        for (const Node* badge : Shown("reward").FindDescendant("_goRankTop3")->Children()) {
            shown += badge->ActiveSelf() ? "1" : "0";
        }
        return shown;
    }
};

TEST_F(UIRankingEventSlotsTest, ARewardRowShowsItsPlacesWithTheBadgeOfItsFirstPlace) {
    struct Case {
        int minRank;
        int maxRank;
        const char* text;
        const char* badges;
        bool grade;
        bool normal;
    };
    const Case cases[] = {{0, 0, "1", "100", true, false},
                          {1, 2, "2~3", "010", true, false},
                          {3, 9, "4~10", "000", false, true},
                          {10, -1, "Others", "000", false, true},
                          {1499, 1499, "1,500", "000", false, true}};
    UIRankingEventSeasonRewardSlot& row = Reward();
    for (const Case& each : cases) {
        row.SetRankZeroBase(each.minRank, each.maxRank);
        EXPECT_EQ(RankText(), each.text) << each.minRank;
        EXPECT_EQ(Badges(), each.badges) << each.minRank;
        EXPECT_EQ(IsActive("_grade"), each.grade) << each.minRank;
        EXPECT_EQ(IsActive("_goNormalRank"), each.normal) << each.minRank;
    }
}

TEST_F(UIRankingEventSlotsTest, AMissionRowsReceiveButtonTakesOnlyTheLastAction) {
    Node* root = Show(R"(<Column><UIRankingEventMissionSlot name="mission"/></Column>)");
    UIRankingEventMissionSlot& row = *root->GetComponentsInChildren<UIRankingEventMissionSlot>().front();
    int first = 0;
    int second = 0;
    row.SetOnClick([&first] { ++first; }).SetOnClick([&second] { ++second; }).SetTextTitle("Clear 10 stages");
    row.SetTextGage("3/10").SetImageFillAmount(0.3f).SetActiveReceiveDone(false).SetActiveReceiveButton(true);
    Tap("button");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(WordsOf("_textGage"), "3/10");
}

}  // namespace
}  // namespace ember
