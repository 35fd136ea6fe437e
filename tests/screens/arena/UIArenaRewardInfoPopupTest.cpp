/*
 * Checks the arena reward popup against a small tier table: the order in which it lists the tiers,
 * and how many reward slots the player's current tier fills. The fixture installs the tables,
 * builds the mail bundle cache from them and shows the popup's layout. A test then writes a tier
 * into the shared arena status and pushes the popup onto the panel stack, so the tier has to be in
 * place before the push. The last test changes that status under an open popup instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "player/models/arena/Arena.h"
#include "screens/arena/UIArenaRewardInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The reward table lists the tiers from the highest down and tops it with the player's own tier.
class UIArenaRewardInfoPopupTest : public UITest {
protected:
    UIArenaRewardInfoPopupTest() {
        // The rows run from tier 0 up, the reverse of what the first test expects, so a popup that
        // kept the table's order would fail it.
        UseShippedTables(
            {.shared = {
                 {"arenaTierData", R"([{"tier": 0, "lmk": 940101, "mailBundleId": 0, "resIndex": 0},
                                  {"tier": 1, "lmk": 940101, "mailBundleId": 1, "resIndex": 1},
                                  {"tier": 2, "lmk": 940101, "mailBundleId": 2, "resIndex": 2}])"},
                 {"mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                                   {"id": 1, "isGroup": false,
                                    "bundle": "{\"itemId\": 102, \"itemCount\": 5}"},
                                   {"id": 2, "isGroup": true, "bundleGroup": "[{\"itemId\": 102, \"itemCount\": 1},{\"itemId\": 102, \"itemCount\": 2},{\"itemId\": 102, \"itemCount\": 3}]"}])"},
             }});
        // The cache is built from the rows just installed, so this has to come after the tables.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Make<ResourceManager>();
        Show(R"(<UIArenaRewardInfoPopup name="rewards"/>)");
    }

    static void TakeTier(int tier) {
        vantel::ResponseGetArenaStatus status;
        status.myInfo = vantel::ArenaStatusDto{.tier = tier};
        Player::Arena::LastStatusCache->UpdateStatus(status);
    }

    // Emptying the stack before the push lets one test open the same popup several times, each
    // time on a new tier.
    UIArenaRewardInfoPopup& Open(int tier) {
        TakeTier(tier);
        auto& popup = *Node::FindComponent<UIArenaRewardInfoPopup>(Inactive::INCLUDE);
        UIPanelStackManager::Instance().PopPanelAll();
        PushPanel(popup);
        Step(2);
        return popup;
    }

    static int ShownSlots(const Node* below) {
        int shown = 0;
        for (const UIItemSlot* slot : Node::FindComponents<UIItemSlot>()) {
            // The bool adds 0 or 1. A filled slot under a hidden parent is not counted.
            shown += slot->GetNode().ActiveInHierarchy() && slot->GetNode().IsChildOf(below);
        }
        return shown;
    }
};

TEST_F(UIArenaRewardInfoPopupTest, TiersAreListedFromTheHighestDown) {
    const UIArenaRewardInfoPopup& popup = Open(1);
    std::vector<int> tiers;
    for (const vantel::ArenaTierData& row : popup.SortedArenaTierData()) {
        tiers.push_back(row.tier);
    }
    EXPECT_EQ(tiers, (std::vector<int>{2, 1, 0}));
}

TEST_F(UIArenaRewardInfoPopupTest, TheCurrentTierShowsItsOwnReward) {
    // A single bundle shows one reward, a group of three fills three slots, an empty group none; a tier
    // still being matched counts as the lowest.
    for (const auto& [tier, shown] : std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {0, 0}, {-1, 0}}) {
        // The cases share one popup, so slots filled for an earlier tier must go away again: after
        // the three of tier 2, tier 0 has to count none.
        Open(tier);
        EXPECT_EQ(ShownSlots(&Shown("currentTier")), shown) << "tier " << tier;
    }
}

TEST_F(UIArenaRewardInfoPopupTest, TheOpenPopupFollowsTheTierThatTheServerGives) {
    const auto open = []() -> UIManagedPanel& {
        auto& popup = *Node::FindComponent<UIArenaRewardInfoPopup>(Inactive::INCLUDE);
        PushPanel(popup);
        return popup;
    };
    TakeTier(1);
    // Going from tier 1 to tier 2 changes the reward from one slot to three, so a popup that
    // missed the change would differ from a fresh one.
    ExpectFollowsTheState(open, [] {
        TakeTier(2);
        // As reading the server's answer that brings it does.
        StateChanges::Note();
    });
}

}  // namespace
}  // namespace ember
