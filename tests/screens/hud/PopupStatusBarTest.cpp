#include <string>
#include <vector>

#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/equipment/UIEquipmentDisassemblePopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t GEM = GameVariables::GemItemId;

/// Whether the frame draws `first` before `second`: by their places among their siblings, from the root down.
bool IsDrawnBefore(const Node& first, const Node& second) {
    const auto path = [](const Node& node) {
        std::vector<int> places;
        for (const Node* step = &node; step->Parent(); step = step->Parent()) {
            places.insert(places.begin(), step->SiblingIndex());
        }
        return places;
    };
    return path(first) < path(second);
}

class PopupStatusBarTest : public UITest {
protected:
    PopupStatusBarTest() {
        SecuredPrefs::Init();
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "icon_gold", .Type = ItemType::COST},
                 {.Id = GEM, .ResName = "gallery_gem", .Type = ItemType::COST}});
    }

    void ShowGamePanel() {
        Show(R"(<UIGamePanel name="panel"/>)");
        bar = &UIGamePanel::Instance().PopupTopStatusBar().GetNode();
    }

    bool IsBarShown() const { return bar->ActiveSelf(); }
    std::string FirstCounter() const { return WordsOf("resValue1", bar); }
    bool IsSecondCounterShown() const { return bar->FindDescendant("resValue2")->ActiveSelf(); }

    /// A full-screen panel, which covers the popups under it.
    UIManagedPanel& PushWindow() {
        Node* node = Node::Create("window", UICanvas::Instance().GetLayerData(CanvasLayerType::PANEL));
        node->SetActive(false);
        UIManagedPanel& window = *node->AddComponent<UIManagedPanel>();
        window.Type = PanelType::Window;
        PushPanel(window);
        Step();
        return window;
    }

    /// A popup that shows nothing of its own.
    static UIManagedPanel& MakePopup(std::string name) {
        Node* node = Node::Create(std::move(name), UICanvas::Instance().GetLayerData(CanvasLayerType::POPUP));
        node->SetActive(false);
        UIManagedPanel& popup = *node->AddComponent<UIManagedPanel>();
        popup.Type = PanelType::Popup;
        return popup;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    Node* bar = nullptr;
};

TEST_F(PopupStatusBarTest, WithoutTheGamePanelNothingIsShownAndThePopupStillOpens) {
    EXPECT_NO_THROW(PopupStatusBar::Show(user, {GOLD}));
    EXPECT_NO_THROW(PopupStatusBar::ShowCurrency(user, GOLD));
    EXPECT_NO_THROW(PopupStatusBar::Hide(user));
    PushPanel<UIEquipmentDisassemblePopup>();
    Step();
    EXPECT_TRUE(Shown("DisassembleBtn").ActiveInHierarchy());
}

TEST_F(PopupStatusBarTest, ShowsTheGivenCurrenciesInFrontAndHides) {
    ShowGamePanel();
    user.Items().SetItem(GOLD, 1234);
    PopupStatusBar::Show(user, {GOLD, GEM});
    EXPECT_TRUE(IsBarShown());
    EXPECT_EQ(FirstCounter(), CommonUI::GetCostText(1234));
    EXPECT_TRUE(IsSecondCounterShown());
    EXPECT_EQ(bar->SiblingIndex() + 1, bar->Parent()->ChildCount());
    PopupStatusBar::Hide(user);
    EXPECT_FALSE(IsBarShown());
}

// A popup opened as the game starts, before the main bar holds its counters, still covers the bar they
// make taller.
TEST_F(PopupStatusBarTest, TheBarCoversTheMainBarThatGrowsUnderIt) {
    ShowGamePanel();
    UITopStatusBar& mainBar = UIGamePanel::Instance().GetTopStatusBar();
    mainBar.SetUI({}, false, {GOLD});
    Step();
    PopupStatusBar::Show(user, {GOLD});
    Step();
    mainBar.SetUI({}, false, {GOLD, GEM, GOLD});
    Step(3);
    ASSERT_TRUE(IsBarShown());
    EXPECT_GE(RectTransform::Of(*bar).WorldRect().height,
              RectTransform::Of(mainBar.GetNode()).WorldRect().height);
}

TEST_F(PopupStatusBarTest, APriceShowsItsCurrencyAloneAndAFreeOneHidesTheBar) {
    ShowGamePanel();
    PopupStatusBar::ShowCurrency(user, GEM);
    EXPECT_TRUE(IsBarShown());
    EXPECT_FALSE(IsSecondCounterShown());
    PopupStatusBar::ShowCurrency(user, 0);
    EXPECT_FALSE(IsBarShown());
}

TEST_F(PopupStatusBarTest, APopupShowsTheBarWhileItIsOnTop) {
    ShowGamePanel();
    user.Items().SetItem(GOLD, 77);
    PushPanel<UIEquipmentDisassemblePopup>();
    Step();
    EXPECT_TRUE(IsBarShown());
    EXPECT_EQ(FirstCounter(), "77");
    EXPECT_FALSE(IsSecondCounterShown());

    PushWindow();
    EXPECT_FALSE(IsBarShown());
    PopPanel();
    Step();
    EXPECT_TRUE(IsBarShown());

    PopPanel();
    Step();
    EXPECT_FALSE(IsBarShown());
}

TEST_F(PopupStatusBarTest, TheBarLiesOverTheWindowsAndStaysThere) {
    ShowGamePanel();
    const UIManagedPanel& window = PushWindow();
    PopupStatusBar::Show(window, {GOLD});
    const UICanvas& canvas = UICanvas::Instance();
    EXPECT_TRUE(bar->IsChildOf(canvas.GetLayerData(CanvasLayerType::OVER_PANEL)));
    EXPECT_TRUE(bar->ActiveInHierarchy());
    // In front of a window a finger reaches the portrait, which has nothing to open there.
    EXPECT_FALSE(bar->FindDescendant("CharacterIcon")->GetComponent<Button>()->Interactable());

    PopupStatusBar::Hide(window);
    PopupStatusBar::Show(window, {GEM});
    EXPECT_TRUE(bar->IsChildOf(canvas.GetLayerData(CanvasLayerType::OVER_PANEL)));
    EXPECT_TRUE(IsBarShown());
}

// The bar over a popup is the popup's own: it stands over the popup's dimming, and under the popup, whose
// controls it never covers. Under a popup in front that shows none, the dimming goes over it.
TEST_F(PopupStatusBarTest, APopupsBarStandsOverItsDimmingAndUnderThePopup) {
    ShowGamePanel();
    const Node& backdrop = *UICanvas::Instance().GetNode().FindDescendant("PopupBgObj");
    const Node& frame = *bar->Parent();
    UIManagedPanel& below = MakePopup("below");
    PushPanel(below);
    PopupStatusBar::Show(below, {GOLD});
    Step();
    ASSERT_TRUE(backdrop.ActiveInHierarchy());
    EXPECT_TRUE(IsDrawnBefore(backdrop, frame));
    EXPECT_TRUE(IsDrawnBefore(frame, below.GetNode()));

    PushPanel(MakePopup("front"));
    Step();
    EXPECT_TRUE(IsDrawnBefore(frame, backdrop)) << "the popup in front dims what lies under it";

    PopPanel();
    Step();
    EXPECT_TRUE(IsDrawnBefore(backdrop, frame));
    EXPECT_TRUE(IsDrawnBefore(frame, below.GetNode()));
}

// A shop refused before it showed anything closes at once: the screen below must be left as it was.
TEST_F(PopupStatusBarTest, AHiddenBarGoesBackUnderTheGamePanel) {
    ShowGamePanel();
    Node* frame = bar->Parent();
    const Node* home = frame->Parent();
    const int index = frame->SiblingIndex();
    const UIManagedPanel& window = PushWindow();
    PopupStatusBar::Show(window, {GOLD});
    PopupStatusBar::Hide(window);
    EXPECT_EQ(frame->Parent(), home);
    EXPECT_EQ(frame->SiblingIndex(), index);
}

// A popup below the one in front that asks, as from its redraw, changes nothing; nor does its closing.
TEST_F(PopupStatusBarTest, TheBarIsThePanelInFrontsAndAPanelBelowNeitherSetsNorHidesIt) {
    ShowGamePanel();
    user.Items().SetItem(GEM, 5);
    UIManagedPanel& below = MakePopup("below");
    UIManagedPanel& front = MakePopup("front");
    PushPanel(below);
    PopupStatusBar::Show(below, {GOLD});
    PushPanel(front);
    PopupStatusBar::Show(front, {GEM});
    PopupStatusBar::Show(below, {GOLD});
    PopupStatusBar::ShowCurrency(below, 0);
    EXPECT_EQ(FirstCounter(), "5");

    UIPanelStackManager::Instance().ClosePanel(below);
    PopupStatusBar::Hide(below);
    EXPECT_TRUE(IsBarShown());
    EXPECT_EQ(FirstCounter(), "5");

    PopupStatusBar::Hide(front);
    EXPECT_FALSE(IsBarShown());
}

// A popup that shows no bar of its own leaves the one below it in view, as the time deals' under their mail:
// that bar follows the state of the panel that it is shown for, as the day's new deals change its currencies.
TEST_F(PopupStatusBarTest, ABarLeftInViewUnderAPopupWithoutOneFollowsItsPanel) {
    ShowGamePanel();
    user.Items().SetItem(GEM, 5);
    UIManagedPanel& below = MakePopup("below");
    PushPanel(below);
    PopupStatusBar::Show(below, {GOLD});
    PushPanel(MakePopup("front"));

    PopupStatusBar::Show(below, {GEM});
    EXPECT_EQ(FirstCounter(), "5");
    PopupStatusBar::ShowCurrency(below, 0);
    EXPECT_FALSE(IsBarShown());
    PopupStatusBar::Show(below, {GOLD});
    EXPECT_FALSE(IsBarShown()) << "a bar hidden stays so until the panel in front shows one";
}

// The popup in front asks again at each of its redraws, as a building's costs do while the fight drops gold:
// the gauge flashes for a change of experience, not for a redraw.
TEST_F(PopupStatusBarTest, ARedrawOfThePopupInFrontDoesNotFlashTheGaugeAgain) {
    ShowGamePanel();
    UIManagedPanel& front = MakePopup("front");
    PushPanel(front);
    PopupStatusBar::Show(front, {GOLD});
    StepSeconds(1);
    const Node& flash = *bar->FindDescendant("ExpGaugeEffectTweener");
    ASSERT_FALSE(flash.ActiveSelf());

    PopupStatusBar::Show(front, {GOLD});
    Step();
    EXPECT_FALSE(flash.ActiveSelf());
}

}  // namespace
}  // namespace ember
