/*
 * Checks how newly opened contents are announced: entries wait in a queue, come up one at a time
 * as an icon with texts, and leave it by the back key or by the icon's flight to a button on the
 * screen. Some tests queue entries directly through ContentsOpenScreens; others go through
 * ContentsOpen, which also keeps the player's flags and red dots. The popup is one managed panel
 * whose queue outlives its closing, so leftovers from one opening show in QueuedCount at the next.
 * A request takes a stepped frame to reach the screen. The later tests add a GameManager and a
 * result card, which hold the popup back.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/ports/BattleHud.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/ports/ContentsOpenScreens.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/contents/UIContentsOpenPopup.h"
#include "screens/results/UIGameResultPopup.h"
#include "screens/traits/UITraitInfoPanel.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum ContentsOpenType;
using testing::IsEmpty;
using testing::Not;

// The result card test writes its own theme and stage rows under these ids, and the stage row must
// name the theme's id to belong to it.
constexpr int64_t FOREST = 1;
constexpr int64_t FIRST_STAGE = 101;

class UIContentsOpenPopupTest : public UITest {
protected:
    // The user member is constructed before this body runs, so a UserInfoManager already exists
    // when the tables are put in place.
    UIContentsOpenPopupTest() { UseShippedTables(); }

    // Sets the type alone and leaves the other fields at their defaults. An event entry also needs
    // its ContentsName, so the event test builds its entries by hand.
    static std::vector<ContensOpenData> Entries(std::initializer_list<ContentsOpenType> types) {
        std::vector<ContensOpenData> entries;
        for (const ContentsOpenType type : types) {
            entries.push_back({.ContentsOpenType = type});
        }
        return entries;
    }

    // Reads the alpha alone, as that is what a fade changes and what has to be restored for the
    // next entry.
    static float AlphaOf(std::string_view name) {
        return Ref(Shown(name).GetComponent<Graphic>())->GetColor().a;
    }

    // Holds the flags and red dots that ContentsOpen reads and writes, and serves as the owner of
    // a listener in the result card test.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIContentsOpenPopupTest, EntriesInServiceAreShownOneAfterAnotherAndTheCallbackRunsOnce) {
    int closings = 0;
    // Traits are not in service, so they are left out of the queue.
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER, TRAIT, DARK_POEWR}),
                                               [&] { ++closings; });
    Step();
    Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();
    // Three entries less the trait make two. The count includes the entry on view: it falls to 1
    // when the second one is showing, and not before.
    ASSERT_EQ(popup->QueuedCount(), 2);
    EXPECT_EQ(WordsOf("_titleText"), "New Content Unlocked!");
    EXPECT_EQ(WordsOf("_unLockText"), "Mystic Power is now open");

    // The back key skips the flight to the button.
    PressBack();
    // The back key takes an entry off the queue even though no button for it is on the screen; a
    // dismissal by flight would leave it there.
    EXPECT_EQ(popup->QueuedCount(), 1);
    EXPECT_EQ(WordsOf("_unLockText"), "Dark Power is now open");
    EXPECT_EQ(closings, 0);

    // The callback belongs to the whole opening: it stays at 0 after the first entry and runs when
    // the last one leaves.
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(UIContentsOpenPopupTest, AnOpeningQueuedBehindAnotherKeepsTheFirstOnesCallback) {
    int closings = 0;
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER}), [&] { ++closings; });
    Step();
    // The second request brings an empty callback. Were it to replace the first one, closings
    // would stay at 0 at the end.
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({DARK_POEWR}), {});
    Step();
    ASSERT_EQ(UIManagedPanel::Get<UIContentsOpenPopup>()->QueuedCount(), 2);

    PressBack();
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(UIContentsOpenPopupTest, TheBackKeyDuringTheFlightMovesOnOnceAndTheFlightEndsNothingMore) {
    // The character tab that the mysteric power's icon flies to.
    Show(R"(<Rect name="tabCharacter" anchor="bottom-left" size="100 100"/>)");
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER, DARK_POEWR}), {});
    Step();
    Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();

    popup->RunFadeAnimation();
    // A second dismissal while leaving does nothing.
    popup->RunFadeAnimation();
    Step();
    // Pressed while the icon is under way, the key finishes the first entry at once, so the count
    // falls from 2 to 1 without waiting for the flight.
    PressBack();
    EXPECT_EQ(popup->QueuedCount(), 1);
    EXPECT_EQ(WordsOf("_unLockText"), "Dark Power is now open");

    // Two seconds outlast the flight. Had it not been called off, its end would remove the second
    // entry too and leave the stack empty.
    StepSeconds(2);
    EXPECT_EQ(popup->QueuedCount(), 1);
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIContentsOpenPopupTest, TheEntryAfterAFlightShowsItsBackdropAndTextsAgain) {
    Show(R"(<Rect name="tabCharacter" anchor="bottom-left" size="100 100"/>)");
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER, DARK_POEWR}), {});
    Step();
    // Taken before the dismissal, because the flight fades the dim; the next entry is compared
    // with this value and not with a fixed number.
    const float shownDim = AlphaOf("dim");
    UIManagedPanel::Get<UIContentsOpenPopup>()->RunFadeAnimation();
    StepSeconds(2);

    ASSERT_EQ(WordsOf("_unLockText"), "Dark Power is now open");
    EXPECT_FLOAT_EQ(AlphaOf("dim"), shownDim);
    for (const char* text : {"_titleText", "_unLockText", "_infoText"}) {
        EXPECT_FLOAT_EQ(AlphaOf(text), 1) << text;
    }
}

TEST_F(UIContentsOpenPopupTest, TheSceneIsDimmedOnceAlsoAfterAPopupAboveTheIconsCloses) {
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER}), {});
    Step();
    // The canvas has one backdrop for popups in general. With it and the icons' own dim both on,
    // the scene would be darkened twice.
    const Ref<Node> backdrop = UICanvas::Instance().GetNode().FindDescendant("PopupBgObj");
    const float shownDim = AlphaOf("dim");
    EXPECT_FALSE(backdrop->ActiveSelf()) << "the icons bring their own dim";

    Node* node = Node::Create("above", UICanvas::Instance().GetLayerData(CanvasLayerType::POPUP));
    // Switched off before the panel component is added, so that pushing the panel is what brings
    // it into view.
    node->SetActive(false);
    UIManagedPanel& above = *node->AddComponent<UIManagedPanel>();
    above.Type = PanelType::Popup;
    PushPanel(above);
    EXPECT_TRUE(backdrop->ActiveSelf()) << "any other popup keeps the backdrop";

    PopPanel();
    ASSERT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
              UIManagedPanel::Get<UIContentsOpenPopup>().Get());
    // Closing the popup above must work out the backdrop afresh for the panel now on top, and not
    // just leave it as the closed one needed it.
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(AlphaOf("dim"), shownDim);
}

TEST_F(UIContentsOpenPopupTest, NothingInServiceClosesAtOnceWithoutTheCallback) {
    int closings = 0;
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({TRAIT}), [&] { ++closings; });
    Step();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    // With the only entry filtered out nothing was shown, so the callback does not run. A caller
    // cannot count on it to learn that the request is over.
    EXPECT_EQ(closings, 0);
}

TEST_F(UIContentsOpenPopupTest, AnEntryWithoutItsButtonWaitsAtTheFrontForTheNextOpening) {
    // No character tab is on the screen, so the icon has nowhere to fly.
    ContentsOpenScreens::ShowContentsOpenPopup(Entries({MYSTERIC_POWER}), {});
    Step();
    Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();
    popup->RunFadeAnimation();
    Step();
    // The dismissal closes the popup all the same, but keeps the entry, since its icon never
    // reached a button.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_EQ(popup->QueuedCount(), 1);

    // An opening with nothing new closes at once, leftover or not.
    ContentsOpenScreens::ShowContentsOpenPopup({}, {});
    Step();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());

    ContentsOpenScreens::ShowContentsOpenPopup(Entries({DARK_POEWR}), {});
    Step();
    // The leftover and the new entry make two, and the leftover keeps its place in front, so its
    // text is the one shown.
    EXPECT_EQ(popup->QueuedCount(), 2);
    EXPECT_EQ(WordsOf("_unLockText"), "Mystic Power is now open");
}

TEST_F(UIContentsOpenPopupTest, EachIconFliesToItsButtonAlsoOnAScreenNotOpenYet) {
    Show(R"(<UIGamePanel name="panel"/>)");
    // Each turn must leave the queue empty for the next: an entry stuck in one turn would make the
    // next turn's count 2 instead of 1.
    for (const ContentsOpenType type : {SERVER_ARENA, NEW_USER_GUIDE_EVENT, BOSS_RAID, FINAL_TOWER}) {
        ContentsOpenScreens::ShowContentsOpenPopup(Entries({type}), {});
        Step();
        Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();
        ASSERT_EQ(popup->QueuedCount(), 1) << static_cast<int>(type);
        popup->RunFadeAnimation();
        StepSeconds(2);
        // An icon with nowhere to fly would wait at the front and come up again at the next opening.
        EXPECT_EQ(popup->QueuedCount(), 0) << static_cast<int>(type);
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << static_cast<int>(type);
    }
}

TEST_F(UIContentsOpenPopupTest, AnEventIsAnnouncedByItsNameWithItsKindsPictureAndFliesToItsIcon) {
    Show(R"(<UIGamePanel name="panel"/>)");
    const std::pair<ContentsOpenType, std::string_view> kinds[] = {{SPECIAL_SUMMON, "iconSummonEvent"},
                                                                   {SPECIAL_DUNGEON, "iconEventDungeon"},
                                                                   {RANKING_NEW_STAGE, "iconRankingEvent"}};
    for (const auto& [kind, picture] : kinds) {
        ContentsOpenScreens::ShowContentsOpenPopup(
            {{.ContentsOpenType = kind, .ContentsName = "Starfall Summoning"}}, {});
        Step();
        Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();
        ASSERT_EQ(popup->QueuedCount(), 1) << static_cast<int>(kind);
        EXPECT_EQ(WordsOf("_titleText"), "New Event!");
        EXPECT_EQ(WordsOf("_unLockText"), "Starfall Summoning has begun");
        // Shown throws when it finds no such node, so the absence of a throw proves that the
        // picture lies under the icon's rect.
        EXPECT_NO_THROW(Shown(picture, &Shown("_centerIconRect"))) << static_cast<int>(kind);
        popup->RunFadeAnimation();
        StepSeconds(2);
        EXPECT_EQ(popup->QueuedCount(), 0) << static_cast<int>(kind);
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << static_cast<int>(kind);
    }
}

TEST_F(UIContentsOpenPopupTest, AContentIsAnnouncedOnceAndCarriesARedDot) {
    ContentsOpen::ShowContentsPopupIfNotExist(Entries({MYSTERIC_POWER}), false);
    // The flag and the red dot are set by the call itself, before a frame is stepped.
    EXPECT_TRUE(user->Flags().GetIsShowContentsOpenPopup(MYSTERIC_POWER));
    EXPECT_TRUE(ContentsOpen::GetContentsRedDotState(static_cast<int>(MYSTERIC_POWER)));

    // Asking again announces nothing more: the red dot, once cleared, stays off.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(MYSTERIC_POWER), false);
    // The flag set by the first call stops this one. A second announcement would light the dot
    // again, which the last check would notice.
    ContentsOpen::ShowContentsPopupIfNotExist(Entries({MYSTERIC_POWER}), false);
    Step();
    EXPECT_FALSE(ContentsOpen::GetContentsRedDotState(static_cast<int>(MYSTERIC_POWER)));
}

TEST_F(UIContentsOpenPopupTest, AStageClearAnnouncesOnlyWhatItsLockHasOpened) {
    // The event of a cleared stage is not enough by itself: with the player's records untouched,
    // no content may get its flag.
    ContentsOpen::ShowContentsPopupByStage({.StageId = 0});
    ContentsOpen::ShowContentsPopupByStage({.StageId = 10010001});
    for (const ContentsOpenType type : ContentsOpen::ContentsArray()) {
        EXPECT_FALSE(user->Flags().GetIsShowContentsOpenPopup(type)) << EnumName(type);
    }
}

TEST_F(UIContentsOpenPopupTest, ANewContentWaitsUntilTheResultOfTheFightThatOpenedItIsGone) {
    GameManager& game = *Make<GameManager>();
    Step();
    // The manager is given a frame to start first, and then its routines are stopped, so that they
    // do not change the state set below.
    game.StopAllRoutines();
    game.SetState(GameState::ROUNDING, GameResult::NONE);
    Node& result = Make<UIGameResultPopup>()->GetNode();

    ContentsOpen::ShowContentsPopupIfNotExist(Entries({MYSTERIC_POWER}), false);
    // The request is not lost while the card is up: the same one opens the popup after the card is
    // hidden, without being made again.
    StepSeconds(1);
    EXPECT_FALSE(UIPanelStackManager::Instance().GetLastPanel()) << "the result card is still up";

    result.SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
              UIManagedPanel::Get<UIContentsOpenPopup>().Get());
    EXPECT_EQ(WordsOf("_unLockText"), "Mystic Power is now open");
}

TEST_F(UIContentsOpenPopupTest, AResultCardThatOpensUnderTheIconsTakesTheTapsAndTheIconsComeBackAfterIt) {
    GameManager& game = *Make<GameManager>();
    Step();
    game.StopAllRoutines();
    // The flow would start the chosen stage; only the choice matters here.
    UIEventManager::UnregisterAll(&game);
    int choices = 0;
    // Counts stage choices, so that a tap which reaches the card's button can be told from one
    // caught by the icons.
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, user.Get(), [&] { ++choices; });
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = FOREST, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
    PutRows(TableManager::StageInfoTable(), {{.Id = FIRST_STAGE, .ThemeId = FOREST, .StageNo = 1}});
    // Created inactive, so the card is there for ShowResultPopup to bring up and does not yet hold
    // the icons back.
    Show(R"(<UIGameResultPopup name="result" active="false"/>)");
    game.SetState(GameState::ROUNDING, GameResult::NONE);
    ContentsOpen::ShowContentsPopupIfNotExist(Entries({MYSTERIC_POWER}), false);
    StepSeconds(1);
    const UIPanelStackManager& stack = UIPanelStackManager::Instance();
    const Ref<UIContentsOpenPopup> popup = UIManagedPanel::Get<UIContentsOpenPopup>();
    ASSERT_EQ(stack.GetLastPanel(), popup.Get());

    // The boss wins before the player has looked at the icon.
    game.SetState(GameState::GAME_OVER, GameResult::FAIL);
    BattleHud::ShowResultPopup(FIRST_STAGE, false, 0, {});
    Step();
    // The icon popup must leave the stack and the screen, or it would lie over the card and take
    // the tap.
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
    Tap("HomeBtn");
    EXPECT_EQ(choices, 1) << "the card's button took the tap";

    // Nothing comes back over the card, nor over a window opened after it; then the entry starts over.
    StepSeconds(1);
    EXPECT_TRUE(stack.IsEmpty());
    BattleHud::HideResultPopup();
    game.SetState(GameState::ROUNDING, GameResult::NONE);
    // A window opened after the card also holds the icons back; they return when it is popped.
    const Ref<UITraitInfoPanel> window = PushPanel<UITraitInfoPanel>();
    StepSeconds(1);
    EXPECT_EQ(stack.GetLastPanel(), window.Get());
    PopPanel();
    StepSeconds(1);
    EXPECT_EQ(stack.GetLastPanel(), popup.Get());
    // Being pushed aside is no dismissal, so the entry is still queued and starts from its first
    // view.
    EXPECT_EQ(popup->QueuedCount(), 1);
    EXPECT_EQ(WordsOf("_unLockText"), "Mystic Power is now open");
}

// Each of the town's buildings opens by a rule of its own; without its row its opening closed unseen.
TEST_F(UIContentsOpenPopupTest, EachOfTheTownsBuildingsIsAnnouncedWithItsNameAndPicture) {
    const struct {
        ContentsOpenType type;
        const char* unlocked;
        const char* picture;
    } cases[] = {
        {DEMONTOWN_LUMBERMILL, "Lumber Mill is now open", "qx_ui_icon_building_1"},
        {DEMONTOWN_MINE, "Mine is now open", "qx_ui_icon_building_0"},
        {DEMONTOWN_LABORATORY, "Laboratory is now open", "qx_ui_icon_building_5"},
        {DEMONTOWN_MAGICLABORATORY, "Magic Laboratory is now open", "qx_ui_icon_building_4"},
        {DEMONTOWN_LABYRINTH, "Labyrinth is now open", "qx_ui_icon_building_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        ContentsOpenScreens::ShowContentsOpenPopup(Entries({c.type}), {});
        Step();
        ASSERT_EQ(UIManagedPanel::Get<UIContentsOpenPopup>()->QueuedCount(), 1);
        EXPECT_EQ(WordsOf("_unLockText"), c.unlocked);
        // The info text is checked for presence alone; the name and the picture are what tell the
        // buildings apart.
        EXPECT_THAT(WordsOf("_infoText"), Not(IsEmpty()));
        const std::vector<Image*> images = Shown("_centerIconRect").GetComponentsInChildren<Image>();
        EXPECT_TRUE(std::ranges::any_of(
            images, [&](const Image* image) { return image->GetSprite().Name() == c.picture; }));
        // The back key needs no button to fly to, so the queue is empty again for the next
        // building.
        PressBack();
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    }
}

}  // namespace
}  // namespace ember
