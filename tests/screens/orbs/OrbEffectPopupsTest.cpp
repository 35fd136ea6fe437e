/*
 * Feeds orb records into the player's state and checks what the popups for orb effects and orb
 * sets make of them. Most tests put a wing in use, set three orbs of one set on it through
 * OrbRules, note the change and let a Step pass, after which an open popup must show the new
 * state. The popup for a single orb is given its orb directly instead. The set's name is read from
 * the shared tables, so the expected text follows them.
 */
#include <functional>

#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/OrbCache.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/UIOrbEffectInfoPopup.h"
#include "screens/orbs/UIOrbSetInfoPopup.h"
#include "screens/orbs/UIOrbSetListPopup.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// A wing with three orb slots.
constexpr int WING = 4;
// Serves both as the set id in the orb records and as the index into orbSetData.
constexpr int SET = 2;

class OrbEffectPopupsTest : public UITest {
protected:
    // A record of an orb fitted to a wing and belonging to SET. Both crafted effects are -1, so
    // the set is the one effect named in it. The pkId tells the orbs apart and has to differ
    // within a list.
    static vantel::OrdDto OnWing(int pkId, int wing) {
        return {.orbPkId = pkId,
                .equippedObjectType = 1,
                .equippedObjectId = wing,
                .setEffectId = SET,
                .craftedEquippedEffectId = -1,
                .craftedUnequippedEffectId = -1};
    }

    /// Three set orbs on the wing in use, as the answer that carried them reads them in.
    void SetThreeOnTheWing() {
        // The wing comes first, as the orbs that follow name it as their holder.
        user->Companions().UpdateWingData({{.wingId = WING}}, vantel::WingDto{.wingId = WING}, std::nullopt);
        std::vector<vantel::OrdDto> orbs;
        for (int pkId = 1; pkId <= 3; ++pkId) {
            orbs.push_back(OnWing(pkId, WING));
        }
        user->Rule<OrbRules>().UpdateOrbData(orbs);
        // Counts the change, so that popups already open redraw at the next Step.
        StateChanges::Note();
    }

    // Members are initialised in the order written, so the tables are in place before the user
    // manager is made.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables({.clientTables = false});
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(OrbEffectPopupsTest, TotalsShowTwoDecimalsBelowAThousandAndWholeGroupsAbove) {
    // 0.125 and 0.375 are exact in binary and lie halfway between two results. The tie goes to the
    // even digit: 0.12 for the first, 0.38 for the second.
    EXPECT_EQ(UIOrbEffectInfoPopup::ValueText(0.125), "0.12");
    EXPECT_EQ(UIOrbEffectInfoPopup::ValueText(0.375), "0.38");
    EXPECT_EQ(UIOrbEffectInfoPopup::ValueText(2500), "2,500");
}

TEST_F(OrbEffectPopupsTest, TheEffectsShowTheActiveSetsWithTheirCountsOrSayThatThereAreNone) {
    Ref<UIOrbEffectInfoPopup> popup = PushPanel<UIOrbEffectInfoPopup>();
    popup->SetOrbStatUI();
    Step();
    // Shown throws when the node is not on show, so "does not throw" here means visible, and
    // EXPECT_THROW further down means hidden.
    EXPECT_NO_THROW(Shown("_goStatEmpty"));
    EXPECT_NO_THROW(Shown("_goSetEmpty"));

    user->Companions().UpdateWingData({{.wingId = WING}}, vantel::WingDto{.wingId = WING}, std::nullopt);
    std::vector<vantel::OrdDto> orbs;
    for (int pkId = 1; pkId <= 3; ++pkId) {
        orbs.push_back(OnWing(pkId, WING));
    }
    user->Rule<OrbRules>().UpdateOrbData(orbs);
    // As the answer that carried them counts the change.
    StateChanges::Note();
    Step();
    const std::string name = Localization::Dev(shared->orbSetData[SET].nameLmk);
    // The 3 is the number of orbs set on the wing above.
    EXPECT_TRUE(IsTextShown(name + " (3/6)"));
    EXPECT_THROW(Shown("_goSetEmpty"), std::exception);
}

TEST_F(OrbEffectPopupsTest, ASetThatTheTablesLackIsNotListed) {
    Ref<UIOrbEffectInfoPopup> popup = PushPanel<UIOrbEffectInfoPopup>();
    popup->SetOrbStatUI();
    SetThreeOnTheWing();
    Step();
    const std::string known = Localization::Dev(shared->orbSetData[SET].nameLmk) + " (3/6)";
    ASSERT_TRUE(IsTextShown(known));

    vantel::OrdDto unknown = OnWing(1, WING);
    // The table's size is one past its last index, so this set is unknown however many sets are
    // shipped.
    unknown.setEffectId = static_cast<int>(shared->orbSetData.size());
    user->Rule<OrbRules>().UpdateOrbData({unknown});
    StateChanges::Note();
    Step();
    EXPECT_FALSE(IsTextShown(known)) << "no row keeps the set shown before";
    EXPECT_NO_THROW(Shown("_goSetEmpty"));
}

TEST_F(OrbEffectPopupsTest, AnOrbInTheBagShowsEveryStepOfItsSetUnreached) {
    // Row 0 gives the orb its kind. With equippedObjectType -1 it sits on nothing, so none of its
    // set's steps can be reached.
    const vantel::OrbData& row = shared->orbData[0];
    const auto orb =
        std::make_shared<Player::OrbCache>(row,
                                           std::make_shared<vantel::OrdDto>(vantel::OrdDto{
                                               .orbPkId = 9, .equippedObjectType = -1, .setEffectId = SET}),
                                           Player::OrbCache::EnchantRowOf(row));
    Ref<UIOrbSetInfoPopup> popup = UIManagedPanel::Get<UIOrbSetInfoPopup>();
    popup->Open(orb, 0);
    Step();
    int blocked = 0;
    for (const UICraftingOrbPopupSlot* step :
         popup->GetNode().GetComponentsInChildren<UICraftingOrbPopupSlot>()) {
        // Counts the cover only where it is really visible; one inside a hidden row adds 0.
        blocked += step->GetNode().FindDescendant("BlockObj")->ActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(blocked, 3);
    Tap("_buttonSetList");
    EXPECT_NE(dynamic_cast<UIOrbSetListPopup*>(UIPanelStackManager::Instance().GetLastPanel()), nullptr);
}

TEST_F(OrbEffectPopupsTest, TheOpenPopupsShowWhatAFreshOpeningWouldAfterTheOrbsAreSet) {
    const vantel::OrbData& row = shared->orbData[0];
    // The orb shown has pkId 1, the same as the first of the three that the change sets on the
    // wing.
    const auto orb = std::make_shared<Player::OrbCache>(
        row, std::make_shared<vantel::OrdDto>(OnWing(1, WING)), Player::OrbCache::EnchantRowOf(row));
    const std::function<UIManagedPanel&()> opens[] = {
        []() -> UIManagedPanel& {
            Ref<UIOrbEffectInfoPopup> popup = PushPanel<UIOrbEffectInfoPopup>();
            popup->SetOrbStatUI();
            return *popup;
        },
        [&]() -> UIManagedPanel& {
            Ref<UIOrbSetInfoPopup> popup = UIManagedPanel::Get<UIOrbSetInfoPopup>();
            popup->Open(orb, 0);
            return *popup;
        },
    };
    for (const auto& open : opens) {
        // The round before has set three orbs, so an empty list goes in first: the popup should
        // open on a state that the change will alter.
        user->Rule<OrbRules>().UpdateOrbData({});
        ExpectFollowsTheState(open, [&] { SetThreeOnTheWing(); });
    }
}

}  // namespace
}  // namespace ember
