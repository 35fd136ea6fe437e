/*
 * Drives the soul inventory panel and the popups reached from it as a player would, by opening,
 * tapping and stepping frames, then reads back ids, visible nodes and texts. The fixture loads the
 * shared tables and a small soul list, and its helpers turn positions on the canvas into cards,
 * buttons and taps. Server traffic goes through a fake network: a test registers the answer for an
 * address first, acts, lets time pass, and then counts or reads what was sent. Panels and player
 * state are reached through static accessors, so a test sets its locks, options, looks or orbs
 * before opening the view that reads them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/actors/GameActor.h"
#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/json/Json.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/orbs/UIOrbEffectInfoPopup.h"
#include "screens/orbs/UIOrbInventoryPopup.h"
#include "screens/orbs/UIOrbSetInfoPopup.h"
#include "screens/orbs/ViewOrbSetIcon.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/UIDemonPowerLevelInfoPopup.h"
#include "screens/soul/UISoulInfoPopup.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Tab = UISoulInventoryPanel::TabType;

// Used both to register the fake server's answer and to look up the requests sent, so the two
// cannot drift apart.
constexpr const char* LOOK_URL = "/character-look/";
// The four ids stand for four states in SOULS: 6 has no record there, 2 is equipped at level 0
// with one copy, 3 is at level 4 with nine copies, and 1 is at level 1 with no copies left.
// Changing a record there changes what the tests below prove.
constexpr int TOP_SOUL = 6;
constexpr int HELD_SOUL = 2;
constexpr int MAXED_SOUL = 3;
constexpr int SHORT_SOUL = 1;
constexpr const char* UPGRADE_URL = "/soul/7/upgrade";
constexpr const char* EQUIP_URL = "/soul/7/equip";

/// Souls of three grades; the player holds two, one at its last level with copies to spare.
constexpr const char* SOULS = R"({"souls":[{"soulId":2,"level":0,"count":1},{"soulId":3,"level":4,"count":9},
                                            {"soulId":1,"level":1,"count":0}],
                                  "equippedSoul":{"soulId":2,"level":0}})";

// Shared setup and screen-reading helpers. The helpers look at what is active on the canvas
// instead of asking the panel, so a card or button that exists but is hidden does not count as
// shown.
class UISoulInventoryPanelTest : public SessionTest {
protected:
    // The shared tables come first because the player models are built on them. Wings and egos
    // start empty, so a test that needs one held must call Init again, as the preview test does.
    // The closing Step lets one frame run before a test opens anything.
    UISoulInventoryPanelTest() {
        shared = UseShippedTables();
        MakePopupManagers();
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        Player::Wing::Init({}, {});
        Player::Ego::Init({}, {});
        Step();
    }

    // Half a second is stepped so that the panel has settled before cards are measured or tapped.
    // The test may call this again after closing the panel.
    UISoulInventoryPanel& Open() {
        Ref<UISoulInventoryPanel> panel = UIManagedPanel::Get<UISoulInventoryPanel>();
        panel->Open();
        StepSeconds(0.5);
        return *panel;
    }

    // Gives the order in which the panel lists its souls, which the row lookups in HasRedDot and
    // Info depend on.
    static std::vector<int> SoulIds(const UISoulInventoryPanel& panel) {
        std::vector<int> ids;
        for (const auto& cache : panel.SoulCaches()) {
            ids.push_back(cache->Id());
        }
        return ids;
    }

    /// The cards in view, in reading order: top row first, then from the left.
    static std::vector<ViewSoulSlot*> Cards() {
        std::vector<ViewSoulSlot*> cards;
        for (ViewSoulSlot* card : UICanvas::Instance().GetNode().GetComponentsInChildren<ViewSoulSlot>()) {
            // Inactive cards are skipped, since cards of a page not in view would shift the rows
            // that callers index.
            if (card->GetNode().ActiveInHierarchy()) {
                cards.push_back(card);
            }
        }
        // A larger y is higher on the screen, so it sorts first; x decides between cards whose
        // centres have exactly the same y. Centres at (10, 50), (90, 50) and (10, 20) come out in
        // that order.
        std::ranges::stable_sort(cards, [](ViewSoulSlot* a, ViewSoulSlot* b) {
            const Vector2 pa = CenterOf(a->GetNode());
            const Vector2 pb = CenterOf(b->GetNode());
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return cards;
    }

    static Vector2 CenterOf(Node& node) { return RectTransform::Of(node).WorldRect().Center(); }

    /// Whether the card of that row shows its red dot.
    static bool HasRedDot(const UISoulInventoryPanel& panel, int soulId) {
        // Maps the id to its place in the panel's list and takes the card at the same place on the
        // screen, so the soul tab must be in view and scrolled to its start. With the list 3, 2,
        // 1, 6, 5, 4, soul 2 is at index 1, the second card. An id not in the list gives an index
        // past the end, and at() throws if there is no such card.
        const std::vector<int> ids = SoulIds(panel);
        const auto row = static_cast<size_t>(std::ranges::find(ids, soulId) - ids.begin());
        return Ref(Cards().at(row)->GetNode().GetComponentInChildren<UIReddot>())->IsRedDotOn();
    }

    // The tap is injected as a screen position, not as a call on the node, so the node must be
    // laid out and in view. The half second gives the tap, its handler and a fake server answer
    // time to run.
    void TapAt(Node& node) {
        Input::InjectTap(CenterOf(node));
        StepSeconds(0.5);
    }

    /// The second look card is the one that hides the soul.
    void ChooseNoLook() { TapAt(Cards().at(1)->GetNode()); }

    // Steps one frame first, so that a confirm popup asked for just before is up when it is
    // searched. In the unsaved looks question, "first" saves and "second" leaves without saving.
    void Answer(std::string_view button) {
        Step();
        for (RectTransform* rect : UIConfirmPopupManager::GetNowConfirmPopup()
                                       ->GetNode()
                                       .GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == button) {
                TapAt(rect->GetNode());
                // Leaves at once, because the tap may have closed the popup whose nodes the loop
                // is walking.
                return;
            }
        }
        ADD_FAILURE() << "No button " << button;
    }

    /// The first node of that name in view.
    static Node& Shown(std::string_view name) {
        for (RectTransform* rect : UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == name && rect->GetNode().ActiveInHierarchy()) {
                return rect->GetNode();
            }
        }
        // Throws instead of returning null, so callers can tap the result directly and a missing
        // button fails the test with its name.
        throw InvalidOperationError(Format("No node called {0} is shown", name));
    }

    /// Whether a node of that name is in view.
    static bool IsShown(std::string_view name) { return IsShownBelow(UICanvas::Instance().GetNode(), name); }

    // Matches by exact name and needs the node active along with its parents. Giving a card or
    // socket as the top tells apart parts that have the same name in each of them.
    static bool IsShownBelow(const Node& top, std::string_view name) {
        const auto rects = top.GetComponentsInChildren<RectTransform>();
        return std::ranges::any_of(rects, [&](const RectTransform* rect) {
            return rect->GetNode().Name() == name && rect->GetNode().ActiveInHierarchy();
        });
    }

    // Searches the Text components of the scene, not just the canvas, and compares the whole plain
    // text, so a sentence that merely contains the words does not match.
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    /// The info popup of a soul, browsing the panel's list from its place in it.
    UISoulInfoPopup& Info(const UISoulInventoryPanel& panel, int soulId) {
        // The popup gets the panel's list along with the soul's index in it, which is what its
        // arrows step through. The id must be in the list: otherwise the index equals the list's
        // size.
        const std::vector<int> ids = SoulIds(panel);
        const int index = static_cast<int>(std::ranges::find(ids, soulId) - ids.begin());
        Player::SoulCache& cache = Player::Soul::GetSoulCache(soulId);
        Ref<UISoulInfoPopup> popup = UIManagedPanel::Get<UISoulInfoPopup>();
        popup->Open(cache, cache.IsHeld(), index, panel.SoulCaches());
        StepSeconds(0.5);
        return *popup;
    }

    // Counts icons that are active, since the popup may keep icon nodes that it hides for orbs
    // without a set.
    static long SetIconsShown(const UISoulInfoPopup& popup) {
        return std::ranges::count_if(
            popup.GetNode().GetComponentsInChildren<ViewOrbSetIcon>(),
            [](const ViewOrbSetIcon* set) { return set->GetNode().ActiveInHierarchy(); });
    }

    // Tests that alter a table row copy it first and hand over the copy, as the lock test does.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    // Member initializers run before the constructor body, so the manager already exists when the
    // player models are set up there.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UISoulInventoryPanelTest, SoulsShowHeldFirstThenByGradeAndTheMaxedOneHasNoUpgradeMark) {
    // Red dots depend on this option, so it is turned on before the panel opens.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    UISoulInventoryPanel& panel = Open();
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    // The three souls with a record come first as 3, 2, 1, then those without one as 6, 5, 4. Soul
    // 1 stays in the first group although its count is 0.
    EXPECT_THAT(SoulIds(panel), ElementsAre(MAXED_SOUL, HELD_SOUL, SHORT_SOUL, TOP_SOUL, 5, 4));
    EXPECT_TRUE(HasRedDot(panel, HELD_SOUL));
    // Nine copies are not enough for a mark here, because level 4 is the last; soul 2 gets one
    // with a single copy at level 0.
    EXPECT_FALSE(HasRedDot(panel, MAXED_SOUL));
    EXPECT_FALSE(HasRedDot(panel, TOP_SOUL));
}

TEST_F(UISoulInventoryPanelTest, ALockedWingTabKeepsTheSoulTabAndTheNoneTabIsRefused) {
    // A copy of the shared row, so setting the wing lock leaves the loaded tables as they were. It
    // is handed over before the panel opens.
    vantel::ContentsLock locks = *shared->contentsLock;
    locks.wing = true;
    user->Contents().SetContentsLockData(locks);
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::WING));
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    // NONE is a value of the tab enum but not a page, so choosing it must leave the current tab
    // alone.
    panel.OnTabBtnClick(static_cast<int>(Tab::NONE));
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    EXPECT_TRUE(IsTextShown("This region is locked."));
}

TEST_F(UISoulInventoryPanelTest, AChosenLookIsSavedBeforeTheTabChangesAndWornAfterTheServerAgrees) {
    // Registered before the save is triggered; successCode 0 is the server's agreement, and the
    // tests of a refusal answer 1.
    network->Answer(LOOK_URL, R"({"successCode":0})");
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    // CheckSave tells whether a choice is still unsaved, so merely entering the looks tab must not
    // set it.
    EXPECT_FALSE(panel.CheckSave());

    ChooseNoLook();
    EXPECT_TRUE(panel.CheckSave());
    // Choosing the tab already open must not raise the question, or the current tab would be in
    // doubt before the real change below.
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    EXPECT_EQ(panel.CurTabType(), Tab::APPEARANCE);

    panel.OnTabBtnClick(static_cast<int>(Tab::SOUL));
    Answer("first");
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    // One request proves that the save went out a single time; ASSERT stops here, since the checks
    // that follow mean nothing without it.
    ASSERT_EQ(network->Sent(LOOK_URL).size(), 1u);
    EXPECT_EQ(user->Companions().SoulApppearanceId(), UISoulInventoryPanel::NO_LOOK);
    EXPECT_TRUE(IsTextShown("The looks were saved."));
}

TEST_F(UISoulInventoryPanelTest, ARefusedSaveWearsNothingAndLeavingWithoutSavingDropsTheChoice) {
    network->Answer(LOOK_URL, R"({"successCode":1})");
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    // Saves directly, without leaving the tab, so no question is raised. The time stepped next
    // lets the refusal come back.
    panel.TrySaveAsync();
    StepSeconds(0.5);
    EXPECT_EQ(user->Companions().SoulApppearanceId(), UISoulInventoryPanel::DEFAULT_LOOK);
    // A refusal keeps the choice pending, so the question still appears when the tab is left
    // below.
    EXPECT_TRUE(panel.CheckSave());

    panel.OnTabBtnClick(static_cast<int>(Tab::SOUL));
    Answer("second");
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    // Still the one refused request from before: leaving without saving sends nothing.
    EXPECT_EQ(network->Sent(LOOK_URL).size(), 1u);
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    // Coming back starts with no choice, which shows that it was dropped and not just hidden.
    EXPECT_FALSE(panel.CheckSave());
}

// Unlike the direct save above, this save is part of changing the tab, so its refusal must also
// stop the change: the player stays on the looks page with the choice intact.
TEST_F(UISoulInventoryPanelTest, ARefusedSaveOnLeavingTheTabSaysSoAndKeepsTheChoiceToSaveAgain) {
    network->Answer(LOOK_URL, R"({"successCode":1})");
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    panel.OnTabBtnClick(static_cast<int>(Tab::SOUL));
    Answer("first");
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(LOOK_URL).size(), 1u);
    EXPECT_TRUE(IsTextShown("That did not go through. Please try again."));
    EXPECT_EQ(panel.CurTabType(), Tab::APPEARANCE);
    EXPECT_TRUE(panel.CheckSave());
}

TEST_F(UISoulInventoryPanelTest, TheCloseButtonAsksOnlyAboutUnsavedLooks) {
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    // Guards the two indexed reads below, which would run past the vector if the page had fewer
    // cards.
    ASSERT_GE(Cards().size(), 2u);
    // The first card is the default look and the second the empty one, the order that ChooseNoLook
    // relies on.
    EXPECT_TRUE(IsShownBelow(Cards()[0]->GetNode(), "_goDefault"));
    EXPECT_FALSE(IsShownBelow(Cards()[1]->GetNode(), "_goDefault"));
    EXPECT_TRUE(IsShownBelow(Cards()[1]->GetNode(), "_goEmpty"));
    // Nothing was chosen, so the panel closes without a question and the stack ends empty.
    TapAt(Shown("closeButton"));
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());

    // The result is not needed: the reference from the first opening goes on being used, which
    // counts on Get handing out the same panel.
    Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    TapAt(Shown("closeButton"));
    // The panel must stay on the stack while the question is up; the answer below is what closes
    // it.
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
    Answer("second");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// The same unsaved choice that makes the close button ask is made here, so the two tests together
// fix the difference between the button and the key.
TEST_F(UISoulInventoryPanelTest, TheBackKeyClosesWithoutAskingAboutUnsavedLooks) {
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    Input::InjectKey(Input::Key::Back);
    StepSeconds(0.5);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
}

TEST_F(UISoulInventoryPanelTest, TheInfoPopupBrowsesTheListAndStopsAtItsEnds) {
    UISoulInventoryPanel& panel = Open();
    UISoulInfoPopup& popup = Info(panel, MAXED_SOUL);
    // Soul 3 is at index 0, so a step to the left has nowhere to go and must leave the soul shown
    // unchanged.
    popup.OnClickLeft(popup.CurrentIndex());
    EXPECT_EQ(popup.ShownId(), MAXED_SOUL);
    EXPECT_TRUE(IsTextShown("This is the first soul."));

    // Three steps go from index 0 to 3, past souls 2 and 1, to soul 6, the first without a record.
    // It can be neither upgraded nor equipped.
    popup.OnClickRight(popup.CurrentIndex());
    popup.OnClickRight(popup.CurrentIndex());
    popup.OnClickRight(popup.CurrentIndex());
    EXPECT_EQ(popup.ShownId(), TOP_SOUL);
    EXPECT_FALSE(popup.IsOwnedShown());
    EXPECT_FALSE(IsShown("_buttonUpgrade"));
    EXPECT_FALSE(IsShown("_buttonEquip"));
    // One step back is soul 1, which is held but not equipped, so the equip button returns.
    popup.OnClickLeft(popup.CurrentIndex());
    EXPECT_TRUE(IsShown("_buttonEquip"));

    const int last = static_cast<int>(panel.SoulCaches().size()) - 1;
    // Six souls make the last index 5, so from index 2 this takes three steps. The click after the
    // loop is the one that tries to go past the end.
    for (int step = popup.CurrentIndex(); step < last; ++step) {
        popup.OnClickRight(popup.CurrentIndex());
    }
    popup.OnClickRight(popup.CurrentIndex());
    EXPECT_EQ(popup.CurrentIndex(), last);
    EXPECT_TRUE(IsTextShown("This is the last soul."));
}

// The arrows still answer a tap with why, but one that leads nowhere looks off.
TEST_F(UISoulInventoryPanelTest, TheInfoPopupsArrowsLookOffAtTheEndsOfTheList) {
    UISoulInventoryPanel& panel = Open();
    UISoulInfoPopup& popup = Info(panel, MAXED_SOUL);
    // Reads the sprite by name on each call, so it gives the arrow's look at that moment and can
    // be asked again after browsing.
    const auto sprite = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    const std::string live = "button_round";
    EXPECT_NE(sprite("leftBtn"), live);
    EXPECT_EQ(sprite("rightBtn"), live);

    const int last = static_cast<int>(panel.SoulCaches().size()) - 1;
    // Relies on each click moving one soul to the right; the loop ends when the last index is
    // reached.
    while (popup.CurrentIndex() < last) {
        popup.OnClickRight(popup.CurrentIndex());
    }
    EXPECT_EQ(sprite("leftBtn"), live);
    EXPECT_NE(sprite("rightBtn"), live);
}

TEST_F(UISoulInventoryPanelTest, ASoulThatExpeditionsRewardOpensItsExpeditionDetails) {
    UISoulInventoryPanel& panel = Open();
    // With the reward map empty no soul leads to an expedition, which gives the hidden button to
    // compare with before the map is built again.
    Player::Labyrinth::SoulExpeditionRewardBySoulIdMap->Clear();
    Info(panel, HELD_SOUL);
    EXPECT_FALSE(IsShown("_buttonExpeditionDetail"));

    Player::Labyrinth::InitSoulExpeditionReward();
    // The details need the soul's expedition state from the server, so the answer must be in place
    // before the button is tapped.
    network->Answer("/labyrinth/soul", R"({"souls":[{"soulId":2,"stamina":60,"maxStamina":7200}]})");
    Info(panel, HELD_SOUL);
    TapAt(Shown("_buttonExpeditionDetail"));
    EXPECT_TRUE(UIManagedPanel::Get<UIExpeditionInfoPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UISoulInventoryPanelTest, ThePanelsAndTheInfoPopupsOrbButtonsOpenTheSummaryOfTheOrbsWorn) {
    UISoulInventoryPanel& panel = Open();
    const Ref<UIOrbEffectInfoPopup> summary = UIManagedPanel::Get<UIOrbEffectInfoPopup>();
    TapAt(Shown("_buttonOrbStat"));
    EXPECT_TRUE(summary->GetNode().ActiveInHierarchy());
    // Hidden by hand so that the second check cannot pass on the summary left open by the first
    // button.
    summary->GetNode().SetActive(false);
    StepSeconds(0.5);

    Info(panel, HELD_SOUL);
    TapAt(Shown("_buttonOrb"));
    EXPECT_TRUE(summary->GetNode().ActiveInHierarchy());
}

TEST_F(UISoulInventoryPanelTest, AnUpgradeOrEquipThatCannotBeIsRefusedWithoutACall) {
    UISoulInventoryPanel& panel = Open();
    // Each soul meets a different reason: 3 is at its last level, 1 has no copies, and 2 is the
    // one equipped.
    Info(panel, MAXED_SOUL).OnClickUpgrade();
    EXPECT_TRUE(IsTextShown("This look is at its last level."));
    Info(panel, SHORT_SOUL).OnClickUpgrade();
    EXPECT_TRUE(IsTextShown("Not enough copies to grow it."));
    Info(panel, HELD_SOUL).OnClickEquip();
    EXPECT_TRUE(IsTextShown("It is worn already."));
    // Gives a request time to go out, so that the empty lists below are not just a matter of
    // checking too early.
    StepSeconds(0.5);
    EXPECT_TRUE(network->Sent(UPGRADE_URL).empty());
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
}

TEST_F(UISoulInventoryPanelTest, AnEquipOrLookThatTheServerRefusesSaysSo) {
    // Pairs a popup handler with the address it calls. Soul 1 is held but not equipped, so its
    // equip gets past the popup's own refusals and reaches the server.
    struct Case {
        int soul;
        void (UISoulInfoPopup::*tap)();
        const char* url;
    };
    UISoulInventoryPanel& panel = Open();
    for (const Case c : {Case{SHORT_SOUL, &UISoulInfoPopup::OnClickEquip, EQUIP_URL},
                         Case{HELD_SOUL, &UISoulInfoPopup::OnClickChangeLook, LOOK_URL}}) {
        // Each case has its own address, so the count of one below is not disturbed by the case
        // before it.
        network->Answer(c.url, R"({"successCode":1})");
        (Info(panel, c.soul).*c.tap)();
        StepSeconds(0.5);
        EXPECT_EQ(network->Sent(c.url).size(), 1u) << c.url;
        EXPECT_TRUE(IsTextShown("That did not go through. Please try again.")) << c.url;
    }
}

TEST_F(UISoulInventoryPanelTest, TheLookButtonOnTheShownLookGoesBackToTheDefaultAndKeepsTheOthers) {
    network->Answer(LOOK_URL, R"({"successCode":0})");
    // Soul 2 is made the look worn, so that tapping its look button undoes it. The wing gets the
    // no-look value to have something other than the default that must survive.
    user->Companions().UpdateLookSoulData(HELD_SOUL);
    user->Companions().UpdateLookWingData(UISoulInventoryPanel::NO_LOOK);
    UISoulInventoryPanel& panel = Open();
    Info(panel, HELD_SOUL).OnClickChangeLook();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(LOOK_URL).size(), 1u);
    // The request carries the three looks together. The soul goes back to the default, -2, the
    // wing keeps its -1, and the ego was never set and stays at -2.
    EXPECT_EQ(network->Sent(LOOK_URL)[0].body, R"({"soulId":-2,"wingId":-1,"egoId":-2})");
    EXPECT_EQ(user->Companions().SoulApppearanceId(), UISoulInventoryPanel::DEFAULT_LOOK);
}

TEST_F(UISoulInventoryPanelTest, TheLevelPopupStartsAtTheNextLevelAndRefusesToPagePastEitherEnd) {
    Ref<UIDemonPowerLevelInfoPopup> levels = UIManagedPanel::Get<UIDemonPowerLevelInfoPopup>();
    levels->Open(Player::Soul::GetSoulCache(TOP_SOUL), false);
    // A soul not held starts at level 0, its first row, which is also where paging left must stop.
    EXPECT_EQ(levels->CurLevel(), 0);
    levels->OnClickLeft(levels->CurLevel());
    EXPECT_EQ(levels->CurLevel(), 0);
    EXPECT_TRUE(IsTextShown("This is the first level."));

    levels->Open(Player::Soul::GetSoulCache(HELD_SOUL), true);
    // Held at level 0, so the popup opens on level 1, the next to reach.
    EXPECT_EQ(levels->CurLevel(), 1);

    levels->Open(Player::Soul::GetSoulCache(MAXED_SOUL), true);
    // Held at level 4, where there is no next level, so it opens on 4 and not on 5.
    EXPECT_EQ(levels->CurLevel(), 4);
    levels->OnClickRight(levels->CurLevel());
    EXPECT_EQ(levels->CurLevel(), 4);
    EXPECT_TRUE(IsTextShown("This is the last level."));
    levels->OnClickLeft(levels->CurLevel());
    EXPECT_EQ(levels->CurLevel(), 3);
}

// On the first row the present side has no description of its own, but the soul has its skill all the same.
TEST_F(UISoulInventoryPanelTest, TheLevelPopupNeverSaysThatASoulWithASkillHasNone) {
    // Makes sure that the table gives soul 6 a skill at its first level; without that, a missing
    // "no skill" text would prove nothing.
    ASSERT_NE(Player::Soul::SoulUpgradeIdMap->At(TOP_SOUL).front()->SoulSkillData(), nullptr);
    Ref<UIDemonPowerLevelInfoPopup> levels = UIManagedPanel::Get<UIDemonPowerLevelInfoPopup>();
    levels->Open(Player::Soul::GetSoulCache(TOP_SOUL), false);
    StepSeconds(0.3);
    EXPECT_FALSE(IsTextShown("It has no skill."));
}

TEST_F(UISoulInventoryPanelTest, AHeldSoulShowsItsOrbsInItsOpenSocketsWhichOpenThePicker) {
    // The soul at its last level has two sockets, the first holding an orb at +2 of set 1; the held soul
    // has an orb of no set.
    Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"enchantLevel":2,"equippedObjectType":0,"equippedObjectId":3,
         "equippedPositionIndex":0,"setEffectId":1,"exchangeableCount":0},
        {"orbPkId":2,"orbId":0,"equippedObjectType":0,"equippedObjectId":2,"equippedPositionIndex":0,
         "setEffectId":-1}]})"));
    UISoulInventoryPanel& panel = Open();
    const UISoulInfoPopup& popup = Info(panel, MAXED_SOUL);
    const std::vector<ViewOrbSlot*> sockets = popup.GetNode().GetComponentsInChildren<ViewOrbSlot>();
    // Three slots are laid out even though soul 3 has two open, the last being locked. The table
    // below has one entry for each and is indexed by the same count.
    ASSERT_EQ(sockets.size(), 3u);
    struct Socket {
        bool icon, plus, lock;
    };
    // In order: filled by the orb at position 0, open and empty, and locked.
    const Socket expected[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (size_t i = 0; i < sockets.size(); ++i) {
        const Node& socket = sockets[i]->GetNode();
        EXPECT_EQ(IsShownBelow(socket, "_goIcon"), expected[i].icon) << i;
        EXPECT_EQ(IsShownBelow(socket, "_goPlus"), expected[i].plus) << i;
        EXPECT_EQ(IsShownBelow(socket, "_goLock"), expected[i].lock) << i;
    }
    EXPECT_TRUE(IsTextShown("+2"));
    // This orb has an exchangeableCount of 0; the update further down gives it 2 and the trade
    // icon appears.
    EXPECT_FALSE(IsShownBelow(sockets[0]->GetNode(), "_goTradeIcon"));
    EXPECT_EQ(SetIconsShown(popup), 1);
    // Soul 2 does wear an orb, but its setEffectId is -1, so no set icon may show.
    EXPECT_EQ(SetIconsShown(Info(panel, HELD_SOUL)), 0);

    // The line above turned the popup to soul 2, so it is opened on soul 3 again before one of its
    // sockets is tapped. The slots collected earlier are still the ones in use.
    Info(panel, MAXED_SOUL);
    TapAt(sockets[1]->GetNode());
    EXPECT_TRUE(UIManagedPanel::Get<UIOrbInventoryPopup>()->GetNode().ActiveInHierarchy());
    // The orb that the picker sets in the second socket shows there from the next frame.
    Player::Orb::UpdateOrbList(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"equippedObjectType":0,"equippedObjectId":3,"equippedPositionIndex":1,
         "setEffectId":1,"exchangeableCount":2}]})")
                                   .orbList);
    // The orb list was changed directly, so the change is noted by hand; the open popup then
    // redraws on the next Step.
    StateChanges::Note();
    Step();
    EXPECT_TRUE(IsShownBelow(sockets[1]->GetNode(), "_goIcon"));
    EXPECT_TRUE(IsShownBelow(sockets[1]->GetNode(), "_goTradeIcon"));
    // It is the same orb, orbPkId 1, moved from position 0 to 1, so the first socket must be empty
    // again.
    EXPECT_FALSE(IsShownBelow(sockets[0]->GetNode(), "_goIcon"));
}

TEST_F(UISoulInventoryPanelTest, ASoulNotHeldShowsOnlyEmptySocketsThatDoNothing) {
    UISoulInventoryPanel& panel = Open();
    const UISoulInfoPopup& popup = Info(panel, TOP_SOUL);
    const std::vector<ViewOrbSlot*> sockets = popup.GetNode().GetComponentsInChildren<ViewOrbSlot>();
    ASSERT_FALSE(sockets.empty());
    // The socket looks like one that can be filled, so the tap below is what shows that it does
    // not open the picker for a soul not held.
    EXPECT_TRUE(IsShownBelow(sockets[0]->GetNode(), "_goPlus"));
    TapAt(sockets[0]->GetNode());
    EXPECT_FALSE(UIManagedPanel::Get<UIOrbInventoryPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UISoulInventoryPanelTest,
       ThePanelAndASoulsPopupShowWhatAFreshOpeningWouldAfterTheServerTellsOfTheSouls) {
    struct Change {
        const char* what;
        std::string_view from;
        std::string_view to;
    };
    // Must match the record in SOULS character for character, since it is searched for as text.
    constexpr std::string_view HELD_RECORD = R"({"soulId":2,"level":0,"count":1})";
    // Changes that alter the list of souls or which one is worn. The others below touch one soul's
    // copies or level, which its own popup shows.
    const std::vector<Change> panelChanges = {
        {"a soul is won elsewhere", HELD_RECORD,
         R"({"soulId":2,"level":0,"count":1},{"soulId":4,"level":0})"},
        {"another is worn elsewhere", R"("equippedSoul":{"soulId":2)", R"("equippedSoul":{"soulId":3)"},
    };
    const std::vector<Change> popupChanges = {
        {"copies come in elsewhere", HELD_RECORD, R"({"soulId":2,"level":0,"count":3})"},
        {"it is grown elsewhere", HELD_RECORD, R"({"soulId":2,"level":1,"count":0})"},
    };
    const auto fetch = [&](const Change& change) {
        std::string souls = SOULS;
        // If the text is not found, find gives npos and replace throws, so an edit to SOULS that
        // breaks a change stops the test instead of fetching an unchanged list.
        souls.replace(souls.find(change.from), change.from.size(), change.to);
        network->Answer("/soul/7/", souls);
        Await(Player::Soul::AsyncGetSoulList());
    };
    for (const Change& change : panelChanges) {
        SCOPED_TRACE(change.what);
        // Puts the starting list back, so each change is applied to the same state and not on top
        // of the one before.
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return Open(); }, [&] { fetch(change); });
    }
    // The popup browses this panel's list, so the panel has to be open before the popup's changes
    // are tried.
    UISoulInventoryPanel& panel = Open();
    for (const Change& change : popupChanges) {
        SCOPED_TRACE(change.what);
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return Info(panel, HELD_SOUL); }, [&] { fetch(change); });
    }
}

TEST_F(UISoulInventoryPanelTest, TheLevelPopupFollowsTheLevelHeldAndKeepsTheRowChosen) {
    Ref<UIDemonPowerLevelInfoPopup> popup = UIManagedPanel::Get<UIDemonPowerLevelInfoPopup>();
    const auto open = [&] {
        popup->Open(Player::Soul::GetSoulCache(HELD_SOUL), true);
        StepSeconds(0.3);
    };
    // Reads the name on the present side, which depends on the level held, whereas CurLevel is the
    // row chosen for the other side.
    const auto present = [&] {
        return Ref(popup->GetNode().FindDescendant("_textCurrentName")->GetComponent<Text>())->PlainText();
    };
    open();
    const int chosen = popup->CurLevel();
    const std::string before = present();

    std::string souls = SOULS;
    constexpr std::string_view HELD_RECORD = R"({"soulId":2,"level":0,"count":1})";
    // Growing from level 0 to 1 uses up the one copy, so the count goes to 0 along with the new
    // level.
    souls.replace(souls.find(HELD_RECORD), HELD_RECORD.size(), R"({"soulId":2,"level":1,"count":0})");
    network->Answer("/soul/7/", souls);
    Await(Player::Soul::AsyncGetSoulList());
    Step();
    const std::string followed = present();
    EXPECT_NE(followed, before);
    // The row chosen was level 1, and it stays there although the soul has now reached that level.
    EXPECT_EQ(popup->CurLevel(), chosen);

    // Closes the popup so that it is opened anew; its present side must then read the same as the
    // one that was updated in place.
    PopPanel();
    open();
    EXPECT_EQ(present(), followed);
}

// Under the default look the preview wears the soul equipped, and follows it while the looks are in view.
TEST_F(UISoulInventoryPanelTest, ThePreviewFollowsTheSoulEquippedUnderTheDefaultLook) {
    // The preview's actor comes from this template, so it must be in the scene before the looks
    // page is opened.
    Templates::Instantiate("UIModeling");
    // Names the soul model of the first actor that has one. The fallback lets the comparisons
    // below fail with a readable value instead of a null.
    const auto previewSoul = [] {
        for (const GameActor* actor : Node::FindComponents<GameActor>()) {
            if (actor->SoulModel()) {
                return std::string(actor->SoulModel()->Name());
            }
        }
        return std::string("(none)");
    };
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    StepSeconds(0.5);
    const std::string before = previewSoul();

    // Soul 3 is now the equipped one. No look was chosen, so the preview has only the equipped
    // soul to go by.
    network->Answer("/soul/7",
                    R"({"souls":[{"soulId":2,"level":0,"count":1},{"soulId":3,"level":4,"count":9}],
                                   "equippedSoul":{"soulId":3,"level":4}})");
    Await(Player::Soul::AsyncGetSoulList());
    StepSeconds(0.5);

    const std::string followed = previewSoul();
    EXPECT_NE(followed, before);
    // Posed afresh, as choosing the page again does.
    panel.OnAppearanceTabBtnClick(static_cast<int>(UISoulInventoryPanel::AppearanceTabType::SOUL));
    EXPECT_EQ(previewSoul(), followed);
}

// The look chosen on each page shows on the preview, beside the soul's.
TEST_F(UISoulInventoryPanelTest, ThePreviewWearsTheWingAndTheEgoLooksChosen) {
    Templates::Instantiate("UIModeling");
    Player::Wing::Init(
        {}, Json::Parse<vantel::ResponseGetWingList>(R"({"wings":[{"wingId":1,"level":0,"count":1}]})"));
    Player::Ego::Init(
        {}, Json::Parse<vantel::ResponseGetEgoList>(R"({"egos":[{"egoId":1,"level":0,"count":1}]})"));
    // Takes the accessor as a member pointer, so one search serves both the wing and the ego.
    const auto worn = [](Ref<Node> (GameActor::*model)() const) {
        for (const GameActor* actor : Node::FindComponents<GameActor>()) {
            if (const Ref<Node> shown = (actor->*model)()) {
                return std::string(shown->Name());
            }
        }
        return std::string("(none)");
    };
    /// The look card of that row on the page in view, in reading order.
    const auto tapLook = [&]<class Card>(int row) {
        std::vector<Card*> cards;
        for (Card* card : UICanvas::Instance().GetNode().GetComponentsInChildren<Card>()) {
            if (card->GetNode().ActiveInHierarchy()) {
                cards.push_back(card);
            }
        }
        // The same reading order as in Cards, repeated here because wing and ego cards are of
        // other types.
        std::ranges::stable_sort(cards, [](Card* a, Card* b) {
            const Vector2 pa = CenterOf(a->GetNode());
            const Vector2 pb = CenterOf(b->GetNode());
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        TapAt(cards.at(static_cast<size_t>(row))->GetNode());
    };
    // Rows 0 and 1 are the default and the empty look, as on the soul page, so the one wing or ego
    // held is at row 2.
    constexpr int FIRST_HELD_ROW = 2;
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    StepSeconds(0.5);
    panel.OnAppearanceTabBtnClick(static_cast<int>(UISoulInventoryPanel::AppearanceTabType::WING));
    StepSeconds(0.5);
    // The card type appears in no argument and cannot be deduced, so the lambda's call operator is
    // named to give it.
    tapLook.operator()<ViewWingSlot>(FIRST_HELD_ROW);
    panel.OnAppearanceTabBtnClick(static_cast<int>(UISoulInventoryPanel::AppearanceTabType::EGO));
    StepSeconds(0.5);
    tapLook.operator()<ViewEgoSlot>(FIRST_HELD_ROW);
    ASSERT_TRUE(panel.CheckSave()) << "both looks are chosen";

    // The wing was chosen before the page changed to the egos, so finding it here also shows that
    // a choice outlives its page.
    EXPECT_EQ(worn(&GameActor::WingModel), "wing_1");
    EXPECT_EQ(worn(&GameActor::EgoModel), "ego_1");

    // As on the fighter: the wing behind the body, the ego before it.
    const std::vector<GameActor*> actors = Node::FindComponents<GameActor>();
    // Looks for the actor that wears the wing, since the scene may hold others without one.
    const auto poser =
        std::ranges::find_if(actors, [](const GameActor* actor) { return actor->WingModel(); });
    ASSERT_NE(poser, actors.end());
    // Dereferenced twice: the iterator gives a pointer, and the pointer gives the actor.
    const GameActor& posed = **poser;
    ASSERT_TRUE(posed.EgoModel());
    /// The companion's own picture, not its shadow.
    const auto pictureOf = [](const Ref<Node>& model) -> const SpriteRenderer* {
        const Node* picture = model->FindDescendant("Model");
        // A missing picture gives null, which the assertions below report before any sorting order
        // is read.
        return picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    };
    const SpriteRenderer* wing = pictureOf(posed.WingModel());
    const SpriteRenderer* ego = pictureOf(posed.EgoModel());
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(ego, nullptr);
    // A lower sorting order is drawn earlier, so the wing ends up behind the body and the ego,
    // with a higher one, in front of it.
    EXPECT_LT(wing->SortingOrder(), posed.ModelRenderer->SortingOrder());
    EXPECT_GT(ego->SortingOrder(), posed.ModelRenderer->SortingOrder());
}

}  // namespace
}  // namespace ember
