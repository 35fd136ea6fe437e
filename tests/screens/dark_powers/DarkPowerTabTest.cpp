/*
 * Checks that the passive tab marked on the dark power panel agrees with the tab the player's data
 * holds as equipped. The fixture loads a single preset with tab 0 equipped and opens the panel.
 * Each test then sets how the network treats the equip request, before it chooses another tab and
 * waits for input to unlock: dropped, refused with a code, or accepted.
 */
#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "screens/dark_powers/UIDarkPowerPanel.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UITabButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int OTHER_TAB = 2;

class DarkPowerTabTest : public PanelSessionTest<UIDarkPowerPanel> {
protected:
    DarkPowerTabTest() {
        Make<InputManager>();
        // The presets are in place before the panel is pushed. Tab 0 is equipped in them, so it is
        // the tab a refused change must leave marked.
        Player::Preset::Init(
            Json::Parse<vantel::ResponseGetDemonPreset>(R"({"presetDemons":[]})"),
            Json::Parse<vantel::ResponseGetTransportPreset>(R"({"presetTransports":[]})"),
            Json::Parse<vantel::ResponseGetMyPreset>(
                R"({"presets":[{"order":0,"presetId":31,"isEquipped":true,"equippedPassiveTabIndex":0}]})"),
            Json::Parse<vantel::ResponseGetContentPreset>(R"({"presetContents":[]})"));
        PushPanel<UIDarkPowerPanel>();
        Step();
    }

    /// The tabs that look chosen, by index.
    static std::vector<int> MarkedTabs() {
        std::vector<int> marked;
        const std::vector<UITabButton*> tabs = Below("tabs")->GetComponentsInChildren<UITabButton>();
        for (int i = 0; i < std::ssize(tabs); ++i) {
            // A list is returned, not one index, so two marked tabs or none at all fail the
            // comparison too.
            if (tabs[i]->GetNode().FindDescendant("tabOn")->ActiveInHierarchy()) {
                marked.push_back(i);
            }
        }
        return marked;
    }

    /// Taps the tab and lets the server's answer come.
    void ChooseTabAndWait(int index) {
        Below("tabs")
            ->GetComponentsInChildren<UITabButton>()
            .at(index)
            ->GetNode()
            .GetComponent<Button>()
            ->clicked.Emit();
        // Input unlocking is taken as the sign that the request is over, whether it succeeded or
        // not.
        StepUntil([] { return !InputManager::IsLocked(); });
    }
};

TEST_F(DarkPowerTabTest, ATabTheServerRefusesIsNotLeftMarked) {
    network->Drop("/preset/7/passive/equip");
    ChooseTabAndWait(OTHER_TAB);
    TakeErrors();

    EXPECT_EQ(user->DarkPowers().GetCurEquippedPassiveTabIndex(), 0);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{0});
}

TEST_F(DarkPowerTabTest, ATabThatAGameRuleRefusesSaysSoAndStaysOnTheTabEquipped) {
    // An answer does arrive here, unlike with the dropped request, but its code must count as a
    // refusal and bring up a notice.
    network->Answer("/preset/7/passive/equip", R"({"successCode": 3})");
    ChooseTabAndWait(OTHER_TAB);

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(user->DarkPowers().GetCurEquippedPassiveTabIndex(), 0);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{0});
}

TEST_F(DarkPowerTabTest, ATabTheServerTakesIsEquippedAndMarked) {
    // The answer names no tab, so the index that ends up equipped has to come from the choice
    // itself.
    network->Answer("/preset/7/passive/equip", "{}");
    ChooseTabAndWait(OTHER_TAB);

    EXPECT_EQ(user->DarkPowers().GetCurEquippedPassiveTabIndex(), OTHER_TAB);
    EXPECT_EQ(MarkedTabs(), std::vector<int>{OTHER_TAB});
}

}  // namespace
}  // namespace ember
