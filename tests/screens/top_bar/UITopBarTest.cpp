#include <tuple>

#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/UIResValue.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

/// A window of the test's own, with a help button in its header beside the close button.
class HelpedWindow : public UIManagedPanel {};
REGISTER_COMPONENT(HelpedWindow);

namespace {

/// Where the close button of a window under the bar begins.
constexpr float CLOSE_BUTTON_LEFT = 968;

class UITopBarTest : public UITest {
protected:
    UITopBarTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        for (int64_t id : {100, 101, 102, 106, 108}) {
            PutRows(TableManager::ItemInfoTable(), {{.Id = id, .ResName = "icon_gold"}});
        }
        Make<UserInfoManager>();
        Show(R"(<UITopBar name="bar"/>)");
        bar = &UITopBar::Instance();
    }

    /// The item of each shown counter, first to third.
    std::vector<int64_t> Shown() {
        std::vector<int64_t> ids;
        for (std::string_view name : {"ResValue1", "ResValue2", "ResValue3"}) {
            const Node* counter = bar->GetNode().FindDescendant(name);
            if (counter->ActiveSelf()) {
                ids.push_back(counter->GetComponent<UIResValue>()->ItemId);
            }
        }
        return ids;
    }

    Text& Title() { return *bar->GetNode().FindDescendant("NameText")->GetComponent<Text>(); }

    UITopBar* bar = nullptr;
};

TEST_F(UITopBarTest, CountersRunInAscendingOrderOfItem) {
    bar->SetResValues({108, 102, 101});
    EXPECT_EQ(Shown(), (std::vector<int64_t>{101, 102, 108}));
    bar->Show(TopBarType::BATTLEFIELD_PANEL);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(bar->GetNode().FindDescendant("RootObj")->ActiveSelf());
}

TEST_F(UITopBarTest, ATypeGivesItsTitleAndSomeKeepIt) {
    bar->Show(TopBarType::EXCHANGE_PANEL);
    const std::string exchange = Title().GetText();
    EXPECT_FALSE(exchange.empty());

    bar->Show(TopBarType::ADVENTURE_PANEL);
    EXPECT_EQ(Title().GetText(), exchange);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{100, 106}));

    bar->Show(static_cast<TopBarType>(TOP_BAR_TYPE_COUNT));
    EXPECT_EQ(Title().GetText(), exchange);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{100, 106}));
}

// The arena's window leaves its title to the bar, as every window under it does: the two would lie one over
// the other.
TEST_F(UITopBarTest, BothArenasAreTitledInTheBar) {
    for (const TopBarType arena : {TopBarType::ARENA_PANEL, TopBarType::SERVER_ARENA_PANEL}) {
        bar->Show(arena);
        EXPECT_EQ(Title().GetText(), "Arena") << static_cast<int>(arena);
    }
}

TEST_F(UITopBarTest, OnlyTheDemonTownDrawsItsTitleLarger) {
    bar->Show(TopBarType::DEMON_TOWN_PANEL);
    EXPECT_FLOAT_EQ(Title().GetNode().LocalScale().x, UITopBar::DEMON_TOWN_TITLE_SCALE);
    // Drawn larger, its box still keeps clear of the close button and of the screen's edges.
    for (const std::vector<int64_t>& ids : {std::vector<int64_t>{}, std::vector<int64_t>{100, 101}}) {
        bar->SetResValues(ids);
        const Rect title = Title().Rt().WorldRect();
        EXPECT_GE(title.x, 0) << ids.size();
        EXPECT_LE(title.XMax(), CLOSE_BUTTON_LEFT) << ids.size();
    }
    bar->Show(TopBarType::ORB_PANEL);
    EXPECT_FLOAT_EQ(Title().GetNode().LocalScale().x, 1);
    bar->Hide();
    EXPECT_FALSE(bar->GetNode().FindDescendant("RootObj")->ActiveSelf());
}

/// The title stands in the middle of the bar, level with its middle. The counters that would reach under it
/// stand on its right, clear of the panel's close button, as the black market's third and the guild's do;
/// only a title too long for the middle keeps to the right of them all.
TEST_F(UITopBarTest, TheTitleStandsInTheMiddleOfTheBarWithTheCountersBesideIt) {
    struct Case {
        std::vector<int64_t> ids;
        const char* title;
        bool isCentred;
    };
    const Case cases[] = {
        {{}, "Missions", true},
        {{101, 102}, "Dark Power", true},
        {{101, 102, 108}, "Black Market", true},
        {{100, 101, 102}, "Guild", true},
        {{100, 101, 102}, "The Long Road Through the Sunken Halls", false},
    };
    for (const Case& each : cases) {
        Title().SetText(each.title);
        bar->SetResValues(each.ids);
        const Rect title = Title().Rt().WorldRect();
        const float titleWidth = Title().PreferredWidth();
        const Rect barRect = RectTransform::Of(*bar->GetNode().FindDescendant("RootObj")).WorldRect();
        constexpr float TOLERANCE = 2;
        EXPECT_NEAR(title.Center().y, barRect.Center().y, TOLERANCE) << each.title;
        if (each.isCentred) {
            EXPECT_NEAR(title.Center().x, barRect.Center().x, TOLERANCE) << each.title;
        }
        // A title too long for the middle shrinks into its box.
        const float wordsStart = each.isCentred ? title.Center().x - titleWidth / 2 : title.x;
        const float wordsEnd = each.isCentred ? title.Center().x + titleWidth / 2 : title.XMax();
        for (std::string_view name : {"ResValue1", "ResValue2", "ResValue3"}) {
            Node* counter = bar->GetNode().FindDescendant(name);
            if (!counter->ActiveSelf()) {
                continue;
            }
            const Rect place = RectTransform::Of(*counter).WorldRect();
            const bool isOnTheLeft = place.Center().x < title.Center().x;
            EXPECT_TRUE(isOnTheLeft ? place.XMax() <= wordsStart : place.x >= wordsEnd)
                << each.title << " " << name;
            EXPECT_LE(place.XMax(), CLOSE_BUTTON_LEFT) << each.title << " " << name;
        }
    }
}

// A count that gains or loses digits widens or narrows its counter: the bar then stands as laid out afresh.
TEST_F(UITopBarTest, ACountThatChangesItsWidthLaysTheBarOutAsAFreshOpeningDoes) {
    const std::vector<int64_t> ids = {100, 101};
    bar->GetNode().FindDescendant("RootObj")->SetActive(true);
    const auto layout = [this] {
        const Node& gap = *bar->GetNode().FindDescendant("CounterGap");
        const Rect title = Title().Rt().WorldRect();
        return std::tuple(gap.ActiveSelf(), gap.SiblingIndex(), title.x, title.XMax());
    };
    for (const char* title : {"Guild", "Skill Stone Collection", "The Long Road Through the Halls"}) {
        for (const int64_t count : {int64_t{1}, int64_t{999'999'999'999}, int64_t{2}}) {
            Title().SetText(title);
            bar->SetResValues(ids);
            Step();
            for (const int64_t id : ids) {
                UserInfoManager::Instance().Items().SetItem(id, Decimal(count));
            }
            Step();
            Step();
            const auto inView = layout();
            bar->SetResValues(ids);
            Step();
            Step();
            EXPECT_EQ(inView, layout()) << title << " at " << count;
        }
    }
}

// The bar lies over a window's header: a shade of its own would dim the close button there.
TEST_F(UITopBarTest, NothingOfTheBarIsPaintedOverAWindowsCloseButton) {
    for (const std::vector<int64_t>& ids : {std::vector<int64_t>{}, {101, 102, 108}}) {
        Title().SetText("Black Market");
        bar->SetResValues(ids);
        Step();
        Node& root = *bar->GetNode().FindDescendant("RootObj");
        const Rect barRect = RectTransform::Of(root).WorldRect();
        const Rect closeButton = Rect::FromMinMax({CLOSE_BUTTON_LEFT, barRect.y}, barRect.Max());
        std::vector<Image*> pictures = root.GetComponentsInChildren<Image>();
        if (Image* own = root.GetComponent<Image>()) {
            pictures.push_back(own);
        }
        for (const Image* picture : pictures) {
            const bool painted = picture->Enabled() && picture->GetColor().a > 0;
            EXPECT_FALSE(painted && RectTransform::Of(picture->GetNode()).WorldRect().Overlaps(closeButton))
                << picture->GetNode().Name() << " with " << ids.size() << " counters";
        }
    }
}

// A counter on the bar's right stands clear of whatever the window's header puts beside its close button,
// also when the header shows it after the bar was laid out, as the guild's help once its page is in view.
TEST_F(UITopBarTest, TheCountersOnTheRightKeepClearOfTheWindowsHeaderButtons) {
    Templates::Define("HelpedWindow", R"(<Window class="HelpedWindow">
        <HelpButton name="help" slot="header" active="false"/></Window>)");
    Ref<HelpedWindow> window = PushPanel<HelpedWindow>();
    bar->GetNode().FindDescendant("RootObj")->SetActive(true);
    Title().SetText("Guild");
    bar->SetResValues({101, 102, 108});
    Step();
    Node& help = *window->GetNode().FindDescendant("help");
    help.SetActive(true);
    Step();
    Step();
    const Rect helpRect = RectTransform::Of(help).WorldRect();
    for (std::string_view name : {"ResValue1", "ResValue2", "ResValue3"}) {
        EXPECT_FALSE(RectTransform::Of(*bar->GetNode().FindDescendant(name)).WorldRect().Overlaps(helpRect))
            << name;
    }
}

}  // namespace
}  // namespace ember
