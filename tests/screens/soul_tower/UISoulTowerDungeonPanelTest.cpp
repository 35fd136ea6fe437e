#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "battle/GameManager.h"
#include "engine/widgets/Button.h"
#include "player/models/ego/Ego.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/boss_raids/UIBossRaidPanel.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/soul_tower/EgoClearRewardCases.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using UISoulTowerDungeonPanelTest = PanelSessionTest<UISoulTowerDungeonPanel>;

constexpr int MAX_LEVEL = 9999;
/// Past every stage that opens a tab of the panel.
constexpr int64_t LAST_STAGE = 10170010;
constexpr const char* SOUL_LIST_URL = "/soul/7/";
constexpr const char* EGO_DUNGEON_URL = "/ego/7/dungeon/";
constexpr const char* UPLOAD_URL = "/character/7/data/common/string";

TEST_F(UISoulTowerDungeonPanelTest, TheEgoTabShowsTheClearRewardOfTheLevelToChallenge) {
    for (const auto& each : EgoClearRewardCases()) {
        vantel::EgoDungeonDto dungeon;
        dungeon.maxClearLevel = each.maxClearLevel;
        *Player::Ego::egoDungeonCache = Player::EgoDungeonCache(dungeon);
        Popup().EgoDungeonRefreshUI();
        const auto* slot = Below("egoReward")->GetComponentInChildren<UIItemSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemCount(), each.shownAmount) << each.maxClearLevel;
    }
}

// A window opened over the panel hides it and its top bar; closing that window shows the bar of the tab on
// show again, its title and what it counts.
TEST_F(UISoulTowerDungeonPanelTest, TheTopBarIsTheTabsOwnAgainWhenTheWindowAboveCloses) {
    Build(R"(<UITopBar name="bar"/>)");
    user->Character().SetUserLevel(MAX_LEVEL);
    user->Stages().SetLastAdventureStageId(LAST_STAGE);
    const Node& bar = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    const auto barWords = [&bar] {
        std::string words;
        for (const Text* text : bar.GetComponentsInChildren<Text>()) {
            if (text->GetNode().ActiveInHierarchy()) {
                words += text->GetText() + " ";
            }
        }
        return words;
    };
    network->Answer(SOUL_LIST_URL, "{}");
    network->Answer(EGO_DUNGEON_URL, "{}");
    PushPanel(Popup());
    Step();
    for (const auto tab : {UISoulTowerDungeonPanel::TabType::EGO, UISoulTowerDungeonPanel::TabType::FINAL}) {
        Popup().OnTabBtnClick(static_cast<int>(tab));
        Step();
        const std::string shown = barWords();
        PushPanel<UIBossRaidPanel>();
        Step();
        UIPanelStackManager::Instance().PopPanel();
        Step();
        EXPECT_EQ(barWords(), shown) << static_cast<int>(tab);
    }
}

// Drawn from a refused read, the tower would offer floors that the server does not know of.
TEST_F(UISoulTowerDungeonPanelTest, ARefusedReadOfTheTowerSaysSoAndLeavesItShut) {
    user->Character().SetUserLevel(MAX_LEVEL);
    user->Stages().SetLastAdventureStageId(LAST_STAGE);
    for (const char* refused : {SOUL_LIST_URL, EGO_DUNGEON_URL}) {
        network->Answer(SOUL_LIST_URL, "{}");
        network->Answer(EGO_DUNGEON_URL, "{}");
        network->Answer(refused, R"({"successCode":3})");
        PushPanel(Popup());
        StepSeconds(0.2);
        EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << refused;
        EXPECT_FALSE(Popup().IsOpen()) << refused;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << refused;
    }
}

/// The shipped floors, each of which the adventure already lets the player sweep at once.
std::string FloorsSweptAtOnce() {
    const std::string floors = SharedTableFiles().at("finalTowerDungeonData");
    return std::regex_replace(floors, std::regex(R"("fastSweepMinStage": \d+)"), R"("fastSweepMinStage": 0)");
}

class FinalTowerTabTest : public PanelSessionTest<UISoulTowerDungeonPanel> {
protected:
    FinalTowerTabTest() : PanelSessionTest({{"finalTowerDungeonData", FloorsSweptAtOnce()}}) {
        Make<SaveLoadManager>();
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        game->StopAllRoutines();
    }

    /// The tab's own choice, whichever tab is on show.
    static bool ChallengeOffered() { return Below("_buttonFinalTowerChallenge")->ActiveSelf(); }

    GameManager* game = nullptr;
};

// The cleared count is the index of the next floor: the top floor is done only once the count reaches the
// number of floors.
TEST_F(FinalTowerTabTest, TheTopFloorIsOfferedUntilItIsCleared) {
    const int floors = user->Rule<FinalTowerRules>().FloorCount();
    user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 1);
    const struct {
        int cleared;
        int shownFloor;
        int sweptFloor;
        bool challenges;
    } cases[] = {{0, 0, -1, true},
                 {5, 5, 4, true},
                 {floors - 1, floors - 1, floors - 2, true},
                 {floors, floors - 1, floors - 1, false}};
    for (const auto& each : cases) {
        user->Offers().SetFinalTowerMaxClearDungeonId(each.cleared);
        Popup().FinalTowerRefreshUI();
        EXPECT_EQ(Popup().FinalTowerCurIndex(), each.shownFloor) << each.cleared;
        EXPECT_EQ(Popup().FinalTowerBeforeIndex(), each.sweptFloor) << each.cleared;
        EXPECT_EQ(ChallengeOffered(), each.challenges) << each.cleared;
    }
}

// Its rewards are paid, so the top floor is left cleared, as a won fight on it leaves it, and is not offered
// for a second first clear.
TEST_F(FinalTowerTabTest, AFastSweepToTheTopLeavesTheTopFloorCleared) {
    user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 1);
    Popup().FinalTowerRefreshUI();
    Popup().RunChallengeBtn();
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    question->BtnList[0]->TargetButton()->clicked.Emit();
    StepSeconds(1);

    const int floors = user->Rule<FinalTowerRules>().FloorCount();
    EXPECT_EQ(Player::FinalTower::GetMaxClearDungeonId(), floors);
    Popup().FinalTowerRefreshUI();
    EXPECT_EQ(Popup().FinalTowerCurIndex(), floors - 1);
    EXPECT_FALSE(ChallengeOffered());
}

// The sweep's result belongs to the tower that asked for it: a player who closes the tower while the sweep's
// upload is on its way is not brought back to it, nor shown a result over the screen in front.
TEST_F(FinalTowerTabTest, ASweepAnsweredAfterTheTowerWasClosedOpensNothing) {
    user->Character().SetUserLevel(MAX_LEVEL);
    user->Stages().SetLastAdventureStageId(LAST_STAGE);
    user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 1);
    network->Answer(SOUL_LIST_URL, "{}");
    network->Answer(EGO_DUNGEON_URL, "{}");
    PushPanel(Popup());
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    Popup().OnTabBtnClick(static_cast<int>(UISoulTowerDungeonPanel::TabType::FINAL));
    Popup().RunChallengeBtn();
    Step();
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    question->BtnList[0]->TargetButton()->clicked.Emit();
    Popup().OnBackBtnClick();
    StepSeconds(1);

    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    StepSeconds(SharedData().finalTowerConstData->resultTimeLimit + 1);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
}

// While the sweep's upload is on its way, its result is still to come: the next floor is not offered under
// it.
TEST_F(FinalTowerTabTest, NoFloorStartsWhileASweepsResultIsStillToCome) {
    user->Character().SetUserLevel(MAX_LEVEL);
    user->Stages().SetLastAdventureStageId(LAST_STAGE);
    user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 3);
    user->Offers().SetFinalTowerMaxClearDungeonId(0);
    network->Answer(SOUL_LIST_URL, "{}");
    network->Answer(EGO_DUNGEON_URL, "{}");
    network->Stall(UPLOAD_URL);
    PushPanel(Popup());
    Step();
    Popup().OnTabBtnClick(static_cast<int>(UISoulTowerDungeonPanel::TabType::FINAL));
    Popup().RunChallengeBtn();
    Step();
    UIConfirmPopupManager::GetNowConfirmPopup()->BtnList[0]->TargetButton()->clicked.Emit();
    StepSeconds(1);

    EXPECT_FALSE(ChallengeOffered());
    EXPECT_FALSE(Below("_buttonFinalTowerSweep")->ActiveSelf());
    Popup().RunChallengeBtn();
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup()) << "a fight is offered under the result";
    EXPECT_TRUE(Popup().IsOpen());
}

TEST_F(FinalTowerTabTest, TheOpenTabShowsWhatAFreshOpeningWouldAfterATicketDrops) {
    user->Character().SetUserLevel(MAX_LEVEL);
    user->Stages().SetLastAdventureStageId(LAST_STAGE);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            PushPanel(Popup());
            Step();
            Popup().OnTabBtnClick(static_cast<int>(UISoulTowerDungeonPanel::TabType::FINAL));
            return Popup();
        },
        [&] { user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 7); });
}

}  // namespace
}  // namespace ember
