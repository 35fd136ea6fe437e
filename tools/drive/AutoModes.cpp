#include "tools/drive/AutoModes.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "screens/beast_demon/UIBeastDemonSummonPopup.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/character/UIAbilityInfoPopup.h"
#include "screens/crafting/UICraftingEquipmentPopup.h"
#include "screens/dungeons/UIDungeonView.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/summon_events/SummonEventContentDraw.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"
#include "tools/drive/Reach.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The result popup of a run of draws or fights shows its own stop over the screen that runs them; the
/// fight's own stop has the same name.
constexpr const char* RESULT_STOP = "stopAutoBtn";
/// The toggle of a summon result popup, which ends a run of draws with the current one.
constexpr const char* SUMMON_TOGGLE = "AutoGachaObj";
/// The draw buttons that a summon result popup gives back once its run is over.
constexpr const char* SUMMON_BUTTONS = "RootSummonBtn";

/// A screen's automatic mode: whether it runs, and the names of the controls that stop it, on the screen, on
/// the result popup in front of it or on the dungeon strip below it.
struct AutoMode {
    const char* name;
    /// The node of a screen whose mode runs now; null when none runs.
    Node* (*running)();
    std::vector<const char*> stops;
    /// A moment of the run in which no control at all takes a tap, which is not judged; null when none.
    bool (*isPassing)(const Node& screen) = nullptr;
};

template <typename Screen, typename IsRunning>
Node* FirstRunning(IsRunning isRunning) {
    for (Screen* screen : Node::FindComponents<Screen>()) {
        if (isRunning(*screen)) {
            return &screen->GetNode();
        }
    }
    return nullptr;
}

/// A summon result popup keeps its automatic state as a setting; a run is in flight while the setting is on
/// and the popup has not given the draw buttons back.
bool IsDrawingOnItsOwn(const Node& popup, bool isAutoState) {
    const Node* buttons = popup.FindDescendant(SUMMON_BUTTONS);
    return isAutoState && buttons && !buttons->ActiveSelf();
}

/// Whether another panel stands in front of a draw popup, such as the result of a floor of the tower that was
/// cleared under it. The popup opens nothing of its own over a run of draws, so what stands over it came from
/// elsewhere, and its way back, which the walks hold in reach, leads to the toggle.
bool IsOtherPanelInFront(const Node& popup) {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* top = stack ? stack->GetLastPanel() : nullptr;
    return top && &top->GetNode() != &popup && top->GetNode().ActiveInHierarchy();
}

/// The fight's cover between two stages, which takes every press while it fades the screen out and in.
constexpr const char* STAGE_FADE = "FadingImage";

/// Whether the fight's fade covers it, which leaves none of its controls in reach, a stop no more than any
/// other: the moment between two fights of a run, which the run cannot be stopped in.
bool IsBetweenFights(const Node& gamePanel) {
    const Node* fade = gamePanel.FindDescendant(STAGE_FADE);
    return fade && fade->ActiveInHierarchy() && TopHit(UnmaskedRect(*fade).Center()) == fade;
}

/// Whether the player has put a screen of their own in front of the fight: a tab, or a panel in view that is
/// not a result of the run. Its own way back, which the walks hold in reach, leads to the fight's stop.
bool IsPlayersOwnScreenInFront() {
    const auto* controller = Node::FindComponent<UIViewController>();
    const bool isTabInFront = controller && controller->IsInitialized() &&
                              controller->MainTabView().CurTabType() != MainTabType::NONE &&
                              controller->ViewHolderNode().ActiveInHierarchy();
    if (isTabInFront) {
        return true;
    }
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* top = stack ? stack->GetLastPanel() : nullptr;
    return top && top->GetNode().ActiveInHierarchy() && !dynamic_cast<const UIBulkUpgradeResultPopup*>(top);
}

/// The moments of a run of fights that are not judged: between two fights, and while the player looks at
/// another screen.
bool IsFightsStopAside(const Node& gamePanel) {
    return IsBetweenFights(gamePanel) || IsPlayersOwnScreenInFront();
}

/// Repeated stages and dungeons, and the tower's and the dungeons' climbs, run from the fight's heads-up
/// display.
Node* RunningFights() {
    GameManager* game = GameManager::Find();
    auto* panel = Node::FindComponent<UIGamePanel>();
    if (!game || !panel) {
        return nullptr;
    }
    const bool isRunning = game->Selection().IsAutoPlayMode() || game->AutoStageBossMode();
    return isRunning ? &panel->GetNode() : nullptr;
}

// Automatic modes that are not judged, with why: the mine's automatic mining is one request for every
// pickaxe in hand, with the input locked until it is answered, and nothing runs on after it to stop.
const std::vector<AutoMode> AUTO_MODES = {
    {"festival draws",
     [] {
         return FirstRunning<UIThanksGivingEventPanel_Draw>([](const UIThanksGivingEventPanel_Draw& draw) {
             return draw.IsAutoGachaMode() && draw.IsPlayingGacha();
         });
     },
     {"StopBtn", "autoBtn", RESULT_STOP}},
    {"summon event draws",
     [] {
         return FirstRunning<SummonEventContentDraw>(
             [](const SummonEventContentDraw& draw) { return draw.IsAutoGachaMode && draw.IsOnGacha; });
     },
     {"_buttonAutoGacha", RESULT_STOP}},
    {"rune upgrades",
     [] {
         return FirstRunning<UIRuneInfoPopup>(
             [](const UIRuneInfoPopup& popup) { return popup.IsAutoUpgrading(); });
     },
     {"StopUpgradeBtn"}},
    {"ability rerolls",
     [] {
         return FirstRunning<UIAbilityInfoPopup>(
             [](const UIAbilityInfoPopup& popup) { return popup.IsAutoResetting(false); });
     },
     {"ResetBtn"}},
    {"boss doll rerolls",
     [] {
         return FirstRunning<UIBossDollInfoPanel>(
             [](const UIBossDollInfoPanel& panel) { return panel.IsAutoResetting(false); });
     },
     {"ResetAbilityBtn"}},
    {"crafting",
     [] {
         return FirstRunning<UICraftingEquipmentPopup>(
             [](const UICraftingEquipmentPopup& popup) { return popup.IsAutoCrafting(); });
     },
     {"AutoCraftingBtn"}},
    {"summon shop draws",
     [] {
         return FirstRunning<UISummonPopup>([](const UISummonPopup& popup) {
             return IsDrawingOnItsOwn(popup.GetNode(), popup.IsAutoGachaState());
         });
     },
     {SUMMON_TOGGLE},
     IsOtherPanelInFront},
    {"beast demon draws",
     [] {
         return FirstRunning<UIBeastDemonSummonPopup>([](const UIBeastDemonSummonPopup& popup) {
             return IsDrawingOnItsOwn(popup.GetNode(), UIBeastDemonSummonPopup::IsAutoGachaState());
         });
     },
     {SUMMON_TOGGLE},
     IsOtherPanelInFront},
    // Giving up a fight of a run ends the run too, as every lost fight does: where the fight shows no stop of
    // its own, as on the final tower, the give-up of its dungeon strip stops it before the floor's result.
    {"automatic fights", RunningFights, {RESULT_STOP, "SurrenderBtn", "_buttonSkip"}, IsFightsStopAside},
    {"sleep mode",
     [] { return FirstRunning<UISleepMode>([](const UISleepMode& sleep) { return sleep.IsSleepMode(); }); },
     {"PushSlider", "PushSliderInMode2"}},
};

bool IsInReach(const Node& node) {
    const auto* control = node.GetComponent<Control>();
    return node.ActiveInHierarchy() && (!control || control->Interactable()) && ReachablePoint(node);
}

/// The screen, and what shows a stop of its mode beside it: the result popups and the dungeon strip in view.
std::vector<const Node*> StopHolders(const Node& screen) {
    std::vector<const Node*> holders = {&screen};
    for (const auto* popup : Node::FindComponents<UIBulkUpgradeResultPopup>()) {
        holders.push_back(&popup->GetNode());
    }
    for (const auto* strip : Node::FindComponents<UIDungeonView>()) {
        holders.push_back(&strip->GetNode());
    }
    return holders;
}

/// Whether a control of that name, on the screen or beside it, can be tapped.
bool IsStopInReach(const Node& screen, const char* stop) {
    return std::ranges::any_of(StopHolders(screen), [&](const Node* holder) {
        const Node* found = holder->FindDescendant(stop);
        return found && IsInReach(*found);
    });
}

/// The control of that name on the screen or beside it, one in view first; null when there is none.
const Node* FindStop(const Node& screen, const char* stop) {
    const Node* first = nullptr;
    for (const Node* holder : StopHolders(screen)) {
        if (const Node* found = holder->FindDescendant(stop)) {
            if (found->ActiveInHierarchy()) {
                return found;
            }
            first = first ? first : found;
        }
    }
    return first;
}

/// Why the control of that name cannot be tapped, for the report.
std::string WhyOutOfReach(const Node& screen, const char* stop) {
    const Node* found = FindStop(screen, stop);
    if (!found) {
        return fmt::format("{} is missing", stop);
    }
    if (!found->ActiveInHierarchy()) {
        return fmt::format("{} is hidden", stop);
    }
    if (const auto* control = found->GetComponent<Control>(); control && !control->Interactable()) {
        return fmt::format("{} is disabled", stop);
    }
    return WhyUnreachable(*found);
}

}  // namespace

std::vector<std::string> RunningAutoModes() {
    std::vector<std::string> running;
    for (const AutoMode& mode : AUTO_MODES) {
        if (mode.running()) {
            running.emplace_back(mode.name);
        }
    }
    return running;
}

std::string UnstoppableAutoMode() {
    for (const AutoMode& mode : AUTO_MODES) {
        const Node* screen = mode.running();
        if (!screen || (mode.isPassing && mode.isPassing(*screen))) {
            continue;
        }
        const bool isStoppable =
            std::ranges::any_of(mode.stops, [&](const char* stop) { return IsStopInReach(*screen, stop); });
        if (!isStoppable) {
            std::vector<std::string> reasons;
            for (const char* stop : mode.stops) {
                reasons.push_back(WhyOutOfReach(*screen, stop));
            }
            return fmt::format("the {} of {} run with none of {} in reach ({})", mode.name, screen->Path(),
                               fmt::join(mode.stops, ", "), fmt::join(reasons, "; "));
        }
    }
    return "";
}

}  // namespace ember
