#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/arena/UIArenaPanel.h"
#include "screens/arena/UIArenaRankingSlot.h"
#include "screens/arena/UIArenaRewardInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/ArenaRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr const char* STATUS_URL = "/arena/7/season/";
constexpr const char* RANKING_URL = "/arena/7/ranking";
constexpr const char* IN_SEASON =
    R"("seasonInfo": {"endTime": "2099-01-01T00:00:00Z", "nextSeasonStartTime": "2099-01-08T00:00:00Z"})";
constexpr const char* SETTLING =
    R"("seasonInfo": {"endTime": "2000-01-01T00:00:00Z", "nextSeasonStartTime": "2099-01-08T00:00:00Z"})";

/// The world arena's tab over a scripted server.
class UIArenaPanelTest : public SessionTest {
protected:
    UIArenaPanelTest() {
        UseShippedTables(
            {.shared = {
                 {"arenaConstData", R"({"dailyFreeTryCount": 5, "dailyRedGemTryCosts": [10, 20, 30]})"},
             }});
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
        panel = UIManagedPanel::Get<UIArenaPanel>();
    }

    void AnswerStatus(const std::string& season, int freeTries, int paidTries) {
        network->Answer(STATUS_URL, "{" + season + R"(, "isJoinSeason": true, "myInfo": {"tier": 1,
            "leftFreeTryCount": )" + std::to_string(freeTries) +
                                        R"(, "leftRedGemTryCount": )" + std::to_string(paidTries) + "}}");
    }

    void Load(bool isOpen = true) {
        Await(panel->TryOpen(isOpen));
        StepSeconds(0.5);
    }

    static std::string CostText() {
        for (const Text* text : Node::FindComponents<Text>(Inactive::INCLUDE)) {
            if (text->GetNode().Name() == "_textCost") {
                return text->GetText();
            }
        }
        return {};
    }

    static bool IsTextShown(std::string_view words) {
        for (const Text* text : Node::FindComponents<Text>()) {
            if (text->GetText() == words) {
                return true;
            }
        }
        return false;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIArenaPanel> panel;
};

TEST_F(UIArenaPanelTest, TheNextPaidTryCostsThePriceOfItsPlaceInTheDay) {
    const struct {
        int leftPaid;
        int price;
    } cases[] = {{3, 10}, {2, 20}, {1, 30}, {7, 10}, {0, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIArenaPanel::NextTryPrice(c.leftPaid), c.price) << c.leftPaid;
    }
}

TEST_F(UIArenaPanelTest, TheWindowIsTitled) {
    const Node* title = panel->GetNode().FindDescendant("titleText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Arena");
}

TEST_F(UIArenaPanelTest, TheCostReadsTheFreeTriesAndThenThePriceOfTheNextPaidOne) {
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 2, 3);
    Load();
    EXPECT_EQ(CostText(), "2/5");
    AnswerStatus(IN_SEASON, 0, 1);
    Load();
    EXPECT_EQ(CostText(), "30");
}

TEST_F(UIArenaPanelTest, TheFreeTriesAndThePriceAreGrouped) {
    Edit(vantel::VantelStaticData::Get().Shared().arenaConstData, [](auto& rules) {
        rules.dailyFreeTryCount = 1500;
        rules.dailyRedGemTryCosts = {2500};
    });
    network->Answer(RANKING_URL, R"({"ranking": []})");
    AnswerStatus(IN_SEASON, 1200, 1);
    Load();
    EXPECT_EQ(CostText(), "1,200/1,500");
    AnswerStatus(IN_SEASON, 0, 1);
    Load();
    EXPECT_EQ(CostText(), "2,500");
}

TEST_F(UIArenaPanelTest, ARankingOfOnlyFoughtOpponentsLeavesTheRandomTryNobody) {
    network->Answer(RANKING_URL, R"({"ranking": [
        {"characterId": 7, "rank": 0, "nickName": "Me"},
        {"characterId": 8, "rank": 1, "nickName": "Bob", "isTodayMatched": true, "languageDivisionServerId": 7}],
        "myRanking": {"characterId": 7, "rank": 0, "nickName": "Me"}})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    EXPECT_FALSE(panel->RandomOpponent().has_value());
    EXPECT_EQ(panel->SortedDataList().size(), 2u);

    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    Load();
    ASSERT_TRUE(panel->RandomOpponent().has_value());
    EXPECT_EQ(panel->RandomOpponent()->characterId, 8);
}

TEST_F(UIArenaPanelTest, TheRankingShowsEveryRowFromTheTop) {
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 0, "nickName": "Bob"},
        {"characterId": 9, "rank": 1, "nickName": "Cyd"}]})");
    AnswerStatus(IN_SEASON, 5, 0);
    Load();
    std::vector<int> shown;
    for (const UIArenaRankingSlot* row : Node::FindComponents<UIArenaRankingSlot>(Inactive::INCLUDE)) {
        if (row->GetNode().ActiveSelf()) {
            shown.push_back(row->Ranking());
        }
    }
    EXPECT_NE(std::ranges::find(shown, 1), shown.end());
    EXPECT_NE(std::ranges::find(shown, 2), shown.end());
}

TEST_F(UIArenaPanelTest, ARowShowsItsServerRankAndAChallengeOnlyForOthers) {
    UIArenaRankingSlot* row = Node::FindComponent<UIArenaRankingSlot>(Inactive::INCLUDE);
    ASSERT_NE(row, nullptr);
    row->SetUI({.characterId = 7, .rank = 0, .languageDivisionServerId = 7});
    EXPECT_EQ(row->Ranking(), 1);
    EXPECT_FALSE(row->ChallengeButton()->GetNode().ActiveSelf());
    row->SetUI({.characterId = 8, .rank = 4, .languageDivisionServerId = 7});
    EXPECT_EQ(row->Ranking(), 5);
    EXPECT_TRUE(row->ChallengeButton()->GetNode().ActiveSelf());
}

TEST_F(UIArenaPanelTest, APaidTryShortOfItsPriceOffersTheStoreAndLoadsNobody) {
    constexpr int ONE_SHORT = 9;
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    AnswerStatus(IN_SEASON, 0, 3);
    Load();
    user->Items().SetItem(GameVariables::GemItemId, ONE_SHORT);
    panel->OnClickArenaChallenge(panel->SortedDataList().at(0));
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    question->BtnList[0]->TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("You don't have enough Red Gem.\nGo to the store to get more Red Gem?"));
    EXPECT_TRUE(network->Sent("/data/common/target/").empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(ONE_SHORT));
}

TEST_F(UIArenaPanelTest, APaidTryTappedTwiceLoadsTheOpponentOnce) {
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    Step();
    game->StopAllRoutines();
    network->Answer(RANKING_URL, R"({"ranking": [{"characterId": 8, "rank": 1, "nickName": "Bob"}]})");
    AnswerStatus(IN_SEASON, 0, 3);
    Load();
    user->Items().SetItem(GameVariables::GemItemId, 100);
    panel->OnClickArenaChallenge(panel->SortedDataList().at(0));
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    const Vector2 button = RectTransform::Of(question->BtnList[0]->GetNode()).WorldRect().Center();

    network->Stall("/data/common/target/");
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTap(button);
        StepSeconds(0.5);
        EXPECT_TRUE(InputManager::IsLocked()) << tap;
    }
    EXPECT_EQ(network->Sent("/data/common/target/").size(), 1U);
    EXPECT_TRUE(network->Sent("/arena/7/battle-start").empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(100));
}

TEST_F(UIArenaPanelTest, TheSettlementShowsANoticeAndClosesNoOtherPanel) {
    Ref<UIArenaRewardInfoPopup> other = PushPanel<UIArenaRewardInfoPopup>();
    AnswerStatus(SETTLING, 5, 0);
    Load();
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    EXPECT_EQ(stack.GetLastPanel(), other.Get());
    EXPECT_FALSE(stack.Contains(*panel));
    EXPECT_TRUE(IsTextShown("The season is being settled. The next one opens soon."));
}

TEST_F(UIArenaPanelTest, AnOpeningDuringTheSettlementVisitsNoTab) {
    // No panel opens, so the world arena is not seen and its red dot stays for the day.
    const DateTime before = user->Flags().GetWorldArenaVisitTime();
    AnswerStatus(SETTLING, 5, 0);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    StepSeconds(0.5);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));
    EXPECT_EQ(user->Flags().GetWorldArenaVisitTime(), before);
}

TEST_F(UIArenaPanelTest, TheRedDotOfALockedWorldArenaStaysHiddenWithoutANotice) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Edit(vantel::VantelStaticData::Get().Shared().arenaConstData, [](auto& arena) { arena.minLevel = 999; });
    // The status never comes, so the tab is never chosen and its own lock notice never shows.
    network->Stall(STATUS_URL);
    panel->Open(UIArenaPanel::TabType::WorldArena, true);
    Step();
    EXPECT_FALSE(panel->GetNode().FindDescendant("worldDot")->ActiveSelf());
    EXPECT_EQ(LastNotice(), "");
}

}  // namespace
}  // namespace ember
