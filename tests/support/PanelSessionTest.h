#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ranges>
#include <string>
#include <string_view>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/store/UIStorePopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

/// A panel over a scripted server, with the shipped tables and texts, read by the names of its nodes.
template <class Panel>
class PanelSessionTest : public SessionTest {
protected:
    /// `sharedTables` replace the shipped ones of those names.
    explicit PanelSessionTest(vantel::ShippedSharedTables::JsonByKey sharedTables = {}) {
        UseShippedTables({.shared = std::move(sharedTables)});
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
    }

    static Panel& Popup() { return *UIManagedPanel::Get<Panel>(); }

    /// Each step of the path is a name somewhere below the last.
    static const Node* Below(std::string_view path) {
        const Node* node = &Popup().GetNode();
        for (const auto step : std::views::split(path, '/')) {
            node = node ? node->FindDescendant(std::string_view(step.begin(), step.end())) : nullptr;
        }
        return node;
    }

    static std::string TextOf(std::string_view path) {
        const Node* node = Below(path);
        return node ? node->GetComponent<Text>()->GetText() : std::string{};
    }

    static bool IsShown(std::string_view path) {
        const Node* node = Below(path);
        return node && node->ActiveInHierarchy();
    }

    /// The texts in view below the node, joined by blanks.
    static std::string WordsBelow(std::string_view path) { return WordsIn(*Below(path)); }

    static std::string WordsIn(const Node& node) {
        std::string words;
        for (const Text* text : node.GetComponentsInChildren<Text>()) {
            if (text->GetNode().ActiveInHierarchy()) {
                words += text->GetText() + " ";
            }
        }
        return words;
    }

    /// A list that will not come keeps the loading look, and is no trap: its close button still closes it.
    void ExpectLoadingThatCanBeClosed() {
        EXPECT_TRUE(IsShown("_goLoading"));
        EXPECT_FALSE(IsShown("_goWrap"));
        Button& close = *Below("_buttonClose")->GetComponent<Button>();
        EXPECT_TRUE(close.Interactable());
        close.clicked.Emit();
        Step();
        EXPECT_FALSE(Popup().ActiveInHierarchy());
    }

    /// The game panel under the popups, and its popup bar, which shows what a popup is paid with.
    const Node& BuildPopupBar() {
        Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
        return UIGamePanel::Instance().PopupTopStatusBar().GetNode();
    }

    /// A player short of red gems goes to the gem store over the popup, and closes it again: the popup bar
    /// shows what it showed before.
    void VisitTheGemStore(const Node& bar) {
        ASSERT_TRUE(bar.ActiveSelf());
        const std::string before = WordsIn(bar);
        OpenGemStore();
        Step();
        ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIStorePopup>()));
        PopPanel();
        Step();
        EXPECT_TRUE(Popup().ActiveInHierarchy());
        EXPECT_TRUE(bar.ActiveSelf());
        EXPECT_EQ(WordsIn(bar), before);
    }

    void ExpectFollowsTheState(const std::function<UIManagedPanel&()>& open,
                               const std::function<void()>& change) {
        ember::ExpectFollowsTheState(*this, open, change);
    }

    /// Past the last mission of the training, which holds much of the game back until then.
    void FinishTraining() { user->TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0); }

    static constexpr int64_t LAST_TRAINING_MISSION = 36000;

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

}  // namespace ember
