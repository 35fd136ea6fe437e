/*
 * Opens the orb bag on a small table and checks its order, its filters, its count text and the red
 * dots of new orbs. Tests fill the bag with OwnFourOrbs and then call OpenPanel, which keeps the
 * panel for ListedPkIds to read. Changes made after the opening go straight into the static orb
 * and bag data and reach the open panel once StateChanges::Note is called and a frame has passed.
 * Where a test expects something not to be on screen, it expects Shown to throw.
 */
#include <functional>
#include <utility>

#include "core/states/StateChanges.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "screens/orbs/UIOrbPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Orb;

/// Orb 0 is a grade-1 Orb0, orb 1 a grade-6 Orb0, orb 2 a grade-6 Orb1.
constexpr std::string_view ORBS = R"([
    {"id": 0, "grade": 1, "orbType": 0, "maxEnchantLevel": 9, "mainEffect": "ADD_HP", "mainEffectValues": [1]},
    {"id": 1, "grade": 6, "orbType": 0, "maxEnchantLevel": 9, "mainEffect": "ADD_HP", "mainEffectValues": [1]},
    {"id": 2, "grade": 6, "orbType": 1, "maxEnchantLevel": 9, "mainEffect": "ADD_HP", "mainEffectValues": [1]}])";
// Equals the number of orbs that OwnFourOrbs puts in the bag, so the bag starts out exactly full.
constexpr int CAPACITY = 4;
// The setEffectId that orb 2 has in OwnFourOrbs; the other orbs there have -1, for no set.
constexpr int SET = 2;

class UIOrbPanelTest : public UITest {
protected:
    UIOrbPanelTest() {
        // The capacity lives in static data that outlasts a test, so it is set again for each one.
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"orbData", std::string(ORBS)}}));
        *Player::BagExpansion::BagCapacitie = CAPACITY;
    }

    /// Orbs 1 to 4: an equipped grade-1, a grade-6 at +2 in set 2, a grade-6 at +5, a grade-6 of the other
    /// kind.
    static void OwnFourOrbs() {
        // The orbId picks the table row and with it grade and kind: row 1 serves orbs 2 and 3,
        // which therefore differ just in level and set.
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
            {"orbPkId":1,"orbId":0,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":-1},
            {"orbPkId":2,"orbId":1,"enchantLevel":2,"equippedObjectType":-1,"setEffectId":2},
            {"orbPkId":3,"orbId":1,"enchantLevel":5,"equippedObjectType":-1,"setEffectId":-1},
            {"orbPkId":4,"orbId":2,"equippedObjectType":-1,"setEffectId":-1}]})"));
    }

    // Has to run before ListedPkIds, which reads the panel stored here. The call to Open also puts
    // the tabs back to every kind and every set.
    UIOrbPanel& OpenPanel() {
        panel = PushPanel<UIOrbPanel>();
        panel->Open();
        Step();
        return *panel;
    }

    std::vector<int> ListedPkIds() const {
        std::vector<int> ids;
        for (const auto& orb : panel->Listed()) {
            ids.push_back(orb->OrbPkId());
        }
        return ids;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIOrbPanel> panel;
};

TEST_F(UIOrbPanelTest, EquippedOrbsComeFirstThenGradeThenTheHigherLevelInBothSortModes) {
    OwnFourOrbs();
    OpenPanel();
    // Orb 1 leads although its grade is the lowest, because it is equipped. The rest are all of
    // grade 6 and go by level: +5, +2 and then orb 4, for which no level is given.
    EXPECT_EQ(ListedPkIds(), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(WordsOf("_buttonSort"), "Grade ▼");

    panel->OnClickSort();
    // The order stays the same, since the orbs that are not equipped share one grade and the
    // higher level comes first in this mode too. Just the label shows the turn.
    EXPECT_EQ(ListedPkIds(), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(WordsOf("_buttonSort"), "Grade ▲");

    // Another grade-1 orb, unequipped, now comes right after the equipped one in the grade-ascending mode.
    Orb::UpdateOrbList(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":-1},
        {"orbPkId":3,"orbId":1,"enchantLevel":5,"equippedObjectType":-1,"setEffectId":-1},
        {"orbPkId":5,"orbId":0,"equippedObjectType":-1,"setEffectId":-1}]})")
                           .orbList);
    // As the answer that carried it counts the change.
    StateChanges::Note();
    Step();
    // Grade 1 now comes before grade 6, where the other mode would give 1, 3, 5. Orbs 2 and 4 are
    // missing from the new list and so leave the bag.
    EXPECT_EQ(ListedPkIds(), (std::vector<int>{1, 5, 3}));
}

TEST_F(UIOrbPanelTest, TheTabsFilterByKindAndBySetAndShowTheEmptyMarkerWhenNothingPasses) {
    OwnFourOrbs();
    OpenPanel();
    panel->OnTabBtnClick(static_cast<int>(vantel::OrbType::Orb1));
    EXPECT_EQ(ListedPkIds(), (std::vector<int>{4}));

    panel->OnTabBtnClick(static_cast<int>(vantel::OrbType::Orb0));
    panel->OnSubTabBtnClick(SET);
    // Orbs 1, 2 and 3 are of this kind, and orb 2 alone of them is in the set.
    EXPECT_EQ(ListedPkIds(), (std::vector<int>{2}));
    EXPECT_THROW(Shown("_goOrbEmpty"), std::exception);

    // The chosen set stays when the kind changes. Orb 4 is the one orb of this kind and has no
    // set, so nothing passes both filters.
    panel->OnTabBtnClick(static_cast<int>(vantel::OrbType::Orb1));
    Step();
    EXPECT_TRUE(ListedPkIds().empty());
    EXPECT_NO_THROW(Shown("_goOrbEmpty"));

    // Each opening starts again from every kind and every set.
    panel->Open();
    EXPECT_EQ(ListedPkIds().size(), 4u);
}

TEST_F(UIOrbPanelTest, TheBagCountTurnsRedOnceTheBagIsFull) {
    OwnFourOrbs();
    OpenPanel();
    EXPECT_EQ(WordsOf("_textBagCount"), "4/4");
    // Red starts when the count equals the capacity, not first when it goes beyond; one more place
    // turns the text white again.
    EXPECT_EQ(Shown("_textBagCount").GetComponent<Text>()->GetColor(), Color::Red());

    // As the answer of an expansion reads it in.
    *Player::BagExpansion::BagCapacitie = CAPACITY + 1;
    StateChanges::Note();
    Step();
    EXPECT_EQ(WordsOf("_textBagCount"), "4/5");
    EXPECT_EQ(Shown("_textBagCount").GetComponent<Text>()->GetColor(), Color::White());
}

TEST_F(UIOrbPanelTest, TheBagCountIsGrouped) {
    OwnFourOrbs();
    *Player::BagExpansion::BagCapacitie = 1500;
    // The capacity is set before the opening, so no change has to be counted for the text to show
    // it.
    OpenPanel();
    EXPECT_EQ(WordsOf("_textBagCount"), "4/1,500");
}

TEST_F(UIOrbPanelTest, ABagAtItsLargestIsNotExpanded) {
    OpenPanel();
    // No orbs are set up here, so the marker of the empty bag is expected from the start.
    EXPECT_NO_THROW(Shown("_goOrbEmpty"));
    *Player::BagExpansion::IsMax = true;
    // The flag is set after the opening and no change is counted, so the tap has to find the
    // current value by itself.
    Tap("_buttonBagExpansion");
    Step();
    EXPECT_TRUE(IsTextShown("The bag is already at its largest."));
}

TEST_F(UIOrbPanelTest, TappingANewOrbClearsItsRedDotAndItsPlaceInTheNewList) {
    OwnFourOrbs();
    *Orb::OrbRodDotPkIds = {3};
    OpenPanel();
    // Orb 3 is the one new orb, so there is a single dot that the tap can mean.
    Tap("RedDot");
    Step();
    EXPECT_THROW(Shown("RedDot"), std::exception);
    // The dot on the card and the stored id are cleared together; an id left behind would mark the
    // orb as new again at the next opening.
    EXPECT_TRUE(Orb::OrbRodDotPkIds->empty());
}

TEST_F(UIOrbPanelTest, ANewOrbThatIsGoneLeavesNoDotThatNoCardCouldClear) {
    OwnFourOrbs();
    *Orb::OrbRodDotPkIds = {3, 4};
    // Orb 3 is offered at an altar, and the list is fetched anew without it.
    Orb::UpdateOrbList(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":-1},
        {"orbPkId":2,"orbId":1,"enchantLevel":2,"equippedObjectType":-1,"setEffectId":2},
        {"orbPkId":4,"orbId":2,"equippedObjectType":-1,"setEffectId":-1}]})")
                           .orbList);
    // No panel is open in this test, so the orb data itself has to drop the ids of orbs that are
    // gone.
    EXPECT_THAT(*Orb::OrbRodDotPkIds, testing::ElementsAre(4));
    // Orb 4 is broken down into gems.
    Orb::FindOwned(4)->LocalRemove();
    // Removing a single orb must clear its id as well, just as a newly fetched list does.
    EXPECT_TRUE(Orb::OrbRodDotPkIds->empty());
}

TEST_F(UIOrbPanelTest, TheOpenBagShowsWhatAFreshOpeningWouldAfterAnyChange) {
    OwnFourOrbs();
    // Each is read from an answer, which counts the change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an orb drops and the list is fetched anew",
         [] {
             // Orb 1 stays in the new list because the next change looks it up there; orbs 2 to 4
             // go and orb 5 comes in.
             Orb::UpdateOrbList(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
                 {"orbPkId":1,"orbId":0,"equippedObjectType":1,"equippedObjectId":1,"setEffectId":-1},
                 {"orbPkId":5,"orbId":2,"equippedObjectType":-1,"setEffectId":-1}]})")
                                    .orbList);
         }},
        {"an orb is enchanted from its popup", [] { Orb::FindOwned(1)->UpdateUserData(3, 0, 0); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenPanel(); },
                              [&] {
                                  change();
                                  StateChanges::Note();
                              });
    }
}

TEST_F(UIOrbPanelTest, TheChosenTabAndOrderOutlastAChange) {
    OwnFourOrbs();
    OpenPanel();
    panel->OnTabBtnClick(0);
    panel->OnClickSort();
    // List and label are copied before the change, so that the checks compare with what the player
    // had chosen.
    const std::vector<int> listed = ListedPkIds();
    const std::string order = WordsOf("_buttonSort");
    // The orb of the other kind rises, as its enchant's answer is read.
    Orb::FindOwned(4)->UpdateUserData(1, 0, 0);
    StateChanges::Note();
    Step();
    EXPECT_EQ(ListedPkIds(), listed);
    EXPECT_EQ(WordsOf("_buttonSort"), order);
}

}  // namespace
}  // namespace ember
