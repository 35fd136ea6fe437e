/*
 * Checks that a change of skill tab takes hold only when the server accepts it, on both the skill
 * bar and the compact list. The fixture sets up a user and a preset that agree on tab 0, then
 * shows the bar. Each test scripts the answer for EQUIP_URL before the tap, lets ANSWER_SECONDS
 * pass, and compares the stored tab, the buttons or the notice with that answer.
 */
#include "core/input/InputManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/skill_bar/UIDefaultView.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/UITabButton.h"

namespace ember {
namespace {

using namespace vantel;

constexpr const char* EQUIP_URL = "/preset/7/skill/equip";
constexpr const char* REFUSED_NOTICE = "That did not go through. Please try again.";
constexpr double ANSWER_SECONDS = 1;

/// The skill bar's tab buttons over a scripted server, which decides the tab.
class SkillBarTabTest : public SessionTest {
protected:
    SkillBarTabTest() {
        VantelStaticData::Get().SetShared(SharedTables({{"presetData", R"([{"id": 0}])"}}));
        LoadShippedTables();
        Make<InputManager>();
        // The preset below also names tab index 0, so the user's state and the server's data start
        // out in agreement.
        user.Skills().SetEquippedSkillIndex(0);
        Player::Preset::Init(
            Json::Parse<ResponseGetDemonPreset>(R"({"presetDemons":[]})"),
            Json::Parse<ResponseGetTransportPreset>(R"({"presetTransports":[]})"),
            Json::Parse<ResponseGetMyPreset>(
                R"({"presets":[{"order":0,"presetId":31,"isEquipped":true,"equippedSkillTabIndex":0}]})"),
            Json::Parse<ResponseGetContentPreset>(R"({"presetContents":[]})"));
        // Created last, so the bar finds the user's tab and the presets already in place when it
        // is shown.
        view = Templates::Instantiate<UIDefaultView>("UIDefaultView");
        view->Show();
    }

    /// The tab that the buttons show as chosen, from 0.
    int ChosenTab() const {
        // Stays -1 when no button is lit, and the last one wins if several are. Node names count
        // from 1, so index 3 is read from "tab4".
        int chosen = -1;
        for (int tab = 0; tab < 5; ++tab) {
            const Node* button = view->GetNode().FindDescendant("tab" + std::to_string(tab + 1));
            if (button->GetComponent<UITabButton>()->TabOnObj->ActiveSelf()) {
                chosen = tab;
            }
        }
        return chosen;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    UIDefaultView* view = nullptr;
};

TEST_F(SkillBarTabTest, ARefusedTabChangeGivesTheButtonsBackTheTabInUse) {
    network->Answer(EQUIP_URL, R"({"error":{"error":{"code":3}}})", 400);
    view->OnEquippedSkillTabBtnClick(3);
    StepSeconds(ANSWER_SECONDS);
    // The stored tab and the buttons are checked apart, because a button could stay lit for a tab
    // that was never stored.
    EXPECT_EQ(user.Skills().GetCurEquippedSkillTabIndex(), 0);
    EXPECT_EQ(ChosenTab(), 0);

    // The same tap again, now accepted, shows that the refusal did not leave the bar stuck.
    network->Answer(EQUIP_URL, "{}");
    view->OnEquippedSkillTabBtnClick(3);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user.Skills().GetCurEquippedSkillTabIndex(), 3);
    EXPECT_EQ(ChosenTab(), 3);
}

TEST_F(SkillBarTabTest, TheCompactListNamesTheNewTabOnlyOnceTheServerStoredIt) {
    MakePopupManagers();
    auto* list = Templates::Instantiate<UIGamePanelSkillListView>("UIGamePanelSkillListView");
    list->SetUI();
    Step();
    const Text& tabText = *list->GetNode().FindDescendant("TabBtnText")->GetComponent<Text>();

    network->Answer(EQUIP_URL, R"({"error":{"error":{"code":3}}})", 400);
    // This button takes no index: it steps to the next tab, so from index 0 an accepted tap leads
    // to index 1, written as "II" and announced as "Skill tab 2".
    list->OnTabBtnClick();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_EQ(tabText.PlainText(), "I");

    network->Answer(EQUIP_URL, "{}");
    list->OnTabBtnClick();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "Skill tab 2");
    EXPECT_EQ(tabText.PlainText(), "II");
}

// The button is the player's only sign that the tap was heard: a refusal that says nothing reads as a dead
// button.
TEST_F(SkillBarTabTest, ARefusedTabChangeSaysSoOnBothSkillBars) {
    MakePopupManagers();
    auto* list = Templates::Instantiate<UIGamePanelSkillListView>("UIGamePanelSkillListView");
    list->SetUI();
    Step();

    network->Answer(EQUIP_URL, R"({"error":{"error":{"code":3}}})", 400);
    list->OnTabBtnClick();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE) << "the compact list";
    // Both bars use the same wording, so a notice left over from the compact list would satisfy
    // the check for the skill bar.
    StepSeconds(ANSWER_SECONDS * 5);
    ASSERT_EQ(LastNotice(), "") << "the notice has gone before the next tap";

    network->Answer(EQUIP_URL, R"({"error":{"error":{"code":3}}})", 400);
    view->OnEquippedSkillTabBtnClick(3);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE) << "the skill bar";
    EXPECT_EQ(user.Skills().GetCurEquippedSkillTabIndex(), 0);
    EXPECT_EQ(ChosenTab(), 0);
}

}  // namespace
}  // namespace ember
