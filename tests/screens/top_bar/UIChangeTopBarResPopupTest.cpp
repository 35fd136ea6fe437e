#include "engine/platform/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/options/SavedOptions.h"
#include "screens/top_bar/UIChangeTopBarResPopup.h"
#include "screens/top_bar/UIChangeTopBarResPopupSlot.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int64_t GOLD = 100;
constexpr int64_t BLUE_GEM = 101;
constexpr int64_t RED_GEM = 102;
constexpr int64_t DARK_STONE = 108;

class UIChangeTopBarResPopupTest : public UITest {
protected:
    UIChangeTopBarResPopupTest() {
        UseShippedTables();
        popup = PushPanel<UIChangeTopBarResPopup>();
        popup->SetUI();
        Step();
    }

    static int64_t IdOf(std::string_view place) {
        return Shown(place).GetComponent<UIChangeTopBarResPopupSlot>()->ItemId();
    }

    static std::vector<int64_t> Places() { return {IdOf("place1"), IdOf("place2"), IdOf("place3")}; }

    /// The resources in the chooser, in its order.
    static std::vector<UIChangeTopBarResPopupSlot*> Offers() {
        std::vector<UIChangeTopBarResPopupSlot*> offers;
        for (UIChangeTopBarResPopupSlot* slot :
             Shown("SelectViewObj").GetComponentsInChildren<UIChangeTopBarResPopupSlot>()) {
            if (slot->GetNode().ActiveInHierarchy()) {
                offers.push_back(slot);
            }
        }
        return offers;
    }

    static std::vector<int64_t> OfferedIds() {
        std::vector<int64_t> ids;
        for (const UIChangeTopBarResPopupSlot* slot : Offers()) {
            ids.push_back(slot->ItemId());
        }
        return ids;
    }

    void Put(std::string_view place, int64_t id) {
        Tap(place);
        for (UIChangeTopBarResPopupSlot* slot : Offers()) {
            if (slot->ItemId() == id) {
                Input::InjectTap(RectTransform::Of(slot->GetNode()).WorldRect().Center());
                Step();
                return;
            }
        }
        ADD_FAILURE() << id << " is not offered";
    }

    static bool IsChoosing() {
        return UIManagedPanel::Get<UIChangeTopBarResPopup>()
            ->GetNode()
            .FindDescendant("SelectViewObj")
            ->ActiveSelf();
    }

    /// Reset takes taps only while a place holds other than its default.
    static bool CanReset() { return Shown("ResetButton").GetComponent<Button>()->Interactable(); }

    Ref<UIChangeTopBarResPopup> popup;
};

TEST_F(UIChangeTopBarResPopupTest, TheChooserOffersNeitherThePlacesOwnNorADefaultThatAnotherHolds) {
    EXPECT_THAT(Places(), ElementsAre(DARK_STONE, BLUE_GEM, GOLD));

    for (const char* place : {"place1", "place2", "place3"}) {
        Tap(place);
        const std::vector<int64_t> offered = OfferedIds();
        EXPECT_THAT(offered, Not(Contains(DARK_STONE))) << place;
        EXPECT_THAT(offered, Not(Contains(BLUE_GEM))) << place;
        EXPECT_THAT(offered, Not(Contains(GOLD))) << place;
        EXPECT_THAT(offered, Contains(RED_GEM)) << place;
        PressBack();
    }
}

TEST_F(UIChangeTopBarResPopupTest, TakingWhatAnotherPlaceShowsSendsThatPlaceToItsDefault) {
    Put("place2", RED_GEM);
    EXPECT_THAT(Places(), ElementsAre(DARK_STONE, RED_GEM, GOLD));

    Put("place1", RED_GEM);
    EXPECT_THAT(Places(), ElementsAre(RED_GEM, BLUE_GEM, GOLD));

    Tap("OkButton");
    EXPECT_THAT(CommonGame::GetTopBarResId(), ElementsAre(RED_GEM, BLUE_GEM, GOLD));
    EXPECT_EQ(Preferences::GetString("SavedTopBarResId1"), "102");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// The place that gives up the resource goes back to its default, which another place may already show.
TEST_F(UIChangeTopBarResPopupTest, NoResourceEverShowsInTwoPlaces) {
    Put("place2", RED_GEM);
    Put("place1", BLUE_GEM);
    ASSERT_THAT(Places(), ElementsAre(BLUE_GEM, RED_GEM, GOLD));

    Put("place3", RED_GEM);
    const std::vector<int64_t> places = Places();
    EXPECT_EQ(places[2], RED_GEM);
    EXPECT_NE(places[0], places[1]);
    EXPECT_NE(places[1], places[2]);
    EXPECT_NE(places[0], places[2]);
}

TEST_F(UIChangeTopBarResPopupTest, TheBackKeyClosesTheChooserFirstAndStoresNothing) {
    EXPECT_FALSE(CanReset());
    Put("place3", RED_GEM);
    EXPECT_TRUE(CanReset());
    Tap("ResetButton");
    EXPECT_THAT(Places(), ElementsAre(DARK_STONE, BLUE_GEM, GOLD));
    EXPECT_FALSE(CanReset());

    Tap("place1");
    PressBack();
    EXPECT_FALSE(IsChoosing());
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("SavedTopBarResId3"));
}

TEST_F(UIChangeTopBarResPopupTest, TheChooserOpensAtTheTopOfItsListForEachPlace) {
    Tap("place1");
    ScrollView& scroll = Shown("ItemSlotListView").GetComponent<UIReuseScrollView>()->ScrollRect();
    const Vector2 top = scroll.ContentPosition();
    scroll.SetVerticalNormalizedPosition(0);
    Step();
    ASSERT_NE(scroll.ContentPosition(), top) << "the list is long enough to scroll";
    PressBack();

    Tap("place2");
    EXPECT_EQ(scroll.ContentPosition(), top);
}

}  // namespace
}  // namespace ember
