/*
 * Follows quests out of the guide popup and checks where each one takes the player. A test calls
 * MoveContent with a quest type, steps the game so that panels and server answers can settle, and
 * then looks at three things: whether the popup is still on the panel stack, what the last notice
 * said, and where the finger is. The finger hangs in the node tree under whatever it points at, so
 * tests climb from NowFinger to the slot or panel above it. The fixture has the popup open before
 * a test begins; tests that need the inventory add it themselves with ShowItemView.
 */
#include <gtest/gtest.h>

#include "core/input/ScrollUserDragDetector.h"
#include "core/texts/Localization.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/ScrollView.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/UIArenaPanel.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/inventory/UIItemView.h"
#include "screens/items/UIItemSlot.h"
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"
#include "screens/review/UIReviewPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/Tables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::MissionPassMissionType;

constexpr double OPEN_SECONDS = 1;
constexpr int64_t FANCY_WINE = 3011;
constexpr int64_t RARE_SWORD = 990601;
constexpr int64_t HERO_SWORD = 990602;
constexpr int64_t LATE_STAGE = 10240150;
constexpr const char* ARENA_STATUS_URL = "/arena/7/season/";
// The season ends in 2099, so it is still running at the time of the test, and the player has
// joined it with five free tries left.
constexpr const char* IN_SEASON_STATUS =
    R"({"seasonInfo": {"endTime": "2099-01-01T00:00:00Z", "nextSeasonStartTime": "2099-01-08T00:00:00Z"},
        "isJoinSeason": true, "myInfo": {"tier": 1, "leftFreeTryCount": 5, "leftRedGemTryCount": 0}})";
constexpr double ANSWERS_SECONDS = 3;

/// The open guide popup of a player who has just reached the event's level.
class NewUserGuideMovesTest : public PanelSessionTest<UINewUserGuideEventPopup> {
protected:
    // The order matters: the mail bundles are cached and the level is set before the event's Init,
    // and the popup is pushed only after that, so it opens on an event that has already been set
    // up.
    NewUserGuideMovesTest() {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        FinishTraining();
        user->Character().SetUserLevel(SharedData().newUserGuideEventConstData->minLevel);
        Player::NewUserGuideEvent::Init();
        PushPanel<UINewUserGuideEventPopup>();
        StepSeconds(OPEN_SECONDS);
    }

    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
    /// A control of the popup itself, to carry the finger.
    static Node& Target() { return *const_cast<Node*>(Below("_buttonMail")); }

    /// The inventory tab, as the main screen shows it.
    UIItemView& ShowItemView() {
        // The view is put straight into the VIEW layer and shown by hand. It does not go through
        // PushPanel, so the guide popup stays on the stack while the inventory is there.
        Node* layer = UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW);
        auto* items = Templates::Instantiate<UIItemView>("UIItemView", layer);
        items->Show();
        Step();
        return *items;
    }
};

TEST_F(NewUserGuideMovesTest, AQuestWithoutAGuideLeavesThePopupAsItIs) {
    for (const MissionPassMissionType type :
         {MissionPassMissionType::SummonDoll, MissionPassMissionType::InputChat,
          MissionPassMissionType::Fishing}) {
        SCOPED_TRACE(EnumName(type));
        // The cases can share one popup because each must leave it as it found it: still open and
        // without a finger.
        Popup().MoveContent(type);
        Step();
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(Popup().NowFinger(), nullptr);
    }
}

TEST_F(NewUserGuideMovesTest, AStageQuestReturnsThePlayerToTheStage) {
    for (const MissionPassMissionType type :
         {MissionPassMissionType::ReachLevel, MissionPassMissionType::ClearStage,
          MissionPassMissionType::KillAdBird}) {
        SCOPED_TRACE(EnumName(type));
        // Each quest closes the popup, so the first pass uses the one from the fixture and later
        // passes push it again.
        if (!IsOpen()) {
            PushPanel<UINewUserGuideEventPopup>();
            StepSeconds(OPEN_SECONDS);
        }
        Popup().MoveContent(type);
        Step();
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(NewUserGuideMovesTest, TheFingerGoesWithATapOnItsButtonOrAChangeOfPanels) {
    Popup().CreateFinger(Target());
    Popup().RemoveFingerOnClick(Target());
    // Asked for a second time on purpose: one tap must still remove the finger once, and cope when
    // a repeated request finds it already gone.
    Popup().RemoveFingerOnClick(Target());
    ASSERT_NE(Popup().NowFinger(), nullptr);
    EXPECT_TRUE(Popup().NowFinger()->IsChildOf(&Target()));

    Target().GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(Popup().NowFinger(), nullptr);

    // Each guide makes a new one, which the next panel takes away.
    Popup().CreateFinger(Target());
    ASSERT_NE(Popup().NowFinger(), nullptr);
    PushPanel<UIReviewPopup>();
    Step();
    EXPECT_EQ(Popup().NowFinger(), nullptr);
}

// The guide leads to a screen that hides the popup: a tap on the target there takes the finger back under
// the hidden popup, which must not end the game.
TEST_F(NewUserGuideMovesTest, ATapOnTheTargetOfAScreenThatHidesThePopupTakesTheFingerAway) {
    UIItemView& items = ShowItemView();
    // This target is the inventory's own tab button, outside the popup's nodes, so the finger and
    // its tap belong to another screen.
    Node& target = *items.GetNode().FindDescendant("ItemTabObj")->FindDescendant("Tab");
    Popup().CreateFinger(target);
    Popup().RemoveFingerOnClick(target);
    // Hidden after the finger is placed and before the tap, so the tap is handled while the
    // popup's node is inactive.
    Popup().GetNode().SetActive(false);
    target.GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(Popup().NowFinger(), nullptr);
}

TEST_F(NewUserGuideMovesTest, OnlyThePlayersDragOfTheListTakesTheFingerAway) {
    ScrollView* list = Below("_reuseScrollViewQuest")->GetComponent<ScrollView>();
    ASSERT_NE(list, nullptr);
    Popup().SetScrollRectRemoveFingerEvent(*list);
    Popup().CreateFinger(Target());

    // A change with no drag before it stands for a list moved by code, for example on a refresh,
    // and has to leave the finger alone.
    list->changed.Emit(Vector2{0, 0.5f});
    EXPECT_NE(Popup().NowFinger(), nullptr);

    // The same signal now follows the start of a drag, which is the only difference between the
    // two halves of the test. The finger is read without a step, so it has to be gone as soon as
    // the change is heard.
    list->GetNode().GetComponent<ScrollUserDragDetector>()->OnBeginDrag(PointerEvent{});
    list->changed.Emit(Vector2{0, 0.2f});
    EXPECT_EQ(Popup().NowFinger(), nullptr);
}

TEST_F(NewUserGuideMovesTest, TheSpeedModeQuestNamesTheStageItNeeds) {
    // The stage comes from the season pass constants and its name from the stage table, so the
    // expected notice follows the data when another stage is chosen there.
    const int64_t needed = SharedData().seasonPassConstData->speedModeMinStageId;
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(needed);
    ASSERT_NE(stage, nullptr);
    Popup().MoveContent(MissionPassMissionType::UseSpeedMode);
    EXPECT_EQ(LastNotice(), "Opens once you reach " + Localization::Dev(stage->Name) + ".");
    EXPECT_TRUE(IsOpen());
}

TEST_F(NewUserGuideMovesTest, TheWineQuestPointsAtTheWineOnlyWhenThePlayerHasSome) {
    UIItemView& items = ShowItemView();
    // With no wine in the inventory the quest still closes the popup, but there is no slot to
    // point at and so no finger.
    Popup().MoveContent(MissionPassMissionType::UseFancyWine);
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Popup().NowFinger(), nullptr);

    user->Items().SetItem(FANCY_WINE, Decimal(2));
    // The list is rebuilt before the guide looks again, so that a slot for the wine exists.
    // MoveContent is then called on the popup that has already left the stack; it must still work
    // there.
    items.RefreshView(true);
    Popup().MoveContent(MissionPassMissionType::UseFancyWine);
    Step();
    ASSERT_NE(Popup().NowFinger(), nullptr);
    const UIItemSlot* slot = Popup().NowFinger()->GetComponentInParent<UIItemSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ItemId(), FANCY_WINE);
}

// An item gained while the finger shows, as a drop of the fight behind, moves the rows under it.
TEST_F(NewUserGuideMovesTest, TheFingerNeverPointsAtAnotherItemOnceTheListMoves) {
    constexpr int64_t EXP_POTION = 3001;
    ShowItemView();
    user->Items().SetItem(FANCY_WINE, Decimal(2));
    Step();
    Popup().MoveContent(MissionPassMissionType::UseFancyWine);
    Step();
    ASSERT_NE(Popup().NowFinger(), nullptr);
    // Gold is an item too, but gaining it moves no row, so this step tells a mere change of counts
    // apart from a change of the list.
    user->Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::item_use);
    Step();
    ASSERT_NE(Popup().NowFinger(), nullptr) << "a gain that moves no row leaves the finger on the wine";

    user->Items().SetItem(EXP_POTION, Decimal(1));
    Step();
    // Both outcomes pass: the finger may be gone, or it may still be there if the slot above it
    // shows the wine. A finger left on a slot that now shows the potion fails. Nothing calls
    // RefreshView here, so the view has to follow the gain by itself.
    if (const Node* finger = Popup().NowFinger()) {
        const UIItemSlot* slot = finger->GetComponentInParent<UIItemSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemId(), FANCY_WINE) << "the finger stays on the wine or goes";
    }
}

TEST_F(NewUserGuideMovesTest, TheHeroEquipmentQuestPointsAtAHeroPieceAndNoOther) {
    // The two swords share type and art and differ in id and grade, so the guide has to go by
    // grade 4. The rows must be in the table before the pieces are added by id. The rare one is
    // added first, so picking the earliest piece would fail.
    PutRows(TableManager::ItemInfoTable(),
            {{.Id = RARE_SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 3},
             {.Id = HERO_SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 4}});
    user->Equipment().AddEquipment(RARE_SWORD, 0, LogSourceType::item_use);
    user->Equipment().AddEquipment(HERO_SWORD, 0, LogSourceType::item_use);
    ShowItemView();

    Popup().MoveContent(MissionPassMissionType::EquipHeroEquipment);
    Step();
    ASSERT_NE(Popup().NowFinger(), nullptr);
    const UIEquipmentSlot* slot = Popup().NowFinger()->GetComponentInParent<UIEquipmentSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Id(), HERO_SWORD);
}

TEST_F(NewUserGuideMovesTest, TheArenaQuestPointsAtTheEnterButtonOnlyOfAnArenaOpenedForIt) {
    // The stage reached and the server's answer are set before the move, and the seconds stepped
    // afterwards leave time for that answer to arrive and the panel to open.
    user->Stages().SetLastAdventureStageId(LATE_STAGE);
    network->Answer(ARENA_STATUS_URL, IN_SEASON_STATUS);
    Popup().MoveContent(MissionPassMissionType::ChallengeArena);
    StepSeconds(ANSWERS_SECONDS);
    ASSERT_NE(Popup().NowFinger(), nullptr);
    EXPECT_NE(Popup().NowFinger()->GetComponentInParent<UIArenaPanel>(), nullptr);
    UIPanelStackManager::Instance().PopPanelAll();
    Step();

    // From here the status request gets no answer, so the move ends in a notice and the arena must
    // stay off the stack.
    network->Drop(ARENA_STATUS_URL);
    Popup().MoveContent(MissionPassMissionType::ChallengeArena);
    StepSeconds(ANSWERS_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << "said as a refusal is";
    const Ref<UIArenaPanel> arena = UIManagedPanel::Get<UIArenaPanel>();
    ASSERT_FALSE(UIPanelStackManager::Instance().Contains(*arena)) << "the server could not be reached";

    network->Answer(ARENA_STATUS_URL, IN_SEASON_STATUS);
    // The arena is opened directly, not through MoveContent. The guided attempt before it failed,
    // and its wish for a finger must not linger and show up on this visit.
    arena->Open(UIArenaPanel::TabType::ServerArena, true);
    StepSeconds(ANSWERS_SECONDS);
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*arena));
    EXPECT_EQ(Popup().NowFinger(), nullptr) << "the player came of their own accord";
}

}  // namespace
}  // namespace ember
