#include "tools/drive/AutoModes.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/character/UIAbilityInfoPopup.h"
#include "screens/crafting/UICraftingEquipmentPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "screens/summon_events/SummonEventContentDraw.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"
#include "tools/drive/Reach.h"

namespace ember {
namespace {

/// The result grid of a run of draws shows its own stop over the screen that runs them.
constexpr const char* GRID_STOP = "stopAutoBtn";

/// A screen's automatic mode: whether it runs, and the names of the controls that stop it, on the screen or
/// on the result grid in front of it.
struct AutoMode {
    const char* name;
    /// The node of a screen whose mode runs now; null when none runs.
    Node* (*running)();
    std::vector<const char*> stops;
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

// Automatic modes that are not judged, with why: the summon shop's and the beast demon summons' draws keep
// their automatic state as a setting, with nothing that tells a run in flight from a choice for the next.
const std::vector<AutoMode> AUTO_MODES = {
    {"festival draws",
     [] {
         return FirstRunning<UIThanksGivingEventPanel_Draw>([](const UIThanksGivingEventPanel_Draw& draw) {
             return draw.IsAutoGachaMode() && draw.IsPlayingGacha();
         });
     },
     {"StopBtn", "autoBtn", GRID_STOP}},
    {"summon event draws",
     [] {
         return FirstRunning<SummonEventContentDraw>(
             [](const SummonEventContentDraw& draw) { return draw.IsAutoGachaMode && draw.IsOnGacha; });
     },
     {"_buttonAutoGacha", GRID_STOP}},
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
};

bool IsInReach(const Node& node) {
    const auto* control = node.GetComponent<Control>();
    return node.ActiveInHierarchy() && (!control || control->Interactable()) && ReachablePoint(node);
}

/// Whether a control of that name, on the screen or on a result grid in view, can be tapped.
bool IsStopInReach(const Node& screen, const char* stop) {
    if (const Node* found = screen.FindDescendant(stop); found && IsInReach(*found)) {
        return true;
    }
    return std::ranges::any_of(Node::FindComponents<UIBulkGridResultPopup>(), [&](const auto* grid) {
        const Node* found = grid->GetNode().FindDescendant(stop);
        return found && IsInReach(*found);
    });
}

}  // namespace

std::string UnstoppableAutoMode() {
    for (const AutoMode& mode : AUTO_MODES) {
        const Node* screen = mode.running();
        if (!screen) {
            continue;
        }
        const bool isStoppable =
            std::ranges::any_of(mode.stops, [&](const char* stop) { return IsStopInReach(*screen, stop); });
        if (!isStoppable) {
            return fmt::format("the {} of {} run with none of {} in reach", mode.name, screen->Path(),
                               fmt::join(mode.stops, ", "));
        }
    }
    return "";
}

}  // namespace ember
