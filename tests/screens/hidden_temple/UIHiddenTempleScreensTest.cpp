/*
 * Checks the hidden temple's screens from tap to server answer: the paged panel, an altar's detail
 * popup and the picker of orbs. The fixture loads small tables and two orbs; the tests then set
 * altar levels with Reach, open a screen and read back texts, sprites and notices by node name.
 * Levels, chosen orbs and the current slot are static state of HiddenTemple and Orb, shared by
 * screens and tests, so levels and orbs are read in before a screen opens on them. An offering
 * goes from Choose through the upgrade button and the confirm popup to an answer staged on the
 * network beforehand.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/input/InputManager.h"
#include "core/states/StateChanges.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/hidden_temple/HiddenTempleSlots.h"
#include "screens/hidden_temple/UIHiddenTempleDetailPopup.h"
#include "screens/hidden_temple/UIHiddenTempleOrbInventoryPopup.h"
#include "screens/hidden_temple/UIHiddenTemplePanel.h"
#include "screens/hidden_temple/ViewHiddenTempleAltar.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

using Player::HiddenTemple;
using Player::Orb;

constexpr const char* REGISTER_URL = "/hidden-temple/7/register/";
constexpr const char* ORB_LIST_URL = "/orb/7/";
/// Two orbs of the same kind, neither set nor locked.
constexpr const char* ORB_LIST = R"({"orbList":[
    {"orbPkId":1,"orbId":0,"equippedObjectType":-1,"setEffectId":-1},
    {"orbPkId":2,"orbId":0,"equippedObjectType":-1,"setEffectId":-1}]})";

/// Page 0 holds altar 0 (ten one-orb levels) and altar 1 (one level of two orbs); page 1 opens at 80% of
/// page 0 and page 2 is beyond any share.
class UIHiddenTempleScreensTest : public SessionTest {
protected:
    // The default member initialisers run before this body, so the tables and the user manager
    // exist by the time the orbs and altars are read in.
    UIHiddenTempleScreensTest() {
        MakePopupManagers();
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(ORB_LIST));
        Reach(0);
    }

    // The single orb kind has grade 1 and type 0, just what both level rows ask for, so either orb
    // of ORB_LIST fits any slot. The length of altarLevelIds is the number of levels: altar 0
    // repeats level row 0 ten times. Pages 1 and 2 share altar 2, so they differ in the share that
    // opens them.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables(
        {.shared = {
             {"orbData", R"([{"id": 0, "grade": 1, "orbType": 0, "maxEnchantLevel": 3, "mainEffect": "ADD_HP",
                          "mainEffectValues": [1, 2, 3, 4]}])"},
             {"hiddenTempleWrapperData",
              R"([{"id": 0, "nameLmk": 943050, "descLmk": 943052, "altarIds": [0, 1]},
                                        {"id": 1, "nameLmk": 943051, "descLmk": 943053, "altarIds": [2],
                                         "unlockPreWrapperProgress": 0.8},
                                        {"id": 2, "nameLmk": 943051, "descLmk": 943053, "altarIds": [2],
                                         "unlockPreWrapperProgress": 1.5}])"},
             {"hiddenTempleData", R"([{"id": 0, "nameLmk": 943040, "resName": "hidden_temple_altar_0",
                                  "altarLevelIds": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]},
                                 {"id": 1, "nameLmk": 943041, "resName": "hidden_temple_altar_1",
                                  "altarLevelIds": [1]},
                                 {"id": 2, "nameLmk": 943042, "resName": "hidden_temple_altar_2",
                                  "altarLevelIds": [0]}])"},
             {"hiddenTempleLevelData", R"([{"id": 0, "effectType": "MOD_ORB_POWER", "effectValue": 1,
                                       "upgradeOrbGrades": [1], "upgradeOrbTypes": [0], "upgradeOrbLevels": [0],
                                       "orbSetIds": [-1]},
                                      {"id": 1, "effectType": "MOD_ORB_HP", "effectValue": 2,
                                       "upgradeOrbGrades": [1, 1], "upgradeOrbTypes": [0, 0],
                                       "upgradeOrbLevels": [0, 0], "orbSetIds": [-1, -1]}])"},
         }});

    /// Altar 0 at `levels` of its ten, altar 1 at none: page 0 is then at levels / 11.
    static void Reach(int levels) {
        // Doubled braces stand for literal ones in the format, so Reach(8) reads in an
        // altarUpgradeCount of 8 for altarId 0. Altar 1 is left out of the answer, which counts as
        // no level reached.
        HiddenTemple::Init(Json::Parse<vantel::ResponseGetMyHiddenTemple>(
            Format(R"({{"hiddenTemples":[{{"altarId":0,"altarUpgradeCount":{0}}}]}})", levels)));
    }

    UIHiddenTemplePanel& OpenPanel() {
        UIHiddenTemplePanel& panel = *UIManagedPanel::Get<UIHiddenTemplePanel>();
        panel.Open();
        Step();
        return panel;
    }

    // The index is the altar's place in the page's list {0, 1}, which the arrows use to find its
    // neighbours. It has to agree with altarId; on this page the two numbers are equal.
    UIHiddenTempleDetailPopup& OpenAltar(int altarId, int index) {
        UIHiddenTempleDetailPopup& popup = *UIManagedPanel::Get<UIHiddenTempleDetailPopup>();
        popup.Open(HiddenTemple::AltarCaches->At(altarId), index, {0, 1}, true);
        Step();
        return popup;
    }

    // SetUpgradeSlot takes no slot argument, so the shared current index must be set first;
    // otherwise the orb would land in whichever slot was current before. The orb is named by its
    // place in the owned list, not by its orbPkId: index 0 is orb 1.
    static void Choose(int slot, int orbIndex) {
        *HiddenTemple::CurrentUpgradeSlotIndex = slot;
        HiddenTemple::SetUpgradeSlot(Orb::ObtainOrbs->at(static_cast<size_t>(orbIndex)), -1);
    }

    // The first step lets the confirm popup appear before it is looked up. The last one found is
    // taken as the newest, its "first" button is tapped, and the half second lets the staged
    // answers for the offering and the orb list arrive.
    void ConfirmAndWait() {
        Step();
        Node* first = Node::FindComponents<UIConfirmPopup>().back()->GetNode().FindDescendant("first");
        Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
        StepSeconds(0.5);
    }

    // Searches below the first Screen found, so one must already exist, and the name must be among
    // its descendants.
    template <class Screen>
    static Node& Find(std::string_view name) {
        Node* node = Node::FindComponents<Screen>().front()->GetNode().FindDescendant(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }

    // The result depends on the Screen parameter, so the language needs the word "template" before
    // GetComponent<Text>.
    template <class Screen>
    static std::string Words(std::string_view name) {
        return Find<Screen>(name).template GetComponent<Text>()->PlainText();
    }

    // Taps the middle of the node through the input system instead of calling its handler, so the
    // button's wiring and the index it passes are tested too. The step lets the tap be handled.
    template <class Screen>
    void Press(std::string_view name) {
        Input::InjectTap(RectTransform::Of(Find<Screen>(name)).WorldRect().Center());
        Step();
    }

    // An arrow that can't lead further is told by its sprite: "button_off" instead of
    // "button_round".
    static std::string ArrowLook(std::string_view name) {
        return Find<UIHiddenTempleDetailPopup>(name).GetComponent<Image>()->GetSprite().Name();
    }

    // Counts the row's children by their own active flag, so a hidden parent would not lower the
    // number.
    static int LitFires(const char* row) {
        int lit = 0;
        Node& view = Node::FindComponents<UIHiddenTempleDetailPopup>().front()->GetNode();
        for (Node* fire : view.FindDescendant(row)->Children()) {
            lit += fire->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

// Walks the pages by relative steps: ChangeTab adds to the current page, and a step past the end
// stops at the last one. A closed page can be looked at, but it hides its name and isn't stored as
// the page to return to.
TEST_F(UIHiddenTempleScreensTest, APageOpensAtItsShareOfThePreviousPageAndOnlyAnOpenPageIsRemembered) {
    struct Case {
        int levels;
        bool secondLocked;
    };
    // 8 of 11 levels is 72%, 9 of 11 is 81%.
    for (const Case c : {Case{8, true}, Case{9, false}}) {
        Reach(c.levels);
        EXPECT_EQ((*HiddenTemple::WrapperCaches)[1]->GetIsLocked(), c.secondLocked) << c.levels;
    }
    // 8 / 11 is 0.727, below the 0.8 that page 1 needs, and the progress text drops the fraction
    // to show 72%.
    Reach(8);
    UIHiddenTemplePanel& panel = OpenPanel();
    EXPECT_EQ(Words<UIHiddenTemplePanel>("_textProgress"), "Awakened 72%");
    EXPECT_EQ(Node::FindComponents<ViewHiddenTempleAltar>().size(), 2u);
    panel.ChangeTab(1);
    EXPECT_EQ(Words<UIHiddenTemplePanel>("titleText"), "????");
    // The closed page has one altar, and no view keeps an altar of the page before.
    EXPECT_EQ(Node::FindComponents<ViewHiddenTempleAltar>().size(), 1u);
    Node& closed = Node::FindComponents<ViewHiddenTempleAltar>().front()->GetNode();
    EXPECT_TRUE(closed.FindDescendant("ImageBlcok")->ActiveSelf());
    EXPECT_FALSE(closed.GetComponent<Control>()->Interactable());
    EXPECT_EQ(Words<UIHiddenTemplePanel>("_textWrapperDescription"),
              "Opens once The Outer Sanctum is 80% awake.");
    // Page 1 is on show but closed, so the remembered page is still 0.
    EXPECT_EQ(user.Flags().GetHiddenTemplePage(), 0);
    panel.ChangeTab(1);
    // Beyond a whole page the share names nothing.
    EXPECT_EQ(Words<UIHiddenTemplePanel>("_textWrapperDescription"), "????");
    // Five steps on from page 2 would be page 7; the panel stays on page 2.
    panel.ChangeTab(5);
    EXPECT_EQ(panel.CurrentPage(), 2);
    Press<UIHiddenTemplePanel>("_buttonRight");
    EXPECT_EQ(LastNotice(), "This region is locked.");
    EXPECT_EQ(panel.CurrentPage(), 2);

    // 9 / 11 is 0.818, so page 1 is open when the panel steps back from page 2, and this time the
    // visit is stored.
    Reach(9);
    panel.ChangeTab(-1);
    EXPECT_TRUE(
        Node::FindComponents<ViewHiddenTempleAltar>().front()->GetComponent<Control>()->Interactable());
    EXPECT_EQ(user.Flags().GetHiddenTemplePage(), 1);
    panel.ChangeTab(-1);
    OpenPanel();
    EXPECT_EQ(panel.CurrentPage(), 0);
}

// A fifth of altar 0 is two levels. The expected counts fit a left row that rounds up and a right
// row that rounds down: 3 levels are one and a half fifths, so 2 fires burn on the left and 1 on
// the right. At 10 levels both rows are full.
TEST_F(UIHiddenTempleScreensTest, TheFiresLightByFifthsOfTheLevelsReached) {
    struct Case {
        int levels;
        int left;
        int right;
        /// The big fire's colour: the first step up to the first fifth, the last at the top.
        const char* colour;
    };
    for (const Case c : {Case{0, 0, 0, "FF9A5AFF"}, Case{1, 1, 0, "FF9A5AFF"}, Case{3, 2, 1, "FFC24AFF"},
                         Case{10, 5, 5, "C78AFFFF"}}) {
        // The levels are read in before the opening because OpenAltar hands the popup the altar
        // cache as it is at that moment.
        Reach(c.levels);
        OpenAltar(0, 0);
        EXPECT_EQ(LitFires("ImageLeftLevelFires"), c.left) << c.levels;
        EXPECT_EQ(LitFires("ImageRightLevelFires"), c.right) << c.levels;
        EXPECT_EQ(
            Find<UIHiddenTempleDetailPopup>("ImageMainFire").GetComponent<Image>()->GetColor().ToHexRgba(),
            c.colour)
            << c.levels;
        // The blocking image covers an altar at level 0 and is gone from the first level on.
        EXPECT_EQ(Node::FindComponents<UIHiddenTempleDetailPopup>()
                      .front()
                      ->GetNode()
                      .FindDescendant("ImageBlcok")
                      ->ActiveSelf(),
                  c.levels == 0);
    }
}

// Altar 1 asks for two orbs. The test takes it through an incomplete offering, a refused one and
// an accepted one, and then checks that a full altar takes no more.
TEST_F(UIHiddenTempleScreensTest, AnOfferingNeedsEveryOrbAndOnlyTheServersYesRaisesTheAltar) {
    UIHiddenTempleDetailPopup& popup = OpenAltar(1, 1);
    // Slot 1 is filled and slot 0 left empty, so the offering is still one orb short.
    Choose(1, 0);
    Press<UIHiddenTempleDetailPopup>("_buttonUpgrade");
    EXPECT_EQ(LastNotice(), "Choose every orb that this level asks for first.");
    popup.OnClickRight(1);
    EXPECT_EQ(LastNotice(), "This is the last altar of the page.");

    // Only the chosen orb has the cross that takes it out.
    const std::vector<ViewHiddenTempleOrbSlot*> orbSlots = Node::FindComponents<ViewHiddenTempleOrbSlot>();
    ASSERT_EQ(orbSlots.size(), 2u);
    EXPECT_FALSE(orbSlots[0]->GetNode().FindDescendant("_goUnSelected")->ActiveSelf());
    EXPECT_TRUE(orbSlots[1]->GetNode().FindDescendant("_goUnSelected")->ActiveSelf());
    Choose(0, 1);
    // A non-zero successCode is a refusal. The orb list is staged as well, because it is read
    // again after an offering whether or not that went through.
    network->Answer(REGISTER_URL, R"({"successCode":3})");
    network->Answer(ORB_LIST_URL, ORB_LIST);
    Press<UIHiddenTempleDetailPopup>("_buttonUpgrade");
    ConfirmAndWait();
    EXPECT_EQ(HiddenTemple::AltarCaches->At(1)->UpgradeCount(), 0);
    EXPECT_TRUE(HiddenTemple::CanUpgradeArtifact()) << "the choice is kept to offer again";
    // The wait for the answer must not leave the input locked after a refusal, or the player could
    // not try again.
    EXPECT_FALSE(InputManager::IsLocked());

    // The first offering had orb 2 in slot 0 and orb 1 in slot 1. Swapping them shows that the ids
    // are sent in slot order, giving [1,2].
    Choose(0, 0);
    Choose(1, 1);
    // An answer without a successCode counts as a yes. The empty list stands for both orbs being
    // used up.
    network->Answer(REGISTER_URL, "{}");
    network->Answer(ORB_LIST_URL, R"({"orbList":[]})");
    Press<UIHiddenTempleDetailPopup>("_buttonUpgrade");
    ConfirmAndWait();
    // Two requests are the refused and the accepted offering; the incomplete one was stopped
    // before anything was sent.
    ASSERT_EQ(network->Sent(REGISTER_URL).size(), 2u);
    EXPECT_THAT(network->Sent(REGISTER_URL).back().body, testing::HasSubstr(R"("orbPkIds":[1,2])"));
    EXPECT_EQ(HiddenTemple::AltarCaches->At(1)->UpgradeCount(), 1);
    // The level's effect reaches the character's totals.
    EXPECT_EQ(user.TotalStats().GetTotalStatForUI(StatType::MOD_ORB_HP), 2);
    EXPECT_EQ(Words<UIHiddenTempleDetailPopup>("titleText"), "Altar of the Heart(1/1)");
    Press<UIHiddenTempleDetailPopup>("_buttonUpgrade");
    EXPECT_EQ(LastNotice(), "This altar is fully awake.");
    // A full altar opens on its last level.
    EXPECT_EQ(OpenAltar(1, 1).SelectLevel(), 0);
    Reach(10);
    EXPECT_EQ(OpenAltar(0, 0).SelectLevel(), 9);
}

// After a refusal the orb list is read again and the chosen orb looked up in it by orbPkId. It
// stays chosen if it is still free; the other cases have it locked, equipped, or gone. In the last
// one orb 2 is of the same kind, but it does not take orb 1's place.
TEST_F(UIHiddenTempleScreensTest, ARefusedOfferingSaysSoAndKeepsTheOrbsThatTheNewListStillOffers) {
    const struct {
        const char* orbList;
        bool kept;
    } cases[] = {
        {ORB_LIST, true},
        {R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":-1,"isLocked":true}]})", false},
        {R"({"orbList":[{"orbPkId":1,"orbId":0,"equippedObjectType":0,"equippedObjectId":1}]})", false},
        {R"({"orbList":[{"orbPkId":2,"orbId":0,"equippedObjectType":-1}]})", false},
    };
    // Each pass starts from the full list again, since the pass before replaced it with its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orbList);
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(ORB_LIST));
        OpenAltar(0, 0);
        Choose(0, 0);
        network->Answer(REGISTER_URL, R"({"successCode":3})");
        network->Answer(ORB_LIST_URL, c.orbList);
        Press<UIHiddenTempleDetailPopup>("_buttonUpgrade");
        ConfirmAndWait();
        EXPECT_EQ(HiddenTemple::AltarCaches->At(0)->UpgradeCount(), 0);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        // The new list holds new caches: the slot holds the orb as the list now has it, or is empty.
        const std::shared_ptr<Player::OrbCache> chosen = HiddenTemple::GetUpgradeSlot(0);
        EXPECT_EQ(chosen != nullptr, c.kept);
        // Comparing the pointers shows that the slot holds the very cache of the new list; an
        // equal orb from the old list would fail here.
        if (chosen) {
            EXPECT_EQ(chosen, Orb::FindOwned(1));
        }
        EXPECT_EQ(HiddenTemple::CanUpgradeArtifact(), c.kept);
        // Closing the popup drops the chosen orbs, so the next case starts with an empty slot.
        UIManagedPanel::Get<UIHiddenTempleDetailPopup>()->OnBackBtnClick();
        Step();
    }
}

// With two levels reached, the next one is index 2 and the popup opens on it. Choosing level 0,
// already reached, must make its orb slot dead to taps: the current slot index stays at -1.
TEST_F(UIHiddenTempleScreensTest, AnotherLevelThanTheNextLocksItsOrbsAndTheArrowsStopAtThePageEnds) {
    Reach(2);
    UIHiddenTempleDetailPopup& popup = OpenAltar(0, 0);
    EXPECT_EQ(popup.SelectLevel(), 2);
    popup.OnClickLevel(0);
    Press<UIHiddenTempleDetailPopup>("ButtonSelected");
    EXPECT_EQ(*HiddenTemple::CurrentUpgradeSlotIndex, -1);
    popup.OnClickLeft(0);
    EXPECT_EQ(LastNotice(), "This is the first altar of the page.");
    // The listener object is the key under which the callback is registered. The callback writes
    // to a local counter, so it is taken off again before the test ends.
    Object listener;
    int stackChanges = 0;
    UIPanelStackManager::Instance().RegistListener(&listener, [&] { ++stackChanges; });
    popup.OnClickRight(0);
    EXPECT_EQ(popup.Altar()->Id(), 1);
    // The arrows turn the page in place, and the last altar's right arrow looks off.
    EXPECT_EQ(stackChanges, 0);
    EXPECT_EQ(ArrowLook("_buttonLeft"), "button_round");
    EXPECT_EQ(ArrowLook("_buttonRight"), "button_off");
    // The arrows go on from the altar now shown, the last of the page.
    Press<UIHiddenTempleDetailPopup>("_buttonRight");
    EXPECT_EQ(LastNotice(), "This is the last altar of the page.");
    UIPanelStackManager::Instance().UnregistListener(&listener);
    // One row for its one level.
    EXPECT_EQ(Node::FindComponents<ViewHiddenTempleEffectSlot>().size(), 1u);
    EXPECT_EQ(Words<UIHiddenTempleDetailPopup>("_textGrade"), "Level 1");
    // Leaving the popup clears the chosen orbs, so they can't carry over to another altar.
    popup.OnBackBtnClick();
    EXPECT_TRUE(HiddenTemple::SelectedOrb->empty());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(popup));
}

// Preparing the animation must find its clip, which gives the length, yet leave the Animator
// disabled so that nothing moves until it is played.
TEST_F(UIHiddenTempleScreensTest, TheAltarsUpgradeAnimationHasItsClipAndWaitsUntilItIsPlayed) {
    UIHiddenTempleDetailPopup& popup = OpenAltar(0, 0);
    EXPECT_EQ(ArrowLook("_buttonLeft"), "button_off");
    ViewHiddenTempleAltar& altar = *Node::FindComponents<ViewHiddenTempleAltar>().front();
    altar.InitializeUpgradeAnimation();
    EXPECT_FLOAT_EQ(altar.GetUpgradeAnimationLength(), 0.9f);
    const Animator& animator = *Find<UIHiddenTempleDetailPopup>("TweenScale").GetComponent<Animator>();
    EXPECT_FALSE(animator.Enabled());
    popup.OnBackBtnClick();
}

// Hands ExpectFollowsTheState a way to open a screen and a change to make beneath it, so that the
// open screen can be compared with a freshly opened one.
TEST_F(UIHiddenTempleScreensTest, TheOpenScreensShowWhatAFreshOpeningWouldAfterAnyChange) {
    // Each is read from an answer, which counts the change.
    const auto reach = [](int levels) {
        // The level is captured by value, because the inner function is called long after the call
        // that made it has returned.
        return [levels] {
            Reach(levels);
            StateChanges::Note();
        };
    };
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    // The lambdas spell out their reference return type; without it the panel would be returned by
    // value.
    const Case cases[] = {
        {"the temple, as an altar is raised", [&]() -> UIManagedPanel& { return OpenPanel(); }, reach(5)},
        {"the orbs of a place, as one drops",
         [&]() -> UIManagedPanel& {
             Ref<UIHiddenTempleOrbInventoryPopup> picker =
                 UIManagedPanel::Get<UIHiddenTempleOrbInventoryPopup>();
             picker->Open(HiddenTemple::AltarCaches->At(0)->GetLevelCache(0), 0);
             return *picker;
         },
         [] {
             Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
                 {"orbPkId":1,"orbId":0,"equippedObjectType":-1,"setEffectId":-1},
                 {"orbPkId":2,"orbId":0,"equippedObjectType":-1,"setEffectId":-1},
                 {"orbPkId":3,"orbId":0,"equippedObjectType":-1,"setEffectId":-1}]})"));
             // Reading the list in with Init doesn't count as a change by itself here, so it is
             // noted by hand for the open picker to refresh.
             StateChanges::Note();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(*this, c.open, c.change);
    }
}

// Level 2 is picked by hand while the altar is at 0 of 10. When the altar moves to 4, the title
// must follow, but the selection must not jump to the next level, index 4.
TEST_F(UIHiddenTempleScreensTest, AnOpenAltarShowsItsNewLevelAndKeepsTheLevelChosen) {
    UIHiddenTempleDetailPopup& popup = OpenAltar(0, 0);
    popup.OnClickLevel(2);
    Step();
    const std::string chosen = Words<UIHiddenTempleDetailPopup>("titleText");
    // As the answer of an offering made from another opening reads the altars in.
    Reach(4);
    StateChanges::Note();
    Step();
    EXPECT_NE(Words<UIHiddenTempleDetailPopup>("titleText"), chosen);
    EXPECT_THAT(Words<UIHiddenTempleDetailPopup>("titleText"), testing::HasSubstr("(4/10)"));
    EXPECT_EQ(popup.SelectLevel(), 2);
}

}  // namespace
}  // namespace ember
