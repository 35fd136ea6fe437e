/*
 * Follows a choice of orb filters from the popup's toggles and level sliders into the market model
 * and back. The popup holds the choice by itself until OnClickApply, which writes the filters and
 * raises Commerce::OnChange, counted here as a search. The model is static, so the tests read its
 * filters directly and open the popup again to see them drawn. Leaving by the back button must
 * touch neither the filters nor the count.
 */
#include <gmock/gmock.h>

#include "engine/async/Signal.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "player/models/commerce/Commerce.h"
#include "screens/commerce/UICommerceFilterPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Commerce;
using testing::ElementsAre;
using testing::IsEmpty;

/// The orb search's filter, which writes the model's filters only on Apply.
class UICommerceFilterPopupTest : public PanelSessionTest<UICommerceFilterPopup> {
protected:
    UICommerceFilterPopupTest() {
        // Written before the subscription, so the count of searches starts at zero whatever this
        // write raises.
        Commerce::UpdateEnchantLevelFilter(0, 9);
        searched = Commerce::OnChange->Subscribe([this] { ++searches; });
    }

    void Open() {
        Popup().Open();
        Step();
    }

    static Toggle& ToggleOf(std::string_view name) { return *Below(name)->GetComponent<Toggle>(); }
    static Slider& SliderOf(std::string_view name) { return *Below(name)->GetComponent<Slider>(); }
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }

    int searches = 0;
    Subscription searched;
};

TEST_F(UICommerceFilterPopupTest, ApplyWritesTheChosenFiltersAndSearchesAgain) {
    Open();
    ToggleOf("orbType2").SetIsOn(true);
    ToggleOf("orbSetId0").SetIsOn(true);
    ToggleOf("orbSetId5").SetIsOn(true);
    ToggleOf("rarity2").SetIsOn(true);
    ToggleOf("left4").SetIsOn(true);
    EXPECT_FALSE(IsShown("GoOrbSetIdAllCheck"));
    EXPECT_FALSE(IsShown("GoEnchantableCountAllCheck"));
    SliderOf("SliderMin").SetValue(3);
    SliderOf("SliderMax").SetValue(5);

    Popup().OnClickApply();
    EXPECT_THAT(*Commerce::OrbTypeFilter, ElementsAre(2));
    // Type, set and count toggles pass on the number in their name, so set 0 is a real choice and
    // not a mark for none.
    EXPECT_THAT(*Commerce::OrbSetIdFilter, ElementsAre(0, 5));
    EXPECT_THAT(*Commerce::RarityFilter, ElementsAre(3)) << "the third grade toggle stands for grade 3";
    EXPECT_THAT(*Commerce::EnchantableCountFilter, ElementsAre(4));
    // The two handles become a list of levels with both ends included: 3 and 5 give 3, 4, 5.
    EXPECT_THAT(*Commerce::EnchantLevelFilter, ElementsAre(3, 4, 5));
    // Five filters were written, yet they must lead to one search, not five.
    EXPECT_EQ(searches, 1);
    Step();
    EXPECT_FALSE(IsOpen());

    // The next opening draws the model's choice again.
    Open();
    EXPECT_TRUE(ToggleOf("rarity2").IsOn());
    EXPECT_FALSE(ToggleOf("rarity0").IsOn());
    EXPECT_FLOAT_EQ(SliderOf("SliderMin").Value(), 3);
}

TEST_F(UICommerceFilterPopupTest, SwitchingEveryToggleOffFiltersNothingAgain) {
    Open();
    ToggleOf("orbType1").SetIsOn(true);
    EXPECT_FALSE(IsShown("GoOrbTypeAllCheck"));
    ToggleOf("orbType1").SetIsOn(false);
    // Switching off the last toggle of a group brings its "all" check back, since an empty group
    // filters nothing.
    EXPECT_TRUE(IsShown("GoOrbTypeAllCheck"));
    ToggleOf("orbType3").SetIsOn(true);
    Popup().OnClickOrbTypeAll();
    // Choosing "all" clears the single toggles instead of switching them on, so the model receives
    // an empty list.
    EXPECT_FALSE(ToggleOf("orbType3").IsOn());
    Popup().OnClickApply();
    EXPECT_THAT(*Commerce::OrbTypeFilter, IsEmpty());
}

TEST_F(UICommerceFilterPopupTest, AHandleMovedPastTheOtherIsPinnedToIt) {
    Open();
    SliderOf("SliderMax").SetValue(4);
    // The upper handle stands at 4, so 7 is cut to 4. Below, the lower handle stands at 2, so an
    // upper value of 1 is raised to 2, and the range 2 to 2 yields one level.
    SliderOf("SliderMin").SetValue(7);
    EXPECT_FLOAT_EQ(SliderOf("SliderMin").Value(), 4);
    SliderOf("SliderMin").SetValue(2);
    SliderOf("SliderMax").SetValue(1);
    EXPECT_FLOAT_EQ(SliderOf("SliderMax").Value(), 2);
    Popup().OnClickApply();
    EXPECT_THAT(*Commerce::EnchantLevelFilter, ElementsAre(2));
}

TEST_F(UICommerceFilterPopupTest, ResetThenApplySendsNoFilterAndClosingWithoutApplyKeepsTheModel) {
    Commerce::UpdateRarityFilter({1});
    Commerce::UpdateEnchantLevelFilter(2, 6);
    Open();
    ToggleOf("orbType0").SetIsOn(true);
    Popup().OnBackBtnClick();
    Step();
    EXPECT_THAT(*Commerce::OrbTypeFilter, IsEmpty());
    EXPECT_THAT(*Commerce::RarityFilter, ElementsAre(1));
    // The subscription was already in place for the two direct writes above, so neither of them
    // may raise OnChange either.
    EXPECT_EQ(searches, 0);

    Open();
    Popup().OnClickInit();
    Popup().OnClickApply();
    EXPECT_THAT(*Commerce::RarityFilter, IsEmpty());
    // The full range counts as no filter: after the reset the list is empty rather than holding
    // the levels 0 to 9.
    EXPECT_THAT(*Commerce::EnchantLevelFilter, IsEmpty());
    EXPECT_EQ(*Commerce::MaxEnchantLevel, 9);
}

}  // namespace
}  // namespace ember
